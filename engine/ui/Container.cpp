/*
 * Places child controls in a row, a column or wrapped rows, and places them again when something
 * that affects the result changes. Each frame on_process compares the container's size and its
 * children's signature with those stored by the last sort_children, which calls the subclass's
 * layout.
 */
#include "engine/ui/Container.h"

#include <algorithm>

namespace eng {

Container::Container(std::string name) : Control(std::move(name)) {
    // Clicks between the children reach whatever lies below.
    mouse_filter = MouseFilter::Pass;
}

std::vector<Control*> Container::laid_out_children() const {
    std::vector<Control*> out;
    for (auto& c : children())
        if (auto* ctl = dynamic_cast<Control*>(c.get()); ctl && ctl->visible() && !ctl->is_queued_for_deletion())
            out.push_back(ctl);
    return out;
}

// Hidden children stay in the list with a false flag, so showing or hiding one counts as a change.
// Positions are left out, so moving a child by hand triggers no new layout.
std::vector<Container::Entry> Container::signature() const {
    std::vector<Entry> sig;
    sig.reserve(child_count());
    for (auto& c : children())
        if (auto* ctl = dynamic_cast<Control*>(c.get()))
            sig.emplace_back(ctl, ctl->visible() && !ctl->is_queued_for_deletion(), ctl->size());
    return sig;
}

// Compares in place without building a list; it must visit the same children in the same order as
// signature(), or every frame would lay out again.
bool Container::signature_changed() const {
    size_t k = 0;
    for (auto& c : children())
        if (c->is_control()) {
            auto* ctl = static_cast<Control*>(c.get());
            Entry e(ctl, ctl->visible() && !ctl->is_queued_for_deletion(), ctl->size());
            if (k >= sig_.size() || sig_[k] != e) return true;
            ++k;
        }
    return k != sig_.size();
}

void Container::sort_children() {
    layout(laid_out_children());
    // Taken after layout, so sizes that layout itself changes don't trigger another pass.
    sig_ = signature();
    sig_size_ = size();
    sort_done.emit();
}

void Container::on_ready() { sort_children(); }

void Container::on_process(double) {
    if (size() != sig_size_ || signature_changed()) sort_children();
}

void BoxContainer::layout(const std::vector<Control*>& kids) {
    double at = 0, across = 0;
    bool first = true;
    for (Control* c : kids) {
        if (!first) at += separation;
        first = false;
        Vec2 s = c->size();
        c->set_position(vertical ? Vec2{0, at} : Vec2{at, 0});
        at += vertical ? s.y : s.x;
        across = std::max(across, vertical ? s.x : s.y);
    }
    content_ = vertical ? Vec2{across, at} : Vec2{at, across};
}

void FlowContainer::layout(const std::vector<Control*>& kids) {
    double width = size().x;
    double x = 0, y = 0, row_h = 0, widest = 0;
    bool row_empty = true;
    for (Control* c : kids) {
        Vec2 s = c->size();
        // With width 100, separation 10 and three children 40 wide, the second ends at 90 and the
        // third would reach 140, so it wraps. A child wider than the container still gets a row,
        // and a width of 0 never wraps.
        if (!row_empty && width > 0 && x + h_separation + s.x > width) {
            y += row_h + v_separation;
            x = 0;
            row_h = 0;
            row_empty = true;
        }
        if (!row_empty) x += h_separation;
        c->set_position({x, y});
        x += s.x;
        row_h = std::max(row_h, s.y);
        widest = std::max(widest, x);
        row_empty = false;
    }
    content_ = {widest, kids.empty() ? 0 : y + row_h};
}

} // namespace eng
