#pragma once
// What the one-shot plants leave behind. An explosion is an ash carrier that lives for its own
// animation "爆炸" (its "Area灰烬" burns whatever of the other camp it touches meanwhile) and removes
// itself at the end of the frame in which that animation ends; at its setup it shakes the camera,
// flashes or plays its sound. The row fires hold twelve flame segments, each with its own
// animation; the cherry explosion holds clouds that lie at a random turn.
// Children (made by each template): "AnimationPlayer" with "爆炸", "Area灰烬", the sound children
// the carrier names, and for the potato explosion its text "土豆雷文字".
#include <string>

#include "engine/core/AnimationPlayer.h"
#include "game/battle/父灰烬.h"

/// An ash carrier that plays its explosion once and goes when it ends.
class 父爆炸动画 : public 父灰烬 {
    ENG_NODE(父爆炸动画)
public:
    explicit 父爆炸动画(std::string name = "父爆炸动画") : 父灰烬(std::move(name)) { 持续时间 = 0; }
    static constexpr const char* 动画名 = "爆炸";
    /// The pace of its animation.
    double 动画速度 = 1;

    eng::AnimationPlayer* 动画() const { return get<eng::AnimationPlayer>("AnimationPlayer"); }

protected:
    父爆炸动画(const 父爆炸动画&) = default;
    void on_ready() override;
    /// Plays the sound child of that name (nothing without one).
    void _播放声音(const char* 子节点名);
};

/// The potato mine's blast; its text "土豆雷文字" shows when `显示文字`.
class 父土豆雷爆炸 : public 父爆炸动画 {
    ENG_NODE(父土豆雷爆炸)
public:
    explicit 父土豆雷爆炸(std::string name = "土豆雷爆炸") : 父爆炸动画(std::move(name)) {}
    bool 显示文字 = true;

protected:
    父土豆雷爆炸(const 父土豆雷爆炸&) = default;
    void on_ready() override;
};

/// The ring's outer blasts: the same without the text (they char what they touch).
class 土豆雷爆炸无文字 : public 父土豆雷爆炸 {
    ENG_NODE(土豆雷爆炸无文字)
public:
    explicit 土豆雷爆炸无文字(std::string name = "土豆雷爆炸无文字") : 父土豆雷爆炸(std::move(name)) {
        显示文字 = false;
    }

protected:
    土豆雷爆炸无文字(const 土豆雷爆炸无文字&) = default;
};

/// The cherry bomb's blast: shake and the cherry sound, at 1.85 times its pace.
class 父樱桃炸弹爆炸动画 : public 父爆炸动画 {
    ENG_NODE(父樱桃炸弹爆炸动画)
public:
    explicit 父樱桃炸弹爆炸动画(std::string name = "樱桃炸弹爆炸") : 父爆炸动画(std::move(name)) { 动画速度 = 1.85; }

protected:
    父樱桃炸弹爆炸动画(const 父樱桃炸弹爆炸动画&) = default;
    void on_ready() override;
};

/// The cherry-blossom bomb's blast (no plant spawns it yet).
class 樱花炸弹爆炸动画 : public 父樱桃炸弹爆炸动画 {
    ENG_NODE(樱花炸弹爆炸动画)
public:
    explicit 樱花炸弹爆炸动画(std::string name = "樱花炸弹爆炸") : 父樱桃炸弹爆炸动画(std::move(name)) {}

protected:
    樱花炸弹爆炸动画(const 樱花炸弹爆炸动画&) = default;
};

/// The doom blast: the purple flash, shake and its sound child "爆炸音效", at 0.74 times its pace.
class 父毁灭菇爆炸动画 : public 父爆炸动画 {
    ENG_NODE(父毁灭菇爆炸动画)
public:
    explicit 父毁灭菇爆炸动画(std::string name = "毁灭菇爆炸") : 父爆炸动画(std::move(name)) { 动画速度 = 0.74; }

protected:
    父毁灭菇爆炸动画(const 父毁灭菇爆炸动画&) = default;
    void on_ready() override;
};

