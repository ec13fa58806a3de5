#pragma once
// A planting burst (soil on grass, a splash on a pool): one shot of particles, freed when the last
// one has died.
#include "engine/core/Particles.h"

class 栽种粒子 : public eng::Particles {
    ENG_NODE(栽种粒子)
public:
    explicit 栽种粒子(std::string name = "栽种粒子") : eng::Particles(std::move(name)) {}

protected:
    栽种粒子(const 栽种粒子&) = default;
    void on_ready() override {
        finished.connect([this] { queue_free(); }, this);
        set_emitting(true);
    }
};
