/*
 * Checks the two kinds of cell in a planted plant's panel: splice cells, which add a second plant
 * by recipe, and evolution cells, which raise the plant through levels. Clicking a plant's lawn
 * cell opens its panel and fills it with splice cells; a second click closes it and frees them,
 * while evolution cells stay. Pressing a cell pays from the sun in m and may put a new plant in
 * the host's place, so a host pointer must not be used after a successful press. Recording plants
 * stand in for results to show which start-up calls the new plant receives.
 */
#include <cstdio>

#include "engine/core/Area.h"
#include "engine/ui/Label.h"
#include "game/cards/父枝合格子.h"
#include "game/cards/父进化格子.h"
#include "game/scenes/功能植物模板.h"
#include "game/scenes/射手模板.h"
#include "game/scenes/进化格子模板.h"
#include "tests/game/cards/卡牌夹具.h"

namespace {

constexpr const char* k枝合库 = "卡牌库/枝合卡牌库/卡牌容器";

/// A plant body that notes its planting skill and its start, with a head.
struct 记录植物 : 父植物 {
    ENG_NODE(记录植物)
public:
    explicit 记录植物(std::string name = "记录植物") : 父植物(std::move(name)) {}
    std::vector<std::string> 经过;
    void _种植时释放技能() override { 经过.push_back("技能"); }
    // Notes the call and then passes it on, so the plant still starts as an ordinary one would.
    void _动画播放摇摆() override {
        经过.push_back("摇摆");
        父植物::_动画播放摇摆();
    }

protected:
    记录植物(const 记录植物&) = default;
};

struct 枝合 : 卡牌夹具 {
    void SetUp() override {
        卡牌夹具::SetUp();
        进入战斗();
    }
    /// Registers a recording plant named `name` at `path` (the result plants not built yet).
    void 记录植物于(const std::string& path, const std::string& name) {
        // The factory is kept by the resources and runs later, so it holds its own copy of the
        // name.
        f.tree->resources().add(path, [name] {
            auto p = std::make_unique<记录植物>(name);
            p->名称 = name;
            auto [pic, stem] = 战斗模板::加植物身体(p.get());
            auto* head = pic->make_child<父植物头>("头");
            // The body helper makes no head, so one is added and linked here; the splice case
            // checks that the head is woken along with the plant.
            p->植物头 = head->ref_as<父植物头>();
            return std::unique_ptr<eng::Node>(p.release());
        });
    }
    // Plants through the game's own spawner and returns the first plant in the cell's plant
    // holder. Use a different cell for each host, or the plant returned may be an earlier one.
    父植物* 种下(const std::string& path, int row = 2, int col = 3) {
        m->生成植物(格(row, col), {path});
        return dynamic_cast<父植物*>(格(row, col)->首个("植物"));
    }
    eng::Node* 容器(父植物* p) { return 进化面板容器(p); }
    /// The splice cells in a plant's panel, in order.
    std::vector<父枝合格子*> 格子们(父植物* p) {
        std::vector<父枝合格子*> out;
        for (auto& c : 容器(p)->children())
            if (auto* g = dynamic_cast<父枝合格子*>(c.get()); g && !g->is_queued_for_deletion()) out.push_back(g);
        return out;
    }
    // Name and price of each offer in panel order, so one comparison covers selection, order and
    // cost.
    std::vector<std::pair<std::string, int>> 报价(父植物* p) {
        std::vector<std::pair<std::string, int>> out;
        for (auto* g : 格子们(p)) out.emplace_back(g->格子植物名, g->价格);
        return out;
    }
    // Returns null when the plant is not offered. The pointer lasts until the panel closes.
    父枝合格子* 格子(父植物* p, const std::string& 添加) {
        for (auto* g : 格子们(p))
            if (g->格子植物名 == 添加) return g;
        return nullptr;
    }
    /// A left click on a cell's button, where it is drawn (press and release).
    void 按格子(进化格子基类* g) { f.tree->click("sbzj", g->to_global(g->size() * 0.5)); }
    /// Lines of console output while `fn` runs that hold `text`.
    int 控制台行数(const std::function<void()>& fn, const std::string& text) {
        ::testing::internal::CaptureStdout();
        fn();
        std::fflush(stdout);
        std::string out = ::testing::internal::GetCapturedStdout();
        int n = 0;
        // Each hit moves the search on by the length of the text, so the text must not be empty or
        // the loop would never end.
        for (size_t at = 0; (at = out.find(text, at)) != std::string::npos; at += text.size()) ++n;
        return n;
    }
};

TEST_F(枝合, APlantIsOfferedTheShownSpliceCardsThatContinueARecipeInLibraryOrder) {
    using 表 = std::vector<std::pair<std::string, int>>;
    auto* pea = 种下(射手模板::豌豆射手);
    点格(2, 3);
    // A price of 0 is a real offer, as 小喷菇 shows; it doesn't mean that the cell is missing.
    EXPECT_EQ(报价(pea), (表{{"豌豆射手", 100}, {"双发射手", 200}, {"小喷菇", 0}, {"坚果", 50}, {"毁灭菇", 125}}));
    // A locked card is offered nothing; the panel's other cells go when it closes.
    点格(2, 3);
    f.step();
    EXPECT_TRUE(格子们(pea).empty());
    // Hiding the library card takes one offer away, leaving 4 of the 5 above.
    库卡("毁灭菇", k枝合库)->hide();
    点格(2, 3);
    EXPECT_EQ(报价(pea).size(), 4u);
    // Fused hosts splice further by rows the crafting table does not know.
    auto* triple = 种下(射手模板::三发射手, 3, 3);
    点格(3, 3);
    EXPECT_EQ(报价(triple), (表{{"豌豆射手", 100}, {"寒冰射手", 175}}));
    auto* ice = 种下(射手模板::寒冰机枪射手, 4, 3);
    点格(4, 3);
    // A plant that no recipe continues opens an empty panel.
    EXPECT_TRUE(报价(ice).empty());
    // Each cell shows its added plant's thumbnail only, and its price.
    auto* g = 格子(triple, "寒冰射手");
    // The cell carries thumbnails of many plants, so the loop makes sure that no other one is left
    // showing.
    for (auto& t : g->植物缩略图()->children())
        EXPECT_EQ(dynamic_cast<eng::Node2D*>(t.get())->visible(), t->name() == "寒冰射手") << t->name();
    EXPECT_EQ(g->get<eng::Label>("价格/价格")->text(), "175");
    EXPECT_EQ(g->z_index(), 8);
    EXPECT_EQ(g->本体植物.get(), triple);
}

TEST_F(枝合, APaidPressReplacesTheHostByTheResult) {
    struct Case {
        const char* 本体;
        int 阳光;
        const char* 添加;
        const char* 结果;
        int 剩;
    };
    // The rows test the edge of the price: 50 sun buys 坚果 at 50 and leaves 0, 49 buys nothing and
    // keeps both host and sun, and a free splice works with no sun at all.
    const Case cases[] = {
        {射手模板::豌豆射手, 0, "小喷菇", "小喷豌豆射手", 0},
        {射手模板::豌豆射手, 50, "坚果", "保龄球射手", 0},
        {射手模板::豌豆射手, 49, "坚果", "豌豆射手", 49},
        {射手模板::三发射手, 175, "寒冰射手", "寒冰三发射手", 0},
    };
    int col = 1;
    for (const Case& c : cases) {
        // Each row plants in its own column, so what one row leaves behind can't affect the next.
        auto* host = 种下(c.本体, 2, col);
        点格(2, col);
        auto* g = 格子(host, c.添加);
        ASSERT_NE(g, nullptr) << c.添加;
        m->阳光值 = c.阳光;
        按格子(g);
        f.step();
        // Looked up again because the host may have been freed; its old pointer is not touched
        // after the press.
        auto* now = dynamic_cast<父植物*>(格(2, col)->首个("植物"));
        ASSERT_NE(now, nullptr);
        EXPECT_EQ(now->名称, c.结果) << c.添加;
        // Exactly one child means that the result took the host's place and does not stand beside
        // it.
        EXPECT_EQ(格(2, col)->find_child_named("植物")->child_count(), 1u);
        EXPECT_EQ(m->阳光值, c.剩) << c.添加;
        f.step(61);  // a kept host's panel closes a second after the press
        ++col;
    }
}

TEST_F(枝合, TheResultTakesTheHostsPlaceMiniAndAwakeButNothingElse) {
    记录植物于(射手模板::小喷豌豆射手, "小喷豌豆射手");
    auto* host = 种下(射手模板::豌豆射手);
    host->吃过咖啡 = true;
    // Damage the result must not inherit: it is checked below to start at 300.
    host->血量 = 120;
    auto* mini = host->附属植物()->make_child<eng::Node2D>("迷你");
    mini->set_position({6, -30});
    eng::Ref<eng::Node> host_ref = host->ref();
    点格(2, 3);
    auto* g = 格子(host, "小喷菇");
    ASSERT_NE(g, nullptr);
    // Set by the signal if the host is ever hidden. The flag lives in the test and so outlasts the
    // host, which is freed before the case ends.
    bool hidden = false;
    host->hidden.connect([&hidden] { hidden = true; });
    m->阳光值 = 10;
    按格子(g);  // pressed with the release; the host is gone at that frame's end
    EXPECT_FALSE(host_ref.is_valid());
    EXPECT_FALSE(hidden) << "the host is freed, never hidden";
    EXPECT_EQ(在播(m->种音效), 1);
    EXPECT_EQ(粒子数("栽种土块粒子", 8), 2);  // the spawner's and the splice's
    ASSERT_EQ(格(2, 3)->find_child_named("植物")->child_count(), 1u);
    auto* now = dynamic_cast<记录植物*>(格(2, 3)->首个("植物"));
    ASSERT_NE(now, nullptr);
    // The very same node, compared by pointer: the mini plant is moved over, not built anew, and
    // keeps its offset.
    EXPECT_EQ(now->附属植物()->child(0), mini);
    EXPECT_EQ(mini->position(), (eng::Vec2{6, -30}));
    EXPECT_TRUE(now->吃过咖啡);
    EXPECT_TRUE(now->植物头->吃过咖啡);
    EXPECT_EQ(now->血量, 300);
    EXPECT_EQ(now->行数, "2");
    EXPECT_EQ(now->global_position(), (eng::Vec2{210, 255}));
    EXPECT_EQ(now->z_index(), 0);
    // The planting skill comes before the sway and each runs once; an evolved plant gets just the
    // sway.
    EXPECT_EQ(now->经过, (std::vector<std::string>{"技能", "摇摆"}));
    EXPECT_FALSE(now->已停止());
    // 小喷菇 costs 0, so the sun is untouched.
    EXPECT_EQ(m->阳光值, 10);
}

TEST_F(枝合, ALoneLilyPadSplicesInItsOwnHolder) {
    替身植物("资源/植物/荷叶/荷叶", "荷叶", "水");
    记录植物于("资源/合成植物/咖啡豆荷叶/咖啡豆荷叶", "咖啡豆荷叶");
    auto made = f.tree->resources().instantiate("资源/植物/荷叶/荷叶");
    auto* pad = dynamic_cast<父植物*>(made.get());
    格(2, 3)->find_child_named("荷叶")->add_child(std::move(made));
    // The pad was put into its holder directly, not by the spawner, so it is started by hand.
    pad->_动画播放摇摆();
    点格(2, 3);
    auto* g = 格子(pad, "咖啡豆");
    ASSERT_NE(g, nullptr);
    m->阳光值 = 50;
    按格子(g);
    f.step();
    auto* now = dynamic_cast<父植物*>(格(2, 3)->首个("荷叶"));
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->名称, "咖啡豆荷叶");
    // The result stays in the pad's holder and leaves the plant holder free, unlike an evolved
    // pad, which changes holders.
    EXPECT_EQ(格(2, 3)->首个("植物"), nullptr);
    EXPECT_EQ(m->阳光值, 0);
}

