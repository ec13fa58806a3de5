#pragma once
// Containers place their child controls in child order: a box in one row or column, a flow in rows
// that wrap at the container's width. Hidden children take no room. The layout is redone when a
// child is added, removed, moved, shown, hidden or resized (checked each frame), or on sort_children().
#include <tuple>
#include <vector>

#include "engine/core/Control.h"

namespace eng {

class Container : public Control {
public:
    explicit Container(std::string name);
    /// Lays the children out now.
    void sort_children();
    /// Extent of the laid-out children (from the origin).
    Vec2 content_size() const { return content_; }
    /// The children that take part: visible controls, in child order.
    std::vector<Control*> laid_out_children() const;

    Signal<> sort_done;

protected:
    Container(const Container&) = default;
    virtual void layout(const std::vector<Control*>& kids) = 0;
    void on_ready() override;
    void on_process(double dt) override;
    Vec2 content_;

private:
    using Entry = std::tuple<const Node*, bool, Vec2>;
    std::vector<Entry> signature() const;
    /// Whether the children's signature differs from the one kept (read in place, every frame).
    bool signature_changed() const;
    std::vector<Entry> sig_;
    Vec2 sig_size_{-1, -1};
};

/// One row (horizontal) or one column (vertical), `separation` between children.
class BoxContainer : public Container {
    ENG_NODE(BoxContainer)
public:
    explicit BoxContainer(std::string name = "BoxContainer", bool vertical = false, double separation = 4)
        : Container(std::move(name)), vertical(vertical), separation(separation) {}
    bool vertical;
    double separation;

protected:
    void layout(const std::vector<Control*>& kids) override;
};

class HBoxContainer : public BoxContainer {
    ENG_NODE(HBoxContainer)
public:
    explicit HBoxContainer(std::string name = "HBoxContainer", double separation = 4)
        : BoxContainer(std::move(name), false, separation) {}
};

class VBoxContainer : public BoxContainer {
    ENG_NODE(VBoxContainer)
public:
    explicit VBoxContainer(std::string name = "VBoxContainer", double separation = 4)
        : BoxContainer(std::move(name), true, separation) {}
};

/// Left to right, wrapping to a new row when the next child would pass the container's width
/// (a width of 0 never wraps). Each row is as tall as its tallest child.
class FlowContainer : public Container {
    ENG_NODE(FlowContainer)
public:
    explicit FlowContainer(std::string name = "FlowContainer", double h_separation = 4, double v_separation = 4)
        : Container(std::move(name)), h_separation(h_separation), v_separation(v_separation) {}
    double h_separation;
    double v_separation;

protected:
    void layout(const std::vector<Control*>& kids) override;
};

} // namespace eng
