#pragma once
// The test and prank levels: one wave that never ends. Second 1 plays "僵尸来了" (the night level
// also calls a magic zombie and an imp), second 5 shows the bar's holder and runs the level's one
// action (the prank's cart imp in row 2, the day level's five pole vaulters); nothing else comes
// unless the scene triggers one of the level's spawn presets. The night level silences its pause
// menu's music slider when it is ready, storing nothing.
// Also the quiet level the game's own checks battle on: the base's behaviour and a wave step that
// only counts seconds.
#include <string>
#include <vector>

#include "game/battle/父游戏场景.h"

class 测试关卡 : public 父游戏场景 {
    ENG_NODE(测试关卡)
public:
    enum class 种类 { 整活, 白天, 夜晚 };
    explicit 测试关卡(种类 k = 种类::白天);

    int 僵尸登场时间 = 0;
    /// Set once the action of second 5 has run.
    bool 已出怪 = false;
    种类 种 = 种类::白天;

    void _on_僵尸生成时钟_timeout() override;

    /// Runs this level's spawn preset by name ("_只出撑杆"; `_只出某种僵尸` takes the kind key);
    /// false when the level has no such preset.
    bool 预设(const std::string& 名, const std::string& 僵尸名 = "");
    /// The presets a level of the kind offers, in table order.
    static std::vector<std::string> 预设名(种类 k);

    static const char* 根名(种类 k);

protected:
    测试关卡(const 测试关卡&) = default;
    void on_ready() override;
};

class 安静关卡 : public 父游戏场景 {
    ENG_NODE(安静关卡)
public:
    explicit 安静关卡(std::string name = "安静关卡") : 父游戏场景(std::move(name)) {}
    int 僵尸登场时间 = 16;
    /// Counts the wave's seconds; this level spawns nothing.
    void _on_僵尸生成时钟_timeout() override { ++波次秒数; }

protected:
    安静关卡(const 安静关卡&) = default;
};
