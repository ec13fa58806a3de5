#pragma once
// A splice cell: offered in a planted plant's splice panel for each unlocked splice-library card
// that, added to the plant, forms a splice recipe. It shows the added plant's thumbnail and price
// (the added plant's, not the result's); a press with the sun to pay for it replaces the plant in
// place by the result card's plant. Closing the panel frees these cells (and nothing else in it).
// Parts (made by its scene, "资源/UI/进化格子/父枝合格子"): those of 进化格子基类 and the thumbnail
// holder "植物缩略图", one picture per plant name.
#include <string>

#include "game/cards/进化格子基类.h"

class 父枝合格子 : public 进化格子基类 {
    ENG_NODE(父枝合格子)
public:
    explicit 父枝合格子(std::string name = "父枝合格子") : 进化格子基类(std::move(name)) {}

    /// The plant it adds to the host, without 卡牌; set by the offer builder.
    std::string 格子植物名;

    /// Shows the thumbnail named `格子植物名` (none when missing) and sets the price and its label.
    void _刷新缩略图();
    eng::Node* 植物缩略图() const { return get_node_or_null("植物缩略图"); }

    /// Pays the added plant's price and splices, when the sun covers it and the recipe's result
    /// plant exists; otherwise nothing happens.
    void _on_进化格子按钮_pressed() override;

protected:
    父枝合格子(const 父枝合格子&) = default;
    void on_ready() override;
};

/// The container of a plant's splice panel "进化" that holds its cells (the panel itself when it
/// has none), or null.
eng::Node* 进化面板容器(eng::Node* 植物);
