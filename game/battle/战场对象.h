#pragma once
// Fields every battlefield object carries (plants, heads, zombies, obstacles, bullets, mowers, cells,
// cards, tools). The queries of `mk` and the drag service read them by cross-casting a node to this,
// so a class adds it beside its node base: `class 父僵尸原版 : public eng::Node2D, public 战场对象`.
#include <string>

struct 战场对象 {
    virtual ~战场对象() = default;

    /// Kind tag by which collisions, queries and droppers tell objects apart ("植物", "僵尸", "铲子"...).
    std::string 类型;
    /// Row "1".."6"; "" for objects that carry none.
    std::string 行数;
    /// Kind name ("普通僵尸", "换位"...).
    std::string 名称;
    /// Height class: "正常", "高", "矮", "贴地", and for zombies also "飞行"; decides which shots hit.
    std::string 身高 = "正常";
    /// True on the enemy side.
    bool 僵尸阵营 = false;
    /// Defeated and falling.
    bool 已倒下 = false;
    /// Its shield also stops piercing shots.
    bool 饰品2不可穿透 = false;
    /// Still carries its pole.
    bool 有撑杆状态 = false;
    /// Sun price of a dragged object, written by the card when the drag starts; tools cost 0.
    int 价格 = 0;
    int 初始价格 = 0;
};
