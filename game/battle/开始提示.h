#pragma once
// The start banner shown when the fight begins: "准备" "安放" "植物!" one after another, with a sound.
#include "engine/core/Node2D.h"

class 开始提示 : public eng::Node2D {
    ENG_NODE(开始提示)
public:
    explicit 开始提示(std::string name = "开始提示");
    /// Plays the banner's animation "开始" and its sound "音效准备".
    void _开始();
    /// Seconds each word stays.
    static constexpr double kWord = 0.6;
};
