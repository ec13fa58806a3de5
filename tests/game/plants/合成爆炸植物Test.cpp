// The fused blast plants: the cherry-blossom bomb's sunflowers, the fused mines' blasts (leaves,
// firecracker ring, column of fire) and when they go off, the doom-shroom shooter's sparks.
#include <gtest/gtest.h>

#include <functional>
#include <numbers>

#include "engine/core/AnimationPlayer.h"
#include "game/plants/向日葵.h"
#include "game/plants/合成爆炸植物.h"
#include "game/plants/父豌豆射手头.h"
#include "game/scenes/一次性植物模板.h"
#include "game/scenes/僵尸种类模板.h"
#include "game/scenes/功能植物模板.h"
#include "game/scenes/合成爆炸植物模板.h"
#include "game/scenes/射手模板.h"
#include "game/scenes/炮口与机甲模板.h"
#include "tests/game/fight/战斗夹具.h"

namespace {

namespace 模板 = 合成爆炸植物模板;

// Two listeners keep a log while the tests plant, hide or free the fused plants: 新来 holds the
// names entering the scene root, which can be counted after the nodes are gone, and 叶 holds
// references to projectiles entering the bullet holder. 新来 is never emptied, so a test that blasts
// more than once subtracts the count it took before.
struct 合成爆炸 : 战斗测试::战斗夹具 {
    void SetUp() override {
        战斗夹具::SetUp();
        一次性植物模板::注册(f.tree->resources());
        僵尸种类模板::注册(f.tree->resources());
        射手模板::注册(f.tree->resources());
        功能植物模板::注册(f.tree->resources());
        炮口与机甲模板::注册(f.tree->resources());
        模板::注册(f.tree->resources());
        // The cells are found by name among the lawn's children.
        m->草地 = eng::Ref<eng::Node>(scene);
        m->爆炸白光 = eng::Ref<eng::Node2D>(scene->make_child<eng::Node2D>("白光"));
        scene->child_entered_tree.connect([this](eng::Node* n) { 新来.push_back(n->name()); }, scene);
        子弹容器->child_entered_tree.connect([this](eng::Node* n) {
            if (dynamic_cast<父子弹*>(n)) 叶.push_back(n->ref_as<父子弹>());
        }, 子弹容器);
    }
    std::vector<std::string> 新来;
    /// The projectiles that entered the bullet holder, in order.
    std::vector<eng::Ref<父子弹>> 叶;
    int 来了(const std::string& 名) const {
        int n = 0;
        // A match at position 0 means the name starts with 名, so "土豆雷爆炸" also counts names with
        // something added behind.
        for (auto& s : 新来) n += s.rfind(名, 0) == 0;
        return n;
    }
    父植物* 植物在(int row, int col) {
        eng::Node* h = 格子(row, col)->get_node_or_null("植物");
        // A plant already queued for deletion does not count as standing there; null means no live
        // plant was found.
        for (auto& c : h->children())
            if (auto* p = dynamic_cast<父植物*>(c.get()); p && !c->is_queued_for_deletion()) return p;
        return nullptr;
    }
    template <class H>
    H* 头(父植物* p) {
        return dynamic_cast<H*>(p->植物头.get());
    }
    /// Steps until `pred` holds; the frames it took, or -1.
    int 直到(const std::function<bool()>& pred, int limit = 2000) {
        // The step comes first, so even a condition that already holds costs one frame and the
        // result is at least 1.
        for (int i = 1; i <= limit; ++i) {
            step();
            if (pred()) return i;
        }
        return -1;
    }
    /// Arms a mine at once: its rise is over.
    void 出土(父植物* p) {
        auto* h = 头<父土豆雷头>(p);
        // Puts the clock one short of the end of the wait; 61 frames, just over a second, carry it
        // across.
        h->时间 = h->出土等待时间 - 1;
        step(61);
        ASSERT_TRUE(h->已出土);
    }
};

TEST_F(合成爆炸, TheBlossomBombPlantsSunflowersOnItsFreeNeighboursAfterItsFuseAndHurtsNothing) {
    // Neighbours are looked up among the cells that exist, so these are made first. From the
    // corner (1, 1) the neighbours are (1, 2), (2, 1) and (2, 2); row 3 is there to show that
    // nothing reaches further.
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c) 格子(r, c);
    父植物* 邻 = 种植物(1, 2, 功能植物模板::坚果);
    auto* z = 放僵尸(草坪几何::planting_point(5, 2, 1).x, 2);
    z->set_process(false);
    const int 血 = z->血量;
    m->阳光值 = 500;
    父植物* 弹 = 种植物(1, 1, 模板::樱花炸弹);
    eng::Ref<eng::Node> 弹r(弹);
    auto* h = 弹->get<父樱花炸弹头>("植物/头");
    ASSERT_NE(h, nullptr);
    auto* ap = h->get<eng::AnimationPlayer>("AnimationPlayer");
    EXPECT_EQ(ap->current_animation(), "闪烁");
    int 帧 = 0;
    while (弹->visible() && 帧 < 200) {
        step();
        ++帧;
    }
    ASSERT_FALSE(弹->visible()) << "hidden at the fuse's end";
    EXPECT_EQ(植物在(2, 1), nullptr);
    // Hiding and planting are two moments, with 种植等待 seconds between them. The cast cuts off a
    // fraction of a frame, which the added one makes up for.
    step(static_cast<int>(父樱花炸弹头::种植等待 * 60) + 1);
    EXPECT_FALSE(弹r.is_valid());
    // Its own cell, below and below-right; the right neighbour keeps its plant; nothing further.
    for (auto [r, c] : {std::pair{1, 1}, {2, 1}, {2, 2}}) {
        auto* 葵 = dynamic_cast<父向日葵*>(植物在(r, c));
        ASSERT_NE(葵, nullptr) << r << "," << c;
        EXPECT_FALSE(葵->第一次生产);
        EXPECT_EQ(葵->行数, std::to_string(r));
    }
    EXPECT_EQ(植物在(1, 2), 邻);
    EXPECT_EQ(植物在(3, 1), nullptr);
    EXPECT_EQ(m->阳光值, 500);
    EXPECT_EQ(z->血量, 血);
}

