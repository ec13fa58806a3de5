#pragma once
// The shots enemies throw (the dolphin's, the magic zombie's spells, the imp chicken's balls).
#include <string>

#include "engine/core/Node2D.h"

class 父子弹;

/// One shot of `模板` into mk's shot holder at the point of `射手`'s child `出处`, in `行数` and
/// on the camp of `僵尸阵营`, flying along the shooter's turn; null (and nothing) without mk, its
/// holder, the point or the template.
父子弹* 敌人出弹(const eng::Node2D& 射手, const std::string& 模板, const char* 出处, const std::string& 行数,
                 bool 僵尸阵营);
