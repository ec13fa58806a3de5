#pragma once
// The small scenes of a zombie's losses: part drops placed inside it (head, arm, accessories), the
// fall-down scene of a defeated zombie and the charring scene. Each plays once.
#include <functional>
#include <string>

#include "engine/core/AnimationPlayer.h"
#include "engine/core/Node2D.h"

/// A falling part: its picture "贴图" takes the part's look; `_播放` plays its drop and its sound.
class 父部件掉落动画 : public eng::Node2D {
    ENG_NODE(父部件掉落动画)
public:
    explicit 父部件掉落动画(std::string name = "部件掉落动画") : eng::Node2D(std::move(name)) {}
    /// The picture given to "贴图" at ready (empty = keep the scene's).
    eng::Look 贴图;
    /// "掉头", "掉手", "饰品1掉落", "饰品2掉落".
    std::string 动画名;
    /// Child sound player played with the drop ("" = none).
    std::string 音效名;
    /// Head and arm drops leave when done; accessory drops stay.
    bool 播完移除 = true;
    /// Adds the player and the sound when the part first falls, so a lawn of whole zombies carries
    /// no idle players (set by the template).
    std::function<void(父部件掉落动画&)> 构建播放器;
    bool 已播放() const { return 已播放_; }

    void _播放();

protected:
    父部件掉落动画(const 父部件掉落动画&) = default;
    void on_ready() override;

private:
    bool 已播放_ = false;
};

/// A scene that plays its one animation at `动画速度` and removes itself at its end: the fall-down and
/// charring scenes, the cart's warning sign, the wild ice-shroom's heal.
class 父倒下动画 : public eng::Node2D {
    ENG_NODE(父倒下动画)
public:
    explicit 父倒下动画(std::string name = "倒下动画") : eng::Node2D(std::move(name)) {}
    std::string 动画名 = "倒下";
    double 动画速度 = 1;
    /// Plays mk's 僵尸倒下音效 as it starts (the newspaper zombie's fall).
    bool 倒下音效 = false;

protected:
    父倒下动画(const 父倒下动画&) = default;
    void on_ready() override;
};
