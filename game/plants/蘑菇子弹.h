#pragma once
// The mushrooms' projectiles. The puff's spore and the stars fly by their scene's settings; the
// fume's particle bullet is a burst of spray that lives as long as its emitter; the area bullet
// hurts everything in its area up to 400 px ahead (or up to the nearest shielded zombie, behind
// which it splashes into the rows beside); the gloom's ring goes on its own timer.
#include <string>

#include "engine/core/AnimationPlayer.h"
#include "game/battle/父子弹.h"
#include "game/plants/冰豌豆子弹.h"
#include "game/plants/杨桃子弹.h"

/// A projectile's player that plays its flight "飞行" from setup at the projectiles' pace; a scene
/// that ends its projectile with the animation sets its reach by that length.
class 子弹射程动画 : public eng::AnimationPlayer {
    ENG_NODE(子弹射程动画)
public:
    explicit 子弹射程动画(std::string name = "AnimationPlayer") : eng::AnimationPlayer(std::move(name)) {}
    static constexpr const char* 动画名 = "飞行";

protected:
    子弹射程动画(const 子弹射程动画&) = default;
    void on_ready() override;
};

class 小喷菇子弹 : public 父子弹 {
    ENG_NODE(小喷菇子弹)
public:
    explicit 小喷菇子弹(std::string name = "小喷菇子弹") : 父子弹(std::move(name)) {}

protected:
    小喷菇子弹(const 小喷菇子弹&) = default;
};

/// The particle bullet: its setup starts the emitter "粒子子弹/大喷菇喷射粒子" in place of the
/// projectile base's (so it keeps the shooter's row and flies at angle 0); it goes when the
/// emitter finishes. Zombies it touches take its hit by their own rules.
class 父大喷菇子弹 : public 父子弹 {
    ENG_NODE(父大喷菇子弹)
public:
    explicit 父大喷菇子弹(std::string name = "大喷菇子弹") : 父子弹(std::move(name)) {}

protected:
    父大喷菇子弹(const 父大喷菇子弹&) = default;
    void on_ready() override;
};

/// The area bullet: when "溅射时钟" fires (once) every zombie or obstacle in its area before the
/// limit takes its damage, and two splash pieces of `大喷菇子弹溅射` come 80 px before a shielded
/// zombie more than 50 px away. It goes at the end of its animation.
class 父大喷菇弹GPU : public 父子弹 {
    ENG_NODE(父大喷菇弹GPU)
public:
    explicit 父大喷菇弹GPU(std::string name = "大喷菇子弹gpu") : 父子弹(std::move(name)) { 动画结束时移除 = true; }
    /// The splash scene.
    std::string 大喷菇子弹溅射;
    /// Reach of the damage step with no shielded zombie in the area.
    static constexpr double 射程 = 400;
    /// A shielded zombie farther than this gets splashed behind; the pieces start this far before it.
    static constexpr double 溅射最近 = 50, 溅射退后 = 80;

    void _on_溅射时钟_timeout();

protected:
    父大喷菇弹GPU(const 父大喷菇弹GPU&) = default;
    void on_ready() override;
};

/// A splash piece: its collision opens on "开启碰撞时钟", sparing the row it is in then.
class 父大喷菇子弹溅射 : public 父子弹 {
    ENG_NODE(父大喷菇子弹溅射)
public:
    explicit 父大喷菇子弹溅射(std::string name = "大喷菇子弹溅射") : 父子弹(std::move(name)) { 动画结束时移除 = true; }
    void _on_开启碰撞时钟_timeout();

protected:
    父大喷菇子弹溅射(const 父大喷菇子弹溅射&) = default;
    void on_ready() override;
};

/// The gloom's ring: it goes when "子弹销毁时钟" fires.
class 忧郁菇子弹 : public 父子弹 {
    ENG_NODE(忧郁菇子弹)
public:
    explicit 忧郁菇子弹(std::string name = "忧郁菇子弹") : 父子弹(std::move(name)) {}

protected:
    忧郁菇子弹(const 忧郁菇子弹&) = default;
    void on_ready() override;
};

class 寒冰大喷菇子弹 : public 父大喷菇子弹 {
    ENG_NODE(寒冰大喷菇子弹)
public:
    explicit 寒冰大喷菇子弹(std::string name = "寒冰大喷菇子弹") : 父大喷菇子弹(std::move(name)) {}

protected:
    寒冰大喷菇子弹(const 寒冰大喷菇子弹&) = default;
};

class 寒冰大喷菇子弹GPU : public 父大喷菇弹GPU {
    ENG_NODE(寒冰大喷菇子弹GPU)
public:
    explicit 寒冰大喷菇子弹GPU(std::string name = "寒冰大喷菇子弹gpu") : 父大喷菇弹GPU(std::move(name)) {}

protected:
    寒冰大喷菇子弹GPU(const 寒冰大喷菇子弹GPU&) = default;
};

class 寒冰大喷菇子弹溅射 : public 父大喷菇子弹溅射 {
    ENG_NODE(寒冰大喷菇子弹溅射)
public:
    explicit 寒冰大喷菇子弹溅射(std::string name = "寒冰大喷菇子弹溅射") : 父大喷菇子弹溅射(std::move(name)) {}

protected:
    寒冰大喷菇子弹溅射(const 寒冰大喷菇子弹溅射&) = default;
};

/// The ice gatling fume-shroom's far shot.
class 冰锥子弹 : public 父冰豌豆子弹 {
    ENG_NODE(冰锥子弹)
public:
    explicit 冰锥子弹(std::string name = "冰锥子弹") : 父冰豌豆子弹(std::move(name)) {}

protected:
    冰锥子弹(const 冰锥子弹&) = default;
};

class 杨桃小喷菇子弹 : public 父杨桃子弹 {
    ENG_NODE(杨桃小喷菇子弹)
public:
    explicit 杨桃小喷菇子弹(std::string name = "杨桃小喷菇子弹") : 父杨桃子弹(std::move(name)) {}

protected:
    杨桃小喷菇子弹(const 杨桃小喷菇子弹&) = default;
};

/// The fume's hit particles.
class 大喷菇子弹粒子 : public 父粒子 {
    ENG_NODE(大喷菇子弹粒子)
public:
    explicit 大喷菇子弹粒子(std::string name = "大喷菇子弹粒子") : 父粒子(std::move(name)) {}

protected:
    大喷菇子弹粒子(const 大喷菇子弹粒子&) = default;
};

/// A spore's look that plays "攻击" when asked (no code asks).
class 孢子子弹动画 : public eng::Node2D {
    ENG_NODE(孢子子弹动画)
public:
    explicit 孢子子弹动画(std::string name = "孢子子弹动画") : eng::Node2D(std::move(name)) {}
    void _播放动画();

protected:
    孢子子弹动画(const 孢子子弹动画&) = default;
};
