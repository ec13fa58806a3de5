#pragma once
// Putting a made projectile where it flies from: it stands at its point before it enters, so its
// setup reads the row of that point; then it takes the shooter's angle, camp and draw order.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Node.h"

class 父子弹;

struct 子弹去处 {
    eng::Vec2 位置;
    /// Radians.
    double 角度 = 0;
    /// The shooter is of the zombie camp (a player-camp shooter leaves the scene's camp).
    bool 僵尸阵营 = false;
};

/// A new projectile of `路径` under `容器` at the point (null without mk, holder or template).
父子弹* 放子弹(eng::Node* 容器, const std::string& 路径, const 子弹去处& 去处);
/// The whole number a muzzle point's name reads as, in degrees converted to radians, plus the
/// shooter's own turn (a starfruit's muzzle named "330" aims at 330°).
double 炮口角度(double 本身弧度, const std::string& 炮口名);
