/*
 * Runs a polygon zombie through its whole life without the base class's frame step. Its area
 * signals choose between eating and walking and feed hits into two damage paths, one that lets the
 * accessory absorb the hit and one that goes straight to the body. Both paths refresh the bars and
 * the status speeds, and body damage then checks the limits for losing the arm, the head or the
 * fight. Defeat stops the frame step and starts the fall, whose end removes the zombie. The
 * separate falling arm moves itself once it is played.
 */
#include "game/zombies/父普通僵尸.h"

#include <cmath>
#include <numbers>

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "game/battle/mk.h"
#include "game/battle/战斗辅助.h"
#include "game/battle/父子弹.h"
#include "game/battle/父灰烬.h"
#include "game/plants/父植物.h"
#include "game/zombies/僵尸部件动画.h"

namespace {
constexpr int kArmLossHigh = 170;
constexpr int kHeadLossBelow = 90;
int cut(double v) { return static_cast<int>(v); }
} // namespace

void 父普通僵尸::on_ready() {
    _隐藏空血条();
    _饰品1贴图变化();
    // The factor lands between 0.068 and about 0.081. It has to be drawn before the play calls
    // below, which multiply by it.
    if (tree()) 比例 = tree()->rng().randi_range(1000, 1188) * 0.001 * 0.068;
    _部件可见({"骨骼"}, true);
    _部件可见({头}, !是否换头);
    _部件可见({饰品1掉落}, false);
    auto* ap = 动画();
    if (在预览中()) {
        // In the preview the hit area has no active shapes, so nothing can hit the zombie or make
        // it eat.
        if (auto* 区域 = get<eng::Area>("Area普通僵尸"))
            for (auto* s : 区域->shapes()) s->disabled = true;
        if (ap) {
            ap->play("摇摆", 移动速度 * 比例);
            if (tree()) ap->set_speed_scale(tree()->rng().randi_range(6, 10) * 0.1);
        }
        if (auto* 换 = 换头.get()) 换->set_process_mode(eng::ProcessMode::Disabled);
    } else {
        if (ap) ap->play(行走类型, 移动速度 * 比例);
        if (auto* 换 = 换头.get()) 换->set_process_mode(eng::ProcessMode::Inherit);
    }
    // Both starting speeds are stored before any status effect, since _套用变速 works from them every
    // time.
    移动速度初始 = 移动速度;
    动画速度初始 = ap ? ap->speed_scale() : 1.0;

    if (auto* t = get<eng::Timer>("状态时钟")) t->timeout.connect([this] { _on_状态时钟_timeout(); }, this);
    if (auto* 区域 = get<eng::Area>("Area普通僵尸")) {
        区域->area_entered.connect([this](eng::Area* a) { _on_area普通僵尸_entered(a); }, this);
        区域->area_exited.connect([this](eng::Area* a) { _on_area普通僵尸_exited(a); }, this);
    }
    // The end of any animation ends it (its fall among them).
    if (ap) ap->animation_finished.connect([this](const std::string&) { _移除(); }, this);
}

void 父普通僵尸::on_process(double delta) {
    if (掉头状态) {
        血量 = cut(血量 - 0.5);
        if (血量 <= 0) {
            _被击败();
            return;
        }
    }
    auto* ap = 动画();
    if (!ap) return;
    const std::string& 现在 = ap->current_animation();
    const double p = ap->current_position();
    if (现在 == 行走类型) {
        if (p >= 0 && p <= 3.9) _移动(delta);
    } else if (现在 == "吃") {
        // Several frames can fall inside one window of 0.1 s, so 已攻击 lets only one bite through.
        // The window right after it clears the flag, which readies the second bite of the cycle.
        if (p > 1.3 && p < 1.4 && !已攻击) _咬(true);
        else if (p > 1.4 && p < 1.5) 已攻击 = false;
        else if (p > 3.3 && p < 3.4 && !已攻击) _咬(false);
        else if (p > 3.4 && p < 3.5) 已攻击 = false;
    }
}

void 父普通僵尸::_移动(double delta) {
    // An angle of 180 degrees points left, and negating the vector while charmed turns that into a
    // walk to the right.
    const double 弧度 = 移动角度 * std::numbers::pi / 180.0;
    eng::Vec2 方向{std::cos(弧度), std::sin(弧度)};
    if (魅惑状态) 方向 = -方向;
    set_position(position() + 方向 * (移动速度 * delta));
}

void 父普通僵尸::_咬(bool 第一口) {
    auto* 植物 = dynamic_cast<父植物*>(当前植物.get());
    // Returning here leaves 已攻击 unset, so a bite without a plant is not counted and makes no
    // sound.
    if (!植物 || 植物->is_queued_for_deletion()) return;
    Mk* m = mk();
    if (m) m->音效播放(m->僵尸咬音效);
    植物->血量 -= 攻击力;
    if (auto* 条 = 植物->get<eng::Node2D>("本体血量"))
        for (auto& s : 条->look.shapes)
            if (s.kind == eng::ShapeKind::Text) s.text = std::to_string(植物->血量);
    if (植物->血量 <= 0) {
        植物->_释放灰烬();
        植物->queue_free();
        if (第一口)
            if (auto* 声 = get<eng::AudioPlayer>("吃掉")) 声->play();
    }
    植物->_受伤闪烁();
    已攻击 = true;
}

