#pragma once
// Helpers the level tables share: list cells ("×n" runs, joined lists), the nine-wave shape and the
// kind keys as the spawner names them.
#include <initializer_list>
#include <string>
#include <vector>

#include "game/levels/关卡表.h"

namespace 关卡表内部 {

using 组 = std::vector<std::string>;

/// A key called n times in a row (a list cell's "×n").
struct 项 {
    const char* 键;
    int n = 1;
};

inline 组 列(std::initializer_list<项> items) {
    组 out;
    for (const 项& i : items)
        for (int k = 0; k < i.n; ++k) out.emplace_back(i.键);
    return out;
}

inline 组 接(组 a, const 组& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

/// A run of keys called n times over ("(...) ×n").
inline 组 重复(const 组& run, int n) {
    组 out;
    for (int i = 0; i < n; ++i) out = 接(std::move(out), run);
    return out;
}

/// Every key of the list, with `新` put right after each `键` ("" drops each `键` instead).
inline 组 每个之后(const 组& list, const std::string& 键, const std::string& 新) {
    组 out;
    for (const std::string& k : list) {
        if (k == 键 && 新.empty()) continue;
        out.push_back(k);
        if (k == 键) out.push_back(新);
    }
    return out;
}

/// The key lists of a record's every group, in wave order (for edits across a whole level).
template <class F>
void 每组(关卡记录& r, F&& f) {
    for (波次组& w : r.波次) {
        f(w.A);
        f(w.B);
    }
}

// The kind keys, as the spawner names them.
inline constexpr const char* 普通 = "普通僵尸";
inline constexpr const char* 胡子 = "胡子僵尸";
inline constexpr const char* 小鬼 = "小鬼僵尸";
inline constexpr const char* 旗帜 = "旗帜僵尸";
inline constexpr const char* 路障 = "路障僵尸";
inline constexpr const char* 铁门 = "铁门僵尸";
inline constexpr const char* 铁桶 = "铁桶僵尸";
inline constexpr const char* 坚果盾 = "坚果盾僵尸";
inline constexpr const char* 撑杆 = "撑杆僵尸";
inline constexpr const char* 豌豆 = "豌豆僵尸";
inline constexpr const char* 坚果 = "坚果僵尸";
inline constexpr const char* 杨桃 = "杨桃僵尸";
inline constexpr const char* 小推车小鬼 = "小推车小鬼僵尸";
inline constexpr const char* 特工小鬼 = "特工小鬼僵尸";
inline constexpr const char* 鸭子 = "鸭子僵尸";
inline constexpr const char* 魔法尸 = "魔法尸";
inline constexpr const char* 潜水艇 = "潜水艇僵尸";
inline constexpr const char* 野生寒冰菇 = "野生寒冰菇";
inline constexpr const char* 印第安 = "印第安僵尸";
inline constexpr const char* 海豚潜水 = "海豚潜水僵尸";

/// An adventure level's record: chapter c, level n, named and placed like its button and script.
/// Odd levels make the dusk call and start by day, even ones the dawn call and start by night, with
/// more sun, since no sky sun falls until dawn.
inline 关卡记录 冒险关(int c, int n, std::vector<波次组> 波次) {
    关卡记录 r;
    const std::string id = std::to_string(c) + "_" + std::to_string(n);
    r.名称 = std::to_string(c) + "-" + std::to_string(n);
    r.根名 = "冒险关卡" + id;
    r.场景路径 = "资源/关卡/冒险关卡" + id;
    r.按钮名 = "冒险模式" + id + "关卡按钮";
    const bool odd = n % 2 == 1;
    r.黄昏 = odd;
    r.白天 = odd;
    r.阳光值初始 = odd ? 50 : 150;
    r.波次 = std::move(波次);
    return r;
}

/// Waves 1 to 6 as given, waves 7 and 8 from their lists, wave 9 the flag zombie and the horde.
inline std::vector<波次组> 九波(std::initializer_list<波次组> 前六波, 波次组 第七波, 波次组 第八波, 组 尸潮) {
    std::vector<波次组> w(前六波);
    w.push_back(std::move(第七波));
    w.push_back(std::move(第八波));
    w.push_back({{旗帜}, std::move(尸潮)});
    return w;
}

} // namespace 关卡表内部
