// The end of a battle: the pause menu, the speed button, the win with its mower coins, the loss at
// the house, the endless cycle end and the level buttons' cleared flag.
#include "engine/core/AnimationPlayer.h"
#include "engine/core/Area.h"
#include "engine/core/Records.h"
#include "engine/core/Resources.h"
#include "engine/core/Timer.h"
#include "engine/ui/Label.h"
#include "game/battle/倍速按钮.h"
#include "game/battle/父小推车.h"
#include "game/battle/草坪几何.h"
#include "game/scenes/小推车模板.h"
#include "game/screens/主菜单界面.h"
#include "tests/game/battle/BattleFixture.h"

namespace {

struct 结算 : BattleFixture {
    父游戏场景* s = nullptr;

    /// Opens the test level and plays it to the battle start.
    void 开战(const std::string& path = k安静关卡) {
        s = open(path);
        to_card_choice();
        press_start();
        ASSERT_NE(frames_until([&] { return s->游戏进程 == "开始游戏"; }), -1);
    }
    eng::Node2D* 菜单() { return s->节点("菜单"); }
    void 按(const std::string& path) {
        auto* b = s->get<eng::BaseButton>(path);
        ASSERT_NE(b, nullptr) << path;
        b->button_down.emit();
        b->button_up.emit();
    }
    void 按esc() {
        f.tree->inject_action("esc", true);
        f.step();
        f.tree->inject_action("esc", false);
        f.step();
    }
    /// A bare enemy of the group "敌人" in the holder "僵尸" at x.
    eng::Node2D* 敌人(double x) {
        auto* e = s->find_child_named("僵尸")->make_child<eng::Node2D>("敌人");
        e->add_to_group("敌人");
        e->set_position({x, 368});
        return e;
    }
    /// Frames until the current scene is no longer the battle (-1 when it stays).
    int 离开帧数(int limit) {
        eng::Node* battle = s;
        return frames_until([&] { return f.tree->current_scene() != battle; }, limit);
    }
};

TEST_F(结算, WinTurnsTheSlottedMowersIntoCoinsOneAfterAnother) {
    开战();
    f.step(120);
    eng::Node* mowers = m->小推车.get();
    for (const char* gone : {"小推车1", "小推车3", "小推车4"}) mowers->find_child_named(gone)->queue_free();
    auto extra = 小推车模板::构建(false);
    extra->set_name("小推车5");
    mowers->add_child(std::move(extra));
    auto stray = 小推车模板::构建寒冰射手小推车();  // a card's mower bears no slot name
    mowers->add_child(std::move(stray));
    f.step();
    s->关卡按钮名 = "测试按钮";

    struct 币 {
        uint64_t frame;
        double pitch;
    };
    std::vector<币> coins;
    s->find_child_named("掉落物品")->child_entered_tree.connect([&](eng::Node* c) {
        coins.push_back({f.tree->frame(), c->get<eng::AudioPlayer>("收集音效")->pitch_scale()});
    });
    const uint64_t check = f.tree->frame() + 1;
    f.step();
    s->_过关判断并播放动画();
    // "过关" and the clear mark come at the check itself.
    EXPECT_EQ(s->游戏进程, "过关");
    EXPECT_TRUE(m->关卡按钮解锁数据["测试按钮"]);
    uint64_t animation = 0;
    for (int i = 0; i < 200 && !animation; ++i) {
        f.step();
        if (i % 60 == 0) s->_过关判断并播放动画();  // the levels keep asking every second
        if (s->动画()->current_animation() == "过关_小推车兑换金币") animation = f.tree->frame();
    }
    ASSERT_EQ(coins.size(), 3u);
    const double pitches[] = {1.2, 1.4, 1.6};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(coins[i].pitch, pitches[i], 1e-9);
        EXPECT_NEAR((coins[i].frame - check) / 60.0, 1 + 0.38 * i, 1.0 / 60);
    }
    EXPECT_NEAR((animation - check) / 60.0, 2.14, 1.0 / 60);
    EXPECT_TRUE(s->声音("胜利音效3")->is_playing());
    EXPECT_NE(mowers->find_child_named("寒冰射手小推车"), nullptr);
    int left = 离开帧数(400);
    EXPECT_NEAR(left / 60.0, 5, 2.0 / 60);
    EXPECT_EQ(f.tree->current_scene()->name(), "主菜单界面");  // opened from no selection screen
    EXPECT_EQ(coins.size(), 3u);
}