TEST_F(枝合, APressWithNoResultToBecomeTakesNoSunAndKeepsTheHost) {
    // The result card's plant is not in the game.
    f.tree->resources().add(射手模板::三发射手, [] { return std::unique_ptr<eng::Node>(); });
    auto* host = 种下(射手模板::双发射手);
    点格(2, 3);
    auto* g = 格子(host, "豌豆射手");
    ASSERT_NE(g, nullptr);
    // Enough for the price of 100, so the refusal must come from the missing result.
    m->阳光值 = 200;
    // Two presses but one message: the cell reports the missing result once and the host stays in
    // place.
    EXPECT_EQ(控制台行数([&] {
        按格子(g);
        f.step();
        按格子(g);
        f.step();
    }, "三发射手卡牌: 没有可以替换成的植物"), 1);
    EXPECT_EQ(格(2, 3)->首个("植物"), host);
    EXPECT_EQ(m->阳光值, 200);
    // A card whose name only begins a key is offered, but its own key stands nowhere.
    替身植物("资源/植物/大喷菇/大喷菇", "大喷菇");
    auto 寒冰 = std::make_unique<父库中卡牌>("寒冰");
    寒冰->已解锁 = true;
    scene()->get_node_or_null(k枝合库)->add_child(std::move(寒冰));
    auto* fume = 种下("资源/植物/大喷菇/大喷菇", 3, 3);
    点格(3, 3);
    auto* by_prefix = 格子(fume, "寒冰");
    ASSERT_NE(by_prefix, nullptr);
    // The full name is offered next to its prefix, so matching the shorter one does not push it
    // out.
    EXPECT_NE(格子(fume, "寒冰射手"), nullptr);
    EXPECT_EQ(控制台行数([&] {
        按格子(by_prefix);
        // The recipe key is built from whole card names, here with 寒冰卡牌, while the known card is
        // 寒冰射手卡牌; the prefix is enough for the offer but not for the result.
        f.step();
    }, "【大喷菇卡牌,寒冰卡牌】: 没有可以替换成的植物"), 1);
    EXPECT_EQ(格(3, 3)->首个("植物"), fume);
    EXPECT_EQ(m->阳光值, 200);
}