TEST_F(合成爆炸, TheBlossomBombsCopyInThePreviewOnlySways) {
    auto made = f.tree->resources().instantiate(模板::樱花炸弹);
    auto* p = dynamic_cast<父植物*>(made.get());
    // Hanging under 植物预览 instead of in a cell marks the copy as a display one.
    scene->make_child<eng::Node2D>("植物预览")->add_child(std::move(made));
    p->_动画播放摇摆();
    auto* ap = p->get<eng::AnimationPlayer>("植物/头/AnimationPlayer");
    EXPECT_EQ(ap->current_animation(), "摇摆");
    // In a cell the end of this animation hides the bomb, so the copy must still be visible 120
    // frames later.
    ap->play("闪烁");  // even a fuse that ends there
    step(120);
    EXPECT_TRUE(p->visible());
}

TEST_F(合成爆炸, OnThePoolTheBlossomBombPlantsOnlyOnLilyPads) {
    // Rows 3 and 4 are pool; (3, 1) and (4, 1) carry a lily pad, (3, 2) and (4, 2) do not.
    for (int r = 2; r <= 4; ++r)
        for (int c = 1; c <= 2; ++c) {
            auto* g = 格子(r, c);
            // Row 2 keeps the type its cells are made with and takes sunflowers without a pad.
            if (r == 2) continue;
            g->方格类型 = "水池";
            if (c == 1) g->get_node_or_null("荷叶")->add_child(std::make_unique<eng::Node2D>("荷叶"));
        }
    父植物* 弹 = 种植物(3, 1, 模板::樱花炸弹);
    eng::Ref<eng::Node> 弹r(弹);
    ASSERT_NE(直到([&] { return !弹r.is_valid(); }, 300), -1);
    struct 例 {
        int 行, 列;
        bool 有;
    };
    for (const 例& k : {例{3, 1, true}, 例{4, 1, true}, 例{2, 1, true}, 例{2, 2, true}, 例{3, 2, false}, 例{4, 2, false}})
        EXPECT_EQ(dynamic_cast<父向日葵*>(植物在(k.行, k.列)) != nullptr, k.有) << k.行 << "," << k.列;
}

TEST_F(合成爆炸, TheLeafBlastThrowsACherryBlastAndThirtySixLeavesTwoOnTheFirstNineDirections) {
    父植物* p = 种植物(3, 4, 模板::绯樱土豆雷);
    出土(p);
    放僵尸(p->global_position().x, 3);
    ASSERT_NE(直到([&] { return 来了("樱桃炸弹爆炸") > 0; }), -1);
    EXPECT_EQ(来了("樱桃炸弹爆炸"), 1);
    ASSERT_EQ(叶.size(), 36u);
    for (int i = 0; i < 36; ++i) {
        ASSERT_TRUE(叶[i].is_valid()) << i;
        // There are 27 directions, about 13.3 degrees apart: leaf 27 is at 2 pi, the direction of
        // leaf 0, and leaf 35 repeats leaf 8. The angles are compared as they are, not folded back
        // below 2 pi.
        EXPECT_NEAR(叶[i]->角度, 2 * std::numbers::pi * i / 27, 1e-9) << i;
    }
}

