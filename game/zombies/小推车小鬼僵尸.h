#pragma once
// The cart imp: an obstacle body that drives left along its row, 1.8 px a frame (still while frozen,
// not turned by a charm), crashes into the first plant it meets (the plant and the cart are gone, a
// cart blast goes off) and, whenever the cart is hidden (it always is when destroyed), lets a 小鬼僵尸
// step out where it stands. In the preview it stands silent and releases nothing. The cannon imp is
// the same cart, faster and harder.
// Children (made by its scene): besides the obstacle's, the cart picture with its player ("开车"),
// the sound players "小鬼僵尸音效" and "启动音效" and the crash area.
#include "game/zombies/僵尸部件动画.h"
#include "game/zombies/父障碍物.h"

class 小推车小鬼僵尸 : public 父障碍物 {
    ENG_NODE(小推车小鬼僵尸)
public:
    explicit 小推车小鬼僵尸(std::string name = "小推车小鬼僵尸");

    static constexpr double 每帧位移 = 1.8;
    static constexpr const char* 小推车爆炸 = "资源/合成僵尸/小推车小鬼僵尸/小推车爆炸";

    /// The crash area saw an area enter.
    void _on_area小推车_entered(eng::Area* 区域);

protected:
    小推车小鬼僵尸(const 小推车小鬼僵尸&) = default;
    void on_ready() override;
    void on_process(double delta) override;
    void on_hidden() override;

    // What the cannon imp changes.
    /// The cart's picture with its player, its crash area's name.
    virtual const char* _车() const { return "贴图/父小推车头"; }
    virtual const char* _撞击区域() const { return "Area小推车小鬼僵尸"; }
    /// It drives and sounds in the preview too.
    virtual bool _预览中也开() const { return false; }
    /// Pixels it drives left this frame.
    virtual double _本帧位移() const { return 每帧位移 * 属性变速倍率; }
    /// The plant area that crashes it.
    virtual bool _撞得上(eng::Area* 区域) const;
    /// The row its imp steps out in.
    virtual std::string _小鬼行数() { return 行数; }

private:
    bool 已放小鬼_ = false;
};

/// The corn-cannon imp: 3.5 px a frame whatever its state (freezing or the preview never stop it),
/// crashes into any plant area, and lets its imp out in the row its height lies in.
class 加农炮小鬼僵尸 : public 小推车小鬼僵尸 {
    ENG_NODE(加农炮小鬼僵尸)
public:
    explicit 加农炮小鬼僵尸(std::string name = "加农炮小鬼僵尸");

    static constexpr double 加农炮每帧位移 = 3.5;

protected:
    加农炮小鬼僵尸(const 加农炮小鬼僵尸&) = default;
    const char* _车() const override { return "贴图/状态1/玉米加农炮小车"; }
    const char* _撞击区域() const override { return "Area加农炮小鬼僵尸"; }
    bool _预览中也开() const override { return true; }
    double _本帧位移() const override { return 加农炮每帧位移; }
    bool _撞得上(eng::Area* 区域) const override;
    std::string _小鬼行数() override;
};

/// The cart's blast: a blast in name (kind "灰烬") that harms nothing; it shakes the camera, sounds
/// and removes itself when its animation ends.
class 小推车爆炸 : public 父倒下动画, public 战场对象 {
    ENG_NODE(小推车爆炸)
public:
    explicit 小推车爆炸(std::string name = "小推车爆炸") : 父倒下动画(std::move(name)) {
        类型 = "灰烬";
        动画名 = "爆炸";
        动画速度 = 1.85;
    }

protected:
    小推车爆炸(const 小推车爆炸&) = default;
    void on_ready() override;
};