TEST_F(结算, AnEnemyAtTheHouseLosesAndMarksNothing) {
    struct Case {
        const char* how;
        std::function<void(结算&)> 放;
    };
    const Case cases[] = {
        {"house check", [](结算& t) { t.敌人(-144); }},
        {"obstacle in the end area",
         [](结算& t) {
             auto* o = t.s->find_child_named("僵尸")->make_child<eng::Node2D>("障碍物");
             o->set_position({-170, 368});
             o->make_child<eng::Area>("Area父障碍物")->add_child(eng::CollisionShape::rect({20, 20}));
         }},
    };
    for (const Case& c : cases) {
        开战();
        // The house line is x <= -144: one unit short of it nothing happens.
        auto* near = 敌人(-143);
        f.step(70);
        EXPECT_FALSE(f.tree->paused()) << c.how;
        near->queue_free();
        f.step();
        c.放(*this);
        ASSERT_NE(frames_until([&] { return f.tree->paused(); }, 70), -1) << c.how;
        EXPECT_TRUE(s->已进家());
        EXPECT_TRUE(s->节点("僵尸进家界面")->visible()) << c.how;
        EXPECT_TRUE(m->关卡按钮解锁数据.empty()) << c.how;
        // The loss screen's animation runs while paused, then the game-over panel leads out.
        EXPECT_FALSE(s->节点("游戏结束界面")->visible());
        f.step(125);
        EXPECT_TRUE(s->节点("游戏结束界面")->visible()) << c.how;
        按("游戏结束界面/返回按钮");
        f.step();
        EXPECT_FALSE(f.tree->paused());
        EXPECT_EQ(f.tree->current_scene()->name(), "主菜单界面") << c.how;
    }
}

TEST_F(结算, EscapeOpensAndClosesThePauseMenu) {
    开战();
    按esc();
    EXPECT_TRUE(菜单()->visible());
    EXPECT_DOUBLE_EQ(菜单()->global_position().x, 341);
    EXPECT_TRUE(f.tree->paused());
    int ticks = s->波次秒数;
    f.step(120);
    EXPECT_EQ(s->波次秒数, ticks);  // the wave timer stands still
    按esc();
    EXPECT_FALSE(菜单()->visible());
    EXPECT_FALSE(f.tree->paused());
    // The menu button does the same, and its release puts it back up.
    s->get<eng::BaseButton>("枝合版菜单按钮")->button_down.emit();
    EXPECT_TRUE(菜单()->visible());
    EXPECT_DOUBLE_EQ(s->节点("枝合版菜单按钮")->global_position().y, 558);
    s->get<eng::BaseButton>("枝合版菜单按钮")->button_up.emit();
    EXPECT_DOUBLE_EQ(s->节点("枝合版菜单按钮")->global_position().y, 557);
    按("菜单/返回游戏按钮");
    EXPECT_FALSE(菜单()->visible());
    EXPECT_FALSE(f.tree->paused());
}

TEST_F(结算, SpeedButtonAndRestartKeepTheDoubleSpeed) {
    开战();
    auto* speed = s->get<倍速按钮>("钱币槽/倍速按钮");
    EXPECT_EQ(speed->面(), s->倍速按钮1);
    按("钱币槽/倍速按钮");
    EXPECT_EQ(f.tree->time_scale(), 2);
    EXPECT_EQ(speed->面(), s->倍速按钮2);
    f.step(200);
    按esc();
    // Not opened from a level button: restart reopens the scene it was built from.
    ASSERT_FALSE(m->关卡场景路径);
    按("菜单/重新开始按钮");
    f.step();
    auto* again = scene();
    ASSERT_NE(again, s);
    EXPECT_EQ(again->name(), "安静关卡");
    EXPECT_EQ(again->波次, 1);
    EXPECT_FALSE(f.tree->paused());
    EXPECT_EQ(f.tree->time_scale(), 2);
    EXPECT_EQ(again->get<倍速按钮>("钱币槽/倍速按钮")->面(), again->倍速按钮2);
    // A recorded level path wins over the current scene.
    m->关卡场景路径 = k测试关卡水路;
    again->_on_重新开始按钮_button_up();
    f.step();
    EXPECT_EQ(scene()->name(), "测试关卡水路");
    f.tree->set_time_scale(1);
}

TEST_F(结算, ALossDuringTheWinTakesTheClearMarkBack) {
    struct Case {
        std::optional<bool> before;
        bool cleared_after;
    };
    for (Case c : {Case{std::nullopt, false}, Case{true, true}}) {
        开战();
        s->关卡按钮名 = "测试按钮";
        m->关卡按钮解锁数据.clear();
        if (c.before) m->关卡按钮解锁数据["测试按钮"] = *c.before;
        s->_过关判断并播放动画();
        EXPECT_TRUE(m->关卡按钮解锁数据["测试按钮"]);
        f.step(30);
        敌人(-200);
        ASSERT_NE(frames_until([&] { return f.tree->paused(); }, 70), -1);
        EXPECT_EQ(m->关卡按钮解锁数据.count("测试按钮") > 0, c.cleared_after);
        if (c.cleared_after) EXPECT_TRUE(m->关卡按钮解锁数据["测试按钮"]);
        // The win flow is over: no coins, no leaving.
        EXPECT_EQ(离开帧数(600), -1);
        EXPECT_EQ(s->find_child_named("掉落物品")->child_count(), 0u);
    }
}

