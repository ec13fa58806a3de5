/*
 * Turns timer ticks into suns. Each tick of "生产时钟" goes through 生产节拍, whose result either asks mk
 * for the glow or calls the virtual _生产, where each sunflower makes its own suns. The old head
 * bypasses that schedule and watches its animation position instead.
 */
#include "game/plants/向日葵.h"

#include "engine/core/Random.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"

// Counted from planting, the first glow and sun fall on ticks 3 and 4; the count then restarts, so
// the next pair falls on ticks 28 and 29.
生产节拍::结果 生产节拍::步() {
    ++时间;
    if (第一次生产) {
        if (时间 == 3) return 结果::闪烁;
        if (时间 == 4) {
            第一次生产 = false;
            时间 = 0;
            return 结果::生产;
        }
        return 结果::无;
    }
    if (时间 == 24) return 结果::闪烁;
    if (时间 == 25) {
        时间 = 0;
        return 结果::生产;
    }
    return 结果::无;
}

void 放出太阳(const 场景模板& 模板, eng::Node2D& 在) {
    Mk* m = mk();
    eng::Node* 场景 = m ? m->场景.get() : nullptr;
    if (!场景 || 模板.路径.empty()) return;
    auto made = m->实例化(模板);
    auto* sun = dynamic_cast<eng::Node2D*>(made.get());
    if (!sun) return;
    // Read before the sun enters the tree, so the final order is this value plus one whatever its
    // setup does.
    const int z = sun->z_index();
    场景->add_child(std::move(made));
    sun->set_global_position(在.global_position());
    sun->set_rotation(在.rotation());
    sun->set_z_index(z + 1);
}

// --- the sunflowers ---

void 父向日葵::on_ready() {
    父植物::on_ready();
    auto* t = get<eng::Timer>("生产时钟");
    if (!t) return;
    // A copy shown in a library or the almanac never glows or produces.
    if (parent() && parent()->name() == "植物预览") {
        t->stop();
        return;
    }
    t->timeout.connect([this] { _on_生产时钟_timeout(); }, this);
}

void 父向日葵::_on_生产时钟_timeout() {
    生产节拍 n{时间, 第一次生产};
    auto r = n.步();
    // Both fields are written back before _生产 runs, so it sees the count already restarted.
    时间 = n.时间;
    第一次生产 = n.第一次生产;
    if (r == 生产节拍::结果::闪烁) {
        if (Mk* m = mk()) m->向日葵生产闪烁(get<eng::Node2D>("植物/向日葵重制"));
    } else if (r == 生产节拍::结果::生产) {
        _生产();
    }
}

void 向日葵::_生产() { 放出太阳(小太阳, *this); }

void 双子向日葵::_生产() {
    Mk* m = mk();
    if (!m) return;
    m->向日葵生产阳光(global_position() + 左);
    m->向日葵生产阳光(global_position() + 右);
}

// --- the old head ---

void 父向日葵头::on_process(double) {
    auto* ap = get<eng::AnimationPlayer>("AnimationPlayer");
    if (!ap || !ap->is_playing()) return;
    当前动画位置 = ap->current_position();
    // 已生产 holds back repeats: moving from 3.7 to 3.9 makes a sun, 4.0 makes none, and a position
    // back between 0 and 3.8 re-arms it.
    if (当前动画位置 >= 产出位置 && !已生产) {
        已生产 = true;
        放出太阳(普通太阳, *this);
    } else if (当前动画位置 > 0 && 当前动画位置 < 产出位置 && 已生产) {
        已生产 = false;
    }
}

// --- pictures and the heal effect ---

void 向日葵重制::on_ready() {
    if (auto* ap = get<eng::AnimationPlayer>("AnimationPlayer"); ap && tree())
        ap->set_speed_scale(tree()->rng().randf_range(0.8, 1.2));
}

void 太阳旧版::on_ready() {
    if (auto* ap = get<eng::AnimationPlayer>("AnimationPlayer")) ap->set_speed_scale(0.6);
}

void 治愈特效::on_ready() {
    auto* ap = get<eng::AnimationPlayer>("AnimationPlayer");
    if (!ap) return;
    ap->animation_finished.connect([this](const std::string&) { queue_free(); }, this);
    ap->play("治愈");
}
