#pragma once
// What the volume and the difficulty sliders share: a child slider "HSlider" whose value the widget
// keeps in its record (Saved滑块, file named after the node). A stored value is set through the
// slider, so its range and step apply before anything reads it.
#include <string>

#include "engine/core/Node2D.h"

namespace eng {
class HSlider;
}

class 存档滑块 : public eng::Node2D {
    ENG_NODE(存档滑块)
public:
    explicit 存档滑块(std::string name = "存档滑块") : eng::Node2D(std::move(name)) {}

    eng::HSlider* 滑块() const;
    /// Writes the slider's value.
    void _自我保存();
    /// Sets the slider to the stored value, when there is a file.
    void _自我读取();

protected:
    存档滑块(const 存档滑块&) = default;
};
