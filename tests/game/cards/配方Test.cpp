#include <algorithm>
#include <set>

#include "engine/core/Records.h"
#include "game/battle/父铲子.h"
#include "game/screens/存档记录.h"
#include "tests/game/cards/卡牌夹具.h"

namespace {

using 表 = Mk配方::配方表;

int 卡数(const std::string& 键) { return 1 + static_cast<int>(std::count(键.begin(), 键.end(), ',')); }

TEST(配方表, BothTablesHoldTheirRowsAndShareTheTwoCardKeys) {
    const 表& 合成 = Mk配方::合成植物卡牌配方();
    const 表& 枝合 = Mk配方::枝合格子配方();
    ASSERT_EQ(合成.size(), 46u);
    ASSERT_EQ(枝合.size(), 38u);
    int 两张 = 0, 三张 = 0;
    std::set<std::string> 结果, 键;
    for (auto& [k, v] : 合成) {
        EXPECT_TRUE(k.starts_with("【") && k.ends_with("】") && k.find(' ') == std::string::npos) << k;
        (卡数(k) == 2 ? 两张 : 三张) += 1;
        结果.insert(v);
        键.insert(k);
    }
    EXPECT_EQ(两张, 34);
    EXPECT_EQ(三张, 12);
    EXPECT_EQ(结果.size(), 34u);
    EXPECT_EQ(键.size(), 46u);
    // Every two-card crafting key splices alike; four splice rows stand only there.
    int 共有 = 0;
    for (auto& [k, v] : 合成)
        if (卡数(k) == 2) {
            const std::string* s = Mk配方::配方结果(枝合, k);
            ASSERT_NE(s, nullptr) << k;
            EXPECT_EQ(*s, v) << k;
            ++共有;
        }
    EXPECT_EQ(共有, 34);
    for (size_t row : {4u, 25u, 35u, 37u}) {
        auto& [k, v] = 枝合[row - 1];
        EXPECT_EQ(卡数(k), 2);
        EXPECT_EQ(Mk配方::配方结果(合成, k), nullptr) << "row " << row << " " << k;
    }
    EXPECT_EQ(枝合[3].first, "【三发射手卡牌,豌豆射手卡牌】");
    EXPECT_EQ(枝合[36].second, "寒冰机枪射手卡牌");
}

using 配方 = 卡牌夹具;

TEST_F(配方, EveryResultIsANewCatalogueObjectOfItsName) {
    std::set<std::string> 结果;
    for (const 表* t : {&Mk配方::合成植物卡牌配方(), &Mk配方::枝合格子配方()})
        for (auto& [k, v] : *t) 结果.insert(v);
    for (const std::string& 名 : 结果) {
        auto a = m->合成卡牌结果预览(名), b = m->合成卡牌结果预览(名);
        ASSERT_NE(a, nullptr) << 名;
        EXPECT_NE(a.get(), b.get());
        EXPECT_EQ(a->name(), 名);
        const bool 铲子 = !名.ends_with("卡牌");
        auto* f = dynamic_cast<战场对象*>(a.get());
        ASSERT_NE(f, nullptr) << 名;
        EXPECT_EQ(f->类型, 铲子 ? "铲子" : "卡牌") << 名;
    }
}

/// Cards laid on the crafting table as the library lays them: each first ready elsewhere, so a
/// second card of one plant keeps its first name while the table renames it.
struct 合成台 : 卡牌夹具 {
    eng::Node* 台() { return 栏("卡牌库/枝合卡牌库/合成台/卡牌容器"); }
    父卡牌* 放上(const std::string& 植物名) {
        auto made = m->原版卡牌预览(植物名 + "卡牌");
        if (!made) made = f.tree->resources().instantiate(卡牌模板::k铲子卡牌);
        auto* c = dynamic_cast<父卡牌*>(made.get());
        scene()->make_child<eng::Node2D>("别处")->add_child(std::move(made));
        c->reparent(台());
        return c;
    }
    void 摆(const std::vector<std::string>& 植物名) {
        for (auto& c : 台()->children()) c->queue_free();
        f.step();
        for (auto& n : 植物名) 放上(n);
    }
    std::string 结果() {
        auto r = m->合成台生成卡牌配方(台());
        return r ? r->name() : "";
    }
    /// The splice library's cards that are bright, in library order.
    std::vector<std::string> 亮的() {
        std::vector<std::string> out;
        for (auto& c : 栏("卡牌库/枝合卡牌库/卡牌容器")->children())
            if (auto* 卡 = dynamic_cast<父库中卡牌*>(c.get()); 卡 && !卡->已选取) out.push_back(c->name());
        return out;
    }
    std::vector<std::string> 全库() {
        std::vector<std::string> out;
        for (auto& c : 栏("卡牌库/枝合卡牌库/卡牌容器")->children()) out.push_back(c->name());
        return out;
    }
};

TEST_F(合成台, TheLookupFollowsTheOrderLaid) {
    struct Case {
        std::vector<std::string> 卡;
        const char* 结果;
    };
    const Case cases[] = {
        {{"豌豆射手", "坚果"}, "保龄球射手卡牌"},
        {{"坚果", "豌豆射手"}, ""},
        {{"小喷菇", "豌豆射手"}, "豌豆小喷菇卡牌"},
        {{"豌豆射手", "小喷菇"}, "小喷豌豆射手卡牌"},
        {{"双发射手", "豌豆射手", "豌豆射手"}, "机枪射手卡牌"},
        {{"豌豆射手", "双发射手", "豌豆射手"}, "机枪射手卡牌"},
        {{"豌豆射手", "豌豆射手", "双发射手"}, "机枪射手卡牌"},
        {{"寒冰射手", "坚果", "双发射手"}, ""},
        {{"豌豆射手"}, ""},
        {{}, ""},
        {{"豌豆射手", "豌豆射手", "豌豆射手", "豌豆射手"}, ""},
        {{"铲子", "火爆辣椒"}, "火爆熔岩铲子"},
    };
    for (const Case& c : cases) {
        摆(c.卡);
        EXPECT_EQ(结果(), c.结果) << ::testing::PrintToString(c.卡);
    }
    // The second card of one plant is renamed by the table but keys by its first name.
    摆({"豌豆射手", "豌豆射手"});
    auto* second = dynamic_cast<父卡牌*>(台()->child(1));
    EXPECT_EQ(second->name(), "豌豆射手卡牌2");
    EXPECT_EQ(second->初始名称, "豌豆射手卡牌");
    EXPECT_EQ(结果(), "双发射手卡牌");
}

TEST_F(合成台, OnlyCardsThatContinueARecipeStayBright) {
    auto* 锁着 = 库卡("双发射手", "卡牌库/枝合卡牌库/卡牌容器");
    锁着->hide();  // a locked card is dimmed or lit all the same, and stays hidden
    struct Case {
        std::vector<std::string> 卡;
        std::vector<std::string> 亮;
    };
    const Case cases[] = {
        {{"豌豆射手"}, {"豌豆射手", "双发射手", "小喷菇", "坚果", "毁灭菇"}},
        {{"豌豆射手", "豌豆射手"}, {"豌豆射手", "双发射手"}},
        {{"铲子"}, {"向日葵", "豌豆射手", "火爆辣椒"}},
        {{"花盆"}, {}},
        {{}, 全库()},
        {{"豌豆射手", "坚果", "樱桃炸弹"}, 全库()},
    };
    for (const Case& c : cases) {
        摆(c.卡);
        m->不能组合的卡牌变暗();
        EXPECT_EQ(亮的(), c.亮) << ::testing::PrintToString(c.卡);
        EXPECT_FALSE(锁着->visible());
    }
}

TEST_F(合成台, TheTimerShowsTheResultAndDimsTheLibrary) {
    // The shovel's result stands off the preview's corner.
    放上("铲子");
    放上("火爆辣椒");
    f.step(12);
    auto* preview = dynamic_cast<eng::Node2D*>(m->合成台预览.get());
    ASSERT_EQ(preview->child_count(), 1u);
    auto* shovel = dynamic_cast<父铲子*>(preview->child(0));
    ASSERT_NE(shovel, nullptr);
    EXPECT_EQ(shovel->name(), "火爆熔岩铲子");
    EXPECT_EQ(shovel->global_position(), (preview->global_position() + eng::Vec2{24, 32}));
    EXPECT_TRUE(亮的().empty());  // no recipe goes on from these two
    // Fired twice on the same cards, the timer leaves one result under its own name.
    摆({"豌豆射手", "豌豆射手"});
    f.step(12);
    scene()->_on_合成台计时_timeout();
    ASSERT_EQ(preview->child_count(), 1u);
    auto* card = dynamic_cast<父卡牌*>(preview->child(0));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->name(), "双发射手卡牌");
    EXPECT_EQ(card->初始名称, "双发射手卡牌");
    EXPECT_EQ(亮的(), (std::vector<std::string>{"豌豆射手", "双发射手"}));
}

