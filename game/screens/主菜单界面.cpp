/*
 * Binds every menu button through one table of press and release actions, then fills the name
 * label and command box from their records. Nodes are looked up by path at each use and skipped
 * when absent. Between load and save the label holds the player name: both confirm handlers write
 * to it, and leaving the tree stores whatever it shows. The window toggles and scene changes all
 * start from callbacks connected in wire().
 */
#include "game/screens/主菜单界面.h"

#include <functional>

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Control.h"
#include "engine/core/SceneTree.h"
#include "engine/draw/Display.h"
#include "engine/ui/ItemList.h"
#include "engine/ui/Label.h"
#include "engine/ui/LineEdit.h"
#include "game/battle/mk.h"
#include "game/battle/yxmk.h"
#include "game/battle/父游戏场景.h"
#include "game/screens/存档记录.h"

namespace {
constexpr const char* k当前用户名 = "左侧按钮/存档新/当前用户名";
constexpr const char* k指令编辑框 = "指令界面/指令编辑框";

void 主菜单音效() {
    if (auto* y = yxmk()) y->播放主菜单按钮音效();
}
void 普通音效() {
    if (auto* y = yxmk()) y->播放普通按钮音效();
}
} // namespace

void 主菜单界面::显隐(const std::string& path, bool v) {
    if (auto* n = get<eng::Node2D>(path)) n->set_visible(v);
}

void 主菜单界面::音效(const char* player) {
    if (auto* a = get<eng::AudioPlayer>(player)) a->play();
}

void 主菜单界面::on_ready() {
    wire();
    if (auto* music = get<eng::AudioPlayer>("bgm")) music->play();
    _自我读取用户名();
    _自我读取指令();
}

void 主菜单界面::on_exit_tree() { _自我保存用户名(); }

void 主菜单界面::wire() {
    // Returns a callback that keeps only the pointer, so pass literals or static constants that
    // outlive the click. The tree is tested when the callback runs, not when it is made.
    auto 去 = [this](const char* path) {
        return [this, path] {
            if (tree()) tree()->change_scene(path);
        };
    };
    struct 控件 {
        const char* 路径;
        std::function<void()> 按下, 松开;
    };
    // A null action means that edge of the click does nothing. Rows capture 去 by value because it
    // is a local, gone by the time a button fires.
    const 控件 表[] = {
        {"开始冒险按钮", nullptr, [去] { 主菜单音效(); 去(父游戏场景::选关界面冒险模式)(); }},
        {"更多模式按钮", [this] { 音效("按钮音效"); }, 去("资源/UI/模式选择界面/模式选择界面")},
        {"成就按钮", 主菜单音效, 去("资源/UI/成就/成就界面")},
        {"图鉴按钮", 普通音效, 去("资源/UI/选关界面/图鉴索引界面")},
        {"制作者名单按钮", [去] { 普通音效(); 去("资源/UI/制作组成员/制作组成员界面")(); }, nullptr},
        {"退出按钮", [this] { 音效("按钮音效2"); }, [] { eng::display().request_quit(); }},
        {"左侧按钮/设置按钮", [this] { 音效("按钮音效2"); _切换小窗口("菜单"); }, nullptr},
        {"左侧按钮/难度按钮", [this] { 音效("按钮音效2"); _切换小窗口("难度界面"); }, nullptr},
        {"左侧按钮/指令按钮", [this] { 音效("按钮音效2"); _切换小窗口("指令界面"); }, nullptr},
        {"左侧按钮/存档新", [this] { 音效("按钮音效2"); }, [this] { _切换小窗口("新用户界面"); }},
        {"左侧按钮/背包", 主菜单音效, [this] { 显隐("背包界面", true); }},
        {"菜单/确定按钮", 主菜单音效, [this] { 显隐("菜单", false); }},
        {"难度界面/难度确定按钮", [this] { 音效("按钮音效2"); 显隐("难度界面", false); }, nullptr},
        {"指令界面/指令好按钮",
         [this] {
             // Only this button writes the command; cancelling hides the window and leaves the
             // edited text in the box, unsaved.
             _自我保存指令();
             普通音效();
             显隐("指令界面", false);
         },
         nullptr},
        {"指令界面/指令取消按钮", [this] { 普通音效(); 显隐("指令界面", false); }, nullptr},
        {"新用户界面/新用户好按钮", 主菜单音效, [this] { _on_新用户好按钮_button_up(); }},
        {"新用户界面/新用户取消按钮", 主菜单音效, [this] { 显隐("新用户界面", false); }},
        {"存档界面/存档好按钮", 主菜单音效, [this] { _on_存档好按钮_button_up(); }},
        {"存档界面/名字冲突界面/名字好按钮", 主菜单音效, [this] { 显隐("存档界面/名字冲突界面", false); }},
    };
    for (const 控件& c : 表)
        if (auto* b = get<eng::BaseButton>(c.路径)) {
            // Null entries must not be connected, since calling an empty std::function throws.
            if (c.按下) b->button_down.connect(c.按下, this);
            if (c.松开) b->button_up.connect(c.松开, this);
        }
    if (auto* music = get<eng::AudioPlayer>("bgm")) music->finished.connect([this] { _on_bgm_finished(); }, this);
    if (auto* list = get<eng::ItemList>("存档界面/玩家列表"))
        list->item_clicked.connect([this](int i, std::string t) { _on_玩家列表_item_clicked(i, t); }, this);
}

