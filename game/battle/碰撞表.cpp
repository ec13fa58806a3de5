#include "game/battle/碰撞表.h"

#include "engine/core/Area.h"

namespace 碰撞表 {

namespace {
// 区域, 层, 掩码, 监视, 组, 可点
const 规则 k表[] = {
    // Zombie bodies meet plants, shots, ashes, cells and mowers, never one another.
    {"Area父僵尸", 1, 1 | 草方格层, true, 僵尸组},
    // The legacy rig's hit area meets what a zombie body meets, but it never enters water.
    {"Area普通僵尸", 1, 1, true, 僵尸组},
    // A pole zombie's early-jump area looks for plants only.
    {"Area提前跳跃", 1, 1, true, 僵尸组},
    // Walking markers are only found (by cells and arrows); they watch nothing and take no mouse.
    {"Area僵尸移动", 僵尸移动层, 0, false, 0, false},
    // Lawn cells take the mouse and are found by zombie bodies; they watch nothing.
    {"Area草方格", 草方格层, 1, false, 0},
    // Seed cards find the belt card before them; library cards only take the mouse.
    {"Area卡牌", 卡牌层, 卡牌层, true, 0},
    {"Area库中卡牌", 0, 0, false, 0},
    // The cells of a plant's splice panel only take the mouse.
    {"area进化格子", 0, 0, false, 0},
    // Tombstones are found by the hammer only; the hammer finds them and every enemy body.
    {"Area墓碑", 墓碑层, 0, false, 0, false},
    {"Area父锤子", 1, 1 | 墓碑层, true, 0, false},
    // Obstacle bodies meet shots, ashes, mowers and the hammer, never a zombie (zombies walk past
    // them) nor one another; a cart's crash area looks for plants only.
    {"Area父障碍物", 1, 1, true, 僵尸组},
    {"Area小推车小鬼僵尸", 1, 1, true, 僵尸组},
    {"Area加农炮小鬼僵尸", 1, 1, true, 僵尸组},
    // Fog pieces watch only the planterns' light, which watches nothing.
    {"Area浓雾", 0, 路灯层, true, 0, false},
    {"Area路灯花", 路灯层, 0, false, 0, false},
    // The mini mine's potato looks for zombies and obstacles; nothing looks for it.
    {"area土豆子弹", 0, 1, true, 0, false},
    // A plant's detection area only looks: nothing finds it and it takes no mouse.
    {"Area攻击判定", 0, 1, true, 0, false},
};
} // namespace

const 规则* 查(std::string_view 区域名) {
    for (const 规则& r : k表)
        if (区域名 == r.区域) return &r;
    return nullptr;
}

void 套用(eng::Area& 区域) {
    const 规则* r = 查(区域.name());
    if (!r) return;
    区域.collision_layer = r->层;
    区域.collision_mask = r->掩码;
    区域.monitoring = r->监视;
    区域.input_pickable = r->可点;
    区域.set_collision_group(r->组);
}

void 设魅惑(eng::Node& 僵尸, bool 魅惑) {
    for (auto& c : 僵尸.children()) {
        if (!c->is_canvas_item()) continue;
        auto* 区域 = dynamic_cast<eng::Area*>(c.get());
        const 规则* r = 区域 ? 查(区域->name()) : nullptr;
        if (r && r->组 == 僵尸组) 区域->set_collision_group(魅惑 ? 0 : 僵尸组);
    }
}

} // namespace 碰撞表
