#pragma once
// One-shot click detector made each time a seed card starts a drag: on the next left press it lets
// the lawn take the plant first, then discards a plant that is still dragged, and frees itself.
#include "engine/core/Node.h"

class 临时鼠标左键单击检测 : public eng::Node {
    ENG_NODE(临时鼠标左键单击检测)
public:
    临时鼠标左键单击检测();
    /// What the cells get before the detector looks again.
    static constexpr double kWait = 0.01;

protected:
    void on_input(eng::InputEvent& ev) override;

private:
    bool done_ = false;
};
