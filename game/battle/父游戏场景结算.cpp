// The end of a battle, in the battle scene base: the pause menu and its buttons, the speed button,
// the next wave, the win with its mowers turned into coins, the loss at the house, the endless
// cycle end and the clearing of the mowers.
#include "engine/audio/AudioPlayer.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/Area.h"
#include "engine/core/Camera.h"
#include "engine/core/Control.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "engine/ui/Label.h"
#include "game/battle/yxmk.h"
#include "game/battle/倍速按钮.h"
#include "game/battle/僵尸进家界面.h"
#include "game/battle/父小推车.h"
#include "game/battle/父游戏场景.h"

namespace {
void show_node(eng::Node* n, bool v) {
    if (auto* n2 = dynamic_cast<eng::Node2D*>(n)) n2->set_visible(v);
}

// The search restarts at the front after each erase, so a match formed by joining the two sides
// goes too. The word must not be empty: an empty word is found at 0 every time and the loop would
// not end.
void remove_all(std::string& s, const std::string& word) {
    for (size_t at = s.find(word); at != std::string::npos; at = s.find(word)) s.erase(at, word.size());
}

constexpr const char* k倍速1文字 = "×1";
constexpr const char* k倍速2文字 = "×2";
} // namespace

// Each node is looked up and tested before its signal is connected, so a battle scene built
// without one of them simply goes without that handler.
void 父游戏场景::wire_end() {
    if (auto* end = get<eng::Area>("Area终点"))
        end->area_entered.connect([this](eng::Area* a) { _on_area_end_area_entered(a); }, this);
    if (auto* b = get<eng::BaseButton>("枝合版菜单按钮")) {
        b->button_down.connect([this] { _on_枝合版菜单按钮_button_down(); }, this);
        b->button_up.connect([this] { _on_枝合版菜单按钮_button_up(); }, this);
    }
    // One row ties a button's path to its press and release handlers. A further button needs a row
    // here and two methods of this shape.
    struct 菜单项 {
        const char* 路径;
        void (父游戏场景::*down)();
        void (父游戏场景::*up)();
    };
    for (const 菜单项& i : {菜单项{"菜单/主菜单按钮", &父游戏场景::_on_主菜单按钮_button_down, &父游戏场景::_on_主菜单按钮_button_up},
                            菜单项{"菜单/重新开始按钮", &父游戏场景::_on_重新开始按钮_button_down,
                                   &父游戏场景::_on_重新开始按钮_button_up},
                            菜单项{"菜单/查看图鉴按钮", &父游戏场景::_on_查看图鉴按钮_button_down,
                                   &父游戏场景::_on_查看图鉴按钮_button_up},
                            菜单项{"菜单/返回游戏按钮", &父游戏场景::_on_返回游戏按钮_button_down,
                                   &父游戏场景::_on_返回游戏按钮_button_up},
                            菜单项{"菜单/帮助按钮", &父游戏场景::_on_帮助按钮_button_down, &父游戏场景::_on_帮助按钮_button_up},
                            菜单项{"菜单/退出图鉴按钮", &父游戏场景::_on_退出图鉴按钮_button_down,
                                   &父游戏场景::_on_退出图鉴按钮_button_up},
                            菜单项{"钱币槽/倍速按钮", &父游戏场景::_on_倍速按钮_button_down, &父游戏场景::_on_倍速按钮_button_up}})
        if (auto* b = get<eng::BaseButton>(i.路径)) {
            // The member pointer is copied into the lambda because the row belongs to the
            // temporary list of this loop and is gone when the button is pressed.
            b->button_down.connect([this, f = i.down] { (this->*f)(); }, this);
            b->button_up.connect([this, f = i.up] { (this->*f)(); }, this);
        }
    if (auto* b = get<eng::BaseButton>("游戏结束界面/返回按钮"))
        b->button_up.connect([this] { _僵尸进家跳转(); }, this);
    if (auto* t = 时钟("僵尸进家判断时钟")) t->timeout.connect([this] { _on_僵尸进家判断时钟_timeout(); }, this);
    // The speed button shows the time scale in force, which outlives every scene.
    if (auto* b = get<倍速按钮>("钱币槽/倍速按钮")) {
        // A scale of exactly 2 shows the second face; any other value shows the first. The face
        // must match the scale here, since the release handler decides its next step from the
        // face.
        if (tree() && tree()->time_scale() == 2) b->换面(倍速按钮2, k倍速2文字);
        else b->换面(倍速按钮1, k倍速1文字);
    }
}

