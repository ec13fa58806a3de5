/*
 * Holds the coin total only as the label's text, so without the label the total reads 0 and no
 * record is written.
 */
#include "game/battle/钱币槽.h"

#include <cstdlib>

#include "game/screens/存档记录.h"
#include "engine/ui/Label.h"

int 钱币槽::钱币() const {
    auto* l = get<eng::Label>("钱币数");
    if (!l) return 0;
    const std::string& t = l->text();
    if (t.empty()) return 0;
    char* end = nullptr;
    long v = std::strtol(t.c_str(), &end, 10);
    // The whole text must be a number: "120" gives 120, "12a" gives 0. The limit of one billion
    // keeps the cast to int lossless.
    if (*end != '\0' || v > 1000000000 || v < -1000000000) return 0;
    return static_cast<int>(v);
}

void 钱币槽::显示(int 钱币数) {
    if (auto* l = get<eng::Label>("钱币数")) l->set_text(std::to_string(钱币数));
}

void 钱币槽::_自我保存() {
    if (auto* l = get<eng::Label>("钱币数")) 存档::写(name(), Saved钱币槽{.钱币值 = l->text()});
}

void 钱币槽::on_enter_tree() {
    auto r = 存档::读<Saved钱币槽>(name());
    auto* l = get<eng::Label>("钱币数");
    if (r && l) l->set_text(r->钱币值);
}

void 钱币槽::on_exit_tree() { _自我保存(); }