/// A host that carries an evolution cell in its panel, as a plant's scene places one.
struct 进化 : 枝合 {
    // Builds on the sunflower's cell scene and overwrites its prices, texts, target and level. All
    // of that happens before the cell is added, because its lock, stars and price are read as soon
    // as this returns. The host's panel owns the cell; the returned pointer is borrowed.
    父进化格子* 装格子(父植物* host, int 未购买, int 已购买, int 一级, const std::string& 进化植物,
                      const std::string& 等级 = "未购买") {
        auto made = f.tree->resources().instantiate(进化格子模板::向日葵进化格子路径);
        auto* g = dynamic_cast<父进化格子*>(made.get());
        g->未购买价格 = 未购买;
        g->已购买价格 = 已购买;
        g->进阶一级价格 = 一级;
        g->已购买技能介绍 = "一级";
        g->进阶一级技能介绍 = "二级";
        g->进化植物 = {进化植物};
        g->格子等级 = 等级;
        容器(host)->add_child(std::move(made));
        return g;
    }
    bool 显示(进化格子基类* g, const char* path) { return g->get<eng::Node2D>(path)->visible(); }
    std::string 价格字(进化格子基类* g) { return g->get<eng::Label>("价格/价格")->text(); }
};

TEST_F(进化, TheFirstPurchaseReplacesTheHostInItsPlantHolder) {
    记录植物于("资源/测试/进化后", "进化后");
    auto* host = 种下(射手模板::豌豆射手);
    host->吃过咖啡 = true;
    auto* mini = host->附属植物()->make_child<eng::Node2D>("迷你");
    auto* g = 装格子(host, 150, 100, 200, "资源/测试/进化后");
    EXPECT_TRUE(显示(g, "进化格子按钮/锁"));
    EXPECT_FALSE(显示(g, "进化格子按钮/星级"));
    EXPECT_EQ(价格字(g), "150");
    点格(2, 3);
    // One below the price of 150: the press changes neither the plant nor the sun.
    m->阳光值 = 149;
    按格子(g);
    f.step();
    EXPECT_EQ(格(2, 3)->首个("植物"), host);
    EXPECT_EQ(m->阳光值, 149);
    m->阳光值 = 150;
    按格子(g);
    // Unlike a splice, an evolution plays no planting sound, though it does throw the same burst
    // of soil.
    EXPECT_EQ(在播(m->种音效), 0);
    EXPECT_EQ(粒子数("栽种土块粒子", 8), 2);
    f.step();
    auto* now = dynamic_cast<记录植物*>(格(2, 3)->首个("植物"));
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(m->阳光值, 0);
    EXPECT_EQ(now->经过, (std::vector<std::string>{"摇摆"}));
    // Being awake is not passed on here, whereas a splice does pass it on; the mini plant moves
    // over in both.
    EXPECT_FALSE(now->吃过咖啡);
    EXPECT_EQ(now->附属植物()->child(0), mini);
    EXPECT_EQ(now->行数, "2");
    EXPECT_EQ(now->global_position(), (eng::Vec2{210, 255}));
    // A lily pad evolves into the plant holder, whatever holder it stood in.
    替身植物("资源/植物/荷叶/荷叶", "荷叶", "水");
    auto pad_made = f.tree->resources().instantiate("资源/植物/荷叶/荷叶");
    auto* pad = dynamic_cast<父植物*>(pad_made.get());
    格(3, 3)->find_child_named("荷叶")->add_child(std::move(pad_made));
    pad->_动画播放摇摆();
    m->阳光值 = 150;
    // Called directly, which spares opening the pad's panel and clicking the cell.
    装格子(pad, 150, 0, 0, "资源/测试/进化后")->_on_进化格子按钮_pressed();
    f.step();
    EXPECT_EQ(格(3, 3)->首个("荷叶"), nullptr);
    ASSERT_NE(dynamic_cast<记录植物*>(格(3, 3)->首个("植物")), nullptr);
}

