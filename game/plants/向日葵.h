#pragma once
// The sun makers: the sunflower and the twin sunflower make sun on their production timer "生产时钟"
// (the first sun on its 4th tick after planting, then one every 25 ticks, each announced a tick early
// by a glow of the picture "植物/向日葵重制"). Beside them: the old head that produces on its
// animation, the sunflower's pictures and the heal effect.
#include <memory>
#include <string>

#include "engine/core/AnimationPlayer.h"
#include "game/battle/mk.h"
#include "game/plants/父植物.h"

/// The tick count of a producer: what a tick of its production timer brings.
struct 生产节拍 {
    enum class 结果 { 无, 闪烁, 生产 };
    int 时间 = 0;
    bool 第一次生产 = true;
    /// One tick: glow at 3 (first time) or 24, produce at 4 (first time) or 25, counting anew.
    结果 步();
};

/// What the sunflowers share: the schedule, the display-copy rule and the glow.
class 父向日葵 : public 父植物 {
    ENG_NODE(父向日葵)
public:
    explicit 父向日葵(std::string name = "父向日葵") : 父植物(std::move(name)) {}
    int 时间 = 0;
    bool 第一次生产 = true;
    void _on_生产时钟_timeout();
    /// Makes this producer's sun(s).
    virtual void _生产() {}

protected:
    父向日葵(const 父向日葵&) = default;
    void on_ready() override;
};

class 向日葵 : public 父向日葵 {
    ENG_NODE(向日葵)
public:
    explicit 向日葵(std::string name = "向日葵") : 父向日葵(std::move(name)) { 名称 = "向日葵"; }
    /// The sun it makes (unset: none).
    场景模板 小太阳;
    void _生产() override;

protected:
    向日葵(const 向日葵&) = default;
};

class 双子向日葵 : public 父向日葵 {
    ENG_NODE(双子向日葵)
public:
    explicit 双子向日葵(std::string name = "双子向日葵") : 父向日葵(std::move(name)) { 名称 = "双子向日葵"; }
    场景模板 小太阳;
    static constexpr eng::Vec2 左{-26, 0}, 右{21, 0};
    void _生产() override;

protected:
    双子向日葵(const 双子向日葵&) = default;
};

/// The old sunflower head: one sun each loop of its animation, when it passes 3.8 s.
class 父向日葵头 : public eng::Node2D {
    ENG_NODE(父向日葵头)
public:
    explicit 父向日葵头(std::string name = "父向日葵头") : eng::Node2D(std::move(name)) {}
    场景模板 普通太阳{"普通太阳"};
    double 当前动画位置 = 0;
    bool 已生产 = false;
    static constexpr double 产出位置 = 3.8;

protected:
    父向日葵头(const 父向日葵头&) = default;
    void on_process(double delta) override;
};

/// The sunflower's picture: its own player sways at a pace drawn from [0.8, 1.2].
class 向日葵重制 : public eng::Node2D {
    ENG_NODE(向日葵重制)
public:
    explicit 向日葵重制(std::string name = "向日葵重制") : eng::Node2D(std::move(name)) {}

protected:
    向日葵重制(const 向日葵重制&) = default;
    void on_ready() override;
};

/// The old sun picture: its animation at 0.6.
class 太阳旧版 : public eng::Node2D {
    ENG_NODE(太阳旧版)
public:
    explicit 太阳旧版(std::string name = "太阳旧版") : eng::Node2D(std::move(name)) {}

protected:
    太阳旧版(const 太阳旧版&) = default;
    void on_ready() override;
};

/// The heal effect: plays "治愈" once, then leaves.
class 治愈特效 : public eng::Node2D {
    ENG_NODE(治愈特效)
public:
    explicit 治愈特效(std::string name = "治愈特效") : eng::Node2D(std::move(name)) {}

protected:
    治愈特效(const 治愈特效&) = default;
    void on_ready() override;
};

/// Puts one sun of `模板` under the scene at the node's place, with its rotation and one draw order up.
void 放出太阳(const 场景模板& 模板, eng::Node2D& 在);
