#pragma once
// The level progress bar: fills 0..100 as the waves come, its head sliding right to left, a flag pole
// at half-way and one at the end. The dusk bar turns the battle to night at half-way, the dawn bar
// to day.
#include <memory>
#include <vector>

#include "engine/core/Tween.h"
#include "engine/ui/ProgressBar.h"

class 父关卡进度条 : public eng::ProgressBar {
    ENG_NODE(父关卡进度条)
public:
    /// `dusk`: the half-way step brings night (else day).
    explicit 父关卡进度条(std::string name = "父关卡进度条", bool dusk = true);

    static constexpr double 过渡时间 = 1.0;
    static constexpr eng::Vec2 旗帜位置{8, -1};
    /// Where the head stands for a value.
    static eng::Vec2 进度头位置(double value) { return {152 - 1.36 * value, 9}; }

    void _进度条加3() { 加(3); }
    void _进度条加5() { 加(5); }
    void _进度条加10() { 加(10); }
    /// Dawn bar: 50, half-way flag, day. Dusk bar: 50, half-way flag, night. (Each bar offers its own.)
    void _进度条加到黎明到来();
    void _进度条加到夜幕降临();
    void _进度条加到最后一波();
    void _进度条动画最后一波() { 播放("最后一波"); }
    void _进度条动画一大波僵尸() { 播放("一大波僵尸"); }
    void _进度条动画黎明到来() { 播放("黎明到来"); }
    void _进度条动画夜幕降临() { 播放("夜幕降临"); }
    void _同步进度头位置(double 新进度值);
    void _进度条复原();

    /// Where the latest step goes (the value itself once it is there); 0 after a reset.
    double 目标值() const { return 目标_; }
    bool 是黄昏进度条() const { return dusk_; }
    eng::Node2D* 进度头() const { return get<eng::Node2D>("进度头"); }
    /// The half-way pole ("进度旗竿夜晚" on the dusk bar, "进度旗竿白天" on the dawn bar).
    eng::Node2D* 半程旗竿() const;

protected:
    void on_ready() override;

private:
    void 加(double n);
    void 移到(double target);
    void 半程(bool day);
    void 播放(const std::string& anim);
    std::vector<std::shared_ptr<eng::Tween>> tweens_;
    bool dusk_;
    double 目标_ = 0;
};

class 关卡进度条_白天到夜晚 : public 父关卡进度条 {
    ENG_NODE(关卡进度条_白天到夜晚)
public:
    关卡进度条_白天到夜晚() : 父关卡进度条("关卡进度条_白天到夜晚", true) {}
};

class 关卡进度条_夜晚到白天 : public 父关卡进度条 {
    ENG_NODE(关卡进度条_夜晚到白天)
public:
    关卡进度条_夜晚到白天() : 父关卡进度条("关卡进度条_夜晚到白天", false) {}
};