// --- pause ---

void 父游戏场景::_暂停和继续() {
    if (auto* click = 声音("音效按钮")) click->play();
    // The press moves the button to y 558 and the release handler moves it back to 557; x is read
    // from the node, so a button that has moved sideways keeps its place.
    if (auto* b = 节点("枝合版菜单按钮")) b->set_global_position({b->global_position().x, 558});
    auto* menu = 节点("菜单");
    // Without a menu the method leaves before the pause is set, so the battle is not stopped with
    // no menu to resume it from.
    if (!menu) return;
    // The menu's visibility is the whole toggle state: shown means this call closes it, hidden
    // means it opens it and pauses.
    if (menu->visible()) {
        menu->hide();
        // After a loss the battle stays paused behind the loss screen.
        if (!已进家_) tree()->set_paused(false);
        return;
    }
    // The menu is placed in world coordinates, so it follows the camera: with the camera at x 400
    // it goes to 400 + 533 = 933. Its own height is kept.
    double cx = 镜头() ? 镜头()->global_position().x : 0;
    menu->set_global_position({cx + 时长::菜单横坐标, menu->global_position().y});
    menu->show();
    tree()->set_paused(true);
    if (auto* y = yxmk()) y->播放普通按钮音效();
}

void 父游戏场景::_on_枝合版菜单按钮_button_up() {
    if (auto* b = 节点("枝合版菜单按钮")) b->set_global_position({b->global_position().x, 557});
}

namespace {
// Sets the local y and keeps x. The handlers below use it in pairs whose values differ by 1, such
// as 77 on press and 76 on release, which gives the pressed look.
void 按钮到(父游戏场景& s, const char* path, double y) {
    if (auto* b = s.节点(path)) b->set_position({b->position().x, y});
}
void 主菜单音效() {
    if (auto* y = yxmk()) y->播放主菜单按钮音效();
}
} // namespace

void 父游戏场景::_on_主菜单按钮_button_down() {
    按钮到(*this, "菜单/主菜单按钮", 77);
    主菜单音效();
}

void 父游戏场景::_on_主菜单按钮_button_up() {
    按钮到(*this, "菜单/主菜单按钮", 76);
    游戏进程 = "镜头移动";
    show_node(get_node_or_null("菜单"), false);
    tree()->set_paused(false);
    打开(主菜单界面);
}

void 父游戏场景::_on_重新开始按钮_button_down() {
    按钮到(*this, "菜单/重新开始按钮", 34);
    主菜单音效();
}

void 父游戏场景::_on_重新开始按钮_button_up() {
    按钮到(*this, "菜单/重新开始按钮", 33);
    Mk* m = mk();
    // A level not opened from a level button restarts from the scene it was built from.
    std::string path = m && m->关卡场景路径 ? *m->关卡场景路径 : tree()->current_scene_path();
    // With no path at all the battle stays as it is, menu open and still paused.
    if (!path.empty()) tree()->change_scene(path);
}

void 父游戏场景::_on_查看图鉴按钮_button_down() {
    按钮到(*this, "菜单/查看图鉴按钮", -10);
    主菜单音效();
}

namespace {
void 镜头处显示(父游戏场景& s, const char* path) {
    auto* n = s.节点(path);
    if (!n) return;
    // These screens stand in the world like the menu, so they are brought to the camera before
    // they are shown. Without a camera they appear where they already stand.
    if (auto* cam = s.镜头()) n->set_global_position(cam->global_position());
    n->show();
}
} // namespace

void 父游戏场景::_on_查看图鉴按钮_button_up() {
    按钮到(*this, "菜单/查看图鉴按钮", -11);
    镜头处显示(*this, "图鉴索引界面");
}

void 父游戏场景::_on_返回游戏按钮_button_down() { 主菜单音效(); }

void 父游戏场景::_on_返回游戏按钮_button_up() {
    show_node(get_node_or_null("菜单"), false);
    if (!已进家_) tree()->set_paused(false);
}

void 父游戏场景::_on_帮助按钮_button_down() {
    if (auto* y = yxmk()) y->播放普通按钮音效();
}

void 父游戏场景::_on_帮助按钮_button_up() { 镜头处显示(*this, "帮助界面"); }

void 父游戏场景::_on_退出图鉴按钮_button_down() { 主菜单音效(); }

void 父游戏场景::_on_倍速按钮_button_down() {
    if (auto* y = yxmk()) y->播放普通按钮音效();
}

