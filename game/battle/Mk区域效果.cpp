/*
 * Carries out the hammer strike, the card from a watered plant, the swap frame and the sun makers'
 * output. Each method works on the area, cell, point or node it is given and reaches templates and
 * scene through the Mk it casts itself to. New nodes follow one pattern: instantiate, check the
 * type, hand ownership to a parent, then set the global position.
 */
#include "game/battle/Mk区域效果.h"

#include "engine/core/Area.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Tween.h"
#include "game/battle/mk.h"
#include "game/battle/可受伤.h"

Mk& Mk区域效果::模块() { return static_cast<Mk&>(*this); }

bool Mk区域效果::锤击区域内敌人(eng::Area* 区域) {
    if (!区域) return false;
    Mk& m = 模块();
    auto* 锤子 = dynamic_cast<eng::Node2D*>(区域->parent());
    // The loop returns at the first target it accepts, so one strike hits one thing even when
    // several overlap.
    for (eng::Area* a : 区域->get_overlapping_areas()) {
        eng::Node* 主 = a->parent();
        auto* f = dynamic_cast<战场对象*>(主);
        if (!f || 主->is_queued_for_deletion()) continue;
        auto* 受 = dynamic_cast<可受伤*>(主);
        if (f->类型 == "障碍物" && 受) {
            // An obstacle is told that the overlapping area struck it, while a zombie is given the
            // hammer node, which is null when the area's parent is no Node2D.
            受->_饰品和本体被伤害(a, 锤击伤害);
        } else if (f->类型 == "僵尸" && 受) {
            受->_饰品和本体被伤害(锤子, 锤击伤害);
        } else if (f->类型 == "墓碑") {
            // A tombstone takes no damage; it is queued for deletion, and the check above makes a
            // further strike in the same frame pass over it.
            主->queue_free();
        } else {
            continue;
        }
        m.生成锤子特效(锤子 ? 锤子->global_position() : 区域->global_position());
        return true;
    }
    return false;
}

bool Mk区域效果::浇水草地内植物并获得卡牌(eng::Node* 草地方格) {
    Mk& m = 模块();
    eng::Node* 场景 = m.场景.get();
    auto* 格 = dynamic_cast<eng::Node2D*>(草地方格);
    if (!格 || !场景) return false;
    auto 首个 = [格](const char* holder) -> eng::Node* {
        eng::Node* h = 格->find_child_named(holder);
        return h && h->child_count() ? h->child(0) : nullptr;
    };
    eng::Node* 植物 = 首个("植物");
    if (!植物) 植物 = 首个("荷叶");
    auto* f = dynamic_cast<战场对象*>(植物);
    if (!f) return false;
    // An empty `名称` falls back to the node's name. "豌豆射手" becomes "豌豆射手卡牌", which is looked up
    // among the original cards first and the fused ones second.
    const std::string 卡牌名 = (f->名称.empty() ? 植物->name() : f->名称) + "卡牌";
    auto card = m.原版卡牌预览(卡牌名);
    if (!card) card = m.合成卡牌结果预览(卡牌名);
    auto box = card ? m.实例化(m.卡牌容器) : nullptr;
    auto* 容器 = dynamic_cast<eng::Node2D*>(box.get());
    if (!容器) return false;
    场景->add_child(std::move(box));
    容器->set_global_position(格->global_position() + 浇水卡牌偏移);
    // The raw pointer is taken first because `card` is null after the move.
    eng::Node* 卡 = card.get();
    容器->add_child_node(std::move(card));
    m.设置登场卡牌(卡, "抛物线");
    return true;
}

eng::Node* Mk区域效果::生成换位选择框(eng::Node* 草地方格) {
    Mk& m = 模块();
    if (!草地方格) return nullptr;
    auto made = m.实例化(m.换位选择框);
    auto* 框 = dynamic_cast<eng::Node2D*>(made.get());
    if (!框) return nullptr;
    草地方格->add_child(std::move(made));
    auto* 点 = 草地方格->get<eng::Node2D>("种植位置");
    if (点) 框->set_global_position(点->global_position());
    return 框;
}

void Mk区域效果::向日葵生产阳光(eng::Vec2 位置) { 模块().生成普通太阳(位置); }

void Mk区域效果::向日葵生产小阳光(eng::Vec2 位置) {
    Mk& m = 模块();
    eng::Node* 场景 = m.场景.get();
    if (!场景) return;
    auto made = m.实例化(m.迷你太阳);
    auto* sun = dynamic_cast<eng::Node2D*>(made.get());
    if (!sun) return;
    // Read before the node enters the scene, so the final order is the template's plus one even if
    // entering changes it.
    const int z = sun->z_index();
    场景->add_child(std::move(made));
    sun->set_global_position(位置);
    sun->set_z_index(z + 1);
}

void Mk区域效果::向日葵生产闪烁(eng::Node2D* 节点) {
    if (!节点 || !节点->tree()) return;
    auto tw = 节点->tree()->create_tween(节点);
    tw->tween_property(节点, &eng::Node2D::modulate, &eng::Node2D::set_modulate, 生产闪烁峰值, 生产闪烁半程)
        ->set_trans(eng::Trans::Linear);
    tw->tween_property(节点, &eng::Node2D::modulate, &eng::Node2D::set_modulate, eng::Color{1, 1, 1, 1}, 生产闪烁半程)
        ->set_trans(eng::Trans::Linear);
}
