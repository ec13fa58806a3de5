#pragma once
// The wild ice-shroom: a plant of the enemy side, spawned into the enemy holder like a zombie. It
// stands still under a hit-point bar and runs four skills in turn on its timer: it shoots along its
// row (技能1, in two parts), changes between rows 2 and 5 (技能2), freezes every player plant for
// 5 s (技能3) and heals itself by 50 (技能4). It takes no status effects.
// Children of the head (made by its scene): its player ("出生", "摇摆", "技能1第一段",
// "技能1第二段", "技能2".."技能4", "倒下"), the bar "血条", the muzzle marker "炮口", the heal sprite
// "治愈" with its own player ("治愈") and the repeating timer "技能时钟".
#include "engine/core/AnimationPlayer.h"
#include "game/plants/父植物.h"

class 野生寒冰菇 : public 父植物 {
    ENG_NODE(野生寒冰菇)
public:
    explicit 野生寒冰菇(std::string name = "野生寒冰菇") : 父植物(std::move(name)) {
        名称 = "野生寒冰菇";
        僵尸阵营 = true;
    }

protected:
    野生寒冰菇(const 野生寒冰菇&) = default;
};

class 野生寒冰菇头 : public 父植物头 {
    ENG_NODE(野生寒冰菇头)
public:
    explicit 野生寒冰菇头(std::string name = "野生寒冰菇头") : 父植物头(std::move(name)) { 僵尸阵营 = true; }

    static constexpr const char* 子弹 = "资源/野生植物/野生寒冰菇/野生寒冰菇子弹";
    static constexpr const char* 回血动画 = "资源/野生植物/野生寒冰菇/回血动画";
    static constexpr int 回血量 = 50;

    /// 0 at the start; then 2, 3, 4, 1.1 (the first part of the shot still running), 1.2, 2...
    double 技能编号 = 0;
    bool 已倒下 = false;

    void _on_技能时钟_timeout();
    void _on_animation_finished(const std::string& 动画名);
    // The skills' actions, called by their animations.
    void _发射子弹();
    void _换行();
    void _冻结();
    void _回血();
    /// The heal sprite's animation has ended: the heal lands.
    void _on_animated_finished();
    void _治愈();

protected:
    野生寒冰菇头(const 野生寒冰菇头&) = default;
    void on_ready() override;
    void on_process(double delta) override;

private:
    eng::AnimationPlayer* 动画() const;
    野生寒冰菇* 身() const;
    int 显示的血量_ = -1;
};
