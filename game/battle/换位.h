#pragma once
// The swap item: the swap card "换位卡牌" (also key "3") puts the item "换位" into the drag; its first
// left press on a lawn cell marks that cell with a frame, the second exchanges the two cells' most
// important objects (plant, tombstone, obstacle, lily pad), and the card cools down. The exchange
// itself is the lawn cell's (父草地方格::_换位).
#include "game/cards/父卡牌.h"
#include "game/plants/父植物.h"

class 换位 : public 父植物 {
    ENG_NODE(换位)
public:
    explicit 换位(std::string name = "换位") : 父植物(std::move(name)) { 名称 = "换位"; }

protected:
    换位(const 换位&) = default;
    /// Replaces the body's setup: it only becomes an item.
    void on_ready() override { 类型 = "道具"; }
};

class 换位卡牌 : public 父卡牌 {
    ENG_NODE(换位卡牌)
public:
    explicit 换位卡牌(std::string name = "换位卡牌") : 父卡牌(std::move(name)) {}
    static constexpr const char* 路径 = "资源/道具卡牌/换位/换位卡牌";
    static constexpr const char* 物品路径 = "资源/道具卡牌/换位/换位";

protected:
    换位卡牌(const 换位卡牌&) = default;
    void on_input(eng::InputEvent& ev) override;
};
