#include "game/battle/钱币槽.h"

#include <cstdlib>

#include "engine/core/Records.h"
#include "engine/ui/Label.h"

namespace {
constexpr const char* k记录 = "Saved钱币槽";
} // namespace

int 钱币槽::钱币() const {
    auto* l = get<eng::Label>("钱币数");
    if (!l) return 0;
    const std::string& t = l->text();
    if (t.empty()) return 0;
    char* end = nullptr;
    long v = std::strtol(t.c_str(), &end, 10);
    if (*end != '\0' || v > 1000000000 || v < -1000000000) return 0;
    return static_cast<int>(v);
}

void 钱币槽::显示(int 钱币数) {
    if (auto* l = get<eng::Label>("钱币数")) l->set_text(std::to_string(钱币数));
}

void 钱币槽::_自我保存() {
    auto* l = get<eng::Label>("钱币数");
    if (!l) return;
    eng::Record r(k记录);
    r.set("钱币值", l->text());
    eng::RecordStore().save(name(), r);
}

void 钱币槽::on_enter_tree() {
    auto r = eng::RecordStore().load(name(), k记录);
    if (!r) return;
    if (auto v = r->get_text("钱币值"))
        if (auto* l = get<eng::Label>("钱币数")) l->set_text(*v);
}

void 钱币槽::on_exit_tree() { _自我保存(); }
