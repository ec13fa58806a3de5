/*
 * Drives seed cards frame by frame in a test level and checks their cooldown, their reaction to
 * the sun, dragging, and how they enter and leave containers. The fixture's SetUp ends in card
 * choice, so a case that needs battle rules calls 进入战斗 first. Presses are "sbzj" mouse input at
 * the button's centre and take effect as frames are stepped. Outcomes are read from the card, from
 * the shared game state m and from the dragged node that 拖着 returns.
 */
#include "engine/core/AnimationPlayer.h"
#include "game/battle/临时鼠标左键单击检测.h"
#include "game/cards/Mk视觉效果.h"
#include "game/scenes/卡牌模板.h"
#include "tests/game/cards/卡牌夹具.h"

namespace {

constexpr const char* k豌豆射手卡牌 = "资源/植物/豌豆射手/豌豆射手卡牌";

using 卡牌 = 卡牌夹具;

TEST_F(卡牌, CooldownShowsThe375FramesAfterPlantingAndEndsOnThe376th) {
    auto* c = 放卡(k豌豆射手卡牌);
    进入战斗();
    // Ample sun, so the press refused at frame 200 can't be put down to the price.
    m->阳光值 = 1000;
    c->_进入卡牌冷却();  // as the cell does, before the cards' frame step
    auto* bar = c->冷却进度条();
    auto* b = c->get<eng::Control>("按钮");
    const eng::Vec2 at = b->global_position() + b->size() * 0.5;
    for (int frame = 1; frame <= 376; ++frame) {
        // Input is injected before the step, so the check after step 200 sees the press with the
        // button still down; the release goes in with frame 201.
        if (frame == 200) f.tree->inject_action("sbzj", true, at);  // a cooling card takes no press
        if (frame == 201) f.tree->inject_action("sbzj", false, at);
        f.step();
        if (frame == 200) {
            EXPECT_EQ(拖着(), nullptr);
        }
        if (frame <= 375) {
            // ASSERT ends the case at the first wrong frame, which the message names, instead of
            // repeating the failure for the rest of the 375.
            ASSERT_FALSE(c->冷却完成) << "frame " << frame;
            ASSERT_TRUE(bar->visible()) << "frame " << frame;
        }
    }
    // The loop's checks stop at 375, so this reads the state that step 376 left behind.
    EXPECT_TRUE(c->冷却完成);
    EXPECT_FALSE(bar->visible());
}

TEST_F(卡牌, CardChoiceMakesACoolingCardReadyAtOnce) {
    auto* c = 放卡(k豌豆射手卡牌);
    c->_进入卡牌冷却();
    // One frame is enough here, against the 376 the same card needs in battle.
    f.step();
    EXPECT_TRUE(c->冷却完成);
    EXPECT_FALSE(c->冷却进度条()->visible());
}

TEST_F(卡牌, ShortOfSunACardIsGreyOnlyInBattleAndItsPressStillDrags) {
    auto* c = 放卡(k豌豆射手卡牌);
    m->阳光值 = 75;
    f.step();
    EXPECT_EQ(c->卡牌价格, 100);
    EXPECT_TRUE(c->可以选卡);
    EXPECT_EQ(c->modulate(), (eng::Color{1, 1, 1, 1}));
    进入战斗();
    // Set again because entering the battle runs many frames; the check must start from a sun
    // known to be 75, below the price of 100.
    m->阳光值 = 75;
    f.step();
    EXPECT_FALSE(c->可以选卡);
    EXPECT_EQ(c->modulate(), eng::Color::rgb8(100, 100, 100));
    按(c);
    ASSERT_NE(拖着(), nullptr);
    EXPECT_EQ(拖着()->name(), "豌豆射手");
    EXPECT_EQ(m->当前卡牌.get(), c);
    // The dragged plant carries the price along while the sun stays at 75: taking a plant out of
    // its card charges nothing.
    EXPECT_EQ(dynamic_cast<战场对象*>(拖着())->价格, 100);
    EXPECT_EQ(m->阳光值, 75);
    // A second press while the plant is dragged takes nothing more (the click detector then drops it).
    eng::Node2D* first = 拖着();
    auto* b = c->get<eng::Control>("按钮");
    // Just the press half is sent, with no release, so the check runs in the frame of that press.
    f.tree->inject_action("sbzj", true, b->global_position() + b->size() * 0.5);
    f.step();
    EXPECT_EQ(拖着(), first);
}

TEST_F(卡牌, ACardWhosePlantIsNotBuiltStartsNothing) {
    auto* c = 放卡("资源/植物/毁灭菇/毁灭菇卡牌");
    进入战斗();
    m->阳光值 = 1000;
    // Capturing starts after the battle has begun, since the text is compared whole and any
    // earlier output would break the match.
    testing::internal::CaptureStdout();
    按(c);
    按(c);
    std::string said = testing::internal::GetCapturedStdout();
    EXPECT_EQ(拖着(), nullptr);
    EXPECT_FALSE(m->当前卡牌.is_valid());
    EXPECT_EQ(scene()->find_child_named("临时鼠标左键单击检测"), nullptr);
    EXPECT_EQ(m->阳光值, 1000);
    EXPECT_TRUE(c->冷却完成);
    // Said once per card, however often it is pressed.
    EXPECT_EQ(said, "毁灭菇卡牌: 这张卡牌的植物还没有做好\n");
}

TEST_F(卡牌, AMechCardHidesWhileAMechStands) {
    auto* c = 放卡("资源/合成植物/超级植物/植物机甲卡牌");
    f.step();
    EXPECT_TRUE(c->visible());
    auto* mech = scene()->make_child<eng::Node2D>("植物机甲");
    // A bare node with this name and group is enough to hide the card; no real mech is built.
    mech->add_to_group("植物机甲");
    f.step();
    EXPECT_FALSE(c->visible());
    mech->queue_free();
    // queue_free defers the removal, so the card gets one more frame to notice that the mech is
    // gone.
    f.step(2);
    EXPECT_TRUE(c->visible());
}

TEST_F(卡牌, AFreeCardFliesInBlinksAndLeaves) {
    m->生成卡牌带动画("土豆雷卡牌", {300, 300}, "抛物线小");
    eng::Node* box = scene()->find_child_named("卡牌容器");
    ASSERT_NE(box, nullptr);
    auto* c = dynamic_cast<父卡牌*>(box->child(0));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->初始名称, "土豆雷卡牌");
    EXPECT_TRUE(c->_是一次性卡牌());
    EXPECT_EQ(c->卡牌价格, 0);
    EXPECT_FALSE(c->get<eng::Node2D>("价格")->visible());
    EXPECT_EQ(c->z_index(), 8);
    auto* ap = c->get<eng::AnimationPlayer>("AnimationPlayer");
    EXPECT_EQ(ap->current_animation(), "抛物线小");
    // After 40 frames the flight has given way to the blinking; 60 * 8 + 2 = 482 frames later the
    // card must have freed itself.
    f.step(40);
    EXPECT_EQ(ap->current_animation(), "闪烁消失");
    // The Ref can be asked whether the card still lives; the raw pointer c must not be used once
    // the card is freed.
    eng::Ref<父卡牌> r(c);
    f.step(60 * 8 + 2);
    EXPECT_FALSE(r.is_valid());
    // A name neither catalogue knows makes no card.
    m->生成卡牌带动画("没有这种卡牌", {300, 300}, "抛物线");
    EXPECT_EQ(scene()->find_child_named("卡牌容器")->child_count(), 0u);
}