TEST_F(合成爆炸, AFusedMineBlastsWhenItOrItsBodyIsHiddenNotWhenEatenOrTheLawnIsHidden) {
    struct 例 {
        const char* 说;
        std::function<void(父植物*)> 做;
        int 爆炸;
    };
    const 例 例子[] = {
        {"shovelled unarmed", [](父植物* p) { p->hide(); }, 1},
        {"eaten", [](父植物* p) { p->queue_free(); }, 0},
        {"lawn hidden", [this](父植物* p) { dynamic_cast<eng::Node2D*>(p->parent()->parent())->hide(); }, 0},
    };
    int col = 1;
    for (const 例& k : 例子) {
        // A column of its own for each case: the last one hides the cell, the plant's grandparent,
        // and must not take another mine along.
        父植物* p = 种植物(2, col++, 模板::鞭炮地雷);
        const int 前 = 来了("土豆雷爆炸");
        k.做(p);
        // Two frames are enough for the mine's own blast and stop short of the ring, whose turns
        // are 12 frames apart.
        step(2);
        EXPECT_EQ(来了("土豆雷爆炸") - 前, k.爆炸) << k.说;
        // Hiding it again blasts no second time.
        if (p && k.爆炸) {
            p->show();
            p->hide();
            step(2);
            EXPECT_EQ(来了("土豆雷爆炸") - 前, 1) << k.说;
        }
    }
}

TEST_F(合成爆炸, TheFirecrackerRingKeepsToTheLawnAndGoesOnAfterTheMineIsGone) {
    struct 例 {
        int 行, 列, 爆炸;
    };
    // In the corner (5, 1) the mine's own blast is joined by those at (4, 1), (4, 2) and (5, 2),
    // making 4. At the right edge (3, 9) has five neighbours on the lawn, making 6.
    for (const 例& k : {例{5, 1, 4}, 例{3, 9, 6}}) {
        父植物* p = 种植物(k.行, k.列, 模板::鞭炮地雷);
        eng::Ref<eng::Node> pr(p);
        EXPECT_DOUBLE_EQ(头<鞭炮地雷头>(p)->global_position().y, p->global_position().y - 10);
        const int 前 = 来了("土豆雷爆炸");
        p->hide();  // as the shovel does, then it is removed
        p->queue_free();
        step(2);
        EXPECT_FALSE(pr.is_valid());
        // Eight turns of 12 frames end at 96, so 102 frames in all cover the ring.
        step(100);  // 1.6 s of ring, 0.2 s apart
        EXPECT_EQ(来了("土豆雷爆炸") - 前, k.爆炸) << k.行 << "," << k.列;
    }
}

TEST_F(合成爆炸, ThePepperMinePutsItsColumnAtItsOwnXAndTheLawnsTop) {
    std::vector<eng::Ref<eng::Node2D>> 火;
    scene->child_entered_tree.connect([&](eng::Node* n) {
        if (n->name().rfind("火爆辣椒爆炸一列", 0) == 0) 火.push_back(n->ref_as<eng::Node2D>());
    }, scene);
    // Apart, so the first column has burnt out where the second mine stands.
    for (auto [row, col] : {std::pair{1, 3}, std::pair{5, 7}}) {
        父植物* p = 种植物(row, col, 模板::辣椒土豆雷);
        eng::Ref<eng::Node> pr(p);
        出土(p);
        // Read before the blast, since the head goes with the mine.
        const double x = 头<辣椒土豆雷头>(p)->global_position().x;
        放僵尸(p->global_position().x, row)->set_process(false);
        ASSERT_NE(直到([&] { return !pr.is_valid(); }), -1) << row;
        ASSERT_EQ(火.size(), 1u) << row;
        ASSERT_TRUE(火[0].is_valid());
        EXPECT_DOUBLE_EQ(火[0]->global_position().x, x);
        // Rows 1 and 5 must give the same y: the column does not follow the mine's row.
        EXPECT_DOUBLE_EQ(火[0]->global_position().y, 辣椒土豆雷头::火顶);
        火.clear();
    }
}

TEST_F(合成爆炸, TheDoomShooterShowsItsSparksOnlyWhileItsCannonIsCooledDown) {
    m->阳光值 = 0;
    父植物* p = 种植物(2, 2, 模板::毁灭菇射手);
    auto* h = 头<父豌豆射手头>(p);
    ASSERT_NE(h, nullptr);
    auto 亮 = [&] {
        int n = 0;
        for (const char* 路 : 毁灭菇射手::火花) n += p->get<eng::Node2D>(路)->visible();
        return n;
    };
    step(20);
    EXPECT_EQ(亮(), 3);
    // Starting the attack by hand uses up the cooldown without a target; 20 frames later all the
    // sparks must be off.
    h->_动画播放攻击();
    step(20);
    EXPECT_FALSE(h->冷却完成);
    EXPECT_EQ(亮(), 0);
}

} // namespace
