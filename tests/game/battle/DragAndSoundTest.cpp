/*
 * Checks dragging with the mouse and the playing of sounds. A drag starts in tfmk, which holds the
 * dragged object in pick_data and moves it with the pointer; a right press, a left click or _复原
 * ends it, depending on the kind of object. Input is injected first and takes effect in the
 * following step, so each check comes after a step. The sound tests cover one-shot nodes added to
 * the scene registered in mk, and interface sounds played by yxmk. The last test checks how long
 * the global modules live.
 */
#include <set>

#include "game/battle/父音效.h"
#include "game/battle/yxmk.h"
#include "tests/game/battle/BattleFixture.h"

namespace {

// Combines a scene node with the battle fields, since the drag code moves the node but decides by
// its 类型 what a cancel does.
struct 拖动物 : eng::Node2D, 战场对象 {
    ENG_NODE(拖动物)
public:
    explicit 拖动物(std::string n, std::string kind) : eng::Node2D(std::move(n)) { 类型 = std::move(kind); }
};

struct DragFixture : BattleFixture {
    父游戏场景* s = nullptr;
    Tfmk* t = nullptr;
    // The base setup has to come first: it creates the tree and registers the modules that open()
    // and tfmk() rely on.
    void SetUp() override {
        BattleFixture::SetUp();
        s = open();
        t = tfmk();
    }
    /// What a seed card does when it starts a drag.
    eng::Ref<拖动物> pick_plant() {
        // Creates the detector that waits for the next left click. Without it a click would leave
        // the plant on the pointer. The returned reference lets a test notice when the plant is
        // freed, which a raw pointer could not tell.
        m->生成临时鼠标左键单击检测();
        auto* p = s->make_child<拖动物>("豌豆射手", "植物");
        p->set_z_index(8);
        t->start_pick(p);
        return eng::Ref<拖动物>(p);
    }
};

TEST_F(DragFixture, DraggedObjectFollowsThePointerEvenWhilePaused) {
    auto plant = pick_plant();
    f.tree->inject_mouse_move({300, 250});
    f.step();
    EXPECT_EQ(plant->global_position(), (eng::Vec2{300, 250}));
    f.tree->set_paused(true);
    f.tree->inject_mouse_move({420, 330});
    f.step();
    EXPECT_EQ(plant->global_position(), (eng::Vec2{420, 330}));
}

TEST_F(DragFixture, RightPressPutsTheShovelBackOnItsSlot) {
    auto* slot = s->节点("太阳收集器模块/铲子槽");
    auto* shovel = slot->make_child<拖动物>("铲子", "铲子");
    shovel->set_z_index(8);
    t->start_pick(shovel);
    f.tree->inject_mouse_move({400, 300});
    f.step();
    ASSERT_EQ(shovel->global_position(), (eng::Vec2{400, 300}));
    f.tree->inject_action("sbyj", true, eng::Vec2{400, 300});
    f.step();
    EXPECT_EQ(shovel->global_position(), slot->global_position());
    EXPECT_EQ(shovel->z_index(), 0);
    EXPECT_FALSE(t->pick_data.is_valid());
    // Moving the pointer once more shows that the drag has really ended: a shovel still held would
    // follow to x 500.
    f.tree->inject_mouse_move({500, 300});
    f.step();
    EXPECT_EQ(shovel->global_position(), slot->global_position());  // left on its slot
}

// A plant, an item and a cart are freed and end the drag; a card survives and stays in pick_data.
TEST_F(DragFixture, RightPressCancelsByKind) {
    struct Case { const char* kind; bool freed; bool ends; };
    for (auto c : {Case{"植物", true, true}, Case{"道具", true, true}, Case{"小推车", true, true},
                   Case{"卡牌", false, false}}) {
        auto* o = s->make_child<拖动物>("拖动物", c.kind);
        eng::Ref<拖动物> r(o);
        t->start_pick(o);
        f.tree->inject_action("sbyj", true, eng::Vec2{400, 300});
        f.step();
        EXPECT_EQ(!r.is_valid(), c.freed) << c.kind;
        EXPECT_EQ(!t->pick_data.is_valid(), c.ends) << c.kind;
        // The surviving card is removed and the drag reset by hand, so the next kind starts with
        // nothing held. The step after that carries out the queued free.
        if (r.is_valid()) r->queue_free();
        t->_复原();
        f.step();
    }
}

TEST_F(DragFixture, RightPressWithNothingDraggedChangesNothing) {
    int sun = m->阳光值;
    size_t children = s->child_count();
    f.tree->inject_action("sbyj", true, eng::Vec2{400, 300});
    f.step();
    EXPECT_FALSE(t->pick_data.is_valid());
    EXPECT_EQ(s->child_count(), children);
    EXPECT_EQ(m->阳光值, sun);
}

TEST_F(DragFixture, LeftClickAwayFromACellDiscardsThePlantOneFrameLater) {
    auto plant = pick_plant();
    f.step();
    f.tree->inject_action("sbzj", true, eng::Vec2{900, 300});
    // The plant outlasts the frame of the click, which leaves a cell time to take it. Only the
    // next step discards it, together with the detector.
    f.step();
    EXPECT_TRUE(plant.is_valid());
    f.step();
    EXPECT_FALSE(plant.is_valid());
    EXPECT_FALSE(t->pick_data.is_valid());
    EXPECT_EQ(s->find_child_named("临时鼠标左键单击检测"), nullptr);
}

TEST_F(DragFixture, PlantTakenOnTheClickIsNotDiscarded) {
    auto plant = pick_plant();
    // A cell taking the plant on this click ends the drag itself.
    auto* taker = s->make_child<eng::Node2D>("接收者");
    taker->set_process_input(false);
    f.step();
    f.tree->inject_action("sbzj", true, eng::Vec2{300, 250});
    // Stands in for a cell: it moves the plant under a new parent and ends the drag without
    // waiting for the detector. The detector must then leave the plant alone, even after three
    // frames.
    f.tree->call_deferred([&] {
        plant->reparent(taker);
        t->_复原();
    });
    f.step(3);
    EXPECT_TRUE(plant.is_valid());
}

TEST_F(DragFixture, LeftClickLeavesTheSwapItemDragged) {
    m->生成临时鼠标左键单击检测();
    auto* item = s->make_child<拖动物>("换位", "道具");
    t->start_pick(item);
    f.tree->inject_action("sbzj", true, eng::Vec2{300, 250});
    f.step(3);
    EXPECT_EQ(t->pick_data.get(), item);
}

// Here mk has no scene to attach a sound to, so both calls must return without adding a node
// anywhere at the root.
TEST(SoundPlayback, NoRegisteredSceneDoesNothing) {
    eng::HeadlessFixture f;
    auto* m = static_cast<Mk*>(f.tree->add_global(std::make_unique<Mk>()));
    size_t before = f.root()->child_count();
    m->音效播放(m->种音效);
    m->音效播放随机音调(m->阳光收集音效);
    f.step();
    EXPECT_EQ(f.root()->child_count(), before);
}

TEST_F(DragFixture, OneShotSoundFreesItselfAtItsEnd) {
    auto stream = eng::Sound::silent(0.5);
    m->音效播放(stream);
    // A new sound is appended to the scene, so it is the last child.
    auto* sfx = dynamic_cast<父音效*>(s->child(s->child_count() - 1));
    ASSERT_NE(sfx, nullptr);
    eng::Ref<父音效> r(sfx);
    EXPECT_TRUE(sfx->播放器()->is_playing());
    // 0.5 s of silence at 60 frames a second is 30 frames.
    EXPECT_EQ(frames_until([&] { return !r.is_valid(); }), 30);
    // From the next step on, s no longer points to a live scene, and the last call must cope with
    // an empty reference in mk.
    s->queue_free();
    f.step();
    m->音效播放(stream);  // the registered scene is gone
    f.step();
}

TEST_F(DragFixture, RandomPitchIsOneOfElevenSteps) {
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        double p = m->随机音调();
        // Rounding p * 10 gives the step number, and the check below it rejects values between
        // steps. The range 0.6 to 1.6 gives 6 to 16, which are 11 numbers.
        int tenths = static_cast<int>(std::lround(p * 10));
        EXPECT_NEAR(p * 10, tenths, 1e-9);
        seen.insert(tenths);
    }
    EXPECT_EQ(*seen.begin(), 6);
    EXPECT_EQ(*seen.rbegin(), 16);
    EXPECT_EQ(seen.size(), 11u);
    m->音效播放随机音调(m->阳光收集音效);
    auto* sfx = dynamic_cast<父音效*>(s->child(s->child_count() - 1));
    ASSERT_NE(sfx, nullptr);
    double pitch = sfx->播放器()->pitch_scale();
    EXPECT_GE(pitch, 0.6 - 1e-9);
    EXPECT_LE(pitch, 1.6 + 1e-9);
}

