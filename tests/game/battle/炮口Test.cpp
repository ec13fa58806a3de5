/*
 * Tests the muzzle that fires for a plant spliced from up to six named parts, along with the table
 * that gives a plant's projectile and the rule that times a volley. 种组合 plants one and has the
 * muzzle work out its projectiles; tests then run or seek the watched animation, or call _创建子弹 to
 * skip the timing. Shots are read back as children of the scene root, in the order they were
 * added.
 */
#include <numbers>
#include <set>
#include <vector>

#include "engine/core/AnimationPlayer.h"
#include "game/battle/父子弹.h"
#include "game/battle/父灰烬.h"
#include "game/plants/万能炮口.h"
#include "game/scenes/射手模板.h"
#include "game/scenes/炮口与机甲模板.h"
#include "tests/game/battle/道具夹具.h"

namespace {

struct 炮口 : 道具夹具 {
    父组合植物* 植 = nullptr;
    万能炮口* 口 = nullptr;

    void 种组合(int row, int col, std::vector<std::string> 部位, const std::string& 轨迹 = "平射") {
        植 = dynamic_cast<父组合植物*>(种下(炮口与机甲模板::测试组合植物, row, col));
        ASSERT_NE(植, nullptr);
        口 = dynamic_cast<万能炮口*>(植->万能炮口.get());
        ASSERT_NE(口, nullptr);
        // Short lists are padded with empty names, so a test gives only the leading parts:
        // {"豌豆射手"} sets the body and clears the other five.
        部位.resize(6);
        植->本体植物 = 部位[0];
        植->尾巴植物 = 部位[1];
        植->底座植物 = 部位[2];
        植->轮廓植物 = 部位[3];
        植->头发植物 = 部位[4];
        植->嘴里植物 = 部位[5];
        口->运动轨迹 = 轨迹;
        // Must follow the assignments above, because the plant was created before its parts were
        // known.
        口->_判断有哪些子弹();
    }
    /// The projectiles under the scene root, in the order they were added.
    std::vector<父子弹*> 弹() const {
        std::vector<父子弹*> out;
        for (auto& c : scene()->children())
            if (auto* b = dynamic_cast<父子弹*>(c.get()); b && !c->is_queued_for_deletion()) out.push_back(b);
        return out;
    }
    /// The classes of the projectiles that appear under the scene root over `frames` frames, in order.
    std::vector<std::string> 新弹类(int frames) {
        std::vector<std::string> out;
        // Refs rather than raw pointers: a projectile may be freed during the run and its address
        // given to a new one, which would then pass for already seen.
        std::vector<eng::Ref<eng::Node>> seen;
        for (auto* b : 弹()) seen.push_back(b->ref());
        for (int i = 0; i < frames; ++i) {
            f.step();
            for (auto* b : 弹()) {
                bool known = false;
                for (auto& r : seen) known = known || r.get() == b;
                if (known) continue;
                seen.push_back(b->ref());
                out.push_back(b->class_name());
            }
        }
        return out;
    }
    /// The row fire stands in for the one-shot plants' while they are not built.
    void 替身辣椒火() {
        const std::string 路径 = 口 ? 口->火爆辣椒爆炸.路径 : "资源/植物/火爆辣椒/火爆辣椒爆炸完整";
        if (f.tree->resources().has(路径)) return;
        f.tree->resources().add(路径, [] {
            auto a = std::make_unique<父灰烬>("火爆辣椒爆炸完整");
            a->持续时间 = 1;
            return std::unique_ptr<eng::Node>(a.release());
        });
    }
};

TEST(植物子弹对照, TwentyThreeNamesAndTheirSplicedFormsNameTenKinds) {
    const auto& t = 植物子弹对照表();
    EXPECT_EQ(t.size(), 46u);
    std::set<std::string> 种;
    for (auto& [名, 弹] : t) {
        种.insert(弹);
        if (!名.ends_with("枝合体")) {
            ASSERT_TRUE(t.count(名 + "枝合体")) << 名;
            EXPECT_EQ(t.at(名 + "枝合体"), 弹);
        }
    }
    EXPECT_EQ(种.size(), 10u);
    EXPECT_FALSE(种.count("黄油子弹"));
    EXPECT_FALSE(炮口子弹::种类之("冰瓜子弹").has_value());
}

TEST(植物子弹对照, TheVolleyFiresFromOneAndAQuarterSecondsAndReArmsEarlyInTheNextCycle) {
    struct 例 { bool 已攻击; double p; bool 发射; bool 之后; };
    const 例 例子[] = {
        {false, 1.24, false, false}, {false, 1.25, true, true}, {true, 1.9, false, true},
        {true, 0.5, false, false},   {true, 1.0, false, true},  {true, 0.0, false, true},
    };
    for (const 例& k : 例子) {
        // 齐射 changes the flag it is given, so each row works on a copy. The rows show the flag set
        // at 1.25, kept at 0.0 and 1.0, and cleared at 0.5.
        bool a = k.已攻击;
        EXPECT_EQ(炮口子弹::齐射(a, k.p), k.发射) << k.p;
        EXPECT_EQ(a, k.之后) << k.p;
    }
}

TEST_F(炮口, EachKindFiresOnceAVolleyInTheFixedOrder) {
    struct 例 {
        std::vector<std::string> 部位;
        const char* 轨迹;
        std::vector<std::string> 一轮;
    };
    // Part order does not set firing order: with the sunflower as body and the pea in the mouth,
    // 父子弹 still comes first. Two parts with the same projectile give one shot.
    const 例 例子[] = {
        {{"豌豆射手", "向日葵枝合体"}, "平射", {"父子弹", "太阳子弹"}},
        {{"向日葵", "", "", "", "", "豌豆射手枝合体"}, "平射", {"父子弹", "太阳子弹"}},
        {{"豌豆射手", "机枪射手"}, "平射", {"父子弹"}},
        {{"冰瓜投手"}, "平射", {}},
        {{"冰瓜"}, "平射", {}},
        {{"豌豆射手"}, "追踪", {}},
        {{"豌豆射手"}, "无", {}},
    };
    int col = 1;
    for (const 例& k : 例子) {
        种组合(1, col++, k.部位, k.轨迹);
        // Two cycles of its 2 s animation: two volleys.
        std::vector<std::string> 两轮 = k.一轮;
        两轮.insert(两轮.end(), k.一轮.begin(), k.一轮.end());
        // 250 frames are about 4.17 s, which takes in the volleys at 1.25 and 3.25 s but not the
        // one at 5.25 s.
        EXPECT_EQ(新弹类(250), 两轮) << k.部位[0] << " " << k.轨迹;
        植->queue_free();
    }
}

TEST_F(炮口, TheVolleyComesAtOneAndAQuarterSecondsOfTheWatchedAnimation) {
    种组合(2, 2, {"豌豆射手"});
    auto* ap = 口->动画.get();
    f.step(130);  // one volley, and the cycle has begun again
    for (auto* b : 弹()) b->queue_free();
    // The first step must judge 1.24 itself: one frame later the animation is near 1.257, which is
    // past the mark and fires.
    ap->seek(1.24);
    f.step();
    EXPECT_TRUE(弹().empty()) << "at 1.24 s";
    f.step();
    EXPECT_EQ(弹().size(), 1u) << "past 1.25 s";
    for (auto* b : 弹()) b->queue_free();
    ap->seek(0.5);  // re-armed
    f.step();
    ap->seek(1.25);
    f.step();
    EXPECT_EQ(弹().size(), 1u) << "at exactly 1.25 s";
}

TEST_F(炮口, ItsShotsTakeTheRootsElementRowAndCampAndALobTurnsQuarterRound) {
    种组合(3, 2, {"豌豆射手"}, "抛物线");
    植->元素属性 = "火";
    植->僵尸阵营 = true;
    口->set_rotation(0.3);
    口->_创建子弹(射手模板::豌豆子弹);
    ASSERT_EQ(弹().size(), 1u);
    父子弹* b = 弹()[0];
    EXPECT_EQ(b->元素属性, "火");
    EXPECT_EQ(b->运动轨迹, "抛物线");
    EXPECT_EQ(b->行数, "3");
    EXPECT_TRUE(b->僵尸阵营);
    // A lob ignores the muzzle's turn of 0.3 and starts at a quarter turn instead.
    EXPECT_DOUBLE_EQ(b->rotation(), std::numbers::pi / 2);
    EXPECT_EQ(b->global_position(), 口->global_position());
    口->运动轨迹 = "平射";
    植->僵尸阵营 = false;
    口->_创建子弹(射手模板::豌豆子弹);
    ASSERT_EQ(弹().size(), 2u);
    EXPECT_DOUBLE_EQ(弹()[1]->rotation(), 0.3) << "the muzzle's own turn";
    EXPECT_FALSE(弹()[1]->僵尸阵营);
}

TEST_F(炮口, AJalapenoVolleySendsNineShotsAndARowOfFireAndTheRootLeaves) {
    种组合(4, 5, {"豌豆射手"}, "辣椒爆炸");
    替身辣椒火();
    // The volley frees the root, so only a Ref can be asked about it afterwards. 植 and 口 must not
    // be used after that step until 种组合 sets them anew.
    eng::Ref<eng::Node> 根(植);
    口->_创建子弹(射手模板::豌豆子弹);
    std::vector<double> xs;
    for (auto* b : 弹()) {
        xs.push_back(b->global_position().x);
        EXPECT_EQ(b->global_position().y, 口->global_position().y);
        EXPECT_EQ(b->运动轨迹, "平射");
    }
    EXPECT_EQ(xs, (std::vector<double>{-30, 50, 130, 210, 290, 370, 450, 530, 610}));
    auto* fire = dynamic_cast<eng::Node2D*>(口->灰烬.get());
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(fire->global_position(), (eng::Vec2{50, 口->global_position().y}));
    EXPECT_EQ(fire->z_index(), 1);
    f.step();
    EXPECT_FALSE(根.is_valid());

    // Two kinds: each its own nine shots and row of fire, in the same volley.
    for (auto* b : 弹()) b->queue_free();
    f.step();
    种组合(5, 5, {"豌豆射手", "向日葵"}, "辣椒爆炸");
    // The first row of fire lasts a while and may still be in the scene, so new ones are counted
    // as a difference.
    int 火前 = 0;
    for (auto& c : scene()->children()) 火前 += c->name().rfind("火爆辣椒爆炸完整", 0) == 0;
    口->动画->seek(1.25);
    f.step();
    EXPECT_EQ(弹().size(), 18u);
    int 火 = 0;
    for (auto& c : scene()->children()) 火 += c->name().rfind("火爆辣椒爆炸完整", 0) == 0;
    EXPECT_EQ(火 - 火前, 2);
}

} // namespace