TEST_F(结算, AfterALossTheMenuOpensButClosingItKeepsThePause) {
    开战();
    敌人(-150);
    ASSERT_NE(frames_until([&] { return f.tree->paused(); }, 70), -1);
    按esc();
    EXPECT_TRUE(菜单()->visible());
    按esc();
    EXPECT_FALSE(菜单()->visible());
    EXPECT_TRUE(f.tree->paused());
    按esc();
    按("菜单/返回游戏按钮");
    EXPECT_TRUE(f.tree->paused());
    // Restart still works.
    按esc();
    按("菜单/重新开始按钮");
    f.step();
    EXPECT_NE(scene(), s);
    EXPECT_FALSE(f.tree->paused());
}

TEST_F(结算, MainMenuButtonLeavesUnpaused) {
    开战();
    按esc();
    按("菜单/主菜单按钮");
    EXPECT_EQ(s->游戏进程, "镜头移动");
    EXPECT_FALSE(f.tree->paused());
    f.step();
    EXPECT_EQ(f.tree->current_scene()->name(), "主菜单界面");
}

TEST_F(结算, EndlessCycleEndGoesBackToCardChoiceOnce) {
    开战();
    ASSERT_TRUE(s->白天);
    s->_过关判断并重新选卡();
    EXPECT_EQ(s->游戏进程, "选卡");
    s->_过关判断并重新选卡();  // a second call does nothing
    auto* label = s->get<eng::Label>("关卡名/无尽模式轮数/轮数");
    int one = frames_until([&] { return s->轮数 == 1; });
    EXPECT_EQ(one, 60);
    EXPECT_EQ(label->text(), "1");
    EXPECT_TRUE(s->时钟("僵尸生成时钟")->is_stopped());
    EXPECT_TRUE(s->节点("提示中间")->visible());
    int flip = frames_until([&] { return !s->白天; });
    EXPECT_EQ(one + flip, 180);
    EXPECT_EQ(s->动画()->assigned_animation(), "白天过渡夜晚");
    EXPECT_FALSE(s->节点("提示中间")->visible());
    EXPECT_NE(s->get_node_or_null("僵尸预览"), nullptr);
    f.step(200);
    EXPECT_EQ(s->轮数, 1);
    EXPECT_EQ(camera(), 草坪几何::kZombieViewCamera);  // panning for the next card choice
    // An enemy on the lawn: no cycle end.
    s->游戏进程 = "开始游戏";
    敌人(600);
    s->_过关判断并重新选卡();
    EXPECT_EQ(s->游戏进程, "开始游戏");
}

TEST_F(结算, ClearMowersRemovesOnlyTheSlottedOnes) {
    开战();
    m->小推车->add_child(小推车模板::构建寒冰射手小推车());
    s->_清空小推车();
    f.step();
    ASSERT_EQ(m->小推车->child_count(), 1u);
    EXPECT_EQ(m->小推车->child(0)->name(), "寒冰射手小推车");
}

TEST_F(结算, LevelButtonRecordGivesTheClearedFlagAndTheToast) {
    eng::RecordStore store;
    store.remove("小游戏尸潮关卡按钮");
    EXPECT_FALSE(m->读取关卡按钮解锁状态("小游戏尸潮关卡按钮"));  // no file
    struct Case {
        bool unlocked, cleared;
        bool toast;
    };
    f.tree->resources().add("小游戏关卡_尸潮", [] {
        auto root = std::make_unique<父游戏场景>("小游戏关卡_尸潮");
        搭建战斗场景(*root, {"尸潮", true});
        return std::unique_ptr<eng::Node>(root.release());
    });
    for (Case c : {Case{true, false, true}, Case{true, true, false}}) {
        store.save("小游戏尸潮关卡按钮", eng::Record("Saved关卡按钮").set("已解锁", c.unlocked).set("已过关", c.cleared));
        EXPECT_EQ(m->读取关卡按钮解锁状态("小游戏尸潮关卡按钮"), c.cleared);
        m->关卡按钮名 = "小游戏尸潮关卡按钮";
        开战("小游戏关卡_尸潮");
        s->_过关判断并播放动画();
        EXPECT_EQ(s->节点("提示")->visible(), c.toast);
        if (c.toast) EXPECT_EQ(s->get<eng::Label>("提示/内容")->text(), "所向披靡！成就达成");
        EXPECT_TRUE(m->关卡按钮解锁数据["小游戏尸潮关卡按钮"]);
    }
    store.remove("小游戏尸潮关卡按钮");
}

} // namespace

namespace {

TEST_F(BattleFixture, TheBufferSceneReopensTheRecordedLevel) {
    m->关卡场景路径 = k测试关卡水路;
    f.tree->change_scene("资源/关卡/缓冲场景");
    f.step();
    ASSERT_EQ(f.tree->current_scene()->name(), "缓冲场景");
    ASSERT_NE(frames_until([&] { return f.tree->current_scene()->name() == "测试关卡水路"; }, 200), -1);
}

} // namespace