// --- hits ---

void 父普通僵尸::_on_area普通僵尸_entered(eng::Area* 区域) {
    if (!区域 || 已倒下) return;
    const std::string& 名 = 区域->name();
    eng::Node* 所属 = 父子弹::区域所属(区域);
    if (名 == "Area父子弹")
        if (auto* 子弹 = dynamic_cast<父子弹*>(所属); 子弹 && 子弹->僵尸阵营 != 僵尸阵营) {
            // A bowling nut hurts only when its last hit was in another row, which keeps it from
            // hitting twice in the same row.
            if (子弹->运动轨迹 == "坚果保龄球") {
                if (子弹->上次碰撞行数 != 行数) _饰品和本体被伤害(子弹, 子弹->伤害);
            } else if (!子弹->穿甲) {
                _饰品和本体被伤害(子弹, 子弹->伤害);
            } else if (子弹->子弹不伤害的行数 == 行数) {
            } else if (饰品2不可穿透) {
                // An accessory 2 that cannot be pierced sends the piercing shot through the
                // accessory path. Otherwise the shot skips accessory 1 and hits the body, unless
                // the bullet works out the damage itself.
                _饰品和本体被伤害(子弹, 子弹->伤害);
            } else if (!子弹->通过子弹计算僵尸伤害) {
                _本体被伤害(子弹, 子弹->伤害);
            }
        }
    if (名 == "Area灰烬") {
        auto* 灰 = dynamic_cast<父灰烬*>(所属);
        const int 伤害 = 灰 ? 灰->伤害 : 0;
        // Ash with damage counts as an ordinary hit. Zero damage means the end: the potato mine's
        // blast removes the zombie at once and other ash chars it.
        if (伤害 != 0) _饰品和本体被伤害(所属, 伤害);
        else if (所属 && 所属->name() == "土豆雷爆炸") _移除();
        else _黑化();
    }
    if (名 == "Area灰烬削弱") _本体被伤害(所属, 灰烬削弱伤害);
    if (名 == "Area父植物")
        if (auto* 植物 = dynamic_cast<父植物*>(所属); 植物 && !植物->无视 && 植物->僵尸阵营 != 僵尸阵营) {
            // A charmed one is on the player's side: it leaves the player's plants alone.
            当前植物 = 植物->ref();
            if (植物->身高 != "贴地")
                if (auto* ap = 动画()) ap->play("吃", 吃动画倍率);
        }
    if (auto* P = dynamic_cast<战场对象*>(区域->parent()); P && P->类型 == "小推车") _被击败();
    if (名 == "Area溅射")
        if (auto* 溅 = dynamic_cast<有溅射伤害*>(所属)) _饰品和本体被伤害(所属, 溅->溅射伤害);
}

void 父普通僵尸::_on_area普通僵尸_exited(eng::Area* 区域) {
    // A fallen zombie stays fallen: walking again it would never leave.
    if (!区域 || 已倒下 || is_queued_for_deletion()) return;
    auto* P = dynamic_cast<战场对象*>(区域->parent());
    if (!P || P->类型 != "植物") return;
    if (auto* ap = 动画()) ap->play(行走类型, 移动速度 * 比例);
    set_process(true);
    当前植物 = {};
}

// --- damage ---

void 父普通僵尸::_闪烁() {
    if (Mk* m = mk()) {
        m->受伤闪烁(get<eng::Node2D>("僵尸贴图多边形"));
        m->受伤闪烁(get<eng::Node2D>("骨骼"));
    }
}

void 父普通僵尸::_更新血条(const char* 名, int 值) {
    if (auto* 条 = get<eng::Node2D>(名))
        for (auto& s : 条->look.shapes)
            if (s.kind == eng::ShapeKind::Text) s.text = std::to_string(值);
}

void 父普通僵尸::_隐藏空血条() {
    _部件可见({"饰品1血量"}, 饰品1血量 > 0);
    _部件可见({"本体血量"}, 血量 > 0);
}

void 父普通僵尸::_阈值() {
    // The bands are checked on the new value alone: a hit from 200 to 60 skips the arm band and
    // takes the head.
    if (血量 <= 0) _被击败();
    if (血量 >= kHeadLossBelow && 血量 <= kArmLossHigh) _掉手();
    if (血量 < kHeadLossBelow) _掉头();
}

