#pragma once
// How the zombie kinds are drawn and moved: the rigs (which parts each draws, under the names its
// class reaches), the looks of accessories and plant heads, and the drawn motion of each animation.
// The kind table (僵尸种类模板.cpp) picks a rig, its accessories and its animations per row.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/AnimationPlayer.h"
#include "engine/core/Look.h"
#include "engine/core/Node2D.h"

namespace 僵尸画法 {

enum class 头饰 { 无, 路障, 铁桶, 庆典帽, 蛋糕, 坚果头, 魔术帽 };
enum class 盾 { 无, 铁门, 冰盾, 坚果盾, 报纸 };
/// The plant head a plant-headed zombie wears in place of its own.
enum class 植物头饰 { 无, 豌豆, 杨桃 };

/// Extra parts a kind carries beside its rig's own.
enum 附件 : unsigned {
    胡子 = 1u << 0,
    旗帜 = 1u << 1,
    鸭子圈 = 1u << 2,
    长矛 = 1u << 3,
    背包 = 1u << 4,  // the agent imp's bomb pack
};

struct 配色 {
    std::string 名称;
    eng::Color 皮肤 = eng::Color::rgb8(150, 170, 140);
    eng::Color 衣服 = eng::Color::rgb8(110, 90, 70);
    eng::Color 饰品1 = eng::Color::rgb8(240, 130, 40);
    eng::Color 饰品2 = eng::Color::rgb8(150, 150, 160);
};

/// Where a drawn rig put the parts the kind table hangs things on.
struct 部位 {
    eng::Node2D* 头 = nullptr;    ///< the head part (its look is the head's picture)
    eng::Node2D* 脸 = nullptr;    ///< the face: visible while the zombie wears its own head
    eng::Vec2 头心;               ///< the head's centre in the rig
    eng::Vec2 饰品1槽, 饰品2槽;
    eng::Vec2 手臂;               ///< where the outer arm hangs (its drop starts there)
    std::string 上臂;             ///< path of the outer upper arm from the zombie ("原版动画/...")
    double 高 = 70;               ///< height of the body area
};

/// One rig: its size, the names of the parts its class swaps or hides, and its own extra parts.
struct 骨架 {
    const char* 名;
    double 比例 = 1;
    const char* 头 = "animHead1";
    const char* 脸 = "原版头";
    const char* 下巴 = "animHead2";
    const char* 上臂 = "ZombieOuterarmUpper";
    const char* 下臂 = "ZombieOuterarmLower";
    const char* 手 = "ZombieOuterarmHand";
    bool 有头发 = true;
    /// Draws the rig's own parts after the common ones.
    void (*加部件)(eng::Node2D* rig, const 配色&, 部位&) = nullptr;
};

extern const 骨架 普通骨架, 小鬼骨架, 撑杆骨架, 海豚骑手骨架, 潜水骨架, 读报骨架, 小鬼鸡骨架, 魔法尸骨架;

/// Draws a rig under `rig` ("原版动画") with the kind's extra parts.
部位 画(eng::Node2D* rig, const 骨架& 架, const 配色& 色, unsigned 附件);

/// The drawn motion an animation gives the rig.
enum class 动作 { 走, 吃, 摇摆, 倒下, 跳水, 跳起, 游, 出水, 入水, 撑杆, 刺, 震惊, 施法, 狂暴, 飞起, 飞, 降落 };

struct 方法键 {
    double 时刻;
    std::function<void(eng::Node*)> 调用;
};

/// One animation of a kind: its name, length, loop, drawn motion and the calls its keys make.
struct 动画项 {
    std::string 名;
    double 长度;
    bool 循环;
    动作 动;
    std::vector<方法键> 键 = {};
    /// Parts shown or hidden while it plays (legs under water, the carried dolphin).
    std::vector<std::pair<std::string, bool>> 显隐 = {};
    /// How far the motion carries the drawn body to the left (a dive, a jump, a vault).
    double 位移 = 0;
    /// The body's depth below its row line while it plays (swimming low).
    double 深 = 0;
    /// It starts with the body back at its place (after a motion that carried it).
    bool 复位 = false;
};

/// The animation of an entry for a rig drawn as `部`.
eng::Animation 做动画(const 动画项& 项, const 部位& 部);

/// Looks, in local coordinates around their slot.
eng::Look 头饰外观(头饰 k, eng::Color c);
eng::Look 盾外观(盾 k, eng::Color c);
eng::Look 植物头外观(植物头饰 k);
/// Three looks "状态1".."状态3" of `whole` under `container`, from whole to battered.
void 三态(eng::Node* container, const eng::Look& whole);

} // namespace 僵尸画法