void 父游戏场景::_on_倍速按钮_button_up() {
    auto* b = get<倍速按钮>("钱币槽/倍速按钮");
    if (!b) return;
    // The face is compared with the two configured pictures, and the time scale changes together
    // with it. A button showing neither picture changes nothing.
    if (b->面() == 倍速按钮1) {
        tree()->set_time_scale(2);
        b->换面(倍速按钮2, k倍速2文字);
    } else if (b->面() == 倍速按钮2) {
        tree()->set_time_scale(1);
        b->换面(倍速按钮1, k倍速1文字);
    }
}

// --- waves and the win ---

void 父游戏场景::_下一波() {
    波次 += 1;
    波次秒数 = 0;
}

// Every step of the win chain stores its new wait in 过关等待_, replacing the finished one. One test
// of that handle therefore covers the opening second, the mower steps and the delay before
// leaving.
bool 父游戏场景::过关中() const { return 过关等待_ && 过关等待_->pending(); }

void 父游戏场景::_过关判断并播放动画() {
    Mk* m = mk();
    // The state test makes this a one-time start: later calls find "过关" and return, so the chain
    // and its sounds cannot run twice.
    if (!m || !m->判断场上没有僵尸() || 游戏进程 == "过关") return;
    游戏进程 = "过关";
    _过关解锁();
    过关等待_ = tree()->wait(时长::过关等待, [this] {
        if (auto* a = 声音("BGM夜晚")) a->stop();
        if (auto* a = 声音("BGM")) a->stop();
        兑换小推车(0, 1.0);
    }, this);
}

eng::Node2D* 父游戏场景::小推车槽(int i) const {
    Mk* m = mk();
    eng::Node* holder = m ? m->小推车.get() : nullptr;
    if (!holder) return nullptr;
    const std::string digit = std::to_string(i);
    for (const char* prefix : {"小推车", "泳池小推车"}) {
        eng::Node* n = holder->find_child_named(prefix + digit);
        // A mower queued for deletion can still be found in the holder, so it is treated as absent
        // and the pool name is tried next.
        if (n && !n->is_queued_for_deletion()) return dynamic_cast<eng::Node2D*>(n);
    }
    return nullptr;
}

void 父游戏场景::兑换小推车(int from, double pitch) {
    // One mower after another, the pitch 0.2 higher each time; an empty slot costs no time.
    for (int i = from; i <= 6; ++i) {
        // Each call pays out the first mower it finds and schedules the rest from the next slot.
        // With mowers in slots 1 and 4, slot 1 plays at pitch 1.2, slot 4 at 1.4 after 0.38 s, and
        // the closing animation starts another 0.38 s later.
        auto* mower = dynamic_cast<父小推车*>(小推车槽(i));
        if (!mower) continue;
        pitch += 0.2;
        mower->_兑换钱币(pitch);
        过关等待_ = tree()->wait(时长::小推车兑换间隔, [this, i, pitch] { 兑换小推车(i + 1, pitch); }, this);
        return;
    }
    if (auto* ap = 动画()) ap->play("过关_小推车兑换金币");
    if (auto* a = 声音("胜利音效3")) a->play();
    过关等待_ = tree()->wait(时长::过关离开, [this] { _过关跳转(); }, this);
}

void 父游戏场景::_过关解锁() {
    Mk* m = mk();
    if (!m) return;
    std::string key = name();
    remove_all(key, "小游戏关卡_");
    const auto& titles = Mk视觉效果::关卡成就();
    auto it = titles.find(key);
    // The achievement tip depends on the level not being unlocked yet, so this test has to come
    // before the entry is set to true at the end of the method.
    if (it != titles.end() && !it->second.empty() && !m->读取关卡按钮解锁状态(关卡按钮名)) {
        if (auto* tip = 节点("提示")) {
            if (auto* text = tip->get<eng::Label>("内容")) text->set_text(it->second + "！成就达成");
            if (auto* cam = 镜头()) tip->set_global_position({cam->global_position().x, tip->global_position().y});
            tip->show();
        }
        m->音效播放(m->成就音效);
    }
    // Recorded once per battle. The endless level comes through here every cycle, and a second
    // recording would read back the true written by the first.
    if (!已记录过关前_) {
        auto e = m->关卡按钮解锁数据.find(关卡按钮名);
        过关前记录_ = e == m->关卡按钮解锁数据.end() ? std::optional<bool>() : e->second;
        已记录过关前_ = true;
    }
    m->关卡按钮解锁数据[关卡按钮名] = true;
}

