#pragma once
// The card catalogue of the global module: a new, unplaced base card, fused or result card (or
// fused shovel) or mini plant by name, or nothing. Every card the game makes by name comes from
// here. Beside it, the bookkeeping of cards in flight to a bar, so a bar's limit and landing slots
// count them. `mk` derives from this.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Node.h"

/// The mini-plant registry placed in scenes (`mk.对象附属植物库`) makes its nine minis by template name.
struct 附属植物库接口 {
    virtual ~附属植物库接口() = default;
    /// A new mini plant of the registry's template `模板名` ("迷你豌豆射手"...), or null.
    virtual std::unique_ptr<eng::Node> 新附属植物(const std::string& 模板名) = 0;
};

class Mk卡牌目录 {
public:
    virtual ~Mk卡牌目录() = default;

    using 表 = std::vector<std::pair<std::string, std::string>>;
    /// Base cards: card name -> card scene (26, table order).
    static const 表& 原版卡牌表();
    /// Fused and result cards and the three fused shovels: name -> scene (36, table order).
    static const 表& 合成卡牌表();
    /// Plant name -> the mini-plant registry's template (9).
    static const 表& 附属植物表();

    /// A new base card of that exact name ("向日葵卡牌"), or null.
    std::unique_ptr<eng::Node> 原版卡牌预览(const std::string& 卡牌名称);
    /// A new fused or result card, or a new fused shovel for its three names, or null.
    std::unique_ptr<eng::Node> 合成卡牌结果预览(const std::string& 卡牌名称);
    /// A new mini plant for a plant name ("豌豆射手"), or null (also while no registry is placed).
    std::unique_ptr<eng::Node> 附属植物预览(const std::string& 植物名称);

    // --- cards in flight to a bar ---
    /// `卡牌` is on its way to `栏` (a bar's card container) and counts there until it lands.
    void 登记飞行(eng::Node* 卡牌, eng::Node* 栏);
    void 结束飞行(eng::Node* 卡牌);
    /// Cards a bar holds (not being freed) plus those flying to it: the next one's slot.
    int 栏中卡牌数(eng::Node* 栏);

private:
    std::unique_ptr<eng::Node> 按表实例化(const 表& t, const std::string& 名称);
    std::vector<std::pair<eng::Ref<eng::Node>, eng::Ref<eng::Node>>> 飞行中_;
};
