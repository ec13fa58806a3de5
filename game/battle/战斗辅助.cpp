#include "game/battle/战斗辅助.h"

#include "engine/core/Node2D.h"
#include "engine/core/SceneTree.h"
#include "game/battle/mk.h"
#include "game/battle/音效表.h"
#include "game/plants/父植物.h"
#include "game/zombies/父僵尸原版.h"

namespace 战斗辅助 {

std::string 身高之(eng::Node* n) {
    if (auto* p = dynamic_cast<父植物*>(n)) return p->身高;
    if (auto* z = dynamic_cast<父僵尸原版*>(n)) return z->身高;
    return "正常";
}

std::shared_ptr<const eng::Sound> 音效(const std::string& 名称) {
    static const 音效表 表;
    return 表.get(名称);
}

namespace {
eng::Node2D* 放到场景(const 场景模板& 模板, eng::Vec2 位置, const char* 类型值) {
    Mk* m = mk();
    if (!m || !m->场景.get()) return nullptr;
    auto 新 = m->实例化(模板);
    auto* n = dynamic_cast<eng::Node2D*>(新.get());
    if (!n) return nullptr;
    if (类型值)
        if (auto* f = dynamic_cast<战场对象*>(n)) f->类型 = 类型值;
    m->场景->add_child(std::move(新));
    n->set_global_position(位置);
    n->set_z_index(1);
    return n;
}
} // namespace

void 生成樱桃炸弹爆炸(eng::Vec2 位置) {
    if (Mk* m = mk()) 放到场景(m->樱桃炸弹爆炸, 位置, nullptr);
}

void 生成毁灭菇爆炸(eng::Vec2 位置) {
    if (Mk* m = mk()) 放到场景(m->毁灭菇爆炸, 位置, "本体灰烬");
}

void 生成普通太阳(eng::Vec2 位置) {
    Mk* m = mk();
    if (!m || !m->场景.get()) return;
    auto 新 = m->实例化(m->普通太阳);
    auto* n = dynamic_cast<eng::Node2D*>(新.get());
    if (!n) return;
    int z = n->z_index();
    m->场景->add_child(std::move(新));
    n->set_global_position(位置);
    n->set_z_index(z + 1);
}

void 出障碍物(const std::string& 名称, eng::Node* 格子) {
    // The obstacles arrive with their own subsystem; until then the cell stays as it is.
    (void)名称;
    (void)格子;
}

void 返还阳光(父植物* 植物) {
    // The refund of suns arrives with the area effects; until then the price is credited directly.
    if (Mk* m = mk(); m && 植物) m->阳光值 += 植物->初始价格;
}

} // namespace 战斗辅助
