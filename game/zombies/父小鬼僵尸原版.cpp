#include "game/zombies/父小鬼僵尸原版.h"

#include "game/zombies/僵尸部件动画.h"

namespace {
void set_visible_at(eng::Node* root, const char* path, bool v) {
    if (auto* n = root->get<eng::Node2D>(path)) n->set_visible(v);
}
} // namespace

void 原版咬窗口(父僵尸原版& z, double p) {
    if (p > 1 && p < 1.1 && !z.已攻击) z._咬敌人();
    else if (p > 1.1 && p < 1.2) z.已攻击 = false;
    else if (p > 2.75 && p < 2.85 && !z.已攻击) z._咬敌人();
    else if (p > 2.85 && p < 2.95) z.已攻击 = false;
}

void 父小鬼僵尸原版::on_ready() {
    父僵尸原版::on_ready();
    if (auto* ap = 动画()) ap->animation_finished.connect([this](const std::string&) { _移除(); }, this);
}

void 父小鬼僵尸原版::_动画速度校正() {
    auto* ap = 动画();
    if (!ap) return;
    const std::string 现在 = ap->current_animation();
    if (现在 == 行走类型 || 现在 == 吃类型) ap->set_speed_scale(随机动画倍率 * 属性变速倍率);
}

void 父小鬼僵尸原版::on_process(double delta) {
    _动画速度校正();
    if (掉头状态) {
        // Whole hit points: the 0.5 drain takes one point a frame.
        血量 = static_cast<int>(血量 - 0.5);
        if (血量 <= 0) {
            _被击败();
            return;
        }
    }
    auto* ap = 动画();
    if (!ap) return;
    const std::string 现在 = ap->current_animation();
    const double p = ap->current_position();
    当前动画位置 = p;
    if (现在 == 行走类型) {
        if (在滑行窗口(p)) _移动(delta);
    } else if (现在 == 吃类型) {
        原版咬窗口(*this, p);
    }
}

void 父小鬼僵尸原版::_掉手() {
    if (掉手状态) return;
    掉手状态 = true;
    if (auto* n = get<eng::Node2D>("原版动画/ZombieImpOuterarmUpper")) n->look = 掉手贴图;
    if (auto* n = get<eng::Node2D>("原版动画/ZombieOuterarmLower")) n->look = 空贴图;
    if (auto* 掉落 = dynamic_cast<父部件掉落动画*>(掉手动画.get())) {
        掉落->show();
        掉落->_播放();
    }
}

void 父小鬼僵尸原版::_隐藏原版头() {
    set_visible_at(this, "原版动画/animHead1/原版头", false);
    set_visible_at(this, "原版动画/animHead2", false);
}

void 父小鬼僵尸原版::_显示原版头() {
    for (const char* path : {"原版动画/animHead1", "原版动画/animHead1/原版头", "原版动画/animHead2"})
        set_visible_at(this, path, true);
}
