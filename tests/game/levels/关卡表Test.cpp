/*
 * Checks the records of chapter one as plain data, without running a battle. One case compares
 * each record, found by name, with a table of expected wave sizes, names and settings, while a set
 * of zombie kinds grows from level to level, so the rows must stay in play order. The other case
 * ties together wave lists that repeat or recombine one another, so a change to one of them
 * usually needs the same change in its partner.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/levels/关卡表.h"

namespace {

TEST(关卡表, TheTenLevelsOfChapterOne) {
    struct Row {
        const char* 名;
        std::vector<int> 每波;
        // The sum of 每波: for 1-1, 2+2+4+4+4+4+14+14+15 = 63. Changing a wave means changing both.
        int 总数;
        const char* 新种类;  // one kind no earlier level calls
    };
    const Row rows[] = {
        {"1-1", {2, 2, 4, 4, 4, 4, 14, 14, 15}, 63, "胡子僵尸"},
        {"1-2", {2, 2, 4, 4, 4, 4, 16, 16, 12}, 64, "路障僵尸"},
        {"1-3", {2, 2, 4, 4, 4, 4, 15, 16, 12}, 63, "铁门僵尸"},
        {"1-4", {3, 3, 5, 5, 5, 4, 18, 18, 13}, 74, "坚果盾僵尸"},
        {"1-5", {3, 3, 5, 5, 5, 4, 18, 18, 13}, 74, "撑杆僵尸"},
        {"1-6", {3, 3, 5, 5, 5, 4, 18, 18, 14}, 75, "豌豆僵尸"},
        {"1-7", {3, 3, 5, 5, 5, 4, 18, 18, 14}, 75, "坚果僵尸"},
        {"1-8", {3, 3, 5, 5, 5, 4, 18, 18, 14}, 75, "杨桃僵尸"},
        {"1-9", {3, 3, 5, 5, 5, 4, 17, 17, 15}, 74, "小推车小鬼僵尸"},
        {"1-10", {3, 3, 5, 5, 5, 4, 18, 18, 16}, 77, "特工小鬼僵尸"},
    };
    // Stops the test on a mismatch, since the loop indexes both lists with the same i.
    ASSERT_EQ(冒险第一章().size(), std::size(rows));
    std::set<std::string> 见过;
    for (size_t i = 0; i < std::size(rows); ++i) {
        const Row& row = rows[i];
        const 关卡记录* r = 查关卡(row.名);
        ASSERT_NE(r, nullptr) << row.名;
        // Compares addresses: the lookup must return the entry of the chapter list itself, not an
        // equal copy.
        EXPECT_EQ(r, &冒险第一章()[i]) << "play order";
        const int n = static_cast<int>(i) + 1;
        const std::string id = "1_" + std::to_string(n);
        EXPECT_EQ(r->根名, "冒险关卡" + id);
        EXPECT_EQ(r->场景路径, "资源/关卡/冒险关卡" + id);
        EXPECT_EQ(r->按钮名, "冒险模式" + id + "关卡按钮");
        EXPECT_EQ(r->僵尸登场时间, 16);
        ASSERT_EQ(r->波次.size(), 9u) << row.名;
        // 出怪次数 counts waves from 1, while 每波 and 波次 are indexed from 0; 波次[8] below is wave 9.
        for (int w = 1; w <= 9; ++w) EXPECT_EQ(r->出怪次数(w), row.每波[w - 1]) << row.名 << " wave " << w;
        EXPECT_EQ(r->出怪总次数(), row.总数) << row.名;
        // Odd levels: by day, the dusk call. Even levels: by night, the dawn call, and the holder shown.
        EXPECT_EQ(r->黄昏, n % 2 == 1) << row.名;
        EXPECT_EQ(r->白天, n % 2 == 1) << row.名;
        EXPECT_EQ(r->显示进度条容器, n % 2 == 0) << row.名;
        EXPECT_EQ(r->开场墓碑, n >= 5 ? "随机位置生成11个随机墓碑" : "") << row.名;
        EXPECT_EQ(r->行数类型, "5");
        EXPECT_EQ(r->关卡类型, "正常");
        // The final wave: the flag zombie alone, then the horde.
        EXPECT_EQ(r->波次[8].A, std::vector<std::string>{"旗帜僵尸"}) << row.名;
        // Must come before the insertion below: the kind has to be absent from earlier levels here
        // and present once this level's groups are added.
        EXPECT_FALSE(见过.count(row.新种类)) << row.名 << " " << row.新种类;
        for (auto& w : r->波次)
            for (auto* g : {&w.A, &w.B}) 见过.insert(g->begin(), g->end());
        EXPECT_TRUE(见过.count(row.新种类)) << row.名 << " " << row.新种类;
    }
}

TEST(关卡表, ListsThatRepeatOthers) {
    const 关卡记录& l1 = *查关卡("1-1");
    EXPECT_EQ(l1.波次[0].A, std::vector<std::string>{"胡子僵尸"});
    EXPECT_EQ(l1.波次[0].B, std::vector<std::string>{"普通僵尸"});
    const std::vector<std::string> L = {"普通僵尸", "普通僵尸", "小鬼僵尸", "小鬼僵尸", "普通僵尸", "胡子僵尸", "胡子僵尸"};
    // Indexes 6 and 7 are waves 7 and 8. Seven names in each of two groups make the 14 calls the
    // table lists for them.
    for (int w : {6, 7}) {
        EXPECT_EQ(l1.波次[w].A, L);
        EXPECT_EQ(l1.波次[w].B, L);
    }
    // Two copies of L are 14 calls; with the lone flag zombie of group A they make the 15 of the
    // final wave.
    std::vector<std::string> twice = L;
    twice.insert(twice.end(), L.begin(), L.end());
    EXPECT_EQ(l1.波次[8].B, twice);

    // 1-3's wave 8 repeats wave 7's group A in both groups.
    const 关卡记录& l3 = *查关卡("1-3");
    EXPECT_EQ(l3.波次[7].A, l3.波次[6].A);
    EXPECT_EQ(l3.波次[7].B, l3.波次[6].A);
    EXPECT_NE(l3.波次[6].B, l3.波次[6].A);

    // 1-9's wave 8 swaps wave 7's lists; 1-10's horde is 1-9's with the agent imp at the end.
    const 关卡记录& l9 = *查关卡("1-9");
    EXPECT_EQ(l9.波次[7].A, l9.波次[6].B);
    EXPECT_EQ(l9.波次[7].B, l9.波次[6].A);
    const 关卡记录& l10 = *查关卡("1-10");
    std::vector<std::string> horde = l9.波次[8].B;
    horde.push_back("特工小鬼僵尸");
    EXPECT_EQ(l10.波次[8].B, horde);
    // An unknown name gives null, so the dereferences above rely on those levels being in the
    // table.
    EXPECT_EQ(查关卡("1-11"), nullptr);
}

} // namespace