void 主菜单界面::_on_bgm_finished() {
    if (auto* music = get<eng::AudioPlayer>("bgm")) music->play();
}

void 主菜单界面::_隐藏所有小窗口() {
    for (const char* w : 小窗口) 显隐(w, false);
}

void 主菜单界面::_切换小窗口(const std::string& 窗口) {
    auto* w = get<eng::Node2D>(窗口);
    if (!w) return;
    // Tested before the others are hidden; afterwards the window would always look closed and
    // could never be toggled off. With 菜单 open, its button closes it, while the difficulty button
    // swaps it for 难度界面.
    if (w->visible()) {
        w->hide();
        return;
    }
    _隐藏所有小窗口();
    w->show();
}

// --- the player name: the label is what the file keeps; mk learns a name only when one is confirmed ---

void 主菜单界面::_自我读取用户名() {
    // The record is keyed by the node's name, so renaming the root loses sight of the stored name.
    // Without a record the label keeps its present text.
    auto r = 存档::读<Saved用户名>(name());
    if (auto* l = get<eng::Label>(k当前用户名); r && l) l->set_text(r->用户名);
}

void 主菜单界面::_自我保存用户名() {
    if (auto* l = get<eng::Label>(k当前用户名)) 存档::写(name(), Saved用户名{.用户名 = l->text()});
}

void 主菜单界面::_on_新用户好按钮_button_up() {
    auto* edit = get<eng::LineEdit>("新用户界面/用户名编辑框");
    // A missing edit box counts as an empty name. The name is saved right here rather than left to
    // the exit from the tree.
    const std::string 名 = edit ? edit->text() : "";
    if (auto* l = get<eng::Label>(k当前用户名)) l->set_text(名);
    if (Mk* m = mk()) m->玩家名 = 名;
    _自我保存用户名();
    显隐("新用户界面", false);
}

void 主菜单界面::_on_存档好按钮_button_up() {
    // With nothing picked the window just closes. A picked name reaches the file only later, when
    // on_exit_tree saves the label.
    if (!选中用户名.empty()) {
        if (auto* l = get<eng::Label>(k当前用户名)) l->set_text(选中用户名);
        if (Mk* m = mk()) m->玩家名 = 选中用户名;
    }
    显隐("存档界面", false);
}

void 主菜单界面::_on_玩家列表_item_clicked(int, const std::string& text) {
    // The new-user row is an action, not a name, so it leaves any earlier pick unchanged.
    if (text == 新用户项) 显隐("存档界面/新用户界面", true);
    else 选中用户名 = text;
}

// --- the command: the file keeps the text confirmed last; mk takes it when the menu opens ---

void 主菜单界面::_自我读取指令() {
    auto r = 存档::读<Saved指令>(存档::指令文件);
    if (!r) return;
    if (auto* edit = get<eng::LineEdit>(k指令编辑框)) edit->set_text(r->指令值);
    if (Mk* m = mk()) m->指令 = r->指令值;
}

void 主菜单界面::_自我保存指令() {
    if (auto* edit = get<eng::LineEdit>(k指令编辑框)) 存档::写(存档::指令文件, Saved指令{.指令值 = edit->text()});
}
