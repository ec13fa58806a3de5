/*
 * Runs the mini plants from two sources of events: child timers that look for targets or hurt
 * hosts, and animation ends or positions that decide when to fire, heal or blow up. Timer handlers
 * leave their findings in fields such as 最近的僵尸 and 宿主, which later steps read. Child nodes are
 * looked up by name and tested for null, so a scene without one of them loses that behaviour and
 * keeps the rest. The potato mine hands its row and side to the potato it spawns, which then moves
 * and explodes by itself.
 */
#include "game/plants/迷你植物.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "game/battle/mk.h"
#include "game/battle/父子弹.h"
#include "game/plants/出弹.h"
#include "game/plants/射击窗口.h"

namespace {
bool 在植物预览下(const eng::Node& n) { return n.parent() && n.parent()->name() == "植物预览"; }

void 接时钟(eng::Node& n, const char* 名, std::function<void()> 做) {
    if (auto* t = n.get<eng::Timer>(名)) t->timeout.connect(std::move(做), &n);
}
} // namespace

// Climbs from mini to holder to picture to host; a missing level, or a top node that is not a
// plant, gives null.
父植物* 迷你宿主(const eng::Node& 迷你) {
    eng::Node* 容器 = 迷你.parent();
    eng::Node* 图 = 容器 ? 容器->parent() : nullptr;
    return dynamic_cast<父植物*>(图 ? 图->parent() : nullptr);
}

// --- row shooters ---

eng::AnimationPlayer* 父迷你射手头::动画() const { return get<eng::AnimationPlayer>("AnimationPlayer"); }

void 父迷你射手头::on_ready() {
    if (auto* ap = 动画()) ap->play("摇摆");
    接时钟(*this, "判断有僵尸时钟", [this] { _on_判断有僵尸时钟_timeout(); });
}

bool 父迷你射手头::_看见目标(Mk& m, const std::string& 行) { return m.判断行里有没有僵尸(行); }

bool 父迷你小喷菇头::_看见目标(Mk& m, const std::string& 行) { return m.判断植物身前有没有僵尸(行, this, 射程); }

void 父迷你射手头::_on_判断有僵尸时钟_timeout() {
    Mk* m = mk();
    if (!m) return;
    // The row is worked out again on each tick before the search, which takes 行数 as its key.
    m->植物行数计算(this);
    有僵尸 = _看见目标(*m, 行数);
    auto* ap = 动画();
    if (!ap) return;
    const char* 要 = 有僵尸 ? "攻击" : "摇摆";
    if (!ap->current_is(要)) ap->play(要);
}

void 父迷你射手头::on_process(double) {
    auto* ap = 动画();
    if (!ap || !ap->current_is("攻击")) return;
    const double p = ap->current_position();
    当前动画位置 = p;
    if (单发一拍(p, 已攻击) == 单发::发射) {
        if (auto* 声 = get<eng::AudioPlayer>("发射")) 声->play();
        出弹::平射一颗(*this, 子弹, "头/身体", 行数, 僵尸阵营);
    }
}

void 父迷你射手头::_动画停止() {
    if (auto* ap = 动画()) ap->stop();
}

void 父迷你射手头::_动画播放攻击() {
    if (auto* ap = 动画()) ap->play("攻击", 手动动画速度);
}

void 父迷你射手头::_动画播放摇摆() {
    if (auto* ap = 动画()) ap->play("摇摆", 手动动画速度);
}

// --- the cattail ---

bool 父迷你猫尾草头::在预览中() const { return 在植物预览下(*this); }

void 父迷你猫尾草头::on_ready() {
    auto* 时钟 = get<eng::Timer>("判断有僵尸时钟");
    if (时钟 && 在预览中()) 时钟->stop();
    接时钟(*this, "判断有僵尸时钟", [this] { _on_判断有僵尸时钟_timeout(); });
    auto* ap = get<eng::AnimationPlayer>("AnimationPlayer");
    动画 = ap ? ap->ref_as<eng::AnimationPlayer>() : eng::Ref<eng::AnimationPlayer>();
    if (!ap) return;
    ap->animation_finished.connect([this](const std::string& 名) { _on_animation_finished(名); }, this);
    ap->play("摇摆");
}

