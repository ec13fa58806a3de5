/*
 * Runs the heads of plants that act by timer or animation instead of shooting. The lily pad grows
 * and makes sun on two separate timers, while the grave buster and blind box wait for
 * animation_finished, act on the cell found through their body, and then remove that body. Sun,
 * coins and new plants all go through mk.
 */
#include "game/plants/功能植物.h"

#include "engine/core/AnimationPlayer.h"
#include "engine/core/Random.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "engine/core/Tween.h"

namespace {
eng::AnimationPlayer* 播放器(eng::Node* n) { return n->get<eng::AnimationPlayer>("AnimationPlayer"); }

/// The cell a head's body stands in: head -> "植物" -> body -> holder -> cell.
eng::Node* 所在格子(eng::Node* 身) { return 身 && 身->parent() ? 身->parent()->parent() : nullptr; }
} // namespace

// --- lily pad ---

void 父荷叶头::on_ready() {
    if (auto* t = get<eng::Timer>("长大时钟")) t->timeout.connect([this] { _on_长大时钟_timeout(); }, this);
    auto* t = get<eng::Timer>("生产时钟");
    if (!t) return;
    // In a preview only production stops; the growth timer above stays connected.
    if (在植物预览中()) t->stop();
    else t->timeout.connect([this] { _on_生产时钟_timeout(); }, this);
}

void 父荷叶头::_on_长大时钟_timeout() {
    if (auto* rig = get<eng::Node2D>("原版动画"); rig && tree()) {
        auto tw = tree()->create_tween(this);
        tw->tween_property(rig, &eng::Node2D::scale, &eng::Node2D::set_scale, eng::Vec2{1, 1}, 长大时长)
            ->set_trans(eng::Trans::Quint);
    }
    // The pad can carry a plant from this tick on, while the rig is still growing through its
    // tween.
    if (auto* 身 = 本体.get()) 身->头上可以种植物 = true;
    已长大 = true;
    if (auto* t = get<eng::Timer>("长大时钟")) t->stop();
}

void 父荷叶头::_on_生产时钟_timeout() {
    // The beat works on copies, which are written back before mk is checked, so the count moves on
    // even when no sun can be made.
    生产节拍 n{时间, 第一次生产};
    auto r = n.步();
    时间 = n.时间;
    第一次生产 = n.第一次生产;
    Mk* m = mk();
    if (!m) return;
    if (r == 生产节拍::结果::闪烁) {
        m->向日葵生产闪烁(get<eng::Node2D>("原版动画"));
    } else if (r == 生产节拍::结果::生产) {
        if (已长大) m->向日葵生产阳光(global_position() + 产出偏移);
        else m->向日葵生产小阳光(global_position() + 产出偏移);
    }
}

// --- grave buster ---

void 父墓碑吞噬者头::on_ready() {
    auto* ap = 播放器(this);
    if (!ap) return;
    ap->animation_finished.connect([this](const std::string&) { _on_animation_finished(); }, this);
    ap->play("动画");
}

void 父墓碑吞噬者头::on_process(double) {
    if (!音效播放) {
        音效播放 = true;
        if (Mk* m = mk()) m->音效播放(m->墓碑吞噬者音效);
    }
    // A fixed step per frame, whatever the frame's length: 60 frames sink it by 9 units.
    set_position(position() + eng::Vec2{0, 下沉每帧});
}

void 父墓碑吞噬者头::_on_animation_finished() {
    eng::Node* 身 = 本体.get();
    eng::Node* 格 = 所在格子(身);
    草地方格 = 格 ? 格->ref() : eng::Ref<eng::Node>();
    eng::Node* 墓碑容器 = 格 ? 格->find_child_named("墓碑") : nullptr;
    // Only the first tombstone in the container is taken; an absent body, cell or container leaves
    // the reference empty.
    墓碑 = 墓碑容器 && 墓碑容器->child_count() ? 墓碑容器->child(0)->ref() : eng::Ref<eng::Node>();
    Mk* m = mk();
    // No tombstone means no coin and no follow-up plant, but the body below is still removed.
    if (eng::Node* 碑 = 墓碑.get(); 碑 && m) {
        碑->queue_free();
        m->生成银币(global_position(), "僵尸掉落", 1.0);
        if (!吞后生成的植物.路径.empty()) m->生成植物(格, 吞后生成的植物);
    }
    if (身) 身->queue_free();
}

// --- blind box ---

const char* const 庆典盲盒头::抽奖表[13] = {
    "",           "豌豆射手卡牌",   "向日葵卡牌",     "坚果卡牌",       "双发射手坚果卡牌", "樱桃炸弹卡牌",   "寒冰三发射手卡牌",
    "寒冰机枪射手卡牌", "辣椒机枪射手卡牌", "保龄球射手卡牌", "三发射手卡牌",   "毁灭菇射手卡牌",   "枝合向日葵卡牌",
};

void 庆典盲盒头::on_ready() {
    auto* ap = 播放器(this);
    if (!ap) return;
    ap->animation_finished.connect([this](const std::string&) { _on_animation_finished(); }, this);
    ap->play(在植物预览中() ? "摇摆" : "交互");
}

void 庆典盲盒头::_on_animation_finished() {
    Mk* m = mk();
    eng::Node* 身 = 本体.get();
    // Without mk, a tree or a body there is no draw and the box stays.
    if (!m || !tree() || !身) return;
    // A fresh seed, itself drawn from the game's seeded source: a seeded battle draws the same.
    auto& rng = tree()->rng();
    rng.seed(rng.randi());
    抽到 = static_cast<int>(rng.randi_range(1, 13));
    if (抽到 == 1) m->生成奖励阳光(global_position(), 奖励阳光);
    else m->生成植物按名称(所在格子(身), 抽奖表[抽到 - 1], true);
    身->queue_free();
}

// --- tangle kelp ---

void 缠绕水草头旧版::on_ready() {
    if (auto* ap = 播放器(this)) ap->play("摇摆");
    for (const char* 手 : {"手/右手", "手/左手"})
        if (auto* h = get<eng::Node2D>(手)) h->hide();
}