TEST_F(进化, TheSunflowerEvolvesIntoTheTwinSunflower) {
    auto* sun = 种下(功能植物模板::向日葵);
    auto cells = std::vector<父进化格子*>();
    for (auto& c : 容器(sun)->children())
        if (auto* g = dynamic_cast<父进化格子*>(c.get())) cells.push_back(g);
    // This cell comes with the sunflower's own scene; nothing in the case adds one.
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_NE(dynamic_cast<向日葵进化格子*>(cells[0]), nullptr);
    EXPECT_EQ(cells[0]->格子等级, "未购买");
    点格(2, 3);
    // Taken from the cell itself, so the case still holds if the price changes, and paying exactly
    // that must leave 0.
    m->阳光值 = cells[0]->价格;
    按格子(cells[0]);
    f.step();
    auto* twin = dynamic_cast<父植物*>(格(2, 3)->首个("植物"));
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(twin->名称, "双子向日葵");
    EXPECT_EQ(m->阳光值, 0);
}

TEST_F(进化, TheLaterLevelsOnlyTakeSunAndLightStars) {
    auto* host = 种下(射手模板::豌豆射手);
    auto* g = 装格子(host, 150, 100, 200, 射手模板::双发射手, "已购买");
    EXPECT_FALSE(显示(g, "进化格子按钮/锁"));
    EXPECT_TRUE(显示(g, "进化格子按钮/星级"));
    EXPECT_FALSE(显示(g, "进化格子按钮/星级/星1"));
    EXPECT_EQ(价格字(g), "100");
    EXPECT_EQ(g->技能介绍, "一级");
    m->阳光值 = 1000;
    struct Step {
        const char* 等级;
        bool 星1, 星2;
        const char* 价格;
        const char* 提示;
        int 阳光;
    };
    // The first press costs 100 (1000 to 900), the second 200 (900 to 700). The third meets the
    // top level at price 0 and changes nothing.
    const Step steps[] = {
        {"进阶一级", true, false, "200", "二级", 900},
        {"进阶二级", true, true, "0", "已满级", 700},
        {"进阶二级", true, true, "0", "已满级", 700},
    };
    for (const Step& s : steps) {
        g->_on_进化格子按钮_pressed();
        EXPECT_EQ(g->格子等级, s.等级);
        EXPECT_EQ(显示(g, "进化格子按钮/星级/星1"), s.星1) << s.等级;
        EXPECT_EQ(显示(g, "进化格子按钮/星级/星2"), s.星2) << s.等级;
        EXPECT_EQ(价格字(g), s.价格);
        EXPECT_EQ(g->get<eng::Label>("提示/说明")->text(), s.提示);
        EXPECT_EQ(m->阳光值, s.阳光);
    }
    // From the bought level on, a purchase keeps the host instead of replacing it.
    EXPECT_EQ(格(2, 3)->首个("植物"), host);
    // A price of 0 never buys; the overlay, once shown, refuses the press whatever the sun.
    auto* free_cell = 装格子(host, 0, 0, 0, 射手模板::双发射手);
    free_cell->_on_进化格子按钮_pressed();
    // The opposite of a splice cell, where a price of 0 can be pressed for free.
    EXPECT_EQ(free_cell->格子等级, "未购买");
    auto* dear = 装格子(host, 800, 0, 0, 射手模板::双发射手);
    m->阳光值 = 700;
    f.step(13);  // a price check: 800 is above the sun
    EXPECT_TRUE(显示(dear, "进化格子按钮/不可用"));
    // The sun now covers 800, but the overlay changes only when the price is checked again, so the
    // press made before that is still refused.
    m->阳光值 = 900;
    dear->_on_进化格子按钮_pressed();
    EXPECT_EQ(m->阳光值, 900);
    // Another check passes within these 13 frames and lifts the overlay.
    f.step(13);
    EXPECT_FALSE(显示(dear, "进化格子按钮/不可用"));
    // The tip shows over the cell and over its button.
    dear->_on_进化格子按钮_mouse_entered();
    EXPECT_TRUE(显示(dear, "提示"));
    // Entered by the button and left by the cell's area: leaving either way has to hide the tip.
    dear->_on_area进化格子_mouse_exited();
    EXPECT_FALSE(显示(dear, "提示"));
}

