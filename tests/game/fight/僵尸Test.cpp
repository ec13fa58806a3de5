// The zombie base on the common rig: scaling, walking, eating, status effects, damage, drops, defeat.
#include "tests/game/fight/战斗夹具.h"

#include "game/zombies/僵尸部件动画.h"

namespace 战斗测试 {
namespace {

struct 僵尸 : 战斗夹具 {
    父普通僵尸原版* 带饰品(int headwear, int shield, double x = 600, int row = 1) {
        // The hit points go into the scene values before the scene is built, so setup derives the
        // matching maxima from them. Here headwear means 饰品1 and shield means 饰品2. Ownership of
        // the built scene passes straight to 放僵尸, and the returned pointer is only borrowed.
        僵尸场景值 v = 战斗模板::普通僵尸值();
        v.饰品1血量 = headwear;
        v.饰品2血量 = shield;
        return 放僵尸(std::unique_ptr<eng::Node>(战斗模板::构建普通僵尸(v).release()), x, row);
    }
    /// A bare projectile used as the source of status effects.
    std::unique_ptr<父子弹> 弹 = std::make_unique<父子弹>();
};

TEST_F(僵尸, HitPointFactorScalesTheBodyAndShrinksAccessoriesOnlyBelowOne) {
    struct Case { std::optional<double> factor; int body; int headwear; };
    // An empty factor leaves the stock 270 and 370. At 0.5 both shrink, to 135 and 185, but at 2.0
    // only the body grows, to 540, and the headwear stays at 370.
    const Case cases[] = {{std::nullopt, 270, 370}, {2.0, 540, 370}, {0.5, 135, 185}, {4.0, 1080, 370}};
    for (auto& c : cases) {
        // The factor must be set before the zombie is placed, since its hit points are read
        // straight afterwards without a frame in between.
        m->僵尸血量倍率 = c.factor;
        auto* z = 带饰品(370, 0);
        EXPECT_EQ(z->血量, c.body);
        EXPECT_EQ(z->最大血量, c.body);
        EXPECT_EQ(z->饰品1血量, c.headwear);
        EXPECT_EQ(z->饰品1最大血量, c.headwear);
        z->queue_free();
        step();
    }
}

TEST_F(僵尸, CommonWalkGlidesOnlyInsideItsWindows) {
    auto* z = 放僵尸(600, 1);
    step();
    // The glide speed is 20.8 units a second times 1.2, which comes to 0.416 units in a frame of
    // 1/60 s.
    const double glide = 20.8 / 60.0 * 1.2;
    struct Case { double at; bool moves; };
    // Times are animation positions just before the measured frame. The samples bracket the
    // windows: gliding stops somewhere between 0.5 and 1.2, resumes between 2.1 and 2.2 and stops
    // again between 3.3 and 3.5.
    const Case cases[] = {{0.5, true}, {1.2, false}, {1.5, false}, {2.1, false}, {2.2, true}, {3.3, true}, {3.5, false}};
    for (auto& c : cases) {
        z->动画()->seek(c.at);
        double x0 = z->position().x;
        step();
        EXPECT_NEAR(x0 - z->position().x, c.moves ? glide : 0.0, 1e-9) << "at " << c.at;
    }
}

TEST_F(僵尸, WalkStepFollowsTimeScaleAndAnimationSpeed) {
    auto* z = 放僵尸(600, 1);
    step();
    z->动画()->seek(0.1);
    f.tree->set_time_scale(2);
    z->属性变速倍率 = 0.5;
    double x0 = z->position().x;
    step();
    // Double time and half speed cancel out, giving the usual 0.416 units. Losing only the time
    // scale would give 0.208, and losing only the speed factor 0.832.
    EXPECT_NEAR(x0 - z->position().x, 20.8 * (2.0 / 60.0) * 1.2 * 0.5, 1e-9);
}

TEST_F(僵尸, EatsAtDoubleSpeedWithTwoBitesPerCycle) {
    父植物* p = 种植物(1, 5);
    auto* z = 放僵尸(p->global_position().x + 25, 1);
    step(2);
    ASSERT_EQ(z->当前动画(), "吃");
    EXPECT_DOUBLE_EQ(z->动画()->speed_scale(), 2.0);
    // 3.2 s played at speed 2 last 1.6 s, or 96 frames. The first bite window opens at 1.0 s of
    // animation, which is frame 30, so 40 frames are enough to pass it.
    const double cycle_frames = 3.2 / 2 * 60;  // the eat length at speed 2
    // Rewinding discards the animation time already used while the zombie met the plant, so the
    // frame counts below start at the beginning of a cycle.
    z->动画()->seek(0);
    step(40);  // past the first window (1.0-1.1)
    EXPECT_EQ(p->血量, 240);
    step(static_cast<int>(cycle_frames) - 40);
    EXPECT_EQ(p->血量, 180) << "exactly two bites of 60 per eat cycle";
    step(static_cast<int>(cycle_frames));
    EXPECT_EQ(p->血量, 60);
}

TEST_F(僵尸, AnEatenPlantIsRemovedWithoutBeingHidden) {
    父植物* p = 种植物(1, 5);
    // 60 points are exactly one bite, so the first bite is the fatal one.
    p->血量 = 60;
    bool hidden_notice = false;
    p->hidden.connect([&] { hidden_notice = true; });
    // The raw pointer dangles once the plant is eaten. The reference can still be asked whether
    // its target exists.
    eng::Ref<父植物> ref(p);
    auto* z = 放僵尸(p->global_position().x + 25, 1);
    step(60);
    EXPECT_FALSE(ref.is_valid());
    EXPECT_FALSE(hidden_notice);
    f.tree->step_seconds(1.1);
    EXPECT_EQ(z->当前动画(), "行走") << "the status tick sends it back to walking";
}

TEST_F(僵尸, AFlatPlantIsNotEaten) {
    父植物* p = 种植物(1, 5);
    p->身高 = "贴地";
    auto* z = 放僵尸(p->global_position().x + 25, 1);
    // 120 frames are longer than a full eat cycle of 96, so a zombie that did start eating would
    // have bitten by now.
    step(120);
    EXPECT_EQ(z->当前动画(), "行走");
    EXPECT_EQ(p->血量, 300);
}

TEST_F(僵尸, ShieldTakesTheWholeHitWithNoCarryOver) {
    auto* z = 带饰品(0, 5);
    // The shield goes from 5 to -15: the value is not clamped at zero, and the 15 points left over
    // are not passed to the body. Only the next hit reaches it, taking 270 to 250. The source may
    // be null here.
    z->_饰品和本体被伤害(nullptr, 20);
    EXPECT_EQ(z->饰品2血量, -15);
    EXPECT_EQ(z->血量, 270);
    EXPECT_TRUE(z->掉饰品2状态);
    EXPECT_FALSE(z->饰品2->visible());
    z->_饰品和本体被伤害(nullptr, 20);
    EXPECT_EQ(z->血量, 250);
}

TEST_F(僵尸, AccessoryLooksFollowThirds) {
    auto* z = 带饰品(100, 0);
    struct Case { int hp; int look; };
    // The thresholds are fractions of the maximum of 100. 67 is still above two thirds (66.7) and
    // keeps the first look, 66 is below it; likewise 34 is above one third and 33 below.
    const Case cases[] = {{100, 1}, {67, 1}, {66, 2}, {34, 2}, {33, 3}, {1, 3}};
    for (auto& c : cases) {
        // Writing the hit points changes no picture by itself, so the look has to be refreshed by
        // hand after each assignment.
        z->饰品1血量 = c.hp;
        z->_饰品1贴图变化();
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(z->饰品1->get<eng::Node2D>("状态" + std::to_string(k))->visible(), k == c.look) << c.hp;
    }
    z->饰品1血量 = 0;
    z->_饰品1贴图变化();
    EXPECT_TRUE(z->掉饰品1状态);
    EXPECT_TRUE(z->get<eng::Node2D>("受伤动画/饰品1掉落动画")->visible());
}

TEST_F(僵尸, FiveLookAccessoryFollowsFifths) {
    auto* z = 带饰品(100, 0);
    auto* five = z->get<eng::Node2D>("原版动画/饰品1槽")->make_child<eng::Node2D>("五图饰品");
    for (int k = 1; k <= 5; ++k) five->make_child<eng::Node2D>("状态" + std::to_string(k));
    // The five-picture node replaces the one built with the zombie, but the maximum stays at the
    // 100 set during setup. The picture count is a string, and it is what switches the look from
    // thirds to fifths.
    z->饰品1 = five->ref_as<eng::Node2D>();
    z->饰品1图数 = "5";
    struct Case { int hp; int look; };
    // With fifths the thresholds fall on whole numbers, and the exact value belongs to the more
    // damaged look: 81 shows look 1, 80 already look 2.
    const Case cases[] = {{100, 1}, {81, 1}, {80, 2}, {61, 2}, {60, 3}, {41, 3}, {40, 4}, {21, 4}, {20, 5}, {1, 5}};
    for (auto& c : cases) {
        z->饰品1血量 = c.hp;
        z->_饰品1贴图变化();
        for (int k = 1; k <= 5; ++k)
            EXPECT_EQ(five->get<eng::Node2D>("状态" + std::to_string(k))->visible(), k == c.look) << c.hp;
    }
}

TEST_F(僵尸, ArmDropsFrom170AndHeadBelow90ThenTheBodyDrains) {
    auto* z = 放僵尸(600, 1);
    step();
    // 270 - 99 leaves 171, one point above the arm's threshold. The two thresholds differ: the arm
    // falls at exactly 170, but the head stays on at exactly 90 and falls at 89.
    z->_饰品和本体被伤害(nullptr, 99);
    EXPECT_FALSE(z->掉手状态);
    z->_饰品和本体被伤害(nullptr, 1);  // 170
    EXPECT_TRUE(z->掉手状态);
    EXPECT_EQ(z->get<eng::Node2D>("原版动画/ZombieOuterarmUpper")->look.shapes.size(), z->掉手贴图.shapes.size());
    EXPECT_TRUE(z->get<eng::Node2D>("掉手动画")->visible());
    z->_饰品和本体被伤害(nullptr, 80);  // 90
    EXPECT_FALSE(z->掉头状态);
    z->_饰品和本体被伤害(nullptr, 1);  // 89
    EXPECT_TRUE(z->掉头状态);
    EXPECT_FALSE(z->get<eng::Node2D>("原版动画/animHead1/原版头")->visible());
    // The drain starts with the first frame after the head falls, so 89 becomes 88 here, and ten
    // more frames bring it to 78.
    step();
    EXPECT_EQ(z->血量, 88);
    step(10);
    EXPECT_EQ(z->血量, 78) << "a headless zombie loses 1 hit point per frame";
}

TEST_F(僵尸, ArmourPiercingBodyHitKeepsTheShieldArm) {
    auto* z = 带饰品(0, 200);
    // This call goes to the body and leaves the shield standing. 150 is below the arm's threshold
    // of 170, yet the arm has to stay because it still holds the shield.
    z->_本体被伤害(nullptr, 120);
    EXPECT_EQ(z->血量, 150);
    EXPECT_FALSE(z->掉手状态);
}

TEST_F(僵尸, SlowFreezeAndCharmRunOnTheStatusClock) {
    auto* z = 放僵尸(600, 1);
    step();
    弹->减速 = true;
    z->_元素属性加成(弹.get());
    EXPECT_DOUBLE_EQ(z->属性变速倍率, 0.5);
    EXPECT_EQ(z->modulate(), eng::Color::rgb8(48, 101, 255));
    // Effects are counted in status ticks, so the handler is called directly instead of waiting
    // for the clock. A slow lasts 10 ticks, a freeze 5 and a charm 3, and each assertion pair
    // checks the tick before the end and the end itself.
    for (int i = 0; i < 9; ++i) z->_on_状态时钟_timeout();
    EXPECT_TRUE(z->寒冰减速状态);
    z->_on_状态时钟_timeout();
    EXPECT_FALSE(z->寒冰减速状态);
    EXPECT_DOUBLE_EQ(z->属性变速倍率, 1.0);
    EXPECT_EQ(z->modulate(), eng::Color(1, 1, 1, 1));

    // One projectile is reused for all three effects, so the previous flag must be cleared or the
    // earlier effect would be applied again with the next one.
    弹->减速 = false;
    弹->冻结 = true;
    z->_元素属性加成(弹.get());
    EXPECT_DOUBLE_EQ(z->属性变速倍率, 0.0);
    for (int i = 0; i < 4; ++i) z->_on_状态时钟_timeout();
    EXPECT_TRUE(z->寒冰冻结状态);
    EXPECT_TRUE(z->get<eng::Node2D>("冰")->visible());
    z->_on_状态时钟_timeout();
    EXPECT_FALSE(z->寒冰冻结状态);
    EXPECT_EQ(正在播放(m->寒冰菇冻结音效), 1) << "one freeze sound per freeze";
    EXPECT_DOUBLE_EQ(z->属性变速倍率, 1.0);

    弹->冻结 = false;
    弹->魅惑 = true;
    z->_元素属性加成(弹.get());
    EXPECT_FALSE(z->僵尸阵营);
    EXPECT_LT(z->scale().x, 0);
    EXPECT_EQ(z->modulate(), eng::Color::rgb8(179, 105, 255));
    EXPECT_TRUE(弹->已魅惑僵尸);
    z->_on_状态时钟_timeout();
    z->_on_状态时钟_timeout();
    EXPECT_FALSE(z->僵尸阵营);
    z->_on_状态时钟_timeout();
    EXPECT_TRUE(z->僵尸阵营);
    EXPECT_GT(z->scale().x, 0);
    EXPECT_EQ(z->modulate(), eng::Color(1, 1, 1, 1));
}

TEST_F(僵尸, ASlowEndingDuringAFreezeLeavesTheZombieFrozen) {
    auto* z = 放僵尸(600, 1);
    step();
    弹->减速 = true;
    z->_元素属性加成(弹.get());
    for (int i = 0; i < 7; ++i) z->_on_状态时钟_timeout();
    弹->减速 = false;
    弹->冻结 = true;
    z->_元素属性加成(弹.get());
    // The slow has run 7 + 3 = 10 ticks and the freeze only 3 of its 5. Ending the slow must
    // therefore not put the speed back to 1 or wash out the freeze tint.
    for (int i = 0; i < 3; ++i) z->_on_状态时钟_timeout();  // the slow ends at its 10th tick
    EXPECT_FALSE(z->寒冰减速状态);
    EXPECT_TRUE(z->寒冰冻结状态);
    EXPECT_DOUBLE_EQ(z->属性变速倍率, 0.0);
    EXPECT_EQ(z->modulate(), 父僵尸原版::冻结染色);
}

TEST_F(僵尸, AFreezeEndingDuringASlowLeavesItSlowed) {
    auto* z = 放僵尸(600, 1);
    step();
    弹->减速 = true;
    弹->冻结 = true;  // slowed, then frozen, by one shot
    z->_元素属性加成(弹.get());
    // The freeze ends after 5 ticks with 5 ticks of slow still to run, so the speed must return to
    // 0.5 and not to the full 1.
    for (int i = 0; i < 5; ++i) z->_on_状态时钟_timeout();
    EXPECT_FALSE(z->寒冰冻结状态);
    EXPECT_TRUE(z->寒冰减速状态);
    EXPECT_DOUBLE_EQ(z->属性变速倍率, 0.5);
}

TEST_F(僵尸, AShieldBlocksEffectsUnlessPiercingAndAnImpenetrableOneAlways) {
    auto* z = 带饰品(0, 100);
    弹->减速 = true;
    z->_元素属性加成(弹.get());
    EXPECT_FALSE(z->寒冰减速状态);
    // The same shot is tried again on the same zombie with only the piercing flag changed, so the
    // shield alone explains the first refusal.
    弹->穿甲 = true;
    z->_元素属性加成(弹.get());
    EXPECT_TRUE(z->寒冰减速状态);
    auto* w = 带饰品(0, 100, 650);
    w->饰品2不可穿透 = true;
    w->_元素属性加成(弹.get());
    EXPECT_FALSE(w->寒冰减速状态);
}

TEST_F(僵尸, DefeatFallsOnceWithOneSceneOneSunAndOneSound) {
    auto* z = 放僵尸(600, 1);
    z->倒下掉落阳光 = true;
    step();
    // 300 exceeds the 270 points of the body, so this hit already defeats it. The zombie remains
    // callable until the frame ends, and the two further calls must not add a second sun or
    // fall-down scene.
    z->_饰品和本体被伤害(nullptr, 300);
    z->_饰品和本体被伤害(nullptr, 300);  // a second damage step in the same frame
    z->_被击败();
    EXPECT_EQ(z->当前动画(), "倒下");
    EXPECT_TRUE(z->已倒下);
    int suns = 0;
    for (auto& c : scene->children())
        if (std::string(c->class_name()) == "父太阳") ++suns;
    EXPECT_EQ(suns, 1);
    EXPECT_EQ(子节点数("父倒下动画"), 1);
    step();
    ASSERT_EQ(僵尸容器->child_count(), 1u);
    // The fall-down scene takes the zombie's place in the same holder, which is why the count
    // there is still one.
    eng::Node* fall = 僵尸容器->child(0);
    int fall_sounds = 0;
    for (const char* n : {"倒下1", "倒下2"})
        if (auto* s = fall->get<eng::AudioPlayer>(n); s && s->is_playing()) ++fall_sounds;
    EXPECT_EQ(fall_sounds, 1);
}

TEST_F(僵尸, HeadLossHappensOnceInAFrame) {
    auto* z = 放僵尸(600, 1);
    step();
    // One hit takes 270 to 80 and crosses the arm's and the head's thresholds together.
    z->_饰品和本体被伤害(nullptr, 190);  // 80: the head falls
    z->_饰品和本体被伤害(nullptr, 10);   // 70, same frame: nothing more falls
    auto* drop = z->get<父部件掉落动画>("掉头动画");
    ASSERT_NE(drop, nullptr);
    EXPECT_TRUE(drop->已播放());
    auto* sound = z->get<eng::AudioPlayer>("掉头音效");
    EXPECT_TRUE(sound == nullptr || !sound->is_playing()) << "no second head-drop sound";
}

TEST_F(僵尸, TheLawnIsClearOnlyOnceTheFallDownSceneHasGone) {
    auto* z = 放僵尸(600, 1);
    m->僵尸血量倍率 = 1.0;
    step();
    z->_饰品和本体被伤害(nullptr, 270);
    step();
    // The fall-down scene still stands in the zombie holder, so the lawn counts as occupied
    // although the zombie itself is gone.
    EXPECT_FALSE(m->判断场上没有僵尸());
    f.tree->step_seconds(2.0);
    EXPECT_TRUE(m->判断场上没有僵尸());
}

TEST_F(僵尸, ADefeatedCharmedFrozenZombieFallsMirroredAndBlue) {
    auto* z = 放僵尸(600, 1);
    step();
    弹->魅惑 = true;
    z->_元素属性加成(弹.get());
    // With the charm flag cleared, the second call adds only the freeze. The charm from the first
    // call remains, and the fall-down scene must take over both the mirrored scale and the tint.
    弹->魅惑 = false;
    弹->冻结 = true;
    z->_元素属性加成(弹.get());
    z->_被击败();
    step();
    auto* fall = dynamic_cast<eng::Node2D*>(僵尸容器->child(0));
    ASSERT_NE(fall, nullptr);
    EXPECT_LT(fall->scale().x, 0);
    EXPECT_EQ(fall->modulate(), 父僵尸原版::冻结染色);
}

TEST_F(僵尸, ZeroDamageAshCharsAndThePotatoMineRemovesSilently) {
    auto* a = 放僵尸(300, 1);
    auto* b = 放僵尸(600, 3);
    放灰烬(a->global_position(), "灰烬", false);
    // The removal flag is set on the returned ash before any frame runs, so it is in force when
    // the ash first meets the zombie. This victim leaves no charred figure, hence the single one
    // counted below.
    放灰烬(b->global_position(), "本体灰烬", false, 0, "土豆雷爆炸")->碰到即移除 = true;
    step(2);
    EXPECT_TRUE(m->判断场上没有僵尸()) << "charring and the mine leave the holder at once";
    int chars = 0;
    for (auto& c : scene->children())
        if (c->name().find("僵尸黑化动画") != std::string::npos) ++chars;
    EXPECT_EQ(chars, 1);
}

TEST_F(僵尸, DamagingAshTakesItsDamage) {
    auto* z = 放僵尸(300, 1);
    // With a damage of 100 the ash wounds instead of charring: 270 becomes 170 and the zombie
    // stays.
    放灰烬(z->global_position(), "灰烬", false, 100);
    step(2);
    EXPECT_EQ(z->血量, 170);
}

TEST_F(僵尸, ACharmedZombieEatsAnEnemyZombie) {
    auto* a = 放僵尸(400, 1);
    弹->魅惑 = true;
    a->_元素属性加成(弹.get());
    auto* b = 放僵尸(420, 1);
    step(2);
    EXPECT_EQ(a->当前动画(), "吃");
    EXPECT_EQ(b->当前动画(), "吃");
    // At speed 2 the first bite window opens after 0.5 s and closes after 0.55 s, so 0.6 s cover
    // exactly one bite.
    f.tree->step_seconds(0.6);
    EXPECT_LT(b->血量, 270);
}

TEST_F(僵尸, ACrowdNeverMeetsItselfAndACharmMidCrowdFindsItsEnemyWithoutANotice) {
    auto* a = 放僵尸(400, 1);
    auto* b = 放僵尸(410, 1);
    step(2);
    auto* 甲 = a->get<eng::Area>("Area父僵尸");
    auto* 乙 = b->get<eng::Area>("Area父僵尸");
    // Two zombies of one camp do not count as overlapping even 10 units apart, so a crowd costs no
    // contacts among its own members.
    EXPECT_FALSE(甲->overlaps_area(乙));
    EXPECT_EQ(m->取区域内敌人(甲), nullptr);
    弹->魅惑 = true;
    a->_元素属性加成(弹.get());
    // As if they had overlapped all along: the charmed one finds its enemy, neither gets a notice.
    EXPECT_TRUE(甲->overlaps_area(乙));
    EXPECT_TRUE(乙->overlaps_area(甲));
    EXPECT_EQ(m->取区域内敌人(甲), b);
    EXPECT_EQ(m->取区域内敌人(乙), a);
    // A frame passes without an overlap notice, so both go on walking although the query already
    // names an enemy for each.
    step();
    EXPECT_EQ(a->当前动画(), "行走");
    EXPECT_EQ(b->当前动画(), "行走");
}

TEST_F(僵尸, PreviewZombiesOnlyIdle) {
    // Standing under a node named 僵尸预览 instead of in the usual zombie holder is what keeps this
    // zombie idling on the spot.
    auto* holder = scene->make_child<eng::Node2D>("僵尸预览");
    auto made = f.tree->resources().instantiate(战斗模板::普通僵尸路径);
    auto* z = dynamic_cast<父普通僵尸原版*>(made.get());
    holder->add_child(std::move(made));
    z->set_position({600, 僵尸y(1)});
    step(60);
    EXPECT_EQ(z->当前动画(), "摇摆");
    EXPECT_DOUBLE_EQ(z->position().x, 600);
}

} // namespace
} // namespace 战斗测试
