#pragma once
// The recipe tables of the global module and what reads them: the crafting table's lookup, the
// dimming of the splice-library cards that cannot continue a recipe on the table, the splice cells
// a planted plant is offered and the splice lookup behind their press. A key is "【", the card names
// joined by a plain ",", then "】"; keys are exact and order-sensitive. `mk` derives from this.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Node.h"

class Mk配方 {
public:
    virtual ~Mk配方() = default;

    /// Key -> result name, in the table's own order.
    using 配方表 = std::vector<std::pair<std::string, std::string>>;
    /// The crafting table's recipes: 46 keys of two or three cards.
    static const 配方表& 合成植物卡牌配方();
    /// The splice recipes: 38 keys of host card and added card.
    static const 配方表& 枝合格子配方();

    /// "【" + the names joined by "," + "】".
    static std::string 配方键(const std::vector<std::string>& 卡牌名称);
    /// The result of exactly that key, or null.
    static const std::string* 配方结果(const 配方表& 表, const std::string& 键);
    /// Whether some key of the table begins with `开头`.
    static bool 有配方以此开头(const 配方表& 表, const std::string& 开头);

    /// A new, unplaced result (a seed card, or a fused shovel) when the two or three cards of the
    /// crafting table's container form a recipe in the order laid; else null.
    virtual std::unique_ptr<eng::Node> 合成台生成卡牌配方(eng::Node* 合成台);
    /// Brightens each splice-library card that continues a recipe begun by the table's one or two
    /// cards and darkens the others (hidden ones stay hidden); with none or three, all brighten.
    virtual void 不能组合的卡牌变暗();
    /// Fills a plant's splice panel with the cells it is offered.
    void 能组合的生成枝合格子(eng::Node* 植物);
    /// A new, unplaced result card of host plus added plant (names without 卡牌), or null.
    std::unique_ptr<eng::Node> 枝合格子生成卡牌配方(const std::string& 本体名, const std::string& 添加名);

private:
    /// The table's cards by their first names, in the order laid.
    static std::vector<std::string> 台上卡牌(eng::Node* 合成台);
};
