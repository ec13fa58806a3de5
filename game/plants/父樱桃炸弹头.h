#pragma once
// The cherry bomb and the jalapeno: each plays its fuse once it is planted; at the fuse's end the
// cherry head puts its blast at itself (the body named "樱桃炸弹" then leaves; another body that
// carries this head stays) and the jalapeno body puts its row of fire at the row's start and leaves.
// A display copy only sways.
// Children: the head's "AnimationPlayer" (the fuse), the cherry head's "准备爆炸音效".
#include <string>

#include "engine/core/AnimationPlayer.h"
#include "game/plants/父植物.h"
#include "game/plants/自动播放动画.h"

class 父樱桃炸弹头 : public 父植物头 {
    ENG_NODE(父樱桃炸弹头)
public:
    explicit 父樱桃炸弹头(std::string name = "头") : 父植物头(std::move(name)) {}
    static constexpr const char* 樱桃炸弹爆炸 = "资源/植物/樱桃炸弹/樱桃炸弹爆炸";
    void _on_animation_finished(const std::string& 名);

protected:
    父樱桃炸弹头(const 父樱桃炸弹头&) = default;
    void on_ready() override;
};

/// The jalapeno's head has no code of its own.
class 父火爆辣椒头 : public 父植物头 {
    ENG_NODE(父火爆辣椒头)
public:
    explicit 父火爆辣椒头(std::string name = "头") : 父植物头(std::move(name)) {}

protected:
    父火爆辣椒头(const 父火爆辣椒头&) = default;
};

/// The jalapeno's player runs its fuse at twice its pace from its setup.
class 火爆辣椒动画 : public 自动播放动画 {
    ENG_NODE(火爆辣椒动画)
public:
    explicit 火爆辣椒动画(std::string name = "AnimationPlayer", std::string 动画名 = "准备爆炸")
        : 自动播放动画(std::move(name), std::move(动画名), 2) {}

protected:
    火爆辣椒动画(const 火爆辣椒动画&) = default;
};

class 火爆辣椒 : public 父植物 {
    ENG_NODE(火爆辣椒)
public:
    explicit 火爆辣椒(std::string name = "火爆辣椒") : 父植物(std::move(name)) {
        名称 = "火爆辣椒";
        本体植物 = "火爆辣椒";
    }
    static constexpr const char* 火爆辣椒爆炸完整 = "资源/植物/火爆辣椒/火爆辣椒爆炸完整";
    /// The fire starts at the row's first column, a little below the body.
    static constexpr double 火起点 = 50, 火下移 = 20;
    void _on_animation_finished(const std::string& 名);

protected:
    火爆辣椒(const 火爆辣椒&) = default;
    void on_ready() override;
};
