#pragma once
// The coffee bean: planted beside the plant of a cell (the cell writes `激活植物`), it plays its
// animation once; at its end it wakes that plant when it is a night plant still asleep (body and
// head), and leaves in every case.
// Children: "AnimationPlayer" with "动画" (played from setup; it stands still until planted).
#include <string>

#include "game/plants/父植物.h"

class 咖啡豆 : public 父植物 {
    ENG_NODE(咖啡豆)
public:
    explicit 咖啡豆(std::string name = "咖啡豆") : 父植物(std::move(name)) {
        名称 = "咖啡豆";
        种植条件 = "有植物";
    }
    void _on_animation_finished(const std::string& 名);

protected:
    咖啡豆(const 咖啡豆&) = default;
    void on_ready() override;
};
