/*
 * Creates a projectile from a template path and places it in a container, returning null if any
 * part is lacking.
 */
#include "game/plants/放子弹.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "engine/core/Node2D.h"
#include "game/battle/mk.h"
#include "game/battle/父子弹.h"

父子弹* 放子弹(eng::Node* 容器, const std::string& 路径, const 子弹去处& 去处) {
    Mk* m = mk();
    if (!m || !容器 || 路径.empty()) return nullptr;
    auto made = m->实例化({路径});
    auto* 弹 = dynamic_cast<父子弹*>(made.get());
    if (!弹) return nullptr;
    auto* c2 = dynamic_cast<eng::Node2D*>(容器);
    // Placed before add_child, so its setup already finds it at the muzzle.
    弹->set_position(c2 ? c2->to_local(去处.位置) : 去处.位置);
    const int z = 弹->z_index();
    容器->add_child(std::move(made));
    弹->角度 = 去处.角度;
    弹->set_z_index(z + 1);
    if (去处.僵尸阵营) 弹->僵尸阵营 = true;
    return 弹;
}

double 炮口角度(double 本身弧度, const std::string& 炮口名) {
    char* end = nullptr;
    // Leading digits are read as degrees: "90" adds π/2, and a name without them adds 0.
    const long 度 = std::strtol(炮口名.c_str(), &end, 10);
    return 本身弧度 + static_cast<double>(度) * std::numbers::pi / 180.0;
}
