/*
 * Forwards small requests of the fight to mk or the battle scene; without an mk the spawns and the
 * refund do nothing.
 */
#include "game/battle/战斗辅助.h"

#include "engine/core/Node2D.h"
#include "engine/core/SceneTree.h"
#include "game/battle/mk.h"
#include "game/battle/出怪.h"
#include "game/battle/音效表.h"
#include "game/plants/父植物.h"
#include "game/zombies/父僵尸原版.h"

namespace 战斗辅助 {

std::string 身高之(eng::Node* n) {
    auto* o = dynamic_cast<战场对象*>(n);
    return o ? o->身高 : "正常";
}

std::shared_ptr<const eng::Sound> 音效(const std::string& 名称) {
    // Built on the first call and shared by the later ones.
    static const 音效表 表;
    return 表.get(名称);
}

void 生成樱桃炸弹爆炸(eng::Vec2 位置) {
    if (Mk* m = mk()) m->生成樱桃炸弹爆炸(位置);
}

void 生成毁灭菇爆炸(eng::Vec2 位置) {
    if (Mk* m = mk()) m->生成毁灭菇爆炸(位置);
}

void 生成普通太阳(eng::Vec2 位置) {
    if (Mk* m = mk()) m->生成普通太阳(位置);
}

void 出障碍物(const std::string& 名称, eng::Node* 格子) {
    Mk* m = mk();
    // A scene that is no 出怪模块 takes no obstacle, and the call ends quietly.
    if (auto* 场景 = m ? dynamic_cast<出怪模块*>(m->场景.get()) : nullptr) 场景->_出障碍物(名称, 格子);
}

void 返还阳光(父植物* 植物) {
    if (Mk* m = mk()) m->返还阳光(植物);
}

} // namespace 战斗辅助
