#pragma once
// Small objects of the battle that each do one thing: the tip banner, the test button that ends a
// battle early, the sleep symbol over sleeping mushrooms, the direction arrows that steer zombies,
// the splash of a zombie entering water, the night fog that planterns clear, and the registry of the
// mini-plant templates. Each stands in a scene and is reached by its node name.
#include <string>

#include "engine/core/Node2D.h"
#include "game/battle/Mk生成器.h"
#include "game/battle/战场对象.h"
#include "game/cards/Mk卡牌目录.h"

namespace eng {
class Area;
}

/// The tip banner "提示": text "内容", countdown "提示时钟". Hides itself 3 s after the latest tip.
class 提示 : public eng::Node2D, public 可倒计时隐藏 {
    ENG_NODE(提示)
public:
    explicit 提示(std::string name = "提示") : eng::Node2D(std::move(name)) {}
    void _倒计时隐藏开启() override;

protected:
    提示(const 提示&) = default;
    void on_ready() override;
};

/// Base of the battle's test buttons (nothing of its own).
class 父测试按钮 : public eng::Node2D {
    ENG_NODE(父测试按钮)
public:
    explicit 父测试按钮(std::string name = "父测试按钮") : eng::Node2D(std::move(name)) {}

protected:
    父测试按钮(const 父测试按钮&) = default;
};

/// Shown only for the command text "wrpx"; a press on its button "按钮" runs the battle's win check
/// (or an endless cycle's end), which goes ahead only on an empty lawn.
class 测试白天夜晚切换按钮 : public 父测试按钮 {
    ENG_NODE(测试白天夜晚切换按钮)
public:
    explicit 测试白天夜晚切换按钮(std::string name = "测试按钮") : 父测试按钮(std::move(name)) {}
    static constexpr const char* 口令 = "wrpx";
    void _on_按钮_pressed();

protected:
    测试白天夜晚切换按钮(const 测试白天夜晚切换按钮&) = default;
    void on_ready() override;
};

/// The "z" over a sleeping mushroom: two symbols playing "睡眠" 0.6 s out of step.
class 睡眠动画 : public eng::Node2D {
    ENG_NODE(睡眠动画)
public:
    explicit 睡眠动画(std::string name = "睡眠动画") : eng::Node2D(std::move(name)) {}
    static constexpr double kSpeed = 0.6, kOffset = 0.6;

protected:
    睡眠动画(const 睡眠动画&) = default;
    void on_ready() override;
};

/// A direction arrow: a zombie walking into it takes its rotation as its walking angle and a new row.
class 移动箭头 : public eng::Node2D, public 战场对象 {
    ENG_NODE(移动箭头)
public:
    explicit 移动箭头(std::string name = "移动箭头") : eng::Node2D(std::move(name)) { 类型 = "移动箭头"; }
    void _on_area_entered(eng::Area* 区域);

protected:
    移动箭头(const 移动箭头&) = default;
    void on_ready() override;
};

/// The splash of a zombie entering water: plays "动画" of "原版动画/AnimationPlayer" once, then leaves.
class 水花原版 : public eng::Node2D {
    ENG_NODE(水花原版)
public:
    explicit 水花原版(std::string name = "水花原版") : eng::Node2D(std::move(name)) {}
    static constexpr double kSpeed = 1.5;

protected:
    水花原版(const 水花原版&) = default;
    void on_ready() override;
};

/// A piece of night fog: one of eight looks, cleared by a plantern's light "Area路灯花" and closed
/// again at the next 1 s tick after the light is gone.
class 浓雾 : public eng::Node2D {
    ENG_NODE(浓雾)
public:
    explicit 浓雾(std::string name = "浓雾块") : eng::Node2D(std::move(name)) {}
    /// The eight fog pictures, and the one drawn.
    eng::Look 浓雾1, 浓雾2, 浓雾3, 浓雾4, 浓雾5, 浓雾6, 浓雾7, 浓雾8;
    int 随机数 = 0;
    bool 隐藏 = false;
    static constexpr double kTick = 1.0;
    static constexpr const char* 灯光区域 = "Area路灯花";

    void _on_area浓雾_area_entered(eng::Area* 区域);
    void _on_浓雾显示时钟_timeout();

protected:
    浓雾(const 浓雾&) = default;
    void on_ready() override;
};

/// The registry of the nine mini-plant templates a scene offers (`mk.对象附属植物库`).
class 对象附属植物库 : public eng::Node, public 附属植物库接口 {
    ENG_NODE(对象附属植物库)
public:
    explicit 对象附属植物库(std::string name = "对象附属植物库");
    std::string 迷你豌豆射手, 迷你坚果, 迷你向日葵, 迷你寒冰射手, 迷你土豆雷, 迷你火爆辣椒, 迷你小喷菇, 迷你猫尾草,
        迷你阳光菇;
    /// The slot of a template name, or null.
    std::string* 槽(const std::string& 模板名);
    std::unique_ptr<eng::Node> 新附属植物(const std::string& 模板名) override;

protected:
    对象附属植物库(const 对象附属植物库&) = default;
    void on_ready() override;
};
