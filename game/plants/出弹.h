#pragma once
// Putting a shot on its way: what plant heads and mini heads share when they fire a projectile from
// a muzzle point under themselves.
#include <memory>
#include <string>

#include "engine/core/Node2D.h"

class 父子弹;

namespace 出弹 {

/// Puts a made projectile into `容器` at the muzzle `嘴` below `发射者` (its own position when its
/// scene has none).
void 从嘴放出(const eng::Node2D& 发射者, eng::Node* 容器, std::unique_ptr<eng::Node> 子弹, const char* 嘴);

/// One projectile of `路径` into mk's holder at the muzzle `嘴`, in `行数` and on the side of
/// `僵尸阵营`, flying along the shooter's angle; null (and nothing) without mk, its holder or the
/// template.
父子弹* 平射一颗(const eng::Node2D& 发射者, const std::string& 路径, const char* 嘴, const std::string& 行数,
                 bool 僵尸阵营);

} // namespace 出弹
