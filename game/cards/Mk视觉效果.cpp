/*
 * Tints, hides and shows nodes, and finds library cards by name to darken, brighten or reveal
 * them. The two card containers are reached by casting this object to the global module, which
 * gives null when it is not one. Darkening and brightening compare names with "卡牌" removed, while
 * revealing a new plant needs the full name.
 */
#include "game/cards/Mk视觉效果.h"

#include "engine/core/SceneTree.h"
#include "engine/core/Tween.h"
#include "game/battle/mk.h"
#include "game/cards/父库中卡牌.h"

eng::Node* Mk视觉效果::_已解锁新植物容器() const {
    auto* m = dynamic_cast<const Mk*>(this);
    return m ? m->已解锁新植物.get() : nullptr;
}

eng::Node* Mk视觉效果::_卡牌库容器() const {
    auto* m = dynamic_cast<const Mk*>(this);
    return m ? m->卡牌库.get() : nullptr;
}

void Mk视觉效果::受伤闪烁(eng::Node2D* 节点) {
    if (!节点 || !节点->tree()) return;
    // Bound to mk (which runs while paused) when mk is a node; else the tree owns it.
    auto* 宿主 = dynamic_cast<eng::Node*>(this);
    if (宿主 && !宿主->is_inside_tree()) 宿主 = nullptr;
    auto tw = 节点->tree()->create_tween(宿主);
    tw->tween_property(节点, &eng::Node2D::modulate, &eng::Node2D::set_modulate, 闪烁峰值, 闪烁半程)
        ->set_trans(eng::Trans::Linear);
    // Ends on the plain colour, not on the one the node had before, so a hover highlight is gone
    // after a flash.
    tw->tween_property(节点, &eng::Node2D::modulate, &eng::Node2D::set_modulate, 普通颜色, 闪烁半程)
        ->set_trans(eng::Trans::Linear);
}

void Mk视觉效果::亮度变亮(eng::Node2D* 节点) {
    if (节点) 节点->set_modulate(高亮颜色);
}

void Mk视觉效果::亮度恢复(eng::Node2D* 节点) {
    if (节点) 节点->set_modulate(普通颜色);
}

void Mk视觉效果::隐藏子节点(eng::Node* 节点) {
    if (!节点) return;
    for (auto& c : 节点->children())
        if (auto* n2 = dynamic_cast<eng::Node2D*>(c.get())) n2->hide();
}

void Mk视觉效果::显示节点(eng::Node* 节点) {
    if (auto* n2 = dynamic_cast<eng::Node2D*>(节点)) n2->show();
}

std::string 去掉卡牌字样(std::string 名称) {
    static const std::string 字样 = "卡牌";
    // Searches from the start after each removal, so a "卡牌" formed by joining the two sides goes
    // too.
    for (size_t p; (p = 名称.find(字样)) != std::string::npos;) 名称.erase(p, 字样.size());
    return 名称;
}

可变暗卡牌* Mk视觉效果::_找库中卡牌(const std::string& 卡牌名称) const {
    const std::string 要找 = 去掉卡牌字样(卡牌名称);
    // The new-plant container comes first, so its card wins when both hold the same name.
    for (eng::Node* 容器 : {_已解锁新植物容器(), _卡牌库容器()}) {
        if (!容器) continue;
        // A node that has the name but is no darkenable card is passed over and the search goes
        // on.
        for (auto& c : 容器->children())
            if (去掉卡牌字样(c->name()) == 要找)
                if (auto* 卡 = dynamic_cast<可变暗卡牌*>(c.get())) return 卡;
    }
    return nullptr;
}

bool Mk视觉效果::变暗选择的卡牌(const std::string& 卡牌名称) {
    auto* 卡 = _找库中卡牌(卡牌名称);
    if (卡) 卡->_卡牌全暗();
    return 卡 != nullptr;
}

bool Mk视觉效果::变亮取消选择的卡牌(const std::string& 卡牌名称) {
    auto* 卡 = _找库中卡牌(卡牌名称);
    if (卡) 卡->_卡牌变亮();
    return 卡 != nullptr;
}

bool Mk视觉效果::显示已解锁新植物(const std::string& 卡牌名称) {
    eng::Node* 容器 = _已解锁新植物容器();
    if (!容器) return false;
    // Finding the node is enough for true; only a library card also gets the unlocked flag.
    for (auto& c : 容器->children())
        if (c->name() == 卡牌名称) {
            显示节点(c.get());
            // Unlocked for good: the card writes the flag to its file when the scene closes.
            if (auto* 库卡 = dynamic_cast<父库中卡牌*>(c.get())) 库卡->已解锁 = true;
            return true;
        }
    return false;
}

const std::map<std::string, std::string>& Mk视觉效果::关卡成就() {
    static const std::map<std::string, std::string> 表{
        {"保龄球家族", "保龄球高手"}, {"土豆雷家族", "雷区蹦迪"}, {"蘑菇大棚", "不眠之日"},
        {"尸潮", "所向披靡"},         {"极限挑战", "一夫当关"},   {"极限挑战2", "万夫莫敌"},
    };
    return 表;
}
