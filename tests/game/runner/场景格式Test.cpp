#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tools/battle/跑测.h"

namespace {

/// The reason a scenario text is refused, or "" when it is read.
std::string 拒因(const std::string& text) {
    try {
        跑测::读场景文本(text);
        return "";
    } catch (const std::runtime_error& e) {
        return e.what();
    }
}

std::string 嵌套(const std::string& head, size_t deep, const std::string& tail) {
    return head + std::string(deep, '[') + std::string(deep, ']') + tail;
}

TEST(场景格式, BadScenariosAreRefusedWithThePathOfTheBadValue) {
    const std::string 豌豆 = R"({"name": "豌豆射手", "row": 1, "column": 1})";
    struct 行 {
        std::string text, reason;
    } 表[] = {
        {R"({"plants": [)" + 豌豆 + "," + 豌豆 + R"(, {"name": "豌豆射手", "row": 1, "column": 2, "secnd": 1}]})",
         "plants[2].secnd: unknown key"},
        {R"({"Row": 1})", "Row: unknown key"},
        {R"({"plant": []})", "plant: unknown key"},
        {R"({"sow": [{"card": "豌豆射手", "row": 1, "column": 1, "when": 2}]})", "sow[0].when: unknown key"},
        {R"({"swaps": [{"from": {"row": 1, "col": 1}, "to": [1, 2]}]})", "swaps[0].from.col: unknown key"},
        {R"({"seconds": 1} x)", "expected end of input"},
        {R"({"seconds": 1}{"seconds": 2})", "expected end of input"},
        {R"({"enemies": [{"kind": "普通僵尸", "row": 1, "row": 2}]})", "enemies[0].row: duplicate key"},
        {嵌套(R"({"plants": [)", 300000, "]}"), "plants[0][0][0]: nested deeper than 4 levels"},
        {嵌套(R"({"enemies": [{"kind": )", 100000, "}]}"), "enemies[0].kind[0]: nested deeper than"},
        {R"({"lanes": "陆路"})", "lanes: expected a list, got a text"},
        {R"({"lanes": {"1": "陆路"}})", "lanes: expected a list, got an object"},
        {R"({"lanes": ["海路"]})", R"(lanes[0]: "海路" is not one of "陆路", "水路")"},
        {R"({"seed": -1})", "seed: -1 is outside 0 to 18446744073709551615"},
        {R"({"seed": 18446744073709551616})", "seed: "},
        {R"({"rows": 5.5})", "rows: expected a whole number, got a real number"},
        {R"({"seconds": 1e9})", "seconds: "},
        {R"({"seconds": 1e308})", "seconds: "},
        {R"({"enemies": [{"kind": "普通僵尸", "row": 1, "x": 1e308}]})", "enemies[0].x: "},
        {R"({"enemies": [{"kind": "普通僵尸", "row": 1, "x": -1e20}]})", "enemies[0].x: "},
        {R"({"enemies": [{"kind": "普通僵尸", "row": 1, "count": 10000}]})", "enemies[0].count: "},
        {R"({"enemies": [{"kind": "普通僵尸", "count": 2000}, {"kind": "普通僵尸", "count": 2000}]})", "3000"},
        {R"({"enemies": [{"kind": "不存在僵尸", "row": 1}]})", R"(enemies[0].kind: unknown kind "不存在僵尸")"},
        {R"({"spawn": "removed"})", R"(spawn: "removed" is not true or false or "remove")"},
        {R"({"graves": [[1, 2, 3]]})", "graves[0]: 3 entries, more than 2"},
        {"", "not valid JSON"},
        {"[1, 2]", "scenario: expected an object, got a list"},
    };
    for (const 行& r : 表) {
        const std::string why = 拒因(r.text);
        EXPECT_NE(why.find(r.reason), std::string::npos) << 跑测::截短(r.text, 80) << "\n  gave: " << why;
    }
}

TEST(场景格式, MessagesStayShortWhateverTheyQuote) {
    const std::string 长名(5'000'000, 'a');
    for (const std::string& text : {R"({"plants": [{"name": ")" + 长名 + R"(", "row": 1, "column": 1}]})",
                                    R"({")" + 长名 + R"(": 1})", R"({"enemies": [{"kind": ")" + 长名 + R"("}]})"}) {
        const std::string why = 拒因(text);
        EXPECT_FALSE(why.empty());
        EXPECT_LT(why.size(), 300u) << 跑测::截短(why, 100);
    }
    EXPECT_EQ(跑测::截短("豌豆射手", 7), "豌…");  // cut between whole characters
}

TEST(场景格式, EveryExampleScenarioAndTheWidestValuesAreRead) {
    const auto dir = std::filesystem::path(__FILE__).parent_path() / "../../../scenarios";
    for (const auto& f : std::filesystem::directory_iterator(dir))
        if (f.path().extension() == ".json")
            EXPECT_EQ(拒因(跑测::读文件(f.path().string())), "") << f.path().filename();
    EXPECT_EQ(拒因(R"({"seed": 18446744073709551615, "seconds": 86400, "rows": 6,
                      "plants": [{"name": "豌豆射手", "row": 6, "column": 9, "second": 3}],
                      "enemies": [{"kind": "普通僵尸", "row": 1, "x": 4800, "count": 3000}]})"),
              "");
    EXPECT_EQ(跑测::读场景文本(R"({"seed": 18446744073709551615})").种子, 18446744073709551615ull);
}

TEST(场景格式, FilesThatAreNoScenarioAreRefusedByName) {
    const auto dir = std::filesystem::temp_directory_path();
    for (const std::string& path : {dir.string(), std::string("/nonexistent/场景.json")}) {
        try {
            跑测::读场景文件(path);
            ADD_FAILURE() << path;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        }
    }
}

} // namespace
