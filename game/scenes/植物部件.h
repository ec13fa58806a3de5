#pragma once
// Building blocks of the night, one-shot and star plant templates: a head on the body's picture,
// a player with animations that only ease a part's scale, turn or colour, the sleep picture, a
// plant's name under it.
#include <memory>
#include <string>

#include "engine/core/AnimationPlayer.h"
#include "engine/core/Timer.h"
#include "game/plants/父植物.h"

namespace 植物部件 {

/// A head of class T named "头" on the picture, wired both ways to its body.
template <class T, class... A>
T* 加头(父植物& 本体, eng::Node* 画面, A&&... a) {
    auto* h = 画面->template make_child<T>("头", std::forward<A>(a)...);
    h->本体 = 本体.template ref_as<父植物>();
    本体.植物头 = h->template ref_as<父植物头>();
    return h;
}

/// How an animation moves its part: a little breath, a sway, a shake or a swell, or nothing.
enum class 动作 { 静, 呼吸, 摇, 抖, 胀 };
/// An animation of `长度` s that does `动` to the node at `轨` (relative to the player's parent).
eng::Animation 动画(double 长度, bool 循环, 动作 动, const std::string& 轨 = ".");

/// A player of class P (eng::AnimationPlayer by default) named `名`, with no animations yet.
template <class P = eng::AnimationPlayer, class... A>
P* 播放器(eng::Node* n, const std::string& 名 = "AnimationPlayer", A&&... a) {
    return n->template make_child<P>(名, std::forward<A>(a)...);
}

/// A repeating timer that runs from its setup.
inline eng::Timer* 时钟(eng::Node* n, const std::string& 名, double 周期) {
    return n->make_child<eng::Timer>(名, 周期, false, true);
}

/// The sleep picture "睡眠动画" (hidden): three rising z's.
void 加睡眠动画(eng::Node* n, eng::Vec2 在);
/// The plant's name, small and white, under its picture.
void 写名(eng::Look& l, const std::string& 名, double y = 30);

} // namespace 植物部件
