/*
 * Plays scenarios with crafting, splicing and evolution steps and checks the JSON records they
 * leave. A scenario is read by 读场景 or 读场景文件, turned into a 战斗, run with 跑完 and reported by 结果;
 * 跑测::跑 goes from scenario to report in one call. Battles share the global mk(), so one has to be
 * destroyed before the next is built, and anything read from mk() or the node tree must be read
 * before that.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Resources.h"
#include "engine/core/SceneTree.h"
#include "game/battle/mk.h"
#include "game/battle/草坪几何.h"
#include "game/cards/父枝合格子.h"
#include "game/cards/父进化格子.h"
#include "game/plants/父植物.h"
#include "game/scenes/射手模板.h"
#include "game/scenes/战斗模板.h"
#include "game/scenes/进化格子模板.h"
#include "tools/battle/跑测.h"

namespace {

using nlohmann::json;

// Built from this source file's own location, three folders up and into scenarios, so the working
// directory does not matter.
std::string 场景路径(const char* name) {
    return (std::filesystem::path(__FILE__).parent_path() / "../../../scenarios" / name).string();
}

// Works on a copy, leaving the caller's report whole. The wall time differs from run to run and
// would spoil a comparison of two reports.
json 不含墙钟(json j) {
    j.erase("wall_time_s");
    return j;
}

TEST(合成段, CraftStepsEachSettleBeforeTheNext) {
    // mk is global: one battle at a time.
    auto b = std::make_unique<跑测::战斗>(跑测::读场景文件(场景路径("合成三发射手.json")));
    b->跑完();
    json r = b->结果();
    const json& c = r["crafting"];
    // One record per craft step, taken after it: the first card has no preview, the second
    // completes the recipe, and taking the result empties the table and fills new_plant_bar.
    ASSERT_EQ(c.size(), 3u) << r.dump();
    EXPECT_EQ(c[0]["table"], json({"豌豆射手卡牌"}));
    EXPECT_EQ(c[0]["preview"], nullptr);
    EXPECT_EQ(c[0]["bright"], json({"豌豆射手", "双发射手", "小喷菇", "坚果", "毁灭菇"}));
    EXPECT_EQ(c[1]["table"], json({"豌豆射手卡牌", "双发射手卡牌"}));
    EXPECT_EQ(c[1]["preview"], "三发射手卡牌");
    EXPECT_EQ(c[1]["preview_kind"], "卡牌");
    EXPECT_EQ(c[1]["revealed"], json({"三发射手卡牌"}));
    EXPECT_EQ(c[2]["new_plant_bar"], json({"三发射手卡牌"}));
    EXPECT_TRUE(c[2]["table"].empty());
    EXPECT_EQ(c[2]["preview"], nullptr);
    EXPECT_EQ(c[2]["bright"].size(), 23u);  // the whole splice library
    EXPECT_TRUE(mk()->库中卡牌解锁数据["三发射手卡牌"]);
    // r holds its own data, so the report outlives the battle; the battle itself must go before b2
    // is built.
    b.reset();
    // After the chosen cards: a table card pressed goes home; the shovel's card and the pepper make
    // a shovel.
    auto s = 跑测::读场景(json::parse(
        R"({"seconds": 1, "cards": ["豌豆射手"], "craft": ["花盆", {"return": 0}, "铲子", "火爆辣椒卡牌", "take"]})"));
    // 跑完() is not called here: the craft records are available without playing the battle.
    跑测::战斗 b2(s);
    EXPECT_EQ(b2.结果()["cards"][0]["name"], "豌豆射手卡牌");
    json c2 = b2.结果()["crafting"];
    ASSERT_EQ(c2.size(), 5u);
    EXPECT_TRUE(c2[0]["bright"].empty());
    EXPECT_TRUE(c2[1]["table"].empty());
    // The flower pot left no card bright; sending it home with {"return": 0} lights the full
    // library of 23 again.
    EXPECT_EQ(c2[1]["bright"].size(), 23u);
    EXPECT_EQ(c2[3]["preview"], "火爆熔岩铲子");
    EXPECT_EQ(c2[3]["preview_kind"], "铲子");
    // Taken, the shovel goes to the shovel slot.
    EXPECT_EQ(c2[4]["preview"], nullptr);
    EXPECT_EQ(b2.结果()["slots"][0]["fused"], "火爆熔岩铲子");
}

TEST(合成段, SplicesRecordOffersPricesAndWhatBecameOfTheHost) {
    auto s = 跑测::读场景文件(场景路径("枝合豌豆射手.json"));
    auto b = std::make_unique<跑测::战斗>(s);
    b->跑完();
    json r = b->结果();
    const json& sp = r["splices"];
    ASSERT_EQ(sp.size(), 2u) << r.dump();
    EXPECT_EQ(sp[0]["frame"], 60);
    EXPECT_EQ(sp[0]["offers"], json::parse(R"([{"name": "豌豆射手", "price": 100}, {"name": "双发射手", "price": 200},
                                             {"name": "小喷菇", "price": 0}, {"name": "坚果", "price": 50}])"));
    EXPECT_EQ(sp[0]["result"], "spliced");
    // The sunflower evolved first, for 150 of the 325.
    ASSERT_EQ(r["evolutions"].size(), 1u);
    EXPECT_EQ(r["evolutions"][0]["plant"], "双子向日葵");
    EXPECT_EQ(r["evolutions"][0]["sun"], 175);
    // At this point the evolution has already been paid for: 325 - 150 = 175. The splice then
    // takes 50, the price offered for 坚果, and leaves 125. The refused splice below costs nothing.
    EXPECT_EQ(sp[0]["sun_before"], 175);
    EXPECT_EQ(sp[0]["sun_after"], 125);
    EXPECT_EQ(sp[0]["plant"], "保龄球射手");
    EXPECT_EQ(sp[1]["result"], "refused");
    EXPECT_EQ(sp[1]["plant"], "三发射手");
    EXPECT_EQ(sp[1]["sun_after"], 125);
    // The awake host gave an awake result.
    eng::Node* cell = mk()->草地->find_child_named(草坪几何::cell_name(2, 3));
    // Read while the battle is still alive, since the plant belongs to its node tree.
    auto* now = dynamic_cast<父植物*>(cell->find_child_named("植物")->child(0));
    ASSERT_NE(now, nullptr);
    EXPECT_TRUE(now->吃过咖啡);
    // Frees the first battle so that 跑 can build another; the same scenario must then give the
    // same report apart from the wall time.
    b.reset();
    EXPECT_EQ(不含墙钟(r), 不含墙钟(跑测::跑(s)));
    // Nothing offered on an empty cell or for a plant the host cannot take.
    json r2 = 跑测::跑(跑测::读场景(json::parse(R"({"seconds": 1, "plants": [{"name": "寒冰机枪射手", "row": 1, "column": 1}],
        "splice": [{"row": 1, "column": 1, "add": "豌豆射手"}, {"row": 4, "column": 4, "add": "坚果"}]})")));
    // "not offered" differs from "refused" above: here the list of offers itself is empty. The
    // second entry is the empty cell, so its plant is null too.
    for (auto& e : r2["splices"]) {
        EXPECT_EQ(e["result"], "not offered");
        EXPECT_TRUE(e["offers"].empty());
    }
    EXPECT_EQ(r2["splices"][1]["plant"], nullptr);
}

TEST(合成段, EvolutionPressesComeOnePriceCheckApart) {
    auto s = 跑测::读场景(json::parse(R"({"sun": 1000, "seconds": 3, "evolve": [
        {"row": 1, "column": 1, "second": 1, "presses": 2},
        {"row": 2, "column": 1, "second": 1, "presses": 3}]})"));
    // The battle is built first because the test's plants are registered in its resources, then
    // planted, and the run starts after that.
    跑测::战斗 b(s);
    // Plants that carry an evolution cell, as the plant scenes place them.
    auto 带格子 = [&](const std::string& path, int 未购买, const std::string& 等级) {
        // 未购买 and 等级 are captured by value because they are gone once 带格子 returns, while the
        // template is used later, when planting. b is captured by reference and outlives both
        // plantings.
        b.tree().resources().add(path, [&b, 未购买, 等级] {
            auto p = std::make_unique<父植物>("带进化格子");
            p->名称 = "带进化格子";
            战斗模板::加植物身体(p.get());
            auto cell = b.tree().resources().instantiate(进化格子模板::向日葵进化格子路径);
            auto* g = dynamic_cast<父进化格子*>(cell.get());
            g->未购买价格 = 未购买;
            g->已购买价格 = 100;
            g->进阶一级价格 = 200;
            g->进化植物 = {射手模板::双发射手};
            g->格子等级 = 等级;
            // Gives the cell to the plant's panel, so its prices and level are set before this
            // through g, which does not own it.
            进化面板容器(p.get())->add_child(std::move(cell));
            return std::unique_ptr<eng::Node>(p.release());
        });
    };
    带格子("资源/测试/未购买", 150, "未购买");
    带格子("资源/测试/已购买", 150, "已购买");
    ASSERT_TRUE(b.种植({"资源/测试/未购买", 1, 1}));
    ASSERT_TRUE(b.种植({"资源/测试/已购买", 2, 1}));
    b.跑完();
    const json ev = b.结果()["evolutions"];
    // Two presses plus three make five records, alternating while both requests last. Sun goes
    // 1000 - 150 = 850 for the first plant's evolution, then 850 - 100 = 750 and 750 - 200 = 550
    // for the second cell's two levels.
    ASSERT_EQ(ev.size(), 5u) << ev.dump();
    // Presses in time order: both cells at second 1, then one period (0.2 s) apart.
    EXPECT_EQ(ev[0]["level"], nullptr);
    EXPECT_EQ(ev[0]["plant"], "双发射手");
    EXPECT_EQ(ev[0]["sun"], 850);
    EXPECT_EQ(ev[1]["level"], "进阶一级");
    EXPECT_EQ(ev[1]["stars"], 1);
    // The price shown is that of the next level, not the 100 just paid.
    EXPECT_EQ(ev[1]["price"], 200);
    EXPECT_EQ(ev[1]["sun"], 750);
    // One period of 0.2 s is 12 frames at 60 a second.
    EXPECT_EQ(ev[2]["frame"], ev[1]["frame"].get<int>() + 12);
    EXPECT_EQ(ev[2]["level"], nullptr);  // the first cell went with its host
    EXPECT_EQ(ev[3]["level"], "进阶二级");
    EXPECT_EQ(ev[3]["stars"], 2);
    EXPECT_EQ(ev[3]["price"], 0);
    EXPECT_EQ(ev[3]["tip"], "已满级");
    EXPECT_EQ(ev[3]["sun"], 550);
    // A press at the top level changes nothing and charges nothing: the sun stays at 550.
    EXPECT_EQ(ev[4]["level"], "进阶二级");
    EXPECT_EQ(ev[4]["sun"], 550);
}

TEST(合成段, BadValuesAreRefused) {
    // The faults range from wrong types to a missing "add", a row off the lawn and zero presses.
    // Reading the scenario must throw by itself, before a battle is built.
    for (const char* text : {R"({"craft": [5]})", R"({"craft": [{"return": 3}]})", R"({"craft": "豌豆射手"})",
                             R"({"lock": [1]})", R"({"splice": [{"row": 1, "column": 1}]})",
                             R"({"splice": [{"row": 9, "column": 1, "add": "坚果"}]})",
                             R"({"evolve": [{"row": 1, "column": 1, "presses": 0}]})",
                             R"({"plants": [{"name": "豌豆射手", "row": 1, "column": 1, "awake": "yes"}]})"})
        EXPECT_THROW(跑测::读场景(json::parse(text)), std::runtime_error) << text;
}

} // namespace
