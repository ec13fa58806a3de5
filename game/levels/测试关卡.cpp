/*
 * Runs the test levels, which share one timer handler and differ by their kind. The handler works
 * in wave 1 only: it gives the warning sound after the start delay and, four seconds later, a
 * single opening spawn that depends on the kind. Further enemies come from a static table of named
 * presets, which 预设 plays and 预设名 lists. Both use the same filter, so a name listed for a kind can
 * also be played in it.
 */
#include "game/levels/测试关卡.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/ui/HSlider.h"
#include "game/screens/父音量滑块.h"

namespace {

using 种类 = 测试关卡::种类;

/// One spawn of a preset: a fixed spawn at row and x, or (row 0) a spawn in a random row.
struct 出 {
    const char* 键;
    int 行 = 0;
    double x = 0;
};

// A name may appear twice if no level is offered both entries, as with "_测试坚果盾僵尸": one entry
// serves the prank and day levels, the other the night level.
struct 预设项 {
    const char* 名;
    /// The levels offering it: the prank, the day and the night level.
    bool 整活, 白天, 夜晚;
    std::vector<出> 出怪;
};

// One spawn of the same kind and row for each x, in the order given.
std::vector<出> 一排(const char* 键, int 行, const std::vector<double>& xs) {
    std::vector<出> out;
    for (double x : xs) out.push_back({键, 行, x});
    return out;
}

std::vector<出> 接(std::vector<出> a, const std::vector<出>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

/// Where `_只出某种僵尸` and `_只出小鬼` put their eight enemies, in row 4.
const std::vector<double> k八处 = {730, 630, 740, 750, 760, 660, 670, 680};

// Built on the first call and kept, so the lists can be walked by reference. The lambda is there
// because one of the lists is put together by loops before the table is returned.
const std::vector<预设项>& 预设表() {
    static const std::vector<预设项> t = [] {
        // Ends up with 22 spawns: these six, three runs of five, and one more 普通僵尸.
        std::vector<出> 大量 = {{"撑杆僵尸", 2, 800}, {"路障僵尸", 4, 800}, {"杨桃僵尸", 3, 760}, {"豌豆僵尸", 1, 800},
                                {"铁桶僵尸", 3, 880}, {"坚果僵尸", 3, 890}};
        const char* 一轮[] = {"撑杆僵尸", "坚果僵尸", "路障僵尸", "普通僵尸", "铁桶僵尸"};
        const int 行[] = {2, 3, 4, 1, 5};
        const double xs[3][5] = {{680, 660, 670, 710, 720}, {733, 745, 760, 775, 700}, {710, 720, 730, 740, 750}};
        // The index i ties kind, row and x together: the first run starts with 撑杆僵尸 in row 2 at
        // 680, and the last ends with 铁桶僵尸 in row 5 at 750. The three arrays must keep the same
        // order and length.
        for (auto& run : xs)
            for (int i = 0; i < 5; ++i) 大量.push_back({一轮[i], 行[i], run[i]});
        大量.push_back({"普通僵尸", 4, 700});
        return std::vector<预设项>{
            {"_分散出僵尸", true, true, false,
             {{"胡子僵尸", 2, 700}, {"普通僵尸", 1, 700}, {"旗帜僵尸", 3, 600}, {"小鬼僵尸", 4, 500},
              {"路障僵尸", 1, 650}, {"铁桶僵尸", 2, 750}, {"杨桃僵尸", 2, 660}, {"豌豆僵尸", 2, 770},
              {"胡子僵尸", 4, 700}, {"普通僵尸", 3, 700}, {"旗帜僵尸", 4, 600}, {"小鬼僵尸", 4, 500},
              {"路障僵尸", 3, 650}, {"铁桶僵尸", 4, 750}, {"杨桃僵尸", 1, 660}, {"豌豆僵尸", 1, 770}}},
            {"_只出撑杆", true, true, false, std::vector<出>(5, {"撑杆僵尸"})},
            {"_全部出怪", true, true, false,
             {{"旗帜僵尸"}, {"小鬼僵尸"}, {"坚果僵尸"}, {"路障僵尸"}, {"铁桶僵尸"}, {"坚果僵尸"}, {"杨桃僵尸"},
              {"豌豆僵尸"}, {"普通僵尸"}, {"胡子僵尸"}, {"撑杆僵尸"}, {"路障僵尸"}, {"路障僵尸"}, {"铁门僵尸"},
              {"坚果盾僵尸"}}},
            // The spawner has no such kind: nothing comes.
            {"_测试新僵尸", true, true, false, {{"加农炮小鬼僵尸", 3, 800}}},
            {"_测试坚果盾僵尸", true, true, false, {{"铁门僵尸", 2, 890}}},
            {"_测试坚果盾僵尸", false, false, true,
             接(接(接(一排("铁门僵尸", 2, {890, 860, 830, 800}), 一排("铁门僵尸", 4, {800, 830, 860, 890})),
                   {{"路障僵尸", 3, 920}, {"普通僵尸", 3, 830}, {"铁桶僵尸", 3, 860}, {"路障僵尸", 3, 890}}),
                接(一排("铁门僵尸", 3, {700, 730, 760, 790}), {{"坚果盾僵尸", 3, 800}}))},
            {"_原版僵尸少量", true, true, true,
             {{"胡子僵尸", 2, 700}, {"普通僵尸", 1, 700}, {"铁门僵尸", 3, 800}, {"坚果盾僵尸", 4, 800},
              {"路障僵尸", 1, 800}, {"铁桶僵尸", 2, 800}}},
            {"_只出路障", true, true, true, 一排("路障僵尸", 4, {800, 780, 760, 740, 720, 700, 680, 660})},
            {"_少量出怪", true, true, true, {{"路障僵尸", 4, 800}, {"杨桃僵尸", 3, 760}, {"豌豆僵尸", 1, 800}}},
            {"_大量出怪", true, true, true, 大量},
            // The kind comes from the caller: "" stands for it.
            {"_只出某种僵尸", false, false, true, 一排("", 4, k八处)},
            {"_只出小鬼", false, false, true, 一排("小鬼僵尸", 4, k八处)},
            {"_测试所有僵尸", false, false, true,
             {{"普通僵尸", 2, 890}, {"胡子僵尸", 3, 860}, {"路障僵尸", 2, 830}, {"铁门僵尸", 2, 800},
              {"铁桶僵尸", 4, 800}, {"旗帜僵尸", 3, 830}, {"杨桃僵尸", 4, 860}, {"豌豆僵尸", 4, 890},
              {"撑杆僵尸", 3, 920}, {"铁桶僵尸", 3, 800}, {"小鬼僵尸", 4, 830}, {"坚果僵尸", 5, 830}}},
        };
    }();
    return t;
}

// Any kind other than the prank and the day level is treated as the night level.
bool 提供(const 预设项& p, 种类 k) { return k == 种类::整活 ? p.整活 : k == 种类::白天 ? p.白天 : p.夜晚; }

} // namespace

// The constructor calls this for its base, before 种 has a value, so it must go by its argument and
// not read the member.
const char* 测试关卡::根名(种类 k) {
    return k == 种类::整活 ? "整活动画关卡" : k == 种类::白天 ? "测试关卡" : "测试关卡夜晚";
}

测试关卡::测试关卡(种类 k) : 父游戏场景(根名(k)), 种(k) {}

void 测试关卡::on_ready() {
    父游戏场景::on_ready();
    // The night level silences the pause menu's music: the slider's handler sets the bus at once,
    // and only a drag would store the value.
    if (种 == 种类::夜晚)
        if (auto* v = get<父音量滑块>("菜单/音乐滑块"))
            if (auto* s = v->滑块()) s->set_value(0);
}

// With a start delay of 16 the sound comes at second 17 and the opening spawn at second 21.
void 测试关卡::_on_僵尸生成时钟_timeout() {
    // Outside wave 1 the seconds are not counted either.
    if (波次 != 1) return;
    const int s = ++波次秒数;
    if (s == 1 + 僵尸登场时间) {
        if (auto* a = 声音("僵尸来了")) a->play();
        // The night level gets its two enemies together with the sound, and the later slot only
        // shows the bar's holder.
        if (种 == 种类::夜晚) {
            _出怪("魔法尸");
            _出怪("小鬼僵尸");
        }
        return;
    }
    // The flag keeps the opening spawn to one time, even if the seconds should run through this
    // value again.
    if (s != 5 + 僵尸登场时间 || 已出怪) return;
    if (auto* holder = 节点("关卡进度条")) holder->show();
    已出怪 = true;
    if (种 == 种类::整活) _排程出怪固定位置("小推车小鬼僵尸", "2", 600);
    else if (种 == 种类::白天) 预设("_只出撑杆");
}

// Plays the first entry that has this name and is offered in this level. True means an entry was
// found, not that enemies appeared; false means nothing was called.
bool 测试关卡::预设(const std::string& 名, const std::string& 僵尸名) {
    for (const 预设项& p : 预设表()) {
        if (p.名 != 名 || !提供(p, 种)) continue;
        for (const 出& o : p.出怪) {
            // 僵尸名 matters only for entries whose own key is blank, such as "_只出某种僵尸"; the other
            // presets ignore it.
            const std::string 键 = *o.键 ? o.键 : 僵尸名;
            // Row 0 leaves the row to the spawner and x is not used; any other row is passed on as
            // text with its x.
            if (o.行 == 0) _出怪(键);
            else _排程出怪固定位置(键, std::to_string(o.行), o.x);
        }
        return true;
    }
    return false;
}

// Names in table order: nine each for the prank and day levels, eight for the night level.
std::vector<std::string> 测试关卡::预设名(种类 k) {
    std::vector<std::string> out;
    for (const 预设项& p : 预设表())
        if (提供(p, k)) out.push_back(p.名);
    return out;
}
