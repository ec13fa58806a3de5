/*
 * Drives the shovel, hammer and watering can the way a player does: a key lifts the tool from its
 * slot, a press on a cell uses it, and the slot then cools or stays ready. The cases share one
 * pattern, with 用 doing key and press together, 拖着 telling what is in hand and 冷却完成 telling
 * whether the slot is ready. Where a case needs a tool again at once, it sets the slot's bar to
 * 750 and steps a frame or more before the next key. Tools with an animation must also finish it
 * before they are used anew.
 */
#include "engine/audio/AudioPlayer.h"
#include "engine/ui/ProgressBar.h"
#include "game/battle/太阳.h"
#include "game/battle/父子弹.h"
#include "game/battle/换位.h"
#include "game/scenes/功能植物模板.h"
#include "game/scenes/射手模板.h"
#include "tests/game/battle/道具夹具.h"

namespace {

using 道具 = 道具夹具;

TEST_F(道具, KeysPickAndReturnTheirSlotsTools) {
    auto* 铲 = 槽("铲子槽")->get<eng::Node2D>("道具");
    按键("1");
    ASSERT_EQ(拖着(), 铲);
    // A dragged tool is drawn at z 8 and must drop back to 0 with its return, along with its place
    // on the slot.
    EXPECT_EQ(铲->z_index(), 8);
    按键("1");  // the same key returns it
    EXPECT_EQ(拖着(), nullptr);
    EXPECT_EQ(铲->z_index(), 0);
    EXPECT_EQ(铲->global_position(), 槽("铲子槽")->global_position());
    // The right button returns a tool too (it has its kind now).
    按键("1");
    f.tree->inject_action("sbyj", true, eng::Vec2{400, 300});
    f.step();
    EXPECT_EQ(拖着(), nullptr);
    EXPECT_EQ(铲->global_position(), 槽("铲子槽")->global_position());
    // "4" is the can's key; another slot's key leaves a dragged tool alone.
    按键("4");
    ASSERT_EQ(拖着(), 槽("水壶槽")->get<eng::Node2D>("道具"));
    按键("1");
    EXPECT_EQ(拖着(), 槽("水壶槽")->get<eng::Node2D>("道具"));
    按键("4");
    // A cooling hammer gives nothing.
    槽("锤子槽")->_技能冷却();
    按键("2");
    EXPECT_EQ(拖着(), nullptr);
}

TEST_F(道具, TheDefaultShovelDigsPlantsInARowAndOnlyWhatItMay) {
    // All three stand before the first dig, and the shovel is used on them without any wait, so a
    // cooldown on the default shovel would fail the second column.
    for (int c = 1; c <= 3; ++c) 种下(射手模板::豌豆射手, 2, c);
    for (int c = 1; c <= 3; ++c) {
        用("1", 2, c);
        // The dug plant is looked for a frame later, when its removal has gone through.
        f.step();
        EXPECT_EQ(格(2, c)->首个("植物"), nullptr) << c;
    }
    EXPECT_TRUE(槽("铲子槽")->冷却完成);
    // A dug jalapeno gatling leaves one cell of fire.
    种下(射手模板::辣椒机枪射手, 3, 4);
    用("1", 3, 4);
    f.step();
    EXPECT_EQ(数("火爆辣椒爆炸一格"), 1);
    // Tombstones and obstacles stay, silently, and the shovel goes back.
    墓碑(4, 5);
    放障碍物(格(4, 6));
    for (int c : {5, 6}) {
        用("1", 4, c);
        EXPECT_FALSE(格(4, c)->get<eng::AudioPlayer>("铲子铲掉植物音效")->is_playing()) << c;
        EXPECT_EQ(拖着(), nullptr);
    }
    EXPECT_NE(格(4, 5)->首个("墓碑"), nullptr);
    EXPECT_NE(格(4, 6)->首个("障碍物"), nullptr);
}

TEST_F(道具, FusedShovelsDigWithTheirSkillThenCool) {
    struct Case {
        const char* 铲子;
        const char* 植物;
        int 价格;
        const char* 放出;
        int 个数;
    };
    // 豌豆射手 100, 寒冰射手 175, 荷叶 25, a plant no library lists 0.
    for (Case c : {Case{"豌豆铲", 射手模板::豌豆射手, 100, "弹", 8}, Case{"豌豆铲", 射手模板::寒冰射手, 175, "弹", 14},
                   Case{"豌豆铲", 功能植物模板::荷叶, 25, "弹", 2}, Case{"豌豆铲", 功能植物模板::火爆熔岩铲, 0, "弹", 0},
                   Case{"阳光铲", 射手模板::寒冰射手, 175, "阳", 7}, Case{"阳光铲", 射手模板::豌豆射手, 100, "阳", 4},
                   Case{"阳光铲", 功能植物模板::荷叶, 25, "阳", 1},
                   Case{"火爆熔岩铲子", 射手模板::豌豆射手, 100, "火", 1}}) {
        SCOPED_TRACE(std::string(c.铲子) + " " + c.植物);
        ASSERT_TRUE(m->放入新铲子(c.铲子));
        f.step();
        auto* p = 种下(c.植物, 1, 2);
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(m->取植物初始价格(p), c.价格);
        int 来了 = 0;
        const std::string k = c.放出;
        // Counts arrivals instead of looking at the end, because the things come one after another
        // and an early one may be gone by then.
        auto id = scene()->child_entered_tree.connect([&](eng::Node* n) {
            来了 += k == "弹" ? dynamic_cast<父子弹*>(n) != nullptr
                  : k == "阳" ? dynamic_cast<父太阳*>(n) != nullptr
                              : n->name().rfind("火爆辣椒爆炸一格", 0) == 0;
        }, scene());
        用("1", 1, 2);
        // The longest series is 14 shots, 6 frames apart, about 84 frames, so 100 cover it.
        f.step(100);  // 0.1 s apart
        EXPECT_EQ(来了, c.个数);
        // The handler writes to 来了, a local of this pass, so it is cut off before that variable
        // ends.
        scene()->child_entered_tree.disconnect(id);
        EXPECT_FALSE(槽("铲子槽")->冷却完成);
        // Cooling 375 frames: meanwhile a pick-up gives the default shovel, which digs without a skill.
        按键("1");
        EXPECT_EQ(拖着(), 槽("铲子槽")->get<eng::Node2D>("道具"));
        按键("1");
        const int 冷却帧 = frames_until([&] { return 槽("铲子槽")->冷却完成; });
        // 冷却帧 holds just the rest of the cooldown, about 270 frames. The 100 stepped above and the
        // few spent on the use and the two key presses are added back.
        EXPECT_NEAR(冷却帧 + 100 + 6, 376, 2);
        // Suns and shots are cleared so that they do not carry over into the next case.
        for (auto& s : scene()->children())
            if (s->name().rfind("普通太阳", 0) == 0 || s->name().rfind("弹", 0) == 0) s->queue_free();
        f.step();
    }
}

TEST_F(道具, TheHammerStrikesTheFirstEnemyOnceAPressAndAlwaysCools) {
    auto* z = 僵尸(2, 点(2, 5).x);
    z->血量 = 2000;
    f.step();
    用("2", 2, 5);
    EXPECT_EQ(z->血量, 2000 - 1100);
    EXPECT_EQ(数("锤子特效"), 1);
    // Two more presses in the same swing strike twice more.
    z->血量 = 5000;
    点格(2, 5);
    点格(2, 5);
    EXPECT_EQ(z->血量, 5000 - 2 * 1100);
    EXPECT_EQ(槽("锤子槽")->get<父锤子>("道具")->击打次数, 3);
    // The swing ends: the hammer is back on its slot.
    ASSERT_NE(frames_until([&] { return 拖着() == nullptr; }, 120), -1);
    // An obstacle takes 1100; a tombstone leaves.
    槽("锤子槽")->进度条()->set_value(750);
    f.step();
    auto* o = 放障碍物(格(3, 3));
    o->血量 = 1500;
    f.step();
    用("2", 3, 3);
    EXPECT_EQ(o->血量, 400);
    // Lets the swing end first; the tool has to be back on its slot before the key can lift it
    // again.
    f.step(60);
    槽("锤子槽")->进度条()->set_value(750);
    f.step();
    auto* t = 墓碑(4, 4);
    eng::Ref<eng::Node> tr(t);
    f.step();
    用("2", 4, 4);
    f.step();
    EXPECT_FALSE(tr.is_valid());
    // An empty cell: nothing struck, the slot still cools 375 frames.
    f.step(60);
    槽("锤子槽")->进度条()->set_value(750);
    f.step();
    用("2", 1, 8);
    EXPECT_FALSE(槽("锤子槽")->冷却完成);
    EXPECT_NEAR(frames_until([&] { return 槽("锤子槽")->冷却完成; }, 500), 375, 2);
}

TEST_F(道具, WateringAPlantThrowsAFreeCardOfItAndCoolsOnlyThen) {
    auto* s = 种下(功能植物模板::向日葵, 2, 3);
    用("4", 2, 3);
    auto* 壶 = 槽("水壶槽")->get<父水壶>("道具");
    ASSERT_NE(frames_until([&] { return !壶->浇水中(); }, 200), -1);
    父卡牌* 卡 = nullptr;
    // The thrown card is not a direct child of the scene: it sits in a holder whose name is
    // matched by its beginning.
    for (auto& c : scene()->children())
        if (c->name().rfind("卡牌容器", 0) == 0 && c->child_count()) 卡 = dynamic_cast<父卡牌*>(c->child(0));
    ASSERT_NE(卡, nullptr);
    EXPECT_EQ(卡->name(), "向日葵卡牌");
    EXPECT_EQ(卡->卡牌价格, 0);
    EXPECT_TRUE(卡->一次性);
    EXPECT_EQ(卡->登场动画, "抛物线");
    EXPECT_EQ(dynamic_cast<eng::Node2D*>(卡->parent())->global_position(), (格(2, 3)->global_position() + eng::Vec2{40, 0}));
    EXPECT_EQ(格(2, 3)->首个("植物"), s);
    EXPECT_FALSE(槽("水壶槽")->冷却完成);
    EXPECT_EQ(拖着(), nullptr);
    // An empty cell: no card, no cooldown.
    槽("水壶槽")->进度条()->set_value(750);
    f.step(2);
    用("4", 3, 6);
    // Waits for the animation to end before judging, since the outcome of a watering is settled
    // there. 浇水成功 must be false again after the success above.
    ASSERT_NE(frames_until([&] { return !壶->浇水中(); }, 200), -1);
    EXPECT_TRUE(槽("水壶槽")->冷却完成);
    EXPECT_FALSE(壶->浇水成功);
}

TEST_F(道具, ACancelDuringTheWateringStillCoolsTheSlotThatMadeTheCard) {
    种下(功能植物模板::向日葵, 2, 3);
    用("4", 2, 3);
    // The right button takes the can out of the hand while its animation runs on, so the card and
    // the cooldown come after the tool is back.
    f.tree->inject_action("sbyj", true, 点(2, 3));
    f.step();
    ASSERT_EQ(拖着(), nullptr);
    auto* 壶 = 槽("水壶槽")->get<父水壶>("道具");
    ASSERT_NE(frames_until([&] { return !壶->浇水中(); }, 200), -1);
    EXPECT_TRUE(壶->浇水成功);
    EXPECT_FALSE(槽("水壶槽")->冷却完成);  // no free card without a cooldown
}

TEST_F(道具, AToolEndingItsAnimationLeavesAPlantPickedAfterACancelInHand) {
    auto* c = 放卡("资源/植物/豌豆射手/豌豆射手卡牌");
    f.step();
    m->阳光值 = 500;
    for (const char* k : {"2", "4"}) {
        SCOPED_TRACE(k);
        种下(功能植物模板::向日葵, 1, 1);
        用(k, 1, 1);
        f.tree->inject_action("sbyj", true, 点(1, 1));
        f.step();
        按(c);
        ASSERT_NE(拖着(), nullptr);
        // The mouse goes away from cell and slots, so a held plant that was dropped or pulled back
        // by the ending tool would show in its position.
        f.tree->inject_mouse_move({300, 320});
        f.step(150);  // "锤" and "绿水壶" have ended
        ASSERT_NE(拖着(), nullptr);
        EXPECT_EQ(拖着()->global_position(), (eng::Vec2{300, 320}));
        f.tree->inject_action("sbyj", true, eng::Vec2{300, 320});
        f.step();
        // Card and both slots are made ready again, so the second tool starts from the same state
        // as the first.
        备好(c);
        for (const char* s : {"锤子槽", "水壶槽"}) 槽(s)->进度条()->set_value(750);
        f.step(2);
    }
}

TEST_F(道具, ASlotPressFreesADraggedPlantSwapItemOrMowerAndTakesItsTool) {
    for (const char* kind : {"植物", "道具", "小推车"}) {
        SCOPED_TRACE(kind);
        // A plain 父植物 plays all three kinds; the slot press is tested against 类型 alone.
        auto* o = scene()->make_child<父植物>("拖动物");
        o->类型 = kind;
        eng::Ref<eng::Node> r(o);
        tfmk()->start_pick(o);
        f.step();
        f.tree->click("sbzj", 槽("锤子槽")->global_position());
        EXPECT_FALSE(r.is_valid());
        EXPECT_EQ(拖着(), 槽("锤子槽")->get<eng::Node2D>("道具"));
        // Puts the hammer back, so the next kind is picked with an empty hand.
        按键("2");
    }
}

TEST_F(道具, TheCraftedShovelMovesIntoTheSlotDuringCardChoiceAndBack) {
    // A fresh battle in card choice.
    open();
    to_card_choice();
    auto* 预览 = scene()->get_node_or_null("卡牌库/枝合卡牌库/合成台预览");
    scene()->_展开枝合配方槽();
    f.step(30);
    auto* s = 预览->add_child(新铲子("豌豆铲"));
    s->set_position({24, 32});
    f.step();
    f.tree->click("sbzj", s->global_position());
    f.step(20);
    auto* 新 = 槽("铲子槽")->新道具();
    // The same pointer: the crafted shovel itself is moved into the slot, not a copy, so its
    // current position can be clicked again below.
    ASSERT_EQ(新, s);
    EXPECT_FALSE(槽("铲子槽")->get<eng::Node2D>("道具")->visible());
    EXPECT_EQ(槽("铲子槽")->进度条()->value(), 750);
    // Pressed again it goes back and the default shovel returns.
    槽("铲子槽")->show();
    f.tree->click("sbzj", s->global_position());
    f.step(20);
    EXPECT_EQ(槽("铲子槽")->新道具(), nullptr);
    EXPECT_TRUE(槽("铲子槽")->get<eng::Node2D>("道具")->visible());
}

} // namespace
