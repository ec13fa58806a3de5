#pragma once
// Shots keyed to the attack animation: a head reads the play head once a frame and acts on every
// window the play head crossed since the last frame, so a fast frame (time scale 2) that steps over
// a 0.1 s window still fires once for it.
#include <string>
#include <vector>

#include "engine/core/AnimationPlayer.h"
#include "game/battle/找过的节点.h"
#include "game/plants/父植物.h"

/// An open window (起, 止) of animation time and what it does when crossed.
struct 射击窗口 {
    double 起, 止;
    /// true: fire when not yet fired; false: re-arm when fired.
    bool 发射;
    /// Which shot of the cycle (0, 1, 2...); unused by re-arm windows.
    int 序号 = 0;
};

/// The stretches (from, to] of an animation crossed in one frame: none, one, or the end of a cycle
/// and the start of the next. Kept by value: every shooter asks every frame.
struct 走过的段 {
    std::pair<double, double> 段[2];
    int 数 = 0;
    void push_back(std::pair<double, double> s) { 段[数++] = s; }
    const std::pair<double, double>* begin() const { return 段; }
    const std::pair<double, double>* end() const { return 段 + 数; }
    bool empty() const { return 数 == 0; }
    size_t size() const { return static_cast<size_t>(数); }
};

/// Follows one animation's play head from frame to frame.
class 动画位置跟踪 {
public:
    /// The stretches (from, to] crossed since the last frame; none while `动画名` is not current.
    走过的段 前进(const eng::AnimationPlayer& ap, const std::string& 动画名);
    double 位置() const { return 上次_; }

private:
    bool 在播_ = false;
    double 上次_ = 0;
};

/// Runs the windows crossed by the stretches in time order; `发射` is called for each shot.
template <class F>
void 跑窗口(const 走过的段& 段, const std::vector<射击窗口>& 窗口, bool& 已攻击,
            F&& 发射) {
    for (auto [from, to] : 段)
        for (const 射击窗口& w : 窗口) {
            if (!(from < w.止 && to > w.起)) continue;
            if (w.发射 && !已攻击) {
                已攻击 = true;
                发射(w.序号);
            } else if (!w.发射 && 已攻击) {
                已攻击 = false;
            }
        }
}

/// What this frame's play head does to a head that shoots once per attack cycle.
enum class 单发 { 无, 发射, 重装 };
/// Fires once the play head `p` is past `发射处`; re-arms while it runs inside (0, 发射处).
inline 单发 单发一拍(double p, bool& 已攻击, double 发射处 = 1) {
    if (p > 发射处 && !已攻击) {
        已攻击 = true;
        return 单发::发射;
    }
    if (p > 0 && p < 发射处 && 已攻击) {
        已攻击 = false;
        return 单发::重装;
    }
    return 单发::无;
}

/// The row test every shooter head shares: its row from its own y, then enemies in view in the row.
bool 射手看行(eng::Node* 头, std::string& 行数);
/// Plays the attack while `有僵尸`, else the idle (an animation already current runs on).
void 射手切换动画(eng::AnimationPlayer* ap, bool 有僵尸);

/// A head that fires in the windows of its attack animation (the repeater and triple-shot heads): it
/// checks its row on the timer "判断有僵尸时钟", attacks while an enemy is in view, and fires once per
/// crossed shot window. Children: "AnimationPlayer", the muzzle "头/嘴", the timer.
class 父窗口射手头 : public 父植物头 {
public:
    explicit 父窗口射手头(std::string name) : 父植物头(std::move(name)) {}

    /// Projectile template path; `概率子弹` is a second scene no step reads.
    std::string 子弹, 概率子弹;
    bool 已攻击 = false;
    bool 有僵尸 = false;
    bool 攻击状态 = false;
    double 当前动画位置 = 0;

    void _on_判断有僵尸时钟_timeout();
    void _动画播放攻击() override;
    void _动画播放摇摆() override;
    void _动画停止() override;

    eng::AnimationPlayer* 动画() const;

protected:
    父窗口射手头(const 父窗口射手头&) = default;
    void on_ready() override;
    void on_process(double delta) override;
    /// The windows of one attack cycle.
    virtual const std::vector<射击窗口>& 攻击窗口() const = 0;
    /// Shot `序号` of the cycle.
    virtual void _按序号发射(int 序号) = 0;

private:
    动画位置跟踪 跟踪_;
    mutable 找过的节点<eng::AnimationPlayer> 动画_;  // asked for every frame
};
