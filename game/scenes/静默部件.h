#pragma once
// Template parts that only hold a look, a sound, a timer, an area or an animation never run a
// per-frame step or a global input handler; taking them off those per-frame lists keeps a lawn of
// hundreds of zombies cheap.
#include <typeinfo>

#include "engine/audio/AudioPlayer.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/Area.h"
#include "engine/core/Node2D.h"
#include "engine/core/Timer.h"

namespace 静默部件 {

/// True for the engine's classes that need neither (their work is time, collision or drawing).
inline bool 被动(const eng::Node& n) {
    const std::type_info& t = typeid(n);
    return t == typeid(eng::Node2D) || t == typeid(eng::Node) || t == typeid(eng::Timer) ||
           t == typeid(eng::AudioPlayer) || t == typeid(eng::Area) || t == typeid(eng::CollisionShape) ||
           t == typeid(eng::VisibleOnScreenNotifier) || t == typeid(eng::AnimationPlayer);
}

/// Takes every passive descendant of `root` off the per-frame process and input lists.
inline void 静默(eng::Node* root) {
    for (auto& c : root->children()) {
        if (被动(*c)) {
            c->set_process(false);
            c->set_process_input(false);
        }
        静默(c.get());
    }
}

} // namespace 静默部件
