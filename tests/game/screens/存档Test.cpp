// The player's records and the seed-bar file: what a battle restores from "savegame", what the start
// of a battle writes there, and the records of cleared levels.
#include <fstream>

#include "engine/core/Node2D.h"
#include "engine/core/Records.h"
#include "game/battle/父游戏场景.h"
#include "game/cards/父卡牌.h"
#include "game/scenes/战斗场景.h"
#include "game/screens/存档记录.h"
#include "tests/game/screens/界面夹具.h"

namespace {

// Follows the seed bars to and from the file 存档::卡牌槽文件, and the cleared flags to and from the
// level buttons' records. The restore tests prepare the file, open a battle and step until the
// bars have been filled; the save test fills the bars itself, calls 保存卡牌槽原版 and reads the file
// back. 名字 lists children in order, so comparing its result checks the order of the cards as well
// as which ones are there.
struct 卡牌槽存档 : 界面夹具 {
    父游戏场景* 战斗() { return dynamic_cast<父游戏场景*>(当前()); }
    std::vector<std::string> 名字(eng::Node* 栏) {
        std::vector<std::string> out;
        for (auto& c : 栏->children()) out.push_back(c->name());
        return out;
    }
    static Saved卡牌 卡(const std::string& 名, eng::Vec2 位置 = {}) { return {名, 位置}; }
};

TEST_F(卡牌槽存档, TheFirstEightEntriesComeBackWhenTheirLibraryCardShows) {
    SavedGame g;
    const char* 十张[] = {"豌豆射手卡牌", "向日葵卡牌", "双发射手卡牌", "小喷菇卡牌", "咖啡豆卡牌",
                          "阳光菇卡牌", "坚果卡牌",   "樱桃炸弹卡牌", "大喷菇卡牌", "土豆雷卡牌"};
    // The x value marks each entry's index, from 100 to 109, so a restored card can be traced to
    // its entry.
    for (int i = 0; i < 10; ++i) g.原版卡牌.push_back(卡(十张[i], {100.0 + i, 620}));
    g.新植物卡牌 = {卡("三发射手卡牌"), 卡("保龄球射手卡牌")};
    ASSERT_TRUE(存档::写(存档::卡牌槽文件, g));

    打开(k安静关卡);
    // The second card's library card is locked (hidden); a revealed new plant is restored, a hidden one not.
    dynamic_cast<eng::Node2D*>(m->卡牌库->find_child_named("向日葵"))->hide();
    dynamic_cast<eng::Node2D*>(m->已解锁新植物->find_child_named("三发射手卡牌"))->show();
    EXPECT_EQ(m->卡牌槽->child_count(), 0u) << "nothing before the pan starts";
    // 2.1 seconds at 60 frames each, or 126 frames, which reaches past the start of the pan.
    f.step(2.1 * 60);
    // Entries 1 to 8 without the hidden 向日葵卡牌 leave seven; 大喷菇卡牌 and 土豆雷卡牌, the ninth and tenth,
    // do not move up into the gap.
    const std::vector<std::string> 应 = {"豌豆射手卡牌", "双发射手卡牌", "小喷菇卡牌", "咖啡豆卡牌",
                                         "阳光菇卡牌",   "坚果卡牌",     "樱桃炸弹卡牌"};
    EXPECT_EQ(名字(m->卡牌槽.get()), 应) << "an entry skipped among the first eight still counts";
    auto* 第二张 = dynamic_cast<父卡牌*>(m->卡牌槽->child(1));
    ASSERT_NE(第二张, nullptr);
    // The second card in the bar was the third entry, index 2, hence x = 100 + 2.
    EXPECT_EQ(第二张->卡牌库位置, eng::Vec2(102, 620));
    EXPECT_FALSE(第二张->卡牌库卡牌.is_valid()) << "not linked to its library card";
    // With no link between the two, the library card is not darkened either.
    EXPECT_FALSE(m->卡牌库->find_child_named("双发射手")->get<eng::Node2D>("卡牌全暗")->visible());
    EXPECT_EQ(名字(m->卡牌槽新植物.get()), std::vector<std::string>{"三发射手卡牌"});
}

TEST_F(卡牌槽存档, ASavedShovelComesBackAloneAndHidesTheDefaultTool) {
    SavedGame g;
    // A name that yields no card is skipped and does not stop the shovel after it from being
    // restored.
    g.原版卡牌 = {卡("没有这种卡牌")};
    g.新铲子 = {{"豌豆铲"}};
    ASSERT_TRUE(存档::写(存档::卡牌槽文件, g));
    打开(k安静关卡);
    f.step(2.1 * 60);
    EXPECT_EQ(m->卡牌槽->child_count(), 0u);
    eng::Node* 槽 = 战斗()->get_node_or_null("太阳收集器模块/铲子槽");
    ASSERT_EQ(槽->find_child_named("新道具")->child_count(), 1u);
    EXPECT_EQ(槽->find_child_named("新道具")->child(0)->name(), "豌豆铲");
    EXPECT_FALSE(槽->get<eng::Node2D>("道具")->visible());
}

TEST_F(卡牌槽存档, NoFileOrAnUnreadableOneLeavesTheBarsEmpty) {
    for (bool garbage : {false, true}) {
        if (garbage) {
            // An ofstream creates no folders, so the folder must exist first; an existing one is
            // left as it is.
            std::filesystem::create_directories(data_dir);
            // The text breaks off inside a key, so it cannot be parsed. The temporary stream
            // closes at the end of this statement, which puts the text on disk before the battle
            // opens.
            std::ofstream(eng::RecordStore().file_for(存档::卡牌槽文件)) << "{\"kind\": \"SavedGame\", \"fie";
        }
        打开(k安静关卡);
        f.step(2.1 * 60);
        EXPECT_EQ(m->卡牌槽->child_count(), 0u) << garbage;
        EXPECT_EQ(战斗()->get_node_or_null("太阳收集器模块/铲子槽/新道具")->child_count(), 0u) << garbage;
    }
}

TEST_F(卡牌槽存档, TheStartOfABattleWritesTheBarsLessCardsThatCannotBeTakenOff) {
    m->玩家名.reset();
    打开(k安静关卡);
    auto 加 = [&](eng::Node* 栏, const std::string& 名, bool 不可取下, std::optional<eng::Vec2> 库位) {
        auto made = m->原版卡牌预览(名);
        // Tries the preview of an original card first and that of a fusion result only when the
        // first gives nothing.
        if (!made) made = m->合成卡牌结果预览(名);
        if (auto* c = dynamic_cast<父卡牌*>(made.get())) {
            c->不可取下 = 不可取下;
            c->卡牌库位置 = 库位;
        }
        // Ownership passes to the bar here, so the card's fields are set before this line.
        栏->add_child(std::move(made));
    };
    加(m->卡牌槽.get(), "豌豆射手卡牌", false, eng::Vec2{120, 640});
    加(m->卡牌槽.get(), "寒冰射手卡牌", false, eng::Vec2{170, 640});
    // This card cannot be taken off, so of the two new plants only the next one reaches the file.
    加(m->卡牌槽新植物.get(), "三发射手卡牌", true, {});
    加(m->卡牌槽新植物.get(), "保龄球射手卡牌", false, {});
    m->放入新铲子("阳光铲");
    m->保存卡牌槽原版();
    auto g = 存档::读<SavedGame>(存档::卡牌槽文件);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->玩家名, "") << "no name chosen since the start";
    ASSERT_EQ(g->原版卡牌.size(), 2u);
    EXPECT_EQ(g->原版卡牌[1].卡牌名, "寒冰射手卡牌");
    EXPECT_EQ(g->原版卡牌[1].卡牌库位置, eng::Vec2(170, 640));
    ASSERT_EQ(g->新植物卡牌.size(), 1u);
    EXPECT_EQ(g->新植物卡牌[0].卡牌名, "保龄球射手卡牌");
    // A card without a library position is stored with (0, 0).
    EXPECT_EQ(g->新植物卡牌[0].卡牌库位置, eng::Vec2(0, 0));
    ASSERT_EQ(g->新铲子.size(), 1u);
    EXPECT_EQ(g->新铲子[0].铲子名, "阳光铲");
}