void 父迷你猫尾草头::_on_判断有僵尸时钟_timeout() {
    // Tested again here, so a clock started after on_ready also stops at its first tick in the
    // preview.
    if (在预览中()) {
        if (auto* 时钟 = get<eng::Timer>("判断有僵尸时钟")) 时钟->stop();
        return;
    }
    Mk* m = mk();
    eng::Node* 僵尸 = m ? m->取最近的僵尸() : nullptr;
    // A tick that finds nobody clears the target, and the sway then repeats instead of turning
    // into an attack.
    最近的僵尸 = 僵尸 ? 僵尸->ref() : eng::Ref<eng::Node>();
}

// A target found during a sway waits for that sway to finish, and an attack is followed by one
// sway before the next attack can start.
void 父迷你猫尾草头::_on_animation_finished(const std::string& 名) {
    auto* ap = 动画.get();
    if (!ap) return;
    if (名 == "攻击") ap->play("摇摆");
    else if (名 == "摇摆") {
        if (最近的僵尸.get()) ap->play("攻击", 攻击速度);
        else ap->play("摇摆");
    }
}

void 父迷你猫尾草头::on_process(double) {
    auto* ap = 动画.get();
    if (!ap || !ap->current_is("攻击")) return;
    const double p = ap->current_position();
    // 已攻击 limits the volley to one per pass. At 攻击速度 2 the window from 0.6667 to 0.7667 lasts 0.05
    // s of real time, so several frames can fall in it; the flag stays set until a later attack is
    // between 0 and 0.1.
    if (p > 发射起 && p < 发射止 && !已攻击) {
        已攻击 = true;
        _发射();
    } else if (p > 重装起 && p < 重装止 && 已攻击) {
        已攻击 = false;
    }
}

void 父迷你猫尾草头::_发射() {
    Mk* m = mk();
    if (!m) return;
    m->音效播放(m->发射音效);
    eng::Node* 容器 = m->子弹.get();
    if (!容器 || 子弹.empty()) return;
    for (const char* 路径 : 嘴) {
        // A fresh spike is made for each muzzle, since 从嘴放出 is handed the ownership; 弹 is used
        // only before that move.
        auto made = m->实例化({子弹});
        auto* 弹 = dynamic_cast<父子弹*>(made.get());
        if (!弹) return;
        弹->set_z_index(弹->z_index() + 1);
        弹->僵尸阵营 = 僵尸阵营;
        出弹::从嘴放出(*this, 容器, std::move(made), 路径);
    }
}

void 父迷你猫尾草头::_动画停止() {
    if (auto* ap = 动画.get()) ap->stop();
}

// --- healers ---

void 父迷你治愈头::on_ready() {
    接时钟(*this, "治愈时钟", [this] { _on_治愈时钟_timeout(); });
    if (auto* ap = get<eng::AnimationPlayer>("治愈动画/AnimationPlayer"))
        ap->animation_finished.connect([this](const std::string&) { _on_animation_finished(); }, this);
}

void 父迷你治愈头::_on_治愈时钟_timeout() {
    父植物* 主 = 迷你宿主(*this);
    // Kept as a reference for the end of the run, when the host may already be gone.
    宿主 = 主 ? 主->ref_as<父植物>() : eng::Ref<父植物>();
    if (!主 || 主->血量 >= 主->最大血量) return;
    auto* 图 = get<eng::Node2D>("治愈动画");
    auto* ap = get<eng::AnimationPlayer>("治愈动画/AnimationPlayer");
    if (!图 || !ap) return;
    图->show();
    // Asked again while it plays, the run goes on: one heal per run.
    ap->play("治愈");
}

void 父迷你治愈头::_on_animation_finished() {
    if (auto* 图 = get<eng::Node2D>("治愈动画")) 图->hide();
    父植物* 主 = 宿主.get();
    // The amount is added whole: a host at 280 of 300 goes to 330, and later ticks pass it over
    // until it drops below 300.
    if (主 && 主->类型 == "植物") 主->血量 += 治愈量;
}

// --- the potato mine ---

