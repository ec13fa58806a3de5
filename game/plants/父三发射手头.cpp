/*
 * Builds the triple head's projectiles. The shot number from the window table is ignored, so all
 * three shots are made alike.
 */
#include "game/plants/父三发射手头.h"

#include "engine/core/SceneTree.h"
#include "game/battle/mk.h"
#include "game/battle/父子弹.h"
#include "game/plants/出弹.h"

const std::vector<射击窗口>& 父三发射手头::窗口() {
    // No re-arm window follows the third shot; the one at 0.0 to 0.1 s of the next cycle serves
    // it.
    static const std::vector<射击窗口> w{{0.0, 0.1, false},      {1.2, 1.3, true, 0}, {1.3, 1.4, false},
                                         {1.8, 1.9, true, 1},    {1.9, 2.0, false},   {2.4, 2.5, true, 2}};
    return w;
}

void 父三发射手头::_创建子弹() {
    Mk* m = mk();
    eng::Node* 容器 = m ? m->子弹.get() : nullptr;
    if (!容器 || 子弹.empty()) return;
    auto made = m->实例化({子弹});
    auto* 弹 = dynamic_cast<父子弹*>(made.get());
    if (!弹) return;
    _传递参数给子弹(弹);
    弹->元素属性 = 元素属性;
    出弹::从嘴放出(*this, 容器, std::move(made), "头/嘴");
    弹->set_rotation(rotation());
    弹->set_z_index(1);
    弹->僵尸阵营 = 僵尸阵营;
}
