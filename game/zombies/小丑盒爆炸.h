#pragma once
// The jack-in-the-box blast (scene "资源/僵尸/小丑僵尸/小丑盒爆炸"): its spring sounds as it enters,
// and when its animation ends it bursts into a zombie-side cherry blast where it stands.
#include "engine/core/Node2D.h"

class 小丑盒爆炸 : public eng::Node2D {
    ENG_NODE(小丑盒爆炸)
public:
    explicit 小丑盒爆炸(std::string name = "小丑盒爆炸") : eng::Node2D(std::move(name)) {}
    void _on_animation_finished();

protected:
    小丑盒爆炸(const 小丑盒爆炸&) = default;
    void on_ready() override;
};