/// A flame segment of a row fire (and the fire pea's scorch): plays "爆炸" (or its `动画名`) at
/// `动画速度` × `倍数` from its first frame and removes itself when it ends. It burns nothing itself.
class 父火爆辣椒爆炸 : public eng::Node2D {
    ENG_NODE(父火爆辣椒爆炸)
public:
    explicit 父火爆辣椒爆炸(std::string name = "火爆辣椒爆炸") : eng::Node2D(std::move(name)) {}
    double 动画速度 = 1;
    /// The factor a carrier puts on its segments before they start.
    double 倍数 = 1;
    std::string 动画名 = "爆炸";

    eng::AnimationPlayer* 动画() const { return get<eng::AnimationPlayer>("AnimationPlayer"); }

protected:
    父火爆辣椒爆炸(const 父火爆辣椒爆炸&) = default;
    void on_ready() override;
};

/// The jalapeno's row of fire: shake, its sound child "辣椒爆炸音效", and its twelve segments
/// "火爆辣椒爆炸", "火爆辣椒爆炸2" … "火爆辣椒爆炸12" slowed to `倍数` of their pace.
class 父火爆辣椒爆炸完整 : public 父爆炸动画 {
    ENG_NODE(父火爆辣椒爆炸完整)
public:
    explicit 父火爆辣椒爆炸完整(std::string name = "火爆辣椒爆炸完整") : 父爆炸动画(std::move(name)) {}
    static constexpr int 段数 = 12;
    double 倍数 = 0.6;
    /// The name of segment 1..12.
    static std::string 段名(int i);

protected:
    父火爆辣椒爆炸完整(const 父火爆辣椒爆炸完整&) = default;
    /// The segments set up before their carrier does: the factor goes on them as they enter.
    void on_enter_tree() override;
    void on_ready() override;
};

/// The same fire laid out as a column (the pepper mine's).
class 火爆辣椒爆炸一列 : public 父火爆辣椒爆炸完整 {
    ENG_NODE(火爆辣椒爆炸一列)
public:
    explicit 火爆辣椒爆炸一列(std::string name = "火爆辣椒爆炸一列") : 父火爆辣椒爆炸完整(std::move(name)) {}

protected:
    火爆辣椒爆炸一列(const 火爆辣椒爆炸一列&) = default;
};

/// One cell of fire (the jalapeno gatling's and the lava shovel's): shake, its sound child
/// "辣椒爆炸音效", and its one segment "火爆辣椒爆炸" playing "爆炸_加长".
class 火爆辣椒爆炸一格 : public 父爆炸动画 {
    ENG_NODE(火爆辣椒爆炸一格)
public:
    explicit 火爆辣椒爆炸一格(std::string name = "火爆辣椒爆炸一格") : 父爆炸动画(std::move(name)) {}

protected:
    火爆辣椒爆炸一格(const 火爆辣椒爆炸一格&) = default;
    void on_enter_tree() override;
    void on_ready() override;
};

/// The potato explosion's text (no code).
class 父土豆雷文字 : public eng::Node2D {
    ENG_NODE(父土豆雷文字)
public:
    explicit 父土豆雷文字(std::string name = "土豆雷文字") : eng::Node2D(std::move(name)) {}

protected:
    父土豆雷文字(const 父土豆雷文字&) = default;
};

/// A cloud of the cherry explosion: at setup it turns to a random whole number of degrees, 0 to 360.
class 父樱桃炸弹云 : public eng::Node2D {
    ENG_NODE(父樱桃炸弹云)
public:
    explicit 父樱桃炸弹云(std::string name = "云") : eng::Node2D(std::move(name)) {}

protected:
    父樱桃炸弹云(const 父樱桃炸弹云&) = default;
    void on_ready() override;
};
