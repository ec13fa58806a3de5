#include "game/plants/父植物机甲头.h"

#include "engine/core/AnimationPlayer.h"
#include "engine/core/SceneTree.h"
#include "game/battle/mk.h"

void 父植物机甲头::on_ready() {
    父豌豆射手头::on_ready();
    if (auto* ap = 动画())
        ap->animation_finished.connect([this](const std::string& 名) { _on_animation_finished(名); }, this);
}

void 父植物机甲头::_on_判断有僵尸时钟_timeout() {
    Mk* m = mk();
    场景属性* s = m ? m->场景状态() : nullptr;
    if (!s || s->游戏进程 != "开始游戏") return;
    // Each tick takes the row the head stands in; the answer is only recorded: the idle's end
    // decides whether to attack.
    m->植物行数计算(this);
    if (判定距离 == "全屏") 有僵尸 = m->判断有没有僵尸();
    else if (判定距离 == "3格") 有僵尸 = m->判断植物身前有没有僵尸(行数, this, 320);
    else 有僵尸 = m->判断行里有没有僵尸(行数);
}

void 父植物机甲头::_on_animation_finished(const std::string& 名) {
    auto* ap = 动画();
    if (!ap) return;
    if (名 == "摇摆") ap->play(有僵尸 ? "攻击" : "摇摆");
    else if (名 == "攻击") ap->play("摇摆");
}

void 父植物机甲头::_动画播放攻击() {
    if (!可以释放技能) return;
    if (auto* ap = 动画()) ap->play("攻击", 手动动画速度);
    // Each accepted click fires once: the last attack's shot no longer counts against this one.
    已攻击 = false;
    攻击状态 = true;
    _进入冷却();
    可以释放技能 = false;
}

void 父植物机甲头::on_process(double) {
    _冷却一帧();
    Mk* m = mk();
    auto* ap = 动画();
    if (!ap) return;
    const double p = ap->current_position();
    当前动画位置 = p;
    if (ap->current_is("攻击")) {
        if (p > 发射时刻 && !已攻击) {
            已攻击 = true;
            if (!m) return;
            m->音效播放(m->发射音效);
            if (m->阳光值 >= 手动技能价格 && !子弹.empty()) {
                m->阳光值 -= 手动技能价格;
                auto* 嘴 = get<eng::Node2D>(炮口);
                m->生成子弹带行数({子弹}, (嘴 ? 嘴 : this)->global_position(), 0, 行数, 僵尸阵营);
            }
        } else if (p > 0 && p < 重装止 && 已攻击) {
            if (!一次性) 已攻击 = false;
            else _移除本体();
            if (!自动攻击) _动画播放摇摆();
        }
    } else if (p > 0 && p < 1 && 已攻击 && 一次性) {
        _移除本体();
    }
}

// --- the path projectile ---

void 植物机甲子弹路径::on_ready() {
    父子弹::on_ready();
    if (auto* ap = get<eng::AnimationPlayer>("AnimationPlayer")) {
        ap->animation_finished.connect([this](const std::string& 名) { _on_animation_player_animation_finished(名); },
                                       this);
        ap->play("飞行");
    }
}

void 植物机甲子弹路径::on_process(double) {
    auto* 路径 = get<eng::Node2D>("路径");
    if (!路径) return;
    // Let go where its spawner put it; from then on the flight's offset carries it.
    if (!起飞_) {
        起飞_ = true;
        起点_ = position() - 路径->position();
    }
    set_position(起点_ + 路径->position());
}

void 植物机甲子弹路径::_on_animation_player_animation_finished(const std::string&) { queue_free(); }