void 父迷你土豆雷头::on_ready() {
    auto* ap = get<eng::AnimationPlayer>("AnimationPlayer");
    if (ap) {
        ap->animation_finished.connect([this](const std::string& 名) { _on_animation_finished(名); }, this);
        ap->play("摇摆");
    }
    接时钟(*this, "出土时钟", [this] { _on_出土时钟_timeout(); });
}

void 父迷你土豆雷头::_on_出土时钟_timeout() {
    auto* ap = get<eng::AnimationPlayer>("AnimationPlayer");
    ++时间;
    // 时间 goes on counting in the other states but matters only in 未出土; with 出土时间 10 the tenth tick
    // starts the rise. Setting 出土中 at once keeps later ticks from starting it again.
    if (时间 >= 出土时间 && 状态 == "未出土") {
        if (ap) ap->play("出土");
        状态 = "出土中";
    }
    Mk* m = mk();
    // 已出土 is set only when the rise animation ends, so the tick that starts the rise cannot also
    // fire.
    if (m && m->判断行里有没有僵尸(行数) && 状态 == "已出土") {
        if (ap) ap->play("摇摆");
        状态 = "未出土";
        时间 = 0;
        m->生成子弹带行数(土豆子弹, global_position() + eng::Vec2{0, 子弹下移}, 0, 行数, 僵尸阵营);
    }
}

void 父迷你土豆雷头::_on_animation_finished(const std::string& 名) {
    if (名 != "出土") return;
    if (auto* ap = get<eng::AnimationPlayer>("AnimationPlayer")) ap->play("出土摇摆");
    状态 = "已出土";
}

// --- the potato ---

土豆子弹::土豆子弹(std::string name) : eng::Node2D(std::move(name)) { 类型 = "子弹"; }

void 土豆子弹::on_ready() {
    if (auto* ap = get<eng::AnimationPlayer>("AnimationPlayer")) {
        ap->animation_finished.connect([this](const std::string& 名) { _on_animation_finished(名); }, this);
        ap->play("摇摆");
    }
    接时钟(*this, "上升时钟", [this] { _on_上升时钟_timeout(); });
    if (auto* a = get<eng::Area>("area土豆子弹"))
        a->area_entered.connect([this](eng::Area* o) { _on_area土豆子弹_area_entered(o); }, this);
    // A potato that meets nothing leaves the lawn and goes with it.
    if (auto* 通知 = get<eng::VisibleOnScreenNotifier>("屏幕通知"))
        通知->screen_exited.connect([this] { queue_free(); }, this);
}

void 土豆子弹::on_process(double) {
    // Steps are per call, not per second: up 1 until the rise timer fires, then 移动速度 to the right
    // until the jump, when it stays put.
    eng::Vec2 p = position();
    if (!前进) p.y -= 1;
    else if (!已飞天) p.x += 移动速度;
    set_position(p);
}

void 土豆子弹::_on_area土豆子弹_area_entered(eng::Area* 区域) {
    if (!区域 || 僵尸阵营) return;
    eng::Node* 所属 = 父子弹::区域所属(区域);
    auto* 对方 = dynamic_cast<战场对象*>(所属);
    if (!对方) return;
    if (对方->类型 == "僵尸" && !对方->已倒下) _飞天(所属);
    else if (区域->name() == "Area父障碍物") _飞天(所属);
}

void 土豆子弹::_飞天(eng::Node* 目标) {
    auto* 对方 = dynamic_cast<战场对象*>(目标);
    // Contact alone is not enough: an area from another row may touch the potato, so the row must
    // match too.
    if (!对方 || 对方->行数 != 行数 || 已爆炸) return;
    目标僵尸 = 目标->ref();
    if (auto* ap = get<eng::AnimationPlayer>("AnimationPlayer")) ap->play("飞天");
    已飞天 = true;
}

void 土豆子弹::_on_animation_finished(const std::string& 名) {
    if (名 != "飞天") return;
    // The blast is made before queue_free, while the potato still has its position, and 已爆炸 turns
    // away contacts that arrive before the node is gone.
    if (Mk* m = mk()) m->生成自定义土豆雷爆炸(global_position(), 爆炸);
    已爆炸 = true;
    queue_free();
}
