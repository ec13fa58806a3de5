#pragma once
// The test levels: battle scenes with the base's behaviour and a wave step that only counts seconds.
#include "game/battle/父游戏场景.h"

class 测试关卡 : public 父游戏场景 {
    ENG_NODE(测试关卡)
public:
    explicit 测试关卡(std::string name = "测试关卡") : 父游戏场景(std::move(name)) {}
    int 僵尸登场时间 = 16;
    /// Counts the wave's seconds; this level spawns nothing.
    void _on_僵尸生成时钟_timeout() override { ++波次秒数; }
};