TEST_F(合成台, LaidFromTheLibraryTheResultUnlocksAndMovesToTheNewPlantBar) {
    scene()->_on_配方按钮_button_down();
    f.step(20);
    const char* 新植物 = "卡牌库/枝合卡牌库/已解锁新植物/卡牌容器";
    auto* 列表卡 = 库卡("三发射手卡牌", 新植物);
    ASSERT_FALSE(列表卡->visible());
    按(库卡("豌豆射手", "卡牌库/枝合卡牌库/卡牌容器"));
    ASSERT_NE(frames_until([&] { return 台()->child_count() == 1; }, 30), -1);
    按(库卡("双发射手", "卡牌库/枝合卡牌库/卡牌容器"));
    ASSERT_NE(frames_until([&] { return 台()->child_count() == 2; }, 30), -1);
    eng::Node* preview = m->合成台预览.get();
    f.step(9);
    EXPECT_EQ(preview->child_count(), 0u);
    f.step(3);
    ASSERT_EQ(preview->child_count(), 1u);
    EXPECT_EQ(preview->child(0)->name(), "三发射手卡牌");
    EXPECT_TRUE(m->库中卡牌解锁数据["三发射手卡牌"]);
    EXPECT_TRUE(列表卡->visible());
    EXPECT_TRUE(列表卡->已解锁);
    // Taken, it joins the new-plant bar and the table empties; the library is all bright again.
    按(dynamic_cast<父卡牌*>(preview->child(0)));
    f.step(30);
    eng::Node* bar = 栏("太阳收集器模块/卡牌槽新植物/卡牌容器");
    ASSERT_EQ(bar->child_count(), 1u);
    EXPECT_EQ(bar->child(0)->name(), "三发射手卡牌");
    EXPECT_EQ(台()->child_count(), 0u);
    EXPECT_EQ(preview->child_count(), 0u);
    EXPECT_EQ(亮的(), 全库());
    // Quitting keeps the unlock: the list card writes it as the scene closes.
    f.tree->change_scene(k测试关卡水路);
    f.step();
    auto saved = eng::RecordStore().load("三发射手卡牌", Saved库中卡牌::类型);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->get_bool("已解锁"), true);
}

} // namespace