TEST(GlobalModules, InterfaceSoundsPlayWhilePaused) {
    eng::HeadlessFixture f;
    lawnguard_register(f.tree->resources(), *f.tree);
    ASSERT_NE(yxmk(), nullptr);
    f.tree->set_paused(true);
    yxmk()->播放普通按钮音效();
    auto* p = yxmk()->播放器("普通按钮音效");
    double len = p->stream_length();
    f.step(2);
    EXPECT_TRUE(p->is_playing());
    // A position above zero shows that playback moves on during the pause; being marked as playing
    // would not be enough.
    EXPECT_GT(p->playback_position(), 0);
    EXPECT_LT(p->playback_position(), len);
}

TEST(GlobalModules, ModulesOutliveSceneChangesAndResetPerTree) {
    // The second round shows that a new tree gets modules of its own after the first tree took its
    // modules with it.
    for (int round = 0; round < 2; ++round) {
        eng::HeadlessFixture f;
        lawnguard_register(f.tree->resources(), *f.tree);
        Mk* m = mk();
        ASSERT_NE(m, nullptr);
        f.tree->change_scene(k安静关卡);
        f.step();
        f.tree->change_scene(k测试关卡水路);
        f.step();
        EXPECT_EQ(mk(), m);
        EXPECT_EQ(m->场景.get(), f.tree->current_scene());
        // The accessors have to return null once the tree is gone, or later callers would use
        // freed modules.
        f.tree.reset();
        EXPECT_EQ(mk(), nullptr);
        EXPECT_EQ(tfmk(), nullptr);
        EXPECT_EQ(yxmk(), nullptr);
    }
}

} // namespace
