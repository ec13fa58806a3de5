#pragma once
// Scene values of a zombie kind: what a designer tunes, kept in one table row per kind.
#include <string>

#include "engine/core/Math.h"

struct 僵尸场景值 {
    std::string 名称;
    int 血量 = 270;
    double 移动速度 = 20.8;
    int 攻击力 = 60;
    /// Headwear (cone, bucket) and held shield (door); 0 = none.
    int 饰品1血量 = 0;
    int 饰品2血量 = 0;
    bool 饰品2不可穿透 = false;
    std::string 饰品1图数 = "3";
    /// Seconds between status ticks (slow lasts 10 ticks, freeze 5, charm 3).
    double 状态时钟周期 = 1.0;
    // Animation lengths in seconds of animation time (the walk windows need more than 3.4,
    // the bite windows more than 2.95).
    double 行走长度 = 4.0;
    double 吃长度 = 3.2;
    double 摇摆长度 = 2.0;
    double 倒下长度 = 1.0;
    double 掉落长度 = 0.8;
    // Looks.
    eng::Color 皮肤 = eng::Color::rgb8(150, 170, 140);
    eng::Color 衣服 = eng::Color::rgb8(110, 90, 70);
    eng::Color 饰品1颜色 = eng::Color::rgb8(240, 130, 40);
    eng::Color 饰品2颜色 = eng::Color::rgb8(150, 150, 160);
};
