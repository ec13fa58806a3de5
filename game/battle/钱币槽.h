#pragma once
// The coin counter: its label "钱币数" shows the coin total, which it keeps in its own record
// (Saved钱币槽, file named after the node): read when it enters the tree, written when it leaves and
// after every collected coin.
#include <string>

#include "engine/core/Node2D.h"

class 钱币槽 : public eng::Node2D {
    ENG_NODE(钱币槽)
public:
    explicit 钱币槽(std::string name = "钱币槽") : eng::Node2D(std::move(name)) {}

    /// The label's text read as a whole number (any other text counts as 0).
    int 钱币() const;
    void 显示(int 钱币数);
    /// Writes the label's text to the record.
    void _自我保存();

protected:
    钱币槽(const 钱币槽&) = default;
    void on_enter_tree() override;
    void on_exit_tree() override;
};
