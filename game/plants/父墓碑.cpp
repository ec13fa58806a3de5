/*
 * Treats row "-1" as not yet placed and idles until a real row picks the rise animation.
 */
#include "game/plants/父墓碑.h"

#include "engine/core/AnimationPlayer.h"

父墓碑::父墓碑(std::string name) : eng::Node2D(std::move(name)) {
    类型 = "墓碑";
    名称 = "墓碑";
    行数 = "-1";
}

void 父墓碑::on_process(double) {
    if (行数 == "-1") return;
    if (auto* ap = get<eng::AnimationPlayer>("AnimationPlayer")) ap->play(行数 == "1" ? "出土_低矮" : "出土");
    set_process(false);  // it rises once
}
