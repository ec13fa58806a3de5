/*
 * Creates an enemy's shot and places it in the battle, checking all it needs before anything is
 * instantiated.
 */
#include "game/zombies/敌人出弹.h"

#include "engine/core/Resources.h"
#include "engine/core/SceneTree.h"
#include "game/battle/mk.h"
#include "game/battle/父子弹.h"

父子弹* 敌人出弹(const eng::Node2D& 射手, const std::string& 模板, const char* 出处, const std::string& 行数,
                 bool 僵尸阵营) {
    Mk* m = mk();
    eng::Node* 容器 = m ? m->子弹.get() : nullptr;
    auto* 点 = 射手.get<eng::Node2D>(出处);
    eng::SceneTree* 树 = 射手.tree();
    if (!容器 || !点 || !树 || !树->resources().has(模板)) return nullptr;
    auto made = 树->resources().instantiate(模板);
    auto* 弹 = dynamic_cast<父子弹*>(made.get());
    if (!弹) return nullptr;
    // Camp and row are set before the shot enters the tree, so its setup can already read them.
    弹->僵尸阵营 = 僵尸阵营;
    弹->行数 = 行数;
    const eng::Vec2 在 = 点->global_position();
    容器->add_child(std::move(made));
    弹->set_global_position(在);
    // Set after entry, so it replaces any angle taken during setup.
    弹->角度 = 射手.rotation();
    return 弹;
}
