// The side screens: the almanac index and screens with their previews and pages, the help overlay,
// the achievement badges and the backpack.
#include "engine/core/AnimationPlayer.h"
#include "engine/ui/Label.h"
#include "game/battle/父游戏场景.h"
#include "game/cards/父卡牌.h"
#include "game/cards/父库中卡牌.h"
#include "game/scenes/战斗场景.h"
#include "game/screens/主菜单界面.h"
#include "game/screens/图鉴索引界面.h"
#include "game/screens/存档记录.h"
#include "game/screens/帮助界面.h"
#include "game/screens/父图鉴界面.h"
#include "game/screens/父成就.h"
#include "game/screens/界面图片.h"
#include "game/screens/背包界面.h"
#include "tests/game/screens/界面夹具.h"

namespace {

// Exercises the almanac, help, badge and backpack screens, both as scenes of their own and as
// overlays in the battle or the main menu. In the almanac, a card is looked up in its container
// and pressed, which puts a preview node under the preview parent; 当前对象 and 对应图鉴内容 then refer to
// that preview and to the page shown. 图鉴 casts the current scene and gives null on another kind of
// screen, so tests step the scene change first and then assert on it.
struct 侧界面 : 界面夹具 {
    父图鉴界面* 图鉴() { return dynamic_cast<父图鉴界面*>(当前()); }
    // Gives null when the container has no card of that name, but the container itself must exist.
    eng::Node* 卡(const std::string& 容器, const std::string& 名) {
        return 节点("卡牌列表/" + 容器)->find_child_named(名);
    }
    /// A real click on a card of a list.
    void 点卡(eng::Node* card) {
        auto* c = dynamic_cast<eng::Control*>(card);
        ASSERT_NE(c, nullptr);
        f.tree->click("sbzj", c->global_position() + c->size() * 0.5);
    }
};

TEST_F(侧界面, APlantCardPreviewsItsPlantBesideItsPage) {
    打开(图鉴索引界面::路径);
    点("查看植物");
    f.step();
    ASSERT_NE(图鉴(), nullptr);
    EXPECT_EQ(m->场景.get(), 当前());
    EXPECT_EQ(m->阳光值, 1000);
    eng::Node* 预览 = 节点("植物预览");
    点卡(卡("植物卡牌预览", "豌豆射手卡牌"));
    ASSERT_EQ(预览->child_count(), 1u);
    auto* 豌豆 = dynamic_cast<eng::Node2D*>(预览->child(0));
    EXPECT_EQ(豌豆->scale(), eng::Vec2(3, 3));
    // The preview and the marker have different parents, so their global positions are compared,
    // not their local ones.
    EXPECT_EQ(豌豆->global_position(), 节点<eng::Node2D>("预览位置")->global_position());
    EXPECT_EQ(图鉴()->当前对象.get(), 豌豆);
    auto* 页 = dynamic_cast<eng::Node2D*>(图鉴()->对应图鉴内容.get());
    ASSERT_NE(页, nullptr);
    EXPECT_EQ(页->name(), "豌豆射手图鉴内容");
    EXPECT_TRUE(页->visible());
    EXPECT_EQ(页->position(), eng::Vec2(674, 16));
    // The next card frees the preview and hides the page before showing its own.
    eng::Ref<eng::Node> 旧 = 豌豆->ref();
    点卡(卡("植物卡牌预览", "寒冰射手卡牌"));
    EXPECT_FALSE(旧.is_valid());
    EXPECT_FALSE(页->visible());
    EXPECT_EQ(图鉴()->对应图鉴内容->name(), "寒冰射手图鉴内容");
}

TEST_F(侧界面, AZombieCardPreviewsItsZombieSmaller) {
    打开("资源/UI/图鉴/僵尸图鉴界面");
    ASSERT_NE(图鉴(), nullptr);
    EXPECT_EQ(图鉴()->图鉴类型, "僵尸");
    点卡(卡("僵尸卡牌预览", "铁桶僵尸卡牌"));
    ASSERT_EQ(节点("僵尸预览")->child_count(), 1u);
    EXPECT_EQ(dynamic_cast<eng::Node2D*>(节点("僵尸预览")->child(0))->scale(), eng::Vec2(1.78, 1.78));
    EXPECT_EQ(图鉴()->对应图鉴内容->name(), "铁桶僵尸图鉴内容");
    EXPECT_FALSE(m->判断有没有僵尸()) << "a previewed zombie is no enemy";
}

TEST_F(侧界面, AMiniPlantsPageDropsTheParentAndHeadWords) {
    // For 附属植物 the name loses 父迷你 in front and 头 at the end, leaving 豌豆射手, which then gets 附属
    // before it and 图鉴内容 after it. For 植物 only the ending is added.
    EXPECT_EQ(父图鉴界面::页名("附属植物", "父迷你豌豆射手头"), "附属豌豆射手图鉴内容");
    EXPECT_EQ(父图鉴界面::页名("植物", "父迷你豌豆射手头"), "父迷你豌豆射手头图鉴内容");
    // On the mini-plant screen a card shows only once its plant is unlocked.
    m->库中卡牌解锁数据["坚果"] = true;
    打开("资源/UI/图鉴/附属植物图鉴界面");
    auto* 坚果 = dynamic_cast<父库中卡牌*>(卡("附属植物卡牌预览", "坚果"));
    ASSERT_NE(坚果, nullptr);
    EXPECT_TRUE(坚果->visible());
    // A missing card is accepted; if it is there it must be hidden, as this test sets no unlock
    // entry for it.
    if (eng::Node* 辣椒 = 卡("附属植物卡牌预览", "火爆辣椒")) EXPECT_FALSE(dynamic_cast<eng::Node2D*>(辣椒)->visible());
    坚果->_按下();
    ASSERT_EQ(节点("植物预览")->child_count(), 1u);
    EXPECT_EQ(图鉴()->对应图鉴内容->name(), "附属坚果图鉴内容");
}

TEST_F(侧界面, TheIndexLeadsToTheScreensAndBack) {
    // The pairs come from the index's own table, so an entry added there is tested without a
    // change here. Its screen must be a 父图鉴界面 with a 退出按钮 that leads back.
    for (auto [按钮, 界面] : 图鉴索引界面::图鉴) {
        打开(图鉴索引界面::路径);
        点(按钮);
        f.step();
        EXPECT_NE(图鉴(), nullptr) << 按钮;
        点("退出按钮");
        f.step();
        EXPECT_EQ(当前()->name(), "图鉴索引界面") << 按钮;
    }
    // Relies on the last pass of the loop having ended on the index.
    节点<eng::BaseButton>("关闭按钮")->button_down.emit();
    f.step();
    EXPECT_EQ(当前()->name(), "主菜单界面");
}

TEST_F(侧界面, ThePauseMenusAlmanacIsTheIndexAndLeavesTheBattleUnpaused) {
    auto* battle = dynamic_cast<父游戏场景*>(打开(k安静关卡));
    f.step(5);
    battle->_暂停和继续();
    // If the battle were not paused here, the final check that the tree runs would prove nothing.
    ASSERT_TRUE(f.tree->paused());
    battle->_on_查看图鉴按钮_button_up();
    // This index is a child of the battle, so the battle stays the current scene until one of the
    // index's buttons changes it.
    auto* index = battle->get<图鉴索引界面>("图鉴索引界面");
    ASSERT_NE(index, nullptr);
    EXPECT_TRUE(index->visible());
    index->get<eng::BaseButton>("查看僵尸")->button_up.emit();
    f.step();
    EXPECT_EQ(当前()->name(), "僵尸图鉴界面");
    EXPECT_FALSE(f.tree->paused()) << "the screens after a battle run";
}

TEST_F(侧界面, FourPressesBringTheHelpBackToItsFirstPage) {
    auto* battle = 打开(k安静关卡);
    auto* help = battle->get<帮助界面>("帮助界面");
    ASSERT_NE(help, nullptr);
    auto* page = help->get<图片按钮>("内容按钮");
    std::vector<std::string> pages;
    for (int i = 0; i < 4; ++i) {
        help->_on_内容按钮_button_down();
        // Recorded after the press, so the list begins with the second page and the first one
        // comes last: 2, 3, 4, 1.
        pages.push_back(page->纹理());
    }
    EXPECT_EQ(pages, (std::vector<std::string>{"资源/UI/帮助/帮助2", "资源/UI/帮助/帮助3", "资源/UI/帮助/帮助4",
                                               "资源/UI/帮助/帮助1"}));
    // The next page follows from the picture now shown, not from a counter: with an unknown
    // picture a press has nothing to advance from.
    page->设置纹理("");
    help->_on_内容按钮_button_down();
    EXPECT_EQ(page->纹理(), "") << "a picture none of the four: nothing";
    help->show();
    help->_on_返回按钮_button_down();
    EXPECT_FALSE(help->visible());
}

TEST_F(侧界面, ABadgeFollowsItsMiniGamesButtonRecord) {
    struct 例 {
        // Three states: cleared, not cleared, and no record at all when empty.
        std::optional<bool> 已过关;
        const char* 样子;
    };
    for (例 e : {例{false, "变黑白"}, 例{true, "变彩色"}, 例{std::nullopt, ""}}) {
        // Removes what the pass before wrote, so that the last case really runs without a record.
        eng::RecordStore().remove("小游戏极限挑战1关卡按钮");
        if (e.已过关) 存档::写("小游戏极限挑战1关卡按钮", Saved关卡按钮{.已解锁 = true, .已过关 = *e.已过关});
        打开("资源/UI/成就/成就界面");
        auto* badge = 节点<父成就>("极限挑战1成就");
        ASSERT_NE(badge, nullptr);
        EXPECT_EQ(badge->关卡按钮名(), "小游戏极限挑战1关卡按钮");
        EXPECT_EQ(badge->get<eng::AnimationPlayer>("AnimationPlayer")->assigned_animation(), e.样子);
    }
    // The scene of the last case, the one without a record, is still open here.
    EXPECT_TRUE(节点<eng::Node2D>("极限挑战1成就/黑白")->visible()) << "without a record: the scene's look";
    size_t badges = 0;
    // Adds 1 for each direct child that is a badge. The total must match the table in Mk视觉效果, so a
    // badge added to only one of the two fails here.
    for (auto& c : 当前()->children()) badges += dynamic_cast<父成就*>(c.get()) != nullptr;
    EXPECT_EQ(badges, Mk视觉效果::关卡成就().size());
}

TEST_F(侧界面, HoveringACellShowsItInThePanelStateIconIncluded) {
    打开(背包界面::路径);
    auto* 水壶 = 节点<父道具格子>("水壶格子");
    ASSERT_EQ(水壶->使用状态, "使用");
    // The cell's own icon is hidden although its state is 使用; the panel must show that state all
    // the same.
    EXPECT_FALSE(水壶->get<eng::Node2D>("使用状态")->visible());
    EXPECT_FALSE(节点<eng::Node2D>("介绍")->visible());
    // The offset from the cell's origin must land inside its hover area; the panel, hidden until
    // now, opens from this move alone.
    f.tree->inject_mouse_move(水壶->global_position() + eng::Vec2{200, 40});
    f.step(2);
    EXPECT_TRUE(节点<eng::Node2D>("介绍")->visible());
    EXPECT_EQ(节点<eng::Label>("介绍/标题")->text(), "水壶");
    EXPECT_EQ(节点<图片节点>("介绍/状态格子/使用状态")->纹理(), 父道具格子::使用);
    EXPECT_EQ(节点<图片节点>("铲子格子/使用状态")->纹理(), 父道具格子::使用中);
    点("关闭按钮");
    f.step();
    EXPECT_EQ(当前()->name(), "主菜单界面");
    // In the main menu the backpack is an overlay that closes in place.
    点("左侧按钮/背包");
    EXPECT_TRUE(节点<eng::Node2D>("背包界面")->visible());
    f.tree->inject_mouse_move(节点<eng::Node2D>("背包界面/锤子格子")->global_position() + eng::Vec2{200, 40});
    f.step(2);
    EXPECT_EQ(节点<eng::Label>("背包界面/介绍/标题")->text(), "锤子");
    点("背包界面/关闭按钮");
    EXPECT_FALSE(节点<eng::Node2D>("背包界面")->visible());
    EXPECT_EQ(当前()->name(), "主菜单界面");
}

} // namespace
