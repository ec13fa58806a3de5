#pragma once
// The older normal-zombie rig, kept beside the classic one: polygons ("僵尸贴图多边形") on a bone
// chain ("骨骼"), with its own hit area "Area普通僵尸", damage path, eating, fall and status tick. It
// walks at its plain speed with no factor (slow and freeze lower that speed while they last), bites
// whatever plant it meets, drops its arm at 170 to 90 hit points and its head below 90. Charmed, it
// walks right, bites no player plant and recovers after 3 ticks unless the charm is for good.
// Children (made by its scene): "僵尸贴图多边形" with "身体/头" (the polygon head, holding the
// accessory "饰品1" with its looks and its drop "饰品1掉落动画") and "身体/右胳膊" (with "右手臂");
// "骨骼" with the swapped head "身体/头/换头"; the bars "饰品1血量" and "本体血量"; the areas
// "Area普通僵尸" and "Area僵尸移动"; the sound players; the player ("摇摆", the walk, "吃", "倒下");
// the falling arm "掉手动画" and the head drop "掉头动画"; the timer "状态时钟".
#include "game/zombies/父僵尸原版.h"

class 父普通僵尸 : public 父僵尸原版 {
    ENG_NODE(父普通僵尸)
public:
    explicit 父普通僵尸(std::string name = "父普通僵尸") : 父僵尸原版(std::move(name)) {}

    /// This zombie's own size factor (drawn at entry): its animation speeds scale with it.
    double 比例 = 0.068;
    static constexpr double 吃动画倍率 = 3;
    static constexpr double 灰烬削弱伤害 = 300;
    static constexpr const char* 头 = "僵尸贴图多边形/身体/头";
    static constexpr const char* 右胳膊 = "僵尸贴图多边形/身体/右胳膊";
    static constexpr const char* 饰品1掉落 = "僵尸贴图多边形/身体/头/饰品1掉落动画";

    void _饰品和本体被伤害(eng::Node* 来源, double 伤害) override;
    void _本体被伤害(eng::Node* 来源, double 伤害) override;
    void _被击败() override;
    void _掉头() override;
    void _掉手() override;
    void _掉饰品1() override;
    void _on_状态时钟_timeout() override;
    void _on_area普通僵尸_entered(eng::Area* 区域);
    void _on_area普通僵尸_exited(eng::Area* 区域);
    /// Moves along its direction at its plain speed (reversed while charmed).
    void _移动(double delta);
    /// The bars show their hit points; an empty one hides.
    void _隐藏空血条();

protected:
    父普通僵尸(const 父普通僵尸&) = default;
    void on_ready() override;
    void on_process(double delta) override;

private:
    void _咬(bool 第一口);
    /// Speed and animation speed of the status effects still running.
    void _套用变速();
    void _阈值();
    void _闪烁();
    void _更新血条(const char* 名, int 值);
};

/// The ice-magic zombie, the one kind on this rig.
class 冰魔法僵尸 : public 父普通僵尸 {
    ENG_NODE(冰魔法僵尸)
public:
    explicit 冰魔法僵尸(std::string name = "冰魔法僵尸") : 父普通僵尸(std::move(name)) { 名称 = "冰魔法僵尸"; }

protected:
    冰魔法僵尸(const 冰魔法僵尸&) = default;
};

/// The falling arm of the legacy rig: once played it falls, faster and faster (200 px/s²), and it
/// goes once it has fallen off the lawn.
class 父普通僵尸掉手 : public eng::Node2D {
    ENG_NODE(父普通僵尸掉手)
public:
    explicit 父普通僵尸掉手(std::string name = "掉手动画") : eng::Node2D(std::move(name)) {}
    static constexpr double 重力 = 200;
    /// Below this y of the battle the lawn ends.
    static constexpr double 草坪下沿 = 600;
    double 速度 = 0;
    void _播放();

protected:
    父普通僵尸掉手(const 父普通僵尸掉手&) = default;
    void on_ready() override { set_process(false); }
    void on_process(double delta) override;
};
