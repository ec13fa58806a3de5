#pragma once
// The top bar: the sun counter, the seed bar, the new-plant bar and the tool slots. Each frame its
// label "阳光值" shows mk's sun.
#include "engine/core/Node2D.h"

class 太阳收集器模块 : public eng::Node2D {
    ENG_NODE(太阳收集器模块)
public:
    explicit 太阳收集器模块(std::string name = "太阳收集器模块") : eng::Node2D(std::move(name)) {}

protected:
    void on_process(double delta) override;
};
