// The runner's sections, one line each; a section's reader and writer live in its own file.
#include "tools/battle/跑测段.h"

namespace 跑测 {

const 段定义& 关卡段定义();  // 关卡段.cpp
const 段定义& 种植段定义();  // 种植段.cpp
const 段定义& 合成段定义();  // 合成段.cpp
const 段定义& 道具段定义();  // 道具段.cpp
const 段定义& 全场效果段定义();  // 全场效果段.cpp
const 段定义& 敌人段定义();  // 敌人段.cpp
const 段定义& 机甲段定义();  // 机甲段.cpp
const 段定义& 轮次段定义();  // 轮次段.cpp

const std::vector<段定义>& 所有段() {
    static const std::vector<段定义> 表 = {
        关卡段定义(),
        种植段定义(),
        合成段定义(),
        道具段定义(),
        全场效果段定义(),
        敌人段定义(),
        机甲段定义(),
        轮次段定义(),
    };
    return 表;
}

} // namespace 跑测
