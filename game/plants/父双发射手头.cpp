/*
 * Fires the repeater's two shots from the table in 窗口. The shot number picks the holder, and only
 * shot 0 plays the sound; element, row and camp are set before the release, turn and draw order
 * after it.
 */
#include "game/plants/父双发射手头.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/core/SceneTree.h"
#include "game/battle/mk.h"
#include "game/battle/父子弹.h"
#include "game/plants/出弹.h"

const std::vector<射击窗口>& 父双发射手头::窗口() {
    static const std::vector<射击窗口> w{
        {0.0, 0.1, false}, {1.2, 1.3, true, 0}, {1.3, 1.4, false}, {1.8, 1.9, true, 1}};
    return w;
}

void 父双发射手头::on_ready() {
    if (auto* 主 = dynamic_cast<战场对象*>(owner())) 行数 = 主->行数;
    父窗口射手头::on_ready();
}

void 父双发射手头::_发射(int 序号) {
    Mk* m = mk();
    if (!m) return;
    // The first pea goes under the scene root, the second into the bullet holder.
    eng::Node* 容器 = 序号 == 0 ? m->场景.get() : m->子弹.get();
    if (!容器 || 子弹.empty()) return;
    if (序号 == 0)
        if (auto* 声 = get<eng::AudioPlayer>("发射")) 声->play();
    auto made = m->实例化({子弹});
    auto* 弹 = dynamic_cast<父子弹*>(made.get());
    if (!弹) return;
    弹->元素属性 = 元素属性;
    弹->行数 = 行数;
    弹->僵尸阵营 = 僵尸阵营;
    出弹::从嘴放出(*this, 容器, std::move(made), "头/嘴");
    弹->set_rotation(rotation());
    // Relative to the projectile's own order: one at 3 is drawn at 4.
    弹->set_z_index(弹->z_index() + 1);
}
