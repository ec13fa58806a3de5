#pragma once
// A vertical list of text items. A press of any mouse button on an item sends item_clicked with its
// index and text; a left press also selects it.
#include <string>
#include <vector>

#include "engine/ui/SelfDrawn.h"
#include "engine/ui/Theme.h"

namespace eng {

class ItemList : public SelfDrawn<Control> {
    ENG_NODE(ItemList)
public:
    explicit ItemList(std::string name = "ItemList", Vec2 size = {220, 160});

    int add_item(std::string text);
    void clear();
    int item_count() const { return static_cast<int>(items_.size()); }
    /// "" for an index out of range.
    const std::string& item_text(int i) const;
    void set_item_text(int i, std::string text);
    /// −1 = none.
    int selected() const { return selected_; }
    void select(int i);
    void deselect() { select(-1); }
    /// The item under a local position, −1 when none.
    int item_at(Vec2 local) const;
    double item_height() const;
    double font_size = ui_theme::kFontSize;

    Signal<int, std::string> item_clicked;
    Signal<int> item_selected;

protected:
    void on_gui_input(InputEvent& ev) override;
    void rebuild_look() override;

private:
    std::vector<std::string> items_;
    int selected_ = -1;
};

} // namespace eng
