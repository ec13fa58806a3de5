#pragma once
// What every muzzle shares (the plants' universal muzzle, the mech's and the zombies'): the ten
// projectile kinds in their firing order, the flags and templates a muzzle carries for them, and the
// volley: one per cycle of the animation it watches, at 1.25 s, re-armed early in the next cycle.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace 炮口子弹 {

/// The kinds, in the order one volley fires them.
enum class 种类 { 西瓜, 豌豆, 卷心菜, 烟雾, 星星, 尖刺, 玉米, 玉米炮, 黄油, 阳光 };
inline constexpr int 种类数 = 10;
inline constexpr std::array<种类, 种类数> 发射顺序 = {种类::西瓜, 种类::豌豆, 种类::卷心菜, 种类::烟雾, 种类::星星,
                                                    种类::尖刺, 种类::玉米, 种类::玉米炮, 种类::黄油, 种类::阳光};
/// The kind's name as the tables write it ("豌豆子弹"...).
inline const char* 名(种类 k) {
    static const char* const 名们[种类数] = {"西瓜子弹", "豌豆子弹", "卷心菜子弹", "烟雾子弹", "星星子弹",
                                            "尖刺子弹", "玉米子弹", "玉米炮子弹", "黄油子弹", "阳光子弹"};
    return 名们[static_cast<int>(k)];
}

/// The kind a table name stands for ("豌豆子弹" → 豌豆); none for a name of no kind with a flag.
inline std::optional<种类> 种类之(std::string_view 种类名) {
    for (种类 k : 发射顺序)
        if (种类名 == 名(k)) return k;
    return std::nullopt;
}

/// A muzzle's ten flags (`有豌豆子弹`...) and templates (`豌豆子弹`...), by kind.
struct 弹仓 {
    std::array<bool, 种类数> 标志{};
    std::array<std::string, 种类数> 模板们;
    bool& 有(种类 k) { return 标志[static_cast<int>(k)]; }
    std::string& 模板(种类 k) { return 模板们[static_cast<int>(k)]; }
    /// The kind fires: its flag is on and its template is set.
    bool 会发射(种类 k) const { return 标志[static_cast<int>(k)] && !模板们[static_cast<int>(k)].empty(); }
};

/// Seconds into the watched animation at which a volley fires, and the window that re-arms it.
inline constexpr double 齐射时刻 = 1.25;
inline constexpr double 重装开始 = 0, 重装结束 = 1;

/// One frame of the volley at animation position `p`: true when it fires now (`已攻击` is then set;
/// it is cleared again inside the re-arm window).
inline bool 齐射(bool& 已攻击, double p) {
    if (p >= 齐射时刻 && !已攻击) {
        已攻击 = true;
        return true;
    }
    if (p > 重装开始 && p < 重装结束 && 已攻击) 已攻击 = false;
    return false;
}

} // namespace 炮口子弹
