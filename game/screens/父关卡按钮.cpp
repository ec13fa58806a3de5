#include "game/screens/父关卡按钮.h"

#include "engine/core/Control.h"
#include "engine/core/Records.h"
#include "engine/core/SceneTree.h"
#include "game/battle/mk.h"
#include "game/battle/yxmk.h"

父关卡按钮::父关卡按钮(std::string name, std::string 关卡场景_) : eng::Node2D(std::move(name)), 关卡场景(std::move(关卡场景_)) {}

eng::Node* 父关卡按钮::所在界面() const {
    if (owner()) return owner();
    return tree() ? tree()->current_scene() : nullptr;
}

void 父关卡按钮::on_enter_tree() {
    if (auto r = eng::RecordStore().load(name(), "Saved关卡按钮"); r) {
        已过关 = r->get_bool("已过关").value_or(已过关);
        已解锁 = r->get_bool("已解锁").value_or(已解锁) || 已解锁;
    }
    if (Mk* m = mk())
        if (auto e = m->关卡按钮解锁数据.find(name()); e != m->关卡按钮解锁数据.end()) 已过关 = e->second;
    if (auto* mark = get<eng::Node2D>("过关图标")) mark->set_visible(已过关);
    if (auto* b = get<eng::BaseButton>("关卡按钮")) b->set_disabled(!已解锁);
}

void 父关卡按钮::on_ready() {
    if (auto* b = get<eng::BaseButton>("关卡按钮")) {
        b->button_down.connect([this] { _on_关卡按钮_button_down(); }, this);
        b->button_up.connect([this] { _on_关卡按钮_button_up(); }, this);
    }
}

void 父关卡按钮::_on_关卡按钮_button_down() {
    if (!已解锁) return;
    if (auto* y = yxmk()) y->播放普通按钮音效();
    if (eng::Node* screen = 所在界面())
        if (auto* loading = screen->get<eng::Node2D>("加载界面")) loading->show();
}

void 父关卡按钮::_on_关卡按钮_button_up() {
    Mk* m = mk();
    if (!已解锁 || 关卡场景.empty() || !m || !tree()) return;
    m->关卡场景路径 = 关卡场景;
    for (const std::string* card : {&解锁卡牌1, &解锁卡牌2, &解锁卡牌3})
        if (!card->empty()) m->库中卡牌解锁数据[*card] = true;
    m->关卡按钮名 = name();
    eng::Node* screen = 所在界面();
    m->游戏模式名 = screen ? screen->name() : "";
    tree()->change_scene(关卡场景);
}
