#pragma once
// The buffer scene: a short pause between scenes that, when its timer fires, opens the level in
// mk.关卡场景路径 afresh.
#include <string>

#include "engine/core/Node2D.h"

class 缓冲场景 : public eng::Node2D {
    ENG_NODE(缓冲场景)
public:
    explicit 缓冲场景(std::string name = "缓冲场景");
    void _on_timer_timeout();

protected:
    缓冲场景(const 缓冲场景&) = default;
    void on_ready() override;
};