TEST_F(进化, AHostWithNothingToEvolveIntoKeepsItsSun) {
    auto* host = 种下(射手模板::豌豆射手);
    m->阳光值 = 500;
    // An empty path and one that no resource answers to must end the same way.
    for (const char* path : {"", "资源/测试/没有这种植物"}) {
        // A new cell for each path, because the message comes once per cell and a reused one would
        // stay silent.
        auto* g = 装格子(host, 150, 0, 0, path);
        EXPECT_EQ(控制台行数([&] {
            g->_on_进化格子按钮_pressed();
            g->_on_进化格子按钮_pressed();
            f.step();
        }, "没有可以替换成的植物"), 1) << path;
        EXPECT_EQ(格(2, 3)->首个("植物"), host);
        EXPECT_EQ(m->阳光值, 500);
        g->queue_free();
        f.step();
    }
}

TEST_F(进化, ClosingThePanelFreesOnlyTheSpliceCells) {
    替身植物("资源/测试/向日葵", "向日葵");
    auto* host = 种下("资源/测试/向日葵");
    auto* g = 装格子(host, 150, 100, 200, 射手模板::双发射手, "已购买");
    // Exactly the price of the next level, so the press below succeeds and the level has something
    // to keep.
    m->阳光值 = 100;
    点格(2, 3);
    auto first = 格子们(host);
    ASSERT_EQ(first.size(), 2u);  // 向日葵 and 樱桃炸弹 from the test library
    // The evolution cell was there before the panel opened, so the splice cells line up behind it.
    EXPECT_EQ(容器(host)->child(0), g);
    按格子(g);
    f.step();
    EXPECT_EQ(g->格子等级, "进阶一级");
    // The vector holds raw pointers that die with the panel, so this Ref is what the check after
    // closing uses.
    eng::Ref<eng::Node> old = first[0]->ref();
    点格(2, 3);  // closed
    f.step();
    EXPECT_FALSE(old.is_valid());
    点格(2, 3);  // open again
    EXPECT_EQ(容器(host)->child(0), g);
    // The level lives in the cell, so keeping the cell through a close is what keeps the purchase.
    EXPECT_EQ(g->格子等级, "进阶一级");
    EXPECT_EQ(格子们(host).size(), 2u);
}

} // namespace