void 父普通僵尸::_饰品和本体被伤害(eng::Node* 来源, double 伤害) {
    // Accessory 1 takes the whole hit, and what is left over does not pass to the body: 30 points
    // against a hit of 300 end at -270 with the body unharmed. The next hit goes to the body.
    if (饰品1血量 > 0) {
        饰品1血量 = cut(饰品1血量 - 伤害);
        _元素属性加成(来源);
        _套用变速();
        _更新血条("饰品1血量", 饰品1血量);
        _闪烁();
        _换头贴图变化();
    } else {
        _元素属性加成(来源);
        _套用变速();
        血量 = cut(血量 - 伤害);
        _更新血条("本体血量", 血量);
        _闪烁();
        _换头贴图变化();
        _阈值();
    }
    _隐藏空血条();
    _饰品1贴图变化();
}

void 父普通僵尸::_本体被伤害(eng::Node* 来源, double 伤害) {
    血量 = cut(血量 - 伤害);
    _更新血条("本体血量", 血量);
    _元素属性加成(来源);
    _套用变速();
    _闪烁();
    _阈值();
}

void 父普通僵尸::_套用变速() {
    // Multiplying the starting speed, not the current one, keeps repeated hits from compounding,
    // and a factor of 1 restores it exactly.
    移动速度 = 移动速度初始 * 属性变速倍率;
    if (auto* ap = 动画()) ap->set_speed_scale(动画速度初始 * 属性变速倍率);
}

void 父普通僵尸::_on_状态时钟_timeout() {
    // Its freeze shows no ice and makes no sound.
    const bool 减速完 = _减速一拍();
    if (到期(寒冰冻结状态, 寒冰冻结时间, 冻结结束时间) || 减速完) {
        属性变速倍率 = 1;
        _套用变速();
        set_modulate({1, 1, 1, 1});
    }
    // Its charm runs out as a classic zombie's does, unless it is for good.
    if (_魅惑一拍()) {
        僵尸阵营 = true;
        set_modulate({1, 1, 1, 1});
        if (!已倒下) set_scale({std::abs(scale().x), scale().y});
    }
}

// --- losses ---

void 父普通僵尸::_掉饰品1() {
    if (掉饰品1状态 || !饰品1.get()) return;
    掉饰品1状态 = true;
    饰品1->hide();
    if (auto* 掉落 = get<父部件掉落动画>(饰品1掉落)) {
        掉落->show();
        掉落->_播放();
    }
}

void 父普通僵尸::_掉手() {
    if (掉手状态) return;
    掉手状态 = true;
    if (auto* 臂 = get<eng::Node2D>(右胳膊)) 臂->look = 掉手贴图;
    _部件可见({"僵尸贴图多边形/身体/右胳膊/右手臂"}, false);
    if (auto* 手 = dynamic_cast<父普通僵尸掉手*>(掉手动画.get())) {
        手->show();
        手->_播放();
    }
}

void 父普通僵尸::_掉头() {
    if (掉头状态) return;
    if (auto* 掉落 = dynamic_cast<父部件掉落动画*>(掉头动画.get())) {
        auto* 多边形头 = get<eng::Node2D>(头);
        // Visibility is tested before the head is hidden at the end of the method. A hidden
        // polygon head means the swapped head is in use, so that one is freed instead.
        if (多边形头 && 多边形头->visible()) {
            掉落->show();
            掉落->_播放();
        } else {
            if (auto* 换 = 换头.get()) 换->queue_free();
            if (auto* 声 = get<eng::AudioPlayer>("掉头音效")) 声->play();
        }
    }
    掉头状态 = true;
    _部件可见({头}, false);
}

void 父普通僵尸::_被击败() {
    auto* ap = 动画();
    if (已倒下 || (ap && ap->current_is("倒下"))) return;
    // The fall's playback speed is computed from this speed, so a frozen zombie gets half its
    // starting speed instead of whatever the freeze left it.
    if (寒冰冻结状态) 移动速度 = 移动速度初始 / 2;
    if (ap) ap->play("倒下", 移动速度 * 比例 * 2);
    if (auto* 区域 = get<eng::Area>("Area普通僵尸")) {
        for (auto* s : 区域->shapes()) s->disabled = true;
        区域->monitoring = false;
        区域->monitorable = false;
    }
    if (auto* 移 = get<eng::Area>("Area僵尸移动")) 移->monitoring = false;
    const char* 声 = tree() && tree()->rng().randi_range(1, 2) == 1 ? "倒下1" : "倒下2";
    if (auto* p = get<eng::AudioPlayer>(声)) p->play();
    // Ends the walking, biting and headless drain, leaving the finished fall animation to remove
    // the zombie.
    set_process(false);
    已倒下 = true;
    if (倒下掉落阳光) 战斗辅助::生成普通太阳(global_position());
}

// --- the falling arm ---

void 父普通僵尸掉手::_播放() { set_process(true); }

void 父普通僵尸掉手::on_process(double delta) {
    // Speed grows before the step is taken: after one second it is 200 px/s and the arm has
    // dropped about 100 px.
    速度 += 重力 * delta;
    set_position(position() + eng::Vec2{0, 速度 * delta});
    if (global_position().y > 草坪下沿) queue_free();
}
