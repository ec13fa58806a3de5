/*
 * Connects the end of the bean's animation to the waking of its target plant.
 */
#include "game/plants/咖啡豆.h"

#include "engine/core/AnimationPlayer.h"

void 咖啡豆::on_ready() {
    父植物::on_ready();
    if (auto* ap = get<eng::AnimationPlayer>("AnimationPlayer")) {
        ap->animation_finished.connect([this](const std::string& 名) { _on_animation_finished(名); }, this);
        // A display copy only sways: it wakes nothing and stays.
        if (!(parent() && parent()->name() == "植物预览")) ap->play("动画");
    }
}

void 咖啡豆::_on_animation_finished(const std::string&) {
    // A plant that already had coffee is left alone; the head keeps its own flag, so both are set.
    if (auto* 植 = dynamic_cast<父植物*>(激活植物.get()); 植 && 植->夜间植物 && !植->吃过咖啡) {
        植->吃过咖啡 = true;
        if (auto* 头 = 植->植物头.get()) 头->吃过咖啡 = true;
    }
    queue_free();
}