void 父游戏场景::打开(const std::string& path) {
    if (!tree()) return;
    tree()->change_scene(tree()->resources().has(path) ? path : std::string(主菜单界面));
}

void 父游戏场景::_过关跳转() {
    // The loss screen's return button also ends up here while the tree is paused, so the pause is
    // lifted before the next scene opens.
    tree()->set_paused(false);
    if (游戏模式名 == "选关界面冒险模式") 打开(选关界面冒险模式);
    else if (游戏模式名 == "选关界面小游戏") 打开(选关界面小游戏);
    else 打开(主菜单界面);
}

void 父游戏场景::_僵尸进家跳转() { _过关跳转(); }

// --- the loss ---

void 父游戏场景::_僵尸进家() {
    // Set before anything else, because both ways of closing the pause menu read it to decide
    // whether the battle may resume.
    已进家_ = true;
    if (过关中()) {
        // A lost battle never counts as cleared: the win stops and its mark is taken back.
        过关等待_->cancel();
        Mk* m = mk();
        // The entry is erased only if it was absent or false before the win. A level already
        // cleared in an earlier battle recorded true and keeps its unlock.
        if (m && 已记录过关前_ && !过关前记录_.value_or(false)) m->关卡按钮解锁数据.erase(关卡按钮名);
    }
    if (auto* screen = get<僵尸进家界面>("僵尸进家界面")) {
        screen->show();
        screen->_动画播放();
    }
    tree()->set_paused(true);
}

void 父游戏场景::_on_area_end_area_entered(eng::Node* area) {
    if (!area || (area->name() != "Area父僵尸" && area->name() != "Area父障碍物")) return;
    // An idle enemy of the preview never loses the battle, as the house check skips it too.
    eng::Node* 敌 = area->owner() ? area->owner() : area->parent();
    // The owner, or failing that the parent, stands for the enemy, and its parent's name tells a
    // preview enemy apart. This relies on the preview node being named "僵尸预览".
    if (敌 && 敌->parent() && 敌->parent()->name() == "僵尸预览") return;
    _僵尸进家();
}

void 父游戏场景::_on_僵尸进家判断时钟_timeout() {
    if (Mk* m = mk(); m && m->判断有没有僵尸进家()) _僵尸进家();
}

// --- the endless cycle end ---

void 父游戏场景::_过关判断并重新选卡() {
    Mk* m = mk();
    // The "选卡" test stops a repeated call during the delays below from counting the cycle twice.
    if (!m || !m->判断场上没有僵尸() || 游戏进程 == "过关" || 游戏进程 == "选卡") return;
    游戏进程 = "选卡";
    _过关解锁();
    if (auto* lawn = get_node_or_null("草地")) lawn->set_process_mode(eng::ProcessMode::Disabled);
    tree()->wait(时长::过关等待, [this] {
        if (auto* a = 声音("BGM夜晚")) a->stop();
        if (auto* a = 声音("BGM")) a->stop();
        show_node(get_node_or_null("提示中间"), true);
        if (auto* a = 声音("一大波僵尸")) a->play();
        波次 = 1;
        波次秒数 = 0;
        轮数 += 1;
        // The wave clock is stopped so that no wave step runs on the reset counters while cards
        // are being chosen.
        if (auto* t = 时钟("僵尸生成时钟")) t->stop();
        if (auto* l = get<eng::Label>("关卡名/无尽模式轮数/轮数")) l->set_text(std::to_string(轮数));
        tree()->wait(时长::重新选卡提示, [this] {
            show_node(get_node_or_null("提示中间"), false);
            // The transition is picked from the old value and only then is 白天 flipped: a day cycle
            // plays "白天过渡夜晚" and continues with 白天 false.
            if (auto* ap = 动画()) ap->play(白天 ? "白天过渡夜晚" : "夜晚过渡白天");
            白天 = !白天;
            if (Mk* mm = mk())
                if (auto preview = mm->实例化(僵尸预览)) {
                    // _on_area_end_area_entered recognises idle preview enemies by this exact
                    // name.
                    preview->set_name("僵尸预览");
                    add_child(std::move(preview));
                }
            // The pan comes last, so the new preview is already in the scene when the camera sets
            // off.
            _镜头移动();
        }, this);
    }, this);
}

// --- mowers ---

void 父游戏场景::_清空小推车() {
    for (int i = 0; i <= 6; ++i)
        if (auto* mower = 小推车槽(i)) mower->queue_free();
}
