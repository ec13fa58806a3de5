/*
 * Carries the squash through one strike as a chain: look, jump, fall, landing, removal. The look
 * and the landing hand on through animation_finished, the two moves through a tween's callback.
 * Both positions are saved when the look ends, so an enemy that walks on after that does not shift
 * the landing spot.
 */
#include "game/plants/父窝瓜头.h"

#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "engine/core/Tween.h"
#include "game/battle/mk.h"

void 父窝瓜头::on_ready() {
    if (auto* 身 = dynamic_cast<战场对象*>(本体.get())) 行数 = 身->行数;
    if (auto* ap = 动画()) {
        ap->animation_finished.connect([this](const std::string& 名) { _on_animation_finished(名); }, this);
        ap->play("摇摆");
    }
    auto* 时钟 = get<eng::Timer>("判断有僵尸时钟");
    if (!时钟) return;
    if (!自动攻击) 时钟->stop();
    else _接查看时钟([this] { _on_判断有僵尸时钟_timeout(); });
}

double 父窝瓜头::判定范围() const {
    if (判定距离 == "3格") return 3 * 格宽 + 格宽;
    if (判定距离 == "1格") return 格宽 + 格宽;
    // Any other setting gives 0, and the timer handler then returns before it searches.
    return 0;
}

void 父窝瓜头::_on_判断有僵尸时钟_timeout() {
    Mk* m = mk();
    const double 范围 = 判定范围();
    if (!m || 范围 <= 0) return;
    eng::Node* 敌 = m->取植物身前身后的僵尸(m->植物行数计算(this), this, 范围);
    锁定僵尸 = 敌 ? 敌->ref() : eng::Ref<eng::Node>();
    auto* 敌2 = dynamic_cast<eng::Node2D*>(敌);
    auto* ap = 动画();
    if (!敌2 || !ap) return;
    // Level with it counts as on the right: the squash still turns and jumps.
    const char* 看 = 敌2->global_position().x >= global_position().x ? "右看" : "左看";
    if (!ap->current_is(看)) {
        ap->play(看);
        m->音效播放(m->窝瓜嗯音效);
    }
    // With the timer stopped, no later tick can replace the locked enemy during the look.
    if (auto* 时钟 = get<eng::Timer>("判断有僵尸时钟")) 时钟->stop();
}

void 父窝瓜头::_on_animation_finished(const std::string& 名) {
    auto* ap = 动画();
    if (!ap) return;
    if (名 == "右看" || 名 == "左看") {
        auto* 敌 = dynamic_cast<eng::Node2D*>(锁定僵尸.get());
        if (!敌 || 敌->is_queued_for_deletion()) {
            // Its enemy went during the look: back to idling and looking.
            ap->play("摇摆");
            if (auto* 时钟 = get<eng::Timer>("判断有僵尸时钟")) 时钟->start();
            return;
        }
        _置顶();
        ap->play("跳起", 跳起速度);
        初始位置 = global_position();
        锁定位置 = 敌->global_position();
    } else if (名 == "落地") {
        if (eng::Node* 弹 = 临时子弹.get()) 弹->queue_free();
        if (auto* 身 = 本体.get()) 身->queue_free();
    }
}

void 父窝瓜头::_置顶() {
    Mk* m = mk();
    auto* 身 = 本体.get();
    if (!m || !m->场景.get() || !身) return;
    身->reparent(m->场景.get(), true);
    身->set_z_index(置顶层);
}

// `然后` is the next step, run on this head when the move ends. The tween writes through a ref, so a
// body that is gone is skipped.
void 父窝瓜头::_移到(eng::Vec2 到, void (父窝瓜头::*然后)()) {
    auto* 身 = 本体.get();
    if (!身 || !tree()) return;
    auto tw = tree()->create_tween(身);
    tw->tween_method<eng::Vec2>([r = 身->ref_as<eng::Node2D>()](eng::Vec2 v) {
        if (auto* n = r.get()) n->set_global_position(v);
    }, 身->global_position(), 到, 跳时)->set_trans(eng::Trans::Linear);
    tw->tween_callback([this, 然后] { (this->*然后)(); });
}

// Only x comes from the enemy: from y 300 with the enemy at x 500, the body rises to (500, 200)
// and falls to (500, 300).
void 父窝瓜头::_跳起() { _移到({锁定位置.x, 初始位置.y - 跳高}, &父窝瓜头::_下落); }

void 父窝瓜头::_下落() {
    if (auto* ap = 动画()) ap->play("下落");
    _移到({锁定位置.x, 初始位置.y}, &父窝瓜头::_落地);
}

void 父窝瓜头::_落地() {
    Mk* m = mk();
    if (auto* ap = 动画()) ap->play("落地", 落地速度);
    if (!m) return;
    m->音效播放(m->窝瓜落地音效);
    eng::Node* 弹 = m->生成子弹带行数({窝瓜子弹}, global_position(), 0, 行数, 僵尸阵营);
    // Kept so that the end of "落地" can remove the projectile together with the body.
    临时子弹 = 弹 ? 弹->ref() : eng::Ref<eng::Node>();
}
