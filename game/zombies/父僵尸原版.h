#pragma once
// The zombie base: its record, entry scaling, ready setup, movement step, status clock (slow, freeze,
// charm), target finding and bites, the collision dispatch, layered damage, accessory looks, part
// drops, defeat with its fall-down scene, and charring. Rigs supply the frame handler.
// Children (made by its template): "AnimationPlayer", "原版动画" (rig parts), "受伤动画" (accessory
// drop scenes), "Area父僵尸", "Area僵尸移动", "影子", "冰", "本体血量", "饰品1血量", the sound players
// "吃掉", "倒下1", "倒下2", "掉头音效", and the repeating timer "状态时钟".
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/AnimationPlayer.h"
#include "engine/core/Area.h"
#include "engine/core/Node2D.h"
#include "game/battle/出怪.h"
#include "game/battle/可受伤.h"
#include "game/battle/战场对象.h"
#include "game/battle/找过的节点.h"
#include "game/zombies/敌人状态.h"

class 父植物头;

class 父僵尸原版 : public eng::Node2D, public 战场对象, public 可受伤, public 出怪字段, public 敌人状态 {
    ENG_NODE(父僵尸原版)
public:
    explicit 父僵尸原版(std::string name = "父僵尸原版");

    // What every frame reads sits together, right after the status fields.
    std::string 行走类型 = "行走";  ///< of the record
    std::string 吃类型 = "吃";      ///< of the record
    double 移动速度 = 20.8;         ///< of the record
    double 移动角度 = 180;
    double 随机动画倍率 = 1;
    double 当前动画位置 = 0;
    bool 已攻击 = false;
    bool 掉头状态 = false;

private:
    mutable 找过的节点<eng::AnimationPlayer> 动画_;
    mutable 找过的节点<eng::Area> 身体区域_;
    // The walk's direction at 方向角_ degrees, worked out again only when the angle changes.
    bool 有方向_ = false;
    double 方向角_ = 0;
    eng::Vec2 方向_;

public:
    // --- record set per kind ---
    std::string 攻击类型 = "攻击";
    std::string 黑化类型 = "普通僵尸黑化";
    std::string 倒下类型 = "普通僵尸倒下";
    /// "3" or "5" looks of accessory 1.
    std::string 饰品1图数 = "3";
    eng::Ref<eng::Node2D> 饰品1, 饰品2, 换头, 原版头;
    eng::Ref<父植物头> 植物头;
    eng::Look 掉手贴图, 空贴图;
    eng::Ref<eng::Node2D> 掉手动画, 掉头动画;
    bool 是否换头 = false;
    int 最大血量 = 270;
    int 血量 = 270;
    bool 有影子 = true;
    int 饰品1血量 = 0, 饰品1最大血量 = 0, 饰品2血量 = 0, 饰品2最大血量 = 0;
    int 攻击力 = 60;
    bool 倒下掉落阳光 = false;
    std::string 元素属性 = "木";
    std::string 灰烬类型 = "无";
    int 僵尸编号 = 0;
    bool 关闭碰撞区域 = false;
    /// Its sound players by child name ("吃掉", "倒下1", "倒下2", "掉头音效") and the sound each plays;
    /// a player is added the first time its sound is needed.
    std::vector<std::pair<std::string, std::string>> 声音表;

    // --- run-time fields ---
    eng::Ref<eng::Node> 当前植物;
    bool 掉手状态 = false, 掉饰品1状态 = false, 掉饰品2状态 = false;
    double 移动速度初始 = 0, 动画速度初始 = 1;
    /// The slow now running (its source's factor and tint).
    double 当前减速倍率 = 0.5;
    eng::Color 当前减速染色 = eng::Color::rgb8(48, 101, 255, 255);

    // --- damage and status ---
    /// Shield, then headwear, then body: one layer takes the whole amount.
    void _饰品和本体被伤害(eng::Node* 来源, double 伤害) override;
    /// The body alone, past every accessory.
    void _本体被伤害(eng::Node* 来源, double 伤害) override;
    /// Slow, freeze and charm of a plant projectile.
    void _元素属性加成(eng::Node* 来源) override;
    virtual void _掉头();
    virtual void _被击败();
    virtual void _黑化();

