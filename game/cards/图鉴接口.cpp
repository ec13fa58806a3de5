/*
 * Swaps the object shown in the open almanac, and does nothing when mk's scene is no almanac.
 */
#include "game/cards/图鉴接口.h"

#include "engine/core/Node2D.h"
#include "game/battle/mk.h"

图鉴接口* 当前图鉴() {
    Mk* m = mk();
    return m ? dynamic_cast<图鉴接口*>(m->场景.get()) : nullptr;
}

void 图鉴显示(const std::string& 容器名, std::unique_ptr<eng::Node> 对象, double 缩放) {
    图鉴接口* 图鉴 = 当前图鉴();
    eng::Node* 容器 = 图鉴 ? 图鉴->预览容器(容器名) : nullptr;
    if (!容器) return;
    if (eng::Node* 旧 = 容器->child(0)) 旧->queue_free();
    if (!对象) return;
    auto* n2 = dynamic_cast<eng::Node2D*>(对象.get());
    eng::Node* 新 = 容器->add_child(std::move(对象));
    if (n2) {
        n2->set_global_position(图鉴->标记位置());
        n2->set_scale({缩放, 缩放});
    }
    // Set first, because the page call below shows whatever this points to.
    图鉴->当前对象 = 新->ref();
    图鉴->_显示对应图鉴内容();
}