TEST_F(卡牌槽存档, TheClearedFlagIsWhatAWinReads) {
    // The first two cases set the flags to opposite values, which shows that the result follows
    // 已过关 and not 已解锁, whatever the function's name suggests. No record reads as false.
    struct 例 {
        std::optional<Saved关卡按钮> 文件;
        bool 读到;
    } 例子[] = {{Saved关卡按钮{.已解锁 = true, .已过关 = false}, false},
                {Saved关卡按钮{.已解锁 = false, .已过关 = true}, true},
                {std::nullopt, false}};
    for (const 例& e : 例子) {
        eng::RecordStore().remove("小游戏尸潮关卡按钮");
        if (e.文件) 存档::写("小游戏尸潮关卡按钮", *e.文件);
        EXPECT_EQ(m->读取关卡按钮解锁状态("小游戏尸潮关卡按钮"), e.读到);
    }
}

TEST_F(卡牌槽存档, AClearWonJustBeforeQuittingReachesItsButtonsRecord) {
    // Four situations follow: a record with a win in memory, a record with a false entry, a record
    // of another kind under the button's name, and no record at all.
    存档::写("冒险模式1_1关卡按钮", Saved关卡按钮{.已解锁 = true, .已过关 = false});
    存档::写("冒险模式1_2关卡按钮", Saved关卡按钮{.已解锁 = false, .已过关 = false});
    eng::RecordStore().save("冒险模式1_3关卡按钮", eng::Record("Saved滑块").set("滑块值", 2.0));
    m->关卡按钮解锁数据["冒险模式1_1关卡按钮"] = true;  // the win, then quit from the battle
    m->关卡按钮解锁数据["冒险模式1_2关卡按钮"] = false;
    m->关卡按钮解锁数据["冒险模式1_3关卡按钮"] = true;
    m->关卡按钮解锁数据["冒险模式1_4关卡按钮"] = true;
    打开(k安静关卡);
    // Quits straight from the battle, so the wins must be written without a screen holding these
    // buttons having been opened.
    重启();
    auto 读 = [](const char* n) { return 存档::读<Saved关卡按钮>(n); };
    ASSERT_TRUE(读("冒险模式1_1关卡按钮"));
    EXPECT_TRUE(读("冒险模式1_1关卡按钮")->已过关);
    EXPECT_TRUE(读("冒险模式1_1关卡按钮")->已解锁) << "kept";
    EXPECT_FALSE(读("冒险模式1_2关卡按钮")->已过关) << "only true entries are written";
    EXPECT_TRUE(eng::RecordStore().load("冒险模式1_3关卡按钮", "Saved滑块")) << "another object's file stays";
    ASSERT_TRUE(读("冒险模式1_4关卡按钮"));
    // A win with no record yet creates one.
    EXPECT_TRUE(读("冒险模式1_4关卡按钮")->已过关);
    EXPECT_TRUE(m->关卡按钮解锁数据.empty()) << "memory starts empty after the restart";
}

} // namespace
