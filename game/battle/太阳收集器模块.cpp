/*
 * Shows mk's sun total in the label, setting the text only when it differs.
 */
#include "game/battle/太阳收集器模块.h"

#include "engine/ui/Label.h"
#include "game/battle/mk.h"

void 太阳收集器模块::on_process(double) {
    Mk* m = mk();
    auto* label = get<eng::Label>("阳光值");
    if (!m || !label) return;
    std::string text = std::to_string(m->阳光值);
    if (label->text() != text) label->set_text(text);
}
