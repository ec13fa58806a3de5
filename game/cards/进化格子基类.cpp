#include "game/cards/进化格子基类.h"

#include <cstdio>
#include <set>

#include "engine/core/Area.h"
#include "engine/core/Timer.h"
#include "engine/ui/Label.h"
#include "game/battle/mk.h"
#include "game/battle/父草地方格.h"
#include "game/plants/父植物.h"

namespace {
void set_shown(eng::Node* n, bool v) {
    if (auto* n2 = dynamic_cast<eng::Node2D*>(n)) n2->set_visible(v);
}
} // namespace

进化格子基类::进化格子基类(std::string name) : eng::Control(std::move(name)) {
    类型 = "进化格子";
    mouse_filter = eng::MouseFilter::Ignore;  // its button takes the presses
}

eng::Node2D* 进化格子基类::不可用() const { return get<eng::Node2D>("进化格子按钮/不可用"); }

void 进化格子基类::on_ready() {
    set_z_index(绘制层);
    eng::Node* 容器 = parent();
    eng::Node* 面板 = 容器 ? 容器->parent() : nullptr;
    本体植物 = eng::Ref<父植物>(dynamic_cast<父植物*>(面板 ? 面板->parent() : nullptr));
    if (auto* 区域 = get<eng::Area>("area进化格子")) {
        区域->mouse_entered.connect([this] { _on_area进化格子_mouse_entered(); }, this);
        区域->mouse_exited.connect([this] { _on_area进化格子_mouse_exited(); }, this);
    }
    if (auto* 按钮 = get<eng::BaseButton>("进化格子按钮")) {
        按钮->pressed.connect([this] { _on_进化格子按钮_pressed(); }, this);
        按钮->mouse_entered.connect([this] { _on_进化格子按钮_mouse_entered(); }, this);
        按钮->mouse_exited.connect([this] { _on_进化格子按钮_mouse_exited(); }, this);
    }
    if (auto* 时钟 = get<eng::Timer>("价格时钟")) 时钟->timeout.connect([this] { _on_价格时钟_timeout(); }, this);
}

void 进化格子基类::_显示提示(bool 显示) { set_shown(get_node_or_null("提示"), 显示); }

void 进化格子基类::_on_area进化格子_mouse_entered() { _显示提示(true); }

void 进化格子基类::_on_area进化格子_mouse_exited() { _显示提示(false); }

void 进化格子基类::_on_价格时钟_timeout() {
    Mk* m = mk();
    if (auto* 罩 = 不可用(); 罩 && m) 罩->set_visible(价格 > m->阳光值);
}

void 进化格子基类::_写价格() {
    if (auto* l = get<eng::Label>("价格/价格")) l->set_text(std::to_string(价格));
}

void 进化格子基类::报告无结果(const std::string& 名) {
    static std::set<std::string> 已报;
    if (已报.insert(名).second) std::printf("%s: 没有可以替换成的植物\n", 名.c_str());
}

void 进化格子基类::_替换本体(std::unique_ptr<父植物> 新, bool 枝合) {
    父植物* 本体 = 本体植物.get();
    // 1-2. The new plant, and the lawn cell: the parent of the host's holder.
    eng::Node* 原容器 = 本体 ? 本体->parent() : nullptr;
    auto* 格 = dynamic_cast<父草地方格*>(原容器 ? 原容器->parent() : nullptr);
    if (!新 || !格) return;
    草地格子 = eng::Ref<父草地方格>(格);
    父植物* 植 = 新.get();
    新进化植物 = eng::Ref<父植物>(植);
    // 3. The host's mini plant rides on, at its place in the holder.
    eng::Node* 旧附属 = 本体->附属植物();
    eng::Node* 迷你 = 旧附属 && 旧附属->child_count() ? 旧附属->child(0) : nullptr;
    本体附属植物 = 迷你 ? 迷你->ref() : eng::Ref<eng::Node>();
    if (eng::Node* 新附属 = 植->附属植物(); 迷你 && 新附属) 迷你->reparent(新附属, false);
    // 4. Into the host's holder ("植物" or "荷叶") for a splice, always "植物" for an evolution.
    eng::Node* 容器 = 格->find_child_named(枝合 ? 原容器->name() : "植物");
    if (!容器) return;
    容器->add_child(std::move(新));
    // 5. Feedback at the planting point.
    if (枝合) 格->_播放音效种和土块粒子();
    else 格->_播放土块粒子();
    // 6. A splice keeps the host awake or not, head too.
    if (枝合) {
        植->吃过咖啡 = 本体->吃过咖啡;
        if (auto* 头 = 植->植物头.get()) 头->吃过咖啡 = 本体->吃过咖啡;
    }
    // 7.
    植->set_z_index(0);
    植->行数 = 格->行数;
    if (auto* 点 = 格->种植位置()) 植->set_global_position(点->global_position());
    // 8-9.
    if (枝合) 植->_种植时释放技能();
    植->_动画播放摇摆();
    if (植->有影子) set_shown(植->get_node_or_null("影子"), true);
    // 10. The host goes with its panel and every cell in it, this one too.
    本体->queue_free();
}
