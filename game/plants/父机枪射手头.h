#pragma once
// The gatling heads: the attack animation's method track calls `_发射子弹` once per pea, so a cycle
// fires as many peas as its scene keys. Children: "AnimationPlayer", the muzzle
// "原版动画/GatlingPeaBarrel2", the timer "判断有僵尸时钟".
#include <string>

#include "engine/core/AnimationPlayer.h"
#include "game/plants/父植物.h"

class 父机枪射手头 : public 父植物头 {
    ENG_NODE(父机枪射手头)
public:
    explicit 父机枪射手头(std::string name = "头") : 父植物头(std::move(name)) {}

    /// Projectile template path; a scene that leaves it empty fires nothing.
    std::string 子弹路径;
    bool 有僵尸 = false;

    void _on_判断有僵尸时钟_timeout();
    /// One projectile, called by the attack animation.
    void _发射子弹();
    eng::AnimationPlayer* 动画() const;

protected:
    父机枪射手头(const 父机枪射手头&) = default;
    void on_ready() override;
    /// The projectile template this head fires.
    virtual const std::string& 弹路径() const { return 子弹路径; }

private:
    bool 已报空路径_ = false;
};

class 寒冰机枪射手头 : public 父机枪射手头 {
    ENG_NODE(寒冰机枪射手头)
public:
    explicit 寒冰机枪射手头(std::string name = "头") : 父机枪射手头(std::move(name)) {}

protected:
    寒冰机枪射手头(const 寒冰机枪射手头&) = default;
};

/// The jalapeno gatling's head: always the fire pea.
class 辣椒机枪射手头 : public 父机枪射手头 {
    ENG_NODE(辣椒机枪射手头)
public:
    explicit 辣椒机枪射手头(std::string name = "头") : 父机枪射手头(std::move(name)) {}
    static constexpr const char* 火豌豆 = "资源/植物/豌豆射手/火豌豆子弹无球";

protected:
    辣椒机枪射手头(const 辣椒机枪射手头&) = default;
    const std::string& 弹路径() const override;
};
