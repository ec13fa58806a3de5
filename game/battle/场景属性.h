#pragma once
// What every scene registered as `mk.场景` offers to cards, tools and plants: the battle scene base
// carries it, and so do the screens that register themselves (the almanac fixes it at "选卡").
#include <string>

struct 场景属性 {
    virtual ~场景属性() = default;

    /// Kind tag of the root ("游戏场景" for battles).
    std::string 类型 = "游戏场景";
    /// Battle stage: "镜头移动", "选卡", "开始游戏", "夜晚", "过关".
    std::string 游戏进程 = "镜头移动";
    /// "5" or "6": which lawn grid and row geometry are in use.
    std::string 行数类型 = "5";
    bool 白天 = true;
    /// "正常" or "传送带".
    std::string 关卡类型 = "正常";
};
