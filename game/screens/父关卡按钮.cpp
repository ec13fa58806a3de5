/*
 * Carries a level button from its save file to the launch of its level. Entering the tree loads
 * the two flags, lets mk's table override the cleared one and shows the result. Each timer tick
 * then looks at the sibling before it, so clearing one level opens the next. Press and release are
 * separate steps that both check 已解锁, and only the release changes the scene. Leaving the tree
 * writes the flags back.
 */
#include "game/screens/父关卡按钮.h"

#include "engine/core/AnimationPlayer.h"
#include "engine/core/Control.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "engine/ui/Label.h"
#include "game/battle/mk.h"
#include "game/battle/yxmk.h"
#include "game/screens/存档记录.h"

namespace {
bool 含(const std::string& s, const char* word) { return s.find(word) != std::string::npos; }

void 去掉(std::string& s, const std::string& word) {
    // Searches from the start after each erase, so a word formed by the joined ends goes too. The
    // word must not be empty, or the loop would never end.
    for (size_t at = s.find(word); at != std::string::npos; at = s.find(word)) s.erase(at, word.size());
}

void 显隐(eng::Node* n, bool v) {
    if (auto* n2 = dynamic_cast<eng::Node2D*>(n)) n2->set_visible(v);
}

constexpr eng::Color k悬停色 = eng::Color::rgb8(178, 34, 34), k标题色 = eng::Color::rgb8(0, 0, 0);
} // namespace

eng::Node* 父关卡按钮::所在界面() const {
    // The owner comes first; the current scene stands in only for a button without one.
    if (owner()) return owner();
    return tree() ? tree()->current_scene() : nullptr;
}

void 父关卡按钮::显示(bool 彩色) {
    if (auto* ap = get<eng::AnimationPlayer>("AnimationPlayer")) ap->play(彩色 ? "变彩色" : "变黑白");
}

void 父关卡按钮::_设置关卡场景() {
    if (!含(name(), "小游戏")) return;
    std::string 游戏 = name();
    // 小游戏极限挑战1关卡按钮 is cut to 极限挑战1, which gives the path 资源/关卡小游戏/小游戏关卡_极限挑战1.
    去掉(游戏, "小游戏");
    去掉(游戏, "关卡按钮");
    关卡场景 = "资源/关卡小游戏/小游戏关卡_" + 游戏;
}

void 父关卡按钮::on_enter_tree() {
    if (!自动保存) return;
    if (auto r = 存档::读<Saved关卡按钮>(name())) {
        已过关 = r->已过关;
        已解锁 = r->已解锁;
    }
    // mk's entry wins over the file: with false stored and true in the table, the button shows as
    // cleared, and true is what it saves on leaving.
    if (Mk* m = mk())
        if (auto e = m->关卡按钮解锁数据.find(name()); e != m->关卡按钮解锁数据.end()) 已过关 = e->second;
    // Comes after the load, so a stored false cannot lock a mini-game button.
    if (含(name(), "小游戏")) 已解锁 = true;
    显示(已解锁);
    显隐(get_node_or_null("过关图标"), 已过关);
}

void 父关卡按钮::on_ready() {
    if (auto* b = get<eng::BaseButton>("关卡按钮")) {
        b->button_down.connect([this] { _on_关卡按钮_button_down(); }, this);
        b->button_up.connect([this] { _on_关卡按钮_button_up(); }, this);
        b->mouse_entered.connect([this] { _on_关卡按钮_mouse_entered(); }, this);
        b->mouse_exited.connect([this] { _on_关卡按钮_mouse_exited(); }, this);
    }
    if (auto* t = get<eng::Timer>("解锁时钟")) t->timeout.connect([this] { _on_解锁时钟_timeout(); }, this);
    // The call is virtual, so a subclass's own rule runs here.
    _设置关卡场景();
}

void 父关卡按钮::on_exit_tree() {
    if (自动保存) 存档::写(name(), Saved关卡按钮{.已解锁 = 已解锁, .已过关 = 已过关});
}

void 父关卡按钮::_on_解锁时钟_timeout() {
    eng::Node* holder = parent();
    if (!holder) return;
    const int i = index_in_parent();
    if (i > 0) {
        // A sibling that is not a level button casts to null and counts as not cleared.
        auto* 前 = dynamic_cast<父关卡按钮*>(holder->child(i - 1));
        if (前 && 前->已过关) {
            已解锁 = true;
            显示(true);
        } else if (!已解锁) {
            // Reached only while still locked: an uncleared neighbour never takes back an unlock.
            显示(false);
        }
    } else if (i == 0 && !含(name(), "测试")) {
        已解锁 = true;
        显示(true);
    }
}

void 父关卡按钮::_on_关卡按钮_button_down() {
    if (!已解锁) return;
    if (auto* y = yxmk()) y->播放普通按钮音效();
    if (Mk* m = mk()) m->关卡按钮 = ref();
    if (eng::Node* screen = 所在界面()) 显隐(screen->get_node_or_null("加载界面"), true);
}

void 父关卡按钮::_on_关卡按钮_button_up() {
    Mk* m = mk();
    if (!已解锁 || 关卡场景.empty() || !m || !tree()) return;
    eng::Node* screen = 所在界面();
    if (!tree()->resources().has(关卡场景)) {
        // Nothing of the launch enters mk: the screen stays and says so.
        if (!screen) return;
        显隐(screen->get_node_or_null("加载界面"), false);
        if (auto* notice = screen->get<eng::Node2D>("未建成提示")) {
            notice->show();
            // The callback holds a handle, not a raw pointer, and hides the notice only if the
            // handle still yields a node.
            tree()->wait(未建成提示时长, [r = notice->ref_as<eng::Node2D>()] {
                if (auto* n = r.get()) n->hide();
            }, notice);
        }
        return;
    }
    m->关卡场景路径 = 关卡场景;
    for (const std::string* card : {&解锁卡牌1, &解锁卡牌2, &解锁卡牌3})
        if (!card->empty()) m->库中卡牌解锁数据[*card] = true;
    m->关卡按钮名 = name();
    m->游戏模式名 = screen ? screen->name() : "";
    // Comes last, once mk holds the path, the rewards and both names.
    tree()->change_scene(关卡场景);
}

void 父关卡按钮::_on_关卡按钮_mouse_entered() {
    if (auto* l = get<eng::Label>("关卡按钮/关卡标题")) l->set_color(k悬停色);
}

void 父关卡按钮::_on_关卡按钮_mouse_exited() {
    if (auto* l = get<eng::Label>("关卡按钮/关卡标题")) l->set_color(k标题色);
}
