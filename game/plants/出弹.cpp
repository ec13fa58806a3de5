/*
 * Hands finished projectiles to a container at the muzzle's global position; the flat shot first
 * builds one and fills in its side and row.
 */
#include "game/plants/出弹.h"

#include "game/battle/mk.h"
#include "game/battle/父子弹.h"

namespace 出弹 {

void 从嘴放出(const eng::Node2D& 发射者, eng::Node* 容器, std::unique_ptr<eng::Node> 子弹, const char* 嘴) {
    auto* 弹 = dynamic_cast<eng::Node2D*>(子弹.get());
    if (!弹 || !容器) return;
    eng::Vec2 在 = 发射者.global_position();
    if (auto* 嘴点 = 发射者.get<eng::Node2D>(嘴)) 在 = 嘴点->global_position();
    // Ownership passes to the container here. The global position is set afterwards because it is
    // worked out against the new parent's transform.
    容器->add_child(std::move(子弹));
    弹->set_global_position(在);
}

父子弹* 平射一颗(const eng::Node2D& 发射者, const std::string& 路径, const char* 嘴, const std::string& 行数,
                 bool 僵尸阵营) {
    Mk* m = mk();
    eng::Node* 容器 = m ? m->子弹.get() : nullptr;
    if (!容器 || 路径.empty()) return nullptr;
    auto made = m->实例化({路径});
    auto* 弹 = dynamic_cast<父子弹*>(made.get());
    if (!弹) return nullptr;
    弹->僵尸阵营 = 僵尸阵营;
    弹->行数 = 行数;
    从嘴放出(发射者, 容器, std::move(made), 嘴);
    弹->角度 = 发射者.rotation();
    return 弹;
}

} // namespace 出弹
