/*
 * Runs scenario files that use shovels, swaps and other tools and checks the result JSON they
 * leave: sun, plants, tool uses, swaps and slots. The last test feeds bad tool fields straight to
 * the reader, which must throw before any battle starts.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "tools/battle/跑测.h"

namespace {

std::string 场景文件(const char* 名) {
    return (std::filesystem::path(__FILE__).parent_path() / "../../../scenarios" / 名).string();
}

nlohmann::json 跑(const char* 名) {
    auto out = 跑测::跑(跑测::读场景文件(场景文件(名)));
    out.erase("wall_time_s");
    return out;
}

TEST(道具跑测, ANightSunflowerCollectsItsOwnSunAndTheShovelStopsIt) {
    auto a = 跑("向日葵夜晚.json");
    EXPECT_EQ(a["sun"], 125);
    EXPECT_EQ(a["suns_made"]["normal"], 3);
    ASSERT_EQ(a["plants"].size(), 1u);
    // The counterpart run differs in its outcome by 50 sun, 75 against 125, and by the empty plant
    // list.
    auto b = 跑("向日葵铲掉.json");
    EXPECT_EQ(b["sun"], 75);
    EXPECT_TRUE(b["plants"].empty());
    ASSERT_EQ(b["tool_uses"].size(), 1u);
    EXPECT_EQ(b["tool_uses"][0]["picked"], true);
    EXPECT_EQ(跑("向日葵铲掉.json"), b);  // same seed, same JSON
}

TEST(道具跑测, ToolsSwapsGravesAndLooksComeOut) {
    auto o = 跑("道具与换位.json");
    // Gives a copy of the first plant of that name, or a null value when there is none. Indexing
    // that null yields null again, so an absent plant fails the comparison and does not crash the
    // test.
    auto plant = [&](const char* name) {
        for (auto& p : o["plants"])
            if (p["name"] == name) return p;
        return nlohmann::json();
    };
    EXPECT_EQ(plant("坚果")["look"], "受伤贴图1");
    EXPECT_EQ(plant("坚果")["row"], "3");  // swapped to row 3
    EXPECT_EQ(plant("双发射手坚果")["arm"], false);
    EXPECT_TRUE(plant("豌豆射手").is_null());  // dug with the sun shovel
    ASSERT_EQ(o["tool_uses"].size(), 3u);
    ASSERT_EQ(o["swaps"].size(), 1u);
    EXPECT_EQ(o["swaps"][0]["taken"], true);
    ASSERT_EQ(o["slots"].size(), 3u);
    EXPECT_EQ(o["slots"][0]["fused"], "阳光铲");
    EXPECT_GE(o["suns_made"]["normal"].get<int>(), 4);  // the sun shovel's four
}

TEST(道具跑测, BadToolsAreRefused) {
    using nlohmann::json;
    // Besides an unknown tool, the reader must turn down a swap without a target, a grave in row
    // 9, a fused shovel of an unaccepted name and a number where a boolean belongs.
    for (const char* text : {R"({"tools": [{"tool": "斧子", "row": 1, "column": 1}]})",
                             R"({"swaps": [{"from": [1, 1]}]})", R"({"graves": [[9, 1]]})",
                             R"({"fused_shovel": "铲子"})", R"({"auto_collect": 1})"})
        EXPECT_THROW(跑测::读场景(json::parse(text)), std::runtime_error) << text;
}

} // namespace
