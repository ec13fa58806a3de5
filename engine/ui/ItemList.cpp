/*
 * Keeps rows of text with at most one selected, and redraws after each change. A press is turned
 * into a row by item_at, which uses the same item_height as the drawing, so hits and rows line up.
 * Selecting from code is silent; only a left press on an unselected row sends item_selected, ahead
 * of item_clicked.
 */
#include "engine/ui/ItemList.h"

#include <cmath>

#include "engine/ui/TextMeasure.h"

namespace eng {

ItemList::ItemList(std::string name, Vec2 size) : SelfDrawn<Control>(std::move(name)) {
    set_size(size);
    refresh();
}

int ItemList::add_item(std::string text) {
    items_.push_back(std::move(text));
    refresh();
    return item_count() - 1;
}

void ItemList::clear() {
    items_.clear();
    selected_ = -1;
    refresh();
}

const std::string& ItemList::item_text(int i) const {
    // The returned reference must outlive the call, so the fallback is a static string.
    static const std::string kNone;
    return i >= 0 && i < item_count() ? items_[static_cast<size_t>(i)] : kNone;
}

void ItemList::set_item_text(int i, std::string text) {
    if (i < 0 || i >= item_count()) return;
    items_[static_cast<size_t>(i)] = std::move(text);
    refresh();
}

void ItemList::select(int i) {
    if (i < -1 || i >= item_count()) return;
    selected_ = i;
    refresh();
}

double ItemList::item_height() const { return line_height(font_size) + ui_theme::kPadding * 2; }

int ItemList::item_at(Vec2 p) const {
    if (p.x < 0 || p.x >= size().x || p.y < 0) return -1;
    // With the default font size a row is 16 * 1.25 + 2 * 4 = 28 high, so y = 30 falls in row 1.
    int i = static_cast<int>(std::floor(p.y / item_height()));
    return i < item_count() ? i : -1;
}

void ItemList::on_gui_input(InputEvent& ev) {
    if (ev.type != InputEvent::Type::MouseButton || !ev.pressed) return;
    accept_event();
    int i = item_at(local_pos_of(ev));
    if (i < 0) return;
    // A handler of item_selected may destroy this list, so a handle taken first tells whether
    // members can still be used.
    Ref<Node> self = ref();
    if (ev.button == MouseButton::Left && i != selected_) {
        select(i);
        item_selected.emit(i);
        if (!self.is_valid()) return;
    }
    // A copy: a handler may clear or refill the list.
    std::string text = items_[static_cast<size_t>(i)];
    item_clicked.emit(i, text);
}

void ItemList::rebuild_look() {
    look = Look{};
    look.rect({{0, 0}, size()}, ui_theme::kField).outlined(ui_theme::kFieldEdge, 1);
    double h = item_height();
    for (int i = 0; i < item_count(); ++i) {
        double y = i * h;
        if (y + h > size().y) break;  // no scrolling: rows past the box are not drawn
        if (i == selected_) look.rect({0, y, size().x, h}, ui_theme::kSelected);
        add_text_in_box(look, {ui_theme::kPadding, y, size().x - 2 * ui_theme::kPadding, h},
                        items_[static_cast<size_t>(i)], font_size, ui_theme::kText, TextAlign::Left);
    }
}

} // namespace eng
