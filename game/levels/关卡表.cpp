/*
 * Builds the ten records of adventure chapter 1 and finds them by short name. Two list helpers
 * spell out the key lists, 九波 arranges them as nine waves, and 第一章 adds the names and scene values
 * it derives from the level number. 建第一章 runs all this once, on the first call of 冒险第一章, and the
 * table then stays unchanged until the program ends. Callers therefore hold references and
 * pointers into it without owning anything. The two counting methods at the end work on any
 * record, not just those of this chapter.
 */
#include "game/levels/关卡表.h"

#include <initializer_list>

namespace {

using 组 = std::vector<std::string>;

/// A key called n times in a row (a list cell's "×n").
struct 项 {
    const char* 键;
    // Defaults to one call, so {普通} in a list means the same as {普通, 1}.
    int n = 1;
};

// Writes the runs out in order: {{普通, 2}, {小鬼}} gives 普通, 普通, 小鬼. A count of zero or less adds
// nothing.
组 列(std::initializer_list<项> items) {
    组 out;
    for (const 项& i : items)
        for (int k = 0; k < i.n; ++k) out.emplace_back(i.键);
    return out;
}

// The first list is taken by value, so the caller's list keeps its content. It also makes 接(L, L)
// valid: the keys are read from L and inserted into a separate copy, where inserting a vector's
// own range into itself is not allowed.
组 接(组 a, const 组& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The kind keys, as the spawner names them.
constexpr const char* 普通 = "普通僵尸";
constexpr const char* 胡子 = "胡子僵尸";
constexpr const char* 小鬼 = "小鬼僵尸";
constexpr const char* 旗帜 = "旗帜僵尸";
constexpr const char* 路障 = "路障僵尸";
constexpr const char* 铁门 = "铁门僵尸";
constexpr const char* 铁桶 = "铁桶僵尸";
constexpr const char* 坚果盾 = "坚果盾僵尸";
constexpr const char* 撑杆 = "撑杆僵尸";
constexpr const char* 豌豆 = "豌豆僵尸";
constexpr const char* 坚果 = "坚果僵尸";
constexpr const char* 杨桃 = "杨桃僵尸";
constexpr const char* 小推车小鬼 = "小推车小鬼僵尸";
constexpr const char* 特工小鬼 = "特工小鬼僵尸";

/// Waves 1 to 6 as given, waves 7 and 8 from their lists, wave 9 the flag zombie and the horde.
std::vector<波次组> 九波(std::initializer_list<波次组> 前六波, 波次组 第七波, 波次组 第八波, 组 尸潮) {
    // Nothing checks that six waves are passed. With fewer or more, the later waves would change
    // their numbers, and the runner takes whichever entry is last as the final wave.
    std::vector<波次组> w(前六波);
    w.push_back(std::move(第七波));
    w.push_back(std::move(第八波));
    // Group A is the flag zombie alone and group B the whole horde, so the flag goes out first.
    w.push_back({{旗帜}, std::move(尸潮)});
    return w;
}

// Scene values of chapter 1: five land rows, normal play, odd levels by day with the dusk bar,
// even levels by night with the dawn bar (and more sun to start, since no sky sun falls until dawn).
constexpr int k白天阳光 = 50;
constexpr int k夜晚阳光 = 150;

// Derives everything but the waves from n. For n = 7 the short name is "1-7", while the node, path
// and button names use "1_7". The level is odd, so it starts by day with 50 sun, makes the dusk
// call and leaves the bar's holder alone.
关卡记录 第一章(int n, std::vector<波次组> 波次) {
    关卡记录 r;
    std::string id = "1_" + std::to_string(n);
    r.名称 = "1-" + std::to_string(n);
    r.根名 = "冒险关卡" + id;
    r.场景路径 = "资源/关卡/冒险关卡" + id;
    r.按钮名 = "冒险模式" + id + "关卡按钮";
    r.僵尸登场时间 = 16;
    // Levels 1 to 4 leave this empty, and the runner then skips the tombstone slot. The text is
    // compared word for word in 波次关卡.cpp, so both places must change together.
    r.开场墓碑 = n >= 5 ? "随机位置生成11个随机墓碑" : "";
    bool odd = n % 2 == 1;
    r.黄昏 = odd;
    r.显示进度条容器 = !odd;
    r.白天 = odd;
    r.阳光值初始 = odd ? k白天阳光 : k夜晚阳光;
    r.波次 = std::move(波次);
    return r;
}

// The order of the pushes is part of the contract: 小游戏表.cpp takes 1-9 and 1-10 by the indices 8
// and 9.
std::vector<关卡记录> 建第一章() {
    std::vector<关卡记录> t;
    {  // 1-1
        // Seven keys. Waves 7 and 8 call it twice, 14 calls each, and wave 9 makes 15: the flag
        // zombie and the doubled list.
        组 L = 列({{普通, 2}, {小鬼, 2}, {普通}, {胡子, 2}});
        // Each outer pair of braces is a wave and the two lists in it are its groups A and B. The
        // fixed spawns are not given and stay empty.
        t.push_back(第一章(1, 九波({{{胡子}, {普通}},
                                     {{普通}, {普通}},
                                     {列({{小鬼, 2}}), 列({{胡子, 2}})},
                                     {列({{普通, 2}}), 列({{小鬼, 2}})},
                                     {列({{胡子, 2}}), 列({{普通, 2}})},
                                     {列({{胡子, 2}}), 列({{普通, 2}})}},
                                    {L, L}, {L, L}, 接(L, L))));
    }
    {  // 1-2
        // The horde below is these eight keys and three more, 11 in all.
        组 L = {普通, 胡子, 普通, 路障, 小鬼, 胡子, 小鬼, 路障};
        t.push_back(第一章(2, 九波({{{胡子}, {普通}},
                                     {{普通}, {小鬼}},
                                     {{普通, 胡子}, {小鬼, 路障}},
                                     {{路障, 小鬼}, {普通, 胡子}},
                                     {{小鬼, 普通}, {胡子, 路障}},
                                     {{普通, 胡子}, {路障, 小鬼}}},
                                    {L, L}, {L, L}, {普通, 胡子, 普通, 路障, 小鬼, 胡子, 小鬼, 路障, 普通, 胡子, 普通})));
    }
    {  // 1-3
        组 L = {普通, 小鬼, 普通, 路障, 胡子, 普通, 铁门, 小鬼};
        // Stands in for L in group B of wave 7 only: one 小鬼 fewer and another order, so wave 7 has
        // 15 calls and wave 8 has 16.
        组 B7 = 列({{小鬼}, {普通, 2}, {路障}, {胡子}, {普通}, {铁门}});
        t.push_back(第一章(3, 九波({{{胡子}, {普通}},
                                     {{普通}, {铁门}},
                                     {{普通, 路障}, {小鬼, 铁门}},
                                     {{路障, 普通}, {铁门, 胡子}},
                                     {{小鬼, 普通}, {路障, 铁门}},
                                     {{小鬼, 胡子}, {路障, 铁门}}},
                                    {L, B7}, {L, L}, {普通, 小鬼, 普通, 路障, 胡子, 普通, 铁门, 小鬼, 普通, 小鬼, 普通})));
    }
    {  // 1-4
        // Nine keys; the horde repeats them and adds three, which makes 12.
        组 L = {普通, 小鬼, 普通, 路障, 铁桶, 胡子, 铁门, 路障, 小鬼};
        t.push_back(第一章(4, 九波({{{胡子}, {普通, 小鬼}},
                                     {{普通}, {铁桶, 小鬼}},
                                     {{普通, 铁门}, {路障, 坚果盾, 铁桶}},
                                     {{路障, 铁门}, {胡子, 铁桶, 小鬼}},
                                     {{普通, 铁门}, {铁桶, 路障, 小鬼}},
                                     {{普通, 小鬼}, {路障, 铁桶}}},
                                    {L, L}, {L, L}, 接(L, {普通, 小鬼, 普通}))));
    }
    {  // 1-5
        组 L = {普通, 撑杆, 普通, 路障, 铁桶, 小鬼, 铁门, 路障, 小鬼};
        t.push_back(第一章(5, 九波({{{胡子}, {普通, 小鬼}},
                                     {{普通}, {撑杆, 小鬼}},
                                     {{普通, 撑杆}, {路障, 铁门, 小鬼}},
                                     {{路障, 铁桶}, {胡子, 铁桶, 小鬼}},
                                     {{普通, 胡子}, {铁桶, 路障, 小鬼}},
                                     {{撑杆, 铁门}, {路障, 普通}}},
                                    {L, L}, {L, L}, 接(L, {普通, 撑杆, 普通}))));
    }
    {  // 1-6
        // The horde adds four keys to these nine, 13 in all, as it does in 1-7 and 1-8.
        组 L = {豌豆, 撑杆, 普通, 路障, 铁桶, 普通, 铁门, 胡子, 小鬼};
        t.push_back(第一章(6, 九波({{{胡子}, {普通, 小鬼}},
                                     {{普通}, {路障, 小鬼}},
                                     {{普通, 豌豆}, {路障, 普通, 小鬼}},
                                     {{路障, 铁门}, {胡子, 铁桶, 小鬼}},
                                     {{豌豆, 铁门}, {铁桶, 普通, 小鬼}},
                                     {列({{撑杆, 2}}), {路障, 铁桶}}},
                                    {L, L}, {L, L}, 接(L, 列({{豌豆}, {撑杆}, {普通, 2}})))));
    }
    {  // 1-7
        组 L = {豌豆, 撑杆, 普通, 路障, 铁桶, 豌豆, 铁门, 坚果, 小鬼};
        t.push_back(第一章(7, 九波({{{胡子}, {普通, 小鬼}},
                                     {{普通}, {路障, 小鬼}},
                                     {{普通, 豌豆}, {路障, 坚果, 小鬼}},
                                     {{路障, 胡子}, {豌豆, 铁桶, 小鬼}},
                                     {{豌豆, 胡子}, {铁桶, 豌豆, 小鬼}},
                                     {{撑杆, 路障}, {豌豆, 铁桶}}},
                                    {L, L}, {L, L}, 接(L, {豌豆, 撑杆, 普通, 小鬼}))));
    }
    {  // 1-8
        组 L = {豌豆, 撑杆, 普通, 路障, 铁桶, 杨桃, 铁门, 坚果, 小鬼};
        t.push_back(第一章(8, 九波({{{胡子}, {普通, 小鬼}},
                                     {{普通}, {杨桃, 小鬼}},
                                     {{普通, 杨桃}, {路障, 豌豆, 小鬼}},
                                     {{路障, 铁门}, {杨桃, 铁桶, 小鬼}},
                                     {{杨桃, 铁门}, {铁桶, 豌豆, 小鬼}},
                                     {列({{撑杆, 2}}), {路障, 铁桶}}},
                                    {L, L}, {L, L}, 接(L, {豌豆, 撑杆, 普通, 小鬼}))));
    }
    // 1-9 and 1-10 share their wave-7 list and their final horde (1-10 adds the agent imp).
    组 LA = {豌豆, 撑杆, 普通, 路障, 铁桶, 杨桃, 铁门, 坚果盾, 小推车小鬼};
    // Fourteen keys, since 路障 counts twice in its run. With the flag zombie wave 9 has 15 calls in
    // 1-9, and 16 in 1-10.
    组 H = 列({{坚果}, {路障}, {铁桶}, {坚果}, {杨桃}, {豌豆}, {普通}, {胡子}, {撑杆}, {路障, 2}, {铁门}, {坚果盾},
               {小推车小鬼}});
    {  // 1-9: wave 8 swaps the two lists of wave 7
        // LA without 坚果盾, so eight keys against nine. Swapping the groups changes which list comes
        // first but not the sum: waves 7 and 8 have 17 calls each.
        组 LB = {豌豆, 撑杆, 普通, 路障, 铁桶, 杨桃, 铁门, 小推车小鬼};
        t.push_back(第一章(9, 九波({{{胡子}, {普通, 小推车小鬼}},
                                     {{普通}, {坚果盾, 小推车小鬼}},
                                     {{普通, 杨桃}, {路障, 坚果盾, 小推车小鬼}},
                                     {{路障, 坚果盾}, {坚果盾, 铁桶, 小推车小鬼}},
                                     {列({{杨桃, 2}}), {铁桶, 坚果盾, 小推车小鬼}},
                                     {{撑杆, 坚果盾}, {路障, 铁桶}}},
                                    {LA, LB}, {LB, LA}, H)));
    }
    {  // 1-10
        t.push_back(第一章(10, 九波({{{胡子}, {普通, 小推车小鬼}},
                                      {{普通}, {坚果盾, 小推车小鬼}},
                                      {{普通, 杨桃}, {路障, 坚果盾, 小推车小鬼}},
                                      {{路障, 铁门}, {坚果盾, 铁桶, 小推车小鬼}},
                                      {{杨桃, 铁门}, {铁桶, 坚果盾, 小推车小鬼}},
                                      {列({{撑杆, 2}}), {路障, 铁桶}}},
                                     {LA, LA}, {LA, LA}, 接(H, {特工小鬼}))));
    }
    return t;
}

} // namespace

// Waves count from 1, and a number outside the record gives 0. It counts keys, not enemies: the
// spawner's multiplier and the fixed spawns are left out. The parameter is called w because the
// name 波次 would hide the vector read here.
int 关卡记录::出怪次数(int w) const {
    if (w < 1 || w > static_cast<int>(波次.size())) return 0;
    return static_cast<int>(波次[w - 1].A.size() + 波次[w - 1].B.size());
}

// For 1-1 the first six waves give 2 + 2 + 4 + 4 + 4 + 4 = 20, waves 7 and 8 give 14 each and wave
// 9 gives 15, so the level has 63 calls.
int 关卡记录::出怪总次数() const {
    int n = 0;
    for (int w = 1; w <= static_cast<int>(波次.size()); ++w) n += 出怪次数(w);
    return n;
}

// The static is built on the first call and never resized, so addresses of its records stay valid;
// the wave runner keeps such an address for its whole life.
const std::vector<关卡记录>& 冒险第一章() {
    static const std::vector<关卡记录> t = 建第一章();
    return t;
}

// Compares the whole name, so "1_7" does not find "1-7". The result points into the static table
// and must not be deleted; check it for null.
const 关卡记录* 查关卡(const std::string& 名称) {
    for (const 关卡记录& r : 冒险第一章())
        if (r.名称 == 名称) return &r;
    return nullptr;
}