    // --- movement and bites (called by the rigs) ---
    void _移动(double t);
    void _咬敌人();
    /// One bite of the eat animation: bites once inside (开始, 咬完), clears the bite inside (咬完, 清完).
    struct 咬窗口 {
        double 开始, 咬完, 清完;
    };
    /// The two bites of an eat cycle at animation position `p`.
    void _按窗口咬(double p, const 咬窗口& 第一口, const 咬窗口& 第二口);
    void _生成水花();
    /// The splash `偏移` px left of the zombie (the water rigs' dives and jumps), with its sound.
    void _生成水花带音效(double 偏移);
    void _撑杆僵尸和保龄球互动(eng::Area* 区域);
    /// A water-route zombie entering a pool cell of its row.
    virtual void _进入水池();
    void _随机动画速度();

    // --- handlers wired to the scene ---
    virtual void _on_状态时钟_timeout();
    virtual void _on_area父僵尸_area_entered(eng::Area* 区域);

    // --- looks and drops ---
    void _饰品1贴图变化();
    void _饰品2贴图变化();
    void _换头贴图变化();
    virtual void _掉饰品1();
    void _掉饰品2();
    void _生成倒下动画();

    // --- rig hooks ---
    /// Each frame: the walk and the eat play at its random pace times its status factor.
    virtual void _动画速度校正() { _行走和吃变速(1); }
    virtual void _掉手() {}
    virtual void _隐藏原版头() {}
    virtual void _显示原版头() {}
    virtual void _隐藏里面的手臂() {}

    eng::AnimationPlayer* 动画() const;
    eng::Area* 身体区域() const;
    /// The animation now playing ("" when none).
    std::string 当前动画() const;
    /// Under the preview holder: only idles.
    bool 在预览中() const;

    /// Fall-down template of a fall-down kind ("" for an unknown kind).
    static std::string 倒下模板(const std::string& 倒下类型);
    static std::string 黑化模板(const std::string& 黑化类型);

protected:
    父僵尸原版(const 父僵尸原版&) = default;
    void on_enter_tree() override;
    void on_ready() override;

    /// Sends the lawn's removal and the defeat to the end of the frame once.
    void _移除();
    /// The rigs' frame start: speed correction, the headless drain, the play head into 当前动画位置.
    /// The player to step on, or nullptr once defeated or without one.
    eng::AnimationPlayer* _帧开始(double 掉头每帧掉血);
    /// The frame of the common and imp rigs: glides inside `滑行窗口` of the walk, bites in the windows
    /// (1, 1.1) and (2.75, 2.85) of the eat, each cleared just after.
    void _原版帧(double delta, double 掉头每帧掉血, bool (*滑行窗口)(double));
    /// The common rig's glide windows of the walk, which the water and newspaper rigs share.
    static bool 普通滑行窗口(double p) { return p < 1.2 || (p > 2.1 && p < 3.4); }
    /// The walk at its random pace times its status factor, the eat at `吃倍数` times that.
    void _行走和吃变速(double 吃倍数);
    /// Switches the body area's shape; switched on after this frame, as a shape switched inside a
    /// collision notice would be (a fallen zombie keeps it off).
    void _身体区域开(bool 开);
    /// Shows or hides the rig parts at these paths (a missing one is skipped).
    void _部件可见(std::initializer_list<const char*> 路径, bool 可见);
    /// The arm drop once: the upper arm takes the stump look, the parts below go empty, the drop plays.
    void _掉手部件(const char* 上臂, std::initializer_list<const char*> 空部件);

private:
    void _闪烁本体();
    void _设置区域(bool 开);
    /// Tint and speed factor from the effects still running.
    void _重算状态();
    void _播放声音(const char* 子节点名);
    /// Headless drain of whole hit points a frame; true once it has defeated the zombie.
    bool _掉头后掉血(double 每帧);
    bool 已缩放_ = false;
    bool 已移除_ = false;
};
