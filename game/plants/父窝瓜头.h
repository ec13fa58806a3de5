#pragma once
// The squash head: on its timer it looks for the first enemy of its row less than its reach ahead
// or behind ("3格" 320 px, "1格" 160 px; "整行" looks for nothing), turns to it with a grunt and
// stops looking; at the end of the look it leaves its cell for the top of the scene, jumps (0.3 s up
// over the enemy's spot, 0.3 s down onto it), lands with its crushing projectile and leaves when the
// landing ends. An enemy exactly level counts as on the right; one gone by the end of the look
// sets the squash looking again.
// Children: "AnimationPlayer" ("摇摆", "右看", "左看", "跳起" with its call of `_跳起`, "下落",
// "落地"), "判断有僵尸时钟".
#include <string>

#include "engine/core/AnimationPlayer.h"
#include "game/plants/父植物.h"

class 父窝瓜头 : public 父植物头 {
    ENG_NODE(父窝瓜头)
public:
    explicit 父窝瓜头(std::string name = "头") : 父植物头(std::move(name)) {}

    static constexpr const char* 窝瓜子弹 = "资源/植物/窝瓜/窝瓜子弹";
    /// A reach of whole cells and the cell's half beyond.
    static constexpr double 格宽 = 80;
    static constexpr double 跳高 = 100, 跳时 = 0.3;
    static constexpr double 跳起速度 = 4, 落地速度 = 3;
    /// Draw order on top of the lawn while it jumps.
    static constexpr int 置顶层 = 8;

    /// "整行", "3格" or "1格".
    std::string 判定距离 = "整行";
    eng::Ref<eng::Node> 锁定僵尸;
    eng::Vec2 初始位置, 锁定位置;
    eng::Ref<eng::Node> 临时子弹;

    void _on_判断有僵尸时钟_timeout();
    void _on_animation_finished(const std::string& 名);
    void _跳起();
    void _下落();
    void _落地();
    /// How far ahead and behind it looks (0 for "整行").
    double 判定范围() const;

    eng::AnimationPlayer* 动画() const { return get<eng::AnimationPlayer>("AnimationPlayer"); }

protected:
    父窝瓜头(const 父窝瓜头&) = default;
    void on_ready() override;

private:
    void _置顶();
    void _移到(eng::Vec2 到, void (父窝瓜头::*然后)());
};