TEST_F(卡牌, ABeltCardCostsNothingAndSlidesLeftUntilBlockedOrAtTheEnd) {
    scene()->关卡类型 = "传送带";
    auto* mask = scene()->make_child<eng::Node2D>("传送带蒙板遮罩");
    mask->set_position({0, 500});
    auto* belt = mask->make_child<eng::Node2D>("卡牌容器");
    auto* front = 放卡(k豌豆射手卡牌, "传送带蒙板遮罩/卡牌容器");
    auto* back = 放卡("资源/植物/向日葵/向日葵卡牌", "传送带蒙板遮罩/卡牌容器");
    (void)belt;
    // Both cards start right of the belt's end, with the one added first in front.
    front->set_position({-150, 0});
    back->set_position({20, 0});
    f.step();
    EXPECT_EQ(front->卡牌价格, 0);
    EXPECT_EQ(价格字(front), "0");
    EXPECT_TRUE(front->_是传送带卡牌());
    // One frame moves the card one unit left, from -150 to -151, so it needs 52 more frames to
    // reach -203 and then stays there for the rest of the 200.
    EXPECT_DOUBLE_EQ(front->position().x, -151);
    f.step(200);
    EXPECT_DOUBLE_EQ(front->position().x, -203);  // never past the belt's end
    double stopped = back->position().x;
    EXPECT_LT(stopped, -203 + 卡牌模板::卡牌大小.x + 1);
    EXPECT_GT(stopped, -203);
    // Needed besides the range check: a card that nothing blocked would stand at 20 - 201 = -181
    // by now, inside the lower bound but still moving.
    f.step(10);
    EXPECT_DOUBLE_EQ(back->position().x, stopped);  // it waits behind the card before it
}

TEST_F(卡牌, ACraftingResultFliesToTheNewPlantBarAndADuplicateVanishes) {
    const std::string 预览 = "卡牌库/枝合卡牌库/合成台预览";
    scene()->_on_配方按钮_button_down();  // the splice panel slides out
    f.step(20);
    放卡("资源/植物/豌豆射手/豌豆射手卡牌", "卡牌库/枝合卡牌库/合成台/卡牌容器");
    f.step(12);  // the table's lookup has run: the result stands in the preview now
    auto* first = 放卡("资源/合成植物/三发射手/三发射手卡牌", 预览);
    按(first);
    f.step(12);
    eng::Node* bar = m->卡牌槽新植物.get();
    ASSERT_EQ(bar->child_count(), 1u);
    EXPECT_EQ(bar->child(0), first);
    EXPECT_EQ(first->z_index(), 0);
    // Taking the result has also emptied the crafting table of its ingredient.
    EXPECT_EQ(scene()->get_node_or_null("卡牌库/枝合卡牌库/合成台/卡牌容器")->child_count(), 0u);
    // A second card of the same plant: it may fly, but the bar must still hold just the first one
    // afterwards.
    auto* again = 放卡("资源/合成植物/三发射手/三发射手卡牌", 预览);
    eng::Ref<父卡牌> r(again);
    按(again);
    f.step(12);
    EXPECT_FALSE(r.is_valid());
    EXPECT_EQ(bar->child_count(), 1u);
    // Without a library position a new-plant card goes back to the result holder and vanishes.
    eng::Ref<父卡牌> r1(first);
    按(first);
    f.step(12);
    EXPECT_FALSE(r1.is_valid());
}

} // namespace
