/*
 * Checks the smaller pieces of the battle scene: tip banner, fog, turning arrow, test button, mini
 * plants and splash. Each test works on the piece in a running scene, triggers it and waits a
 * bounded number of frames for its answer.
 */
#include "engine/core/AnimationPlayer.h"
#include "engine/ui/TextureButton.h"
#include "game/battle/场上部件.h"
#include "game/scenes/部件模板.h"
#include "tests/game/battle/道具夹具.h"

namespace {

using 部件 = 道具夹具;

TEST_F(部件, TheTipBannerStaysInViewAndHidesThreeSecondsAfterTheLatestTip) {
    auto* banner = scene()->get<eng::Node2D>("提示");
    for (eng::Vec2 cam : {eng::Vec2{-192, 0}, eng::Vec2{98, 0}}) {
        scene()->镜头()->set_position(cam);
        m->生成提示("障碍物或罐子不能换到水池上");
        // The box, drawn 260 either side of 533 right of its origin, lies inside the view.
        const double left = banner->global_position().x + 533 - 260 - cam.x, right = left + 520;
        // With the banner's origin at the camera's x the box spans 273 to 793, centred in a view
        // 1066 wide. The two camera places show that the banner moves along with the view.
        EXPECT_GE(left, 0);
        EXPECT_LE(right, 1066);
        EXPECT_DOUBLE_EQ((left + right) / 2, 533);
    }
    f.step(120);
    m->生成提示("第二条");
    // The first tip would have run out 60 frames after the second one came, so a banner still up
    // at 179 proves that the wait starts over.
    f.step(179);
    EXPECT_TRUE(banner->visible());
    f.step(2);
    EXPECT_FALSE(banner->visible());
}

TEST_F(部件, FogClearsForAPlanternsLightOnlyAndClosesAtTheNextTickAfterIt) {
    scene()->节点("浓雾")->show();  // a fog level shows it
    auto* fog = dynamic_cast<浓雾*>(scene()->get_node_or_null("浓雾")->child(0));
    ASSERT_NE(fog, nullptr);
    EXPECT_GE(fog->随机数, 1);
    EXPECT_LE(fog->随机数, 8);
    // Both areas are built alike except for the name, so a different answer from the fog comes
    // from the name.
    auto 灯 = [&](const char* name) {
        // Beside the piece in the fog node, so it moves when the battle slides the fog in.
        auto* a = scene()->节点("浓雾")->make_child<eng::Area>(name);
        a->add_child(eng::CollisionShape::rect({40, 40}));
        碰撞表::套用(*a);
        a->set_global_position(fog->global_position());
        return a;
    };
    auto* other = 灯("Area别的");
    f.step(2);
    EXPECT_FALSE(fog->隐藏);
    other->queue_free();
    auto* light = 灯("Area路灯花");
    f.step(2);
    EXPECT_TRUE(fog->隐藏);
    EXPECT_EQ(fog->get<eng::AnimationPlayer>("AnimationPlayer")->assigned_animation(), "隐藏");
    f.step(120);
    EXPECT_TRUE(fog->隐藏);  // the light stands: the ticks change nothing
    light->queue_free();
    // One second and a frame to spare: the fog closes on its own tick, not at the moment the light
    // goes.
    EXPECT_NE(frames_until([&] { return !fog->隐藏; }, 61), -1);
    EXPECT_EQ(fog->get<eng::AnimationPlayer>("AnimationPlayer")->assigned_animation(), "显示");
}

TEST_F(部件, AnArrowTurnsAZombieAndGivesItTheRowAtTheArrow) {
    auto* z = 僵尸(2, 450);
    auto* arrow = dynamic_cast<移动箭头*>(scene()->add_child(f.tree->resources().instantiate(部件模板::k移动箭头)));
    arrow->set_rotation(std::numbers::pi / 2);
    arrow->set_global_position(z->global_position() + eng::Vec2{-30, -5});
    // The quarter turn given to the arrow in radians arrives on the zombie as 90 degrees.
    ASSERT_NE(frames_until([&] { return z->移动角度 == 90; }, 200), -1);
    EXPECT_EQ(z->行数, m->僵尸行数计算(z));
}

TEST_F(部件, TheTestButtonShowsOnlyForTheCommandAndWinsOnlyOnAnEmptyLawn) {
    auto* b = scene()->get<测试白天夜晚切换按钮>("测试按钮");
    EXPECT_FALSE(b->visible());
    m->指令 = "wrpx";
    open();
    // Fetched again because open() sets up the battle anew, and the earlier pointer belongs to the
    // previous one.
    b = scene()->get<测试白天夜晚切换按钮>("测试按钮");
    EXPECT_TRUE(b->visible());
    to_card_choice();
    进入战斗();
    auto* z = 僵尸(2, 600);
    b->_on_按钮_pressed();
    EXPECT_NE(scene()->游戏进程, "过关");
    z->queue_free();
    // queue_free removes the zombie only as the frame runs, so the lawn counts as empty after this
    // step.
    f.step();
    b->_on_按钮_pressed();
    EXPECT_EQ(scene()->游戏进程, "过关");
}

TEST_F(部件, TheRegistryMakesTheNineMinis) {
    for (const char* 名 : {"豌豆射手", "寒冰射手", "坚果", "向日葵", "土豆雷", "火爆辣椒", "小喷菇", "猫尾草", "阳光菇"}) {
        auto 迷你 = m->附属植物预览(名);
        ASSERT_NE(迷你, nullptr) << 名;
        // Looks for the text within the name, so anything added around it does no harm.
        EXPECT_NE(迷你->name().find(std::string("迷你") + 名), std::string::npos) << 名;
    }
    EXPECT_EQ(m->附属植物预览("樱桃炸弹"), nullptr);  // no mini of it
}

TEST_F(部件, ASplashPlaysOnceAndLeaves) {
    auto* s = scene()->add_child(f.tree->resources().instantiate(部件模板::k水花));
    eng::Ref<eng::Node> r(s);
    ASSERT_NE(frames_until([&] { return !r.is_valid(); }, 120), -1);
}

} // namespace
