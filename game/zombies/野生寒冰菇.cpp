/*
 * Runs a stationary enemy plant whose head does the work while its body holds the hit points and
 * row. The skill timer picks an animation by 技能编号, and the end of that animation returns the head
 * to its sway or chains the second part of the shot. Each frame the head compares the body's hit
 * points with the last value drawn, refreshes the bar and starts the fall at zero.
 */
#include "game/zombies/野生寒冰菇.h"

#include <algorithm>

#include "engine/core/AnimationPlayer.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "game/battle/mk.h"
#include "game/battle/父子弹.h"

eng::AnimationPlayer* 野生寒冰菇头::动画() const { return get<eng::AnimationPlayer>("AnimationPlayer"); }

野生寒冰菇* 野生寒冰菇头::身() const { return dynamic_cast<野生寒冰菇*>(本体.get()); }

void 野生寒冰菇头::on_ready() {
    if (auto* ap = 动画()) {
        ap->animation_finished.connect([this](const std::string& n) { _on_animation_finished(n); }, this);
        ap->play(在植物预览中() ? "摇摆" : "出生");
    }
    if (auto* t = get<eng::Timer>("技能时钟")) {
        if (在植物预览中()) t->stop();
        else t->timeout.connect([this] { _on_技能时钟_timeout(); }, this);
    }
    if (auto* ap = get<eng::AnimationPlayer>("治愈/AnimationPlayer"))
        ap->animation_finished.connect([this](const std::string&) { _on_animated_finished(); }, this);
}

void 野生寒冰菇头::on_process(double) {
    auto* 本 = 身();
    if (!本) return;
    // The bar changes its look only when the hit points do.
    if (本->血量 != 显示的血量_) {
        显示的血量_ = 本->血量;
        if (auto* 条 = get<eng::Node2D>("血条/值")) {
            // Clamped because a heal may lift the hit points past the maximum: 320 of 300 still
            // draws a full bar, and a maximum of 0 draws an empty one.
            const double 比 = 本->最大血量 > 0 ? std::clamp(double(本->血量) / 本->最大血量, 0.0, 1.0) : 0;
            条->set_scale({比, 1});
        }
        if (auto* 字 = get<eng::Node2D>("血条/数"))
            for (auto& s : 字->look.shapes)
                if (s.kind == eng::ShapeKind::Text) s.text = std::to_string(本->血量);
    }
    if (本->血量 <= 0 && !已倒下) {
        // Set before the fall plays, so 倒下 starts once and later timer ticks return early; the
        // head is freed when that animation ends.
        已倒下 = true;
        if (auto* ap = 动画()) ap->play("倒下");
    }
}

void 野生寒冰菇头::_on_技能时钟_timeout() {
    if (已倒下) return;
    auto* ap = 动画();
    if (!ap) return;
    // Exact comparison of doubles holds because the same literals are assigned. At 1.1 no branch
    // matches, so a tick during the first part of the shot changes nothing until
    // _on_animation_finished sets 1.2.
    if (技能编号 == 0 || 技能编号 == 1.2) {
        ap->play("技能2");
        技能编号 = 2;
    } else if (技能编号 == 2) {
        ap->play("技能3");
        技能编号 = 3;
    } else if (技能编号 == 3) {
        ap->play("技能4");
        技能编号 = 4;
    } else if (技能编号 == 4) {
        ap->play("技能1第一段");
        技能编号 = 1.1;
    }
}

void 野生寒冰菇头::_on_animation_finished(const std::string& 动画名) {
    auto* ap = 动画();
    if (!ap) return;
    if (在植物预览中()) {
        ap->play("摇摆");
    } else if (动画名 == "技能1第一段") {
        ap->play("技能1第二段");
        技能编号 = 1.2;
    } else if (动画名 == "倒下") {
        queue_free();
    } else {
        ap->play("摇摆");
    }
}

void 野生寒冰菇头::_发射子弹() {
    Mk* m = mk();
    eng::Node* 容器 = m ? m->子弹.get() : nullptr;
    auto* 本 = 身();
    if (!容器 || !本 || !tree() || !tree()->resources().has(子弹)) return;
    auto made = tree()->resources().instantiate(子弹);
    auto* 弹 = dynamic_cast<父子弹*>(made.get());
    if (!弹) return;
    弹->僵尸阵营 = 僵尸阵营;
    弹->行数 = 本->行数;
    eng::Vec2 在 = global_position();
    if (auto* 口 = get<eng::Node2D>("炮口")) 在 = 口->global_position();
    // The container takes ownership here; 弹 still points at the bullet, whose camp and row are
    // already set.
    容器->add_child(std::move(made));
    弹->set_global_position(在);
    弹->角度 = rotation();
}

void 野生寒冰菇头::_换行() {
    auto* 本 = 身();
    Mk* m = mk();
    if (!本 || !m) return;
    if (本->行数 == "2") m->植物换行动画(本, "5");
    else if (本->行数 == "5") m->植物换行动画(本, "2");
}

void 野生寒冰菇头::_冻结() {
    Mk* m = mk();
    if (!m) return;
    m->爆炸蓝光动画();
    m->冻结所有植物5秒();
    m->音效播放(m->寒冰菇冻结音效);
}

void 野生寒冰菇头::_回血() {
    auto* 本 = 身();
    if (!本) return;
    // At 320 of 300 this call only trims to 300 and plays nothing; at 290 the animation runs and
    // its end brings 340.
    if (本->血量 > 本->最大血量) {
        本->血量 = 本->最大血量;
        return;
    }
    if (本->血量 == 本->最大血量) return;
    auto* 光 = get<eng::Node2D>("治愈");
    auto* ap = get<eng::AnimationPlayer>("治愈/AnimationPlayer");
    if (!光 || !ap) return;
    光->show();
    ap->play("治愈");
}

void 野生寒冰菇头::_on_animated_finished() {
    if (auto* 光 = get<eng::Node2D>("治愈")) 光->hide();
    _治愈();
}

void 野生寒冰菇头::_治愈() {
    auto* 本 = 身();
    if (!本) return;
    // The heal may take it above its maximum; the next heal call sets it back.
    本->血量 += 回血量;
    Mk* m = mk();
    if (m && m->场景.get() && tree() && tree()->resources().has(回血动画)) {
        auto made = tree()->resources().instantiate(回血动画);
        if (auto* 效 = dynamic_cast<eng::Node2D*>(made.get())) {
            const eng::Vec2 在 = 本->global_position();
            m->场景->add_child(std::move(made));
            效->set_global_position(在);
        }
    }
}
