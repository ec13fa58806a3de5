/*
 * Turns mouse presses on a lawn cell into planting, splicing, tool use or the opening of a plant's
 * panel. _放下 reads the dragged object from the drag service, picks a rule by its kind and by what
 * the cell holds, and passes plants on to _种植物 or _种附属植物. Both settle the current card through
 * _结算卡牌 and finish with _结束拖动, which resets the drag and removes the preview. The steps share the
 * service's pick_data, the current card in Mk and the cell's own handles, so _放下 must fill 草上植物
 * and 附属植物节点 before it calls _种附属植物.
 */
#include "game/battle/父草地方格.h"

#include <functional>
#include <map>

#include "engine/audio/AudioPlayer.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/Area.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/SceneTree.h"
#include "game/battle/mk.h"
#include "game/battle/tfmk.h"
#include "game/cards/父卡牌.h"
#include "game/cards/父枝合格子.h"
#include "game/plants/枝合向日葵花瓣.h"
#include "game/plants/父植物.h"

namespace {
void set_shown(eng::Node* n, bool v) {
    if (auto* n2 = dynamic_cast<eng::Node2D*>(n)) n2->set_visible(v);
}

/// The node at the same place in `copy` as `inner` is in `top` (the heads of a duplicated plant).
eng::Node* same_place(const eng::Node* top, const eng::Node* inner, eng::Node* copy) {
    // Collects the names from the inner node up to the top, then walks them downwards in the copy.
    // A head at top/A/B gives the list B, A, which is read backwards as A, then B. The result is
    // null as soon as one name is not found.
    std::vector<std::string> path;
    for (const eng::Node* n = inner; n && n != top; n = n->parent()) path.push_back(n->name());
    eng::Node* at = copy;
    for (auto it = path.rbegin(); it != path.rend() && at; ++it) at = at->find_child_named(*it);
    return at;
}
} // namespace

void 关闭枝合面板(eng::Node* 植物) {
    eng::Node* 面板 = 植物 ? 植物->find_child_named("进化") : nullptr;
    if (!面板) return;
    set_shown(面板, false);
    // Only the splice cells are freed; other children of the container stay. queue_free defers the
    // removal, so the list being walked is not changed under the loop.
    if (eng::Node* 容器 = 进化面板容器(植物))
        for (auto& c : 容器->children())
            if (dynamic_cast<父枝合格子*>(c.get())) c->queue_free();
}

父草地方格::父草地方格(std::string name) : eng::Node2D(std::move(name)) {
    类型 = "草方格";
    // The holders are made in the constructor, so they exist before the cell enters the tree and
    // lookups by name can count on them.
    for (const char* h : kHolders) make_child<eng::Node2D>(h);
    make_child<eng::Node2D>("种植位置");
}

eng::Node* 父草地方格::首个(const std::string& holder) const {
    eng::Node* h = find_child_named(holder);
    return h && h->child_count() ? h->child(0) : nullptr;
}

const std::string* 父草地方格::附属植物模板(const std::string& 植物节点名) {
    // The caller must tell three results apart: null means the plant cannot be attached, an empty
    // text means it may be but has no mini scene, and any other text is the scene to build. The
    // returned pointer stays valid because the table is static.
    static const std::map<std::string, std::string> 表 = {
        {"豌豆射手", "资源/迷你植物/迷你豌豆射手/父迷你豌豆射手头"},
        {"寒冰射手", "资源/迷你植物/迷你寒冰射手/父迷你寒冰射手头"},
        {"坚果", "资源/迷你植物/迷你坚果/父迷你坚果头"},
        {"向日葵", "资源/迷你植物/迷你向日葵/父迷你向日葵头"},
        {"土豆雷", "资源/迷你植物/迷你土豆雷旧版/父迷你土豆雷头"},
        {"火爆辣椒", "资源/迷你植物/迷你火爆辣椒/父迷你火爆辣椒头"},
        {"小喷菇", "资源/迷你植物/迷你小喷菇/父迷你小喷菇头2"},
        {"猫尾草", "资源/迷你植物/迷你猫尾草/父迷你猫尾草头"},
        {"阳光菇", "资源/迷你植物/迷你阳光菇/父迷你阳光菇头"},
        {"樱桃炸弹", ""},  // only the spliced sunflower takes these two
        {"庆典盲盒", ""},
    };
    auto it = 表.find(植物节点名);
    return it == 表.end() ? nullptr : &it->second;
}

// --- setup and wiring ---

void 父草地方格::on_ready() {
    Mk* m = mk();
    if (m) m->把草地格子里的障碍物校正父节点(this);
    if (图标)
        if (auto* pic = get<eng::Node2D>("图标")) pic->look = *图标;
    if (方格类型 == "水池" && tree())
        if (auto* ap = get<eng::AnimationPlayer>("AnimationPlayer"))
            ap->play("漂浮", tree()->rng().randf_range(0.2, 0.3));
    auto* 区域 = get<eng::Area>("Area草方格");
    // A cell that becomes ready a second time must not connect again, or one press would run the
    // drop rules twice.
    if (!区域 || 已接线_) return;
    已接线_ = true;
    区域->input_event.connect([this](eng::InputEvent& ev) {
        if (ev.is_action_pressed("sbzj")) _放下();
    }, this);
    区域->mouse_entered.connect([this] { _预览(); }, this);
    区域->mouse_exited.connect([this] { _移除预览(); }, this);
}

void 父草地方格::on_input(eng::InputEvent& ev) {
    // Every left press reaches every cell, before any click area: an open panel of this cell's
    // plant closes a second later (a press on the cell itself closes it at once, through _进化).
    if (!ev.is_action_pressed("sbzj")) return;
    Tfmk* t = tfmk();
    if (!t || t->pick_data.get() || !tree()) return;
    eng::Node* 植物 = 首个("植物");
    草上植物 = 植物 ? 植物->ref() : eng::Ref<eng::Node>();
    auto* 面板 = 植物 ? 植物->get<eng::Node2D>("进化") : nullptr;
    // A press that is about to open the panel finds it still hidden here and starts no timer; only
    // a panel that was already open gets the delayed close.
    if (!面板 || !面板->visible()) return;
    // The wait holds a handle instead of a raw pointer, because the plant may be eaten or dug up
    // during that second.
    eng::Ref<eng::Node> 植物r = 植物->ref();
    tree()->wait(面板自动关闭, [植物r] {
        if (eng::Node* p = 植物r.get()) 关闭枝合面板(p);
    }, this);
}

// --- drop rules ---

void 父草地方格::_放下() {
    Tfmk* t = tfmk();
    Mk* m = mk();
    if (!t || !m) return;
    eng::Node2D* P = t->pick_data.get();
    if (!P) {
        // A dragged object freed before the drag service noticed: neither drop nor toggle.
        if (t->following()) return;
        eng::Node* H = 首个("植物");
        草上植物 = H ? H->ref() : eng::Ref<eng::Node>();
        // A plant takes the press before a lily pad does, so the pad's panel can be reached only
        // while nothing stands on it.
        if (H) _进化(H);
        else if (eng::Node* 荷叶 = 首个("荷叶")) _进化(荷叶);
        return;
    }
    auto* pf = dynamic_cast<战场对象*>(P);
    // An object that is not a 战场对象 counts as costing 0 and passes the sun check below.
    const int 价格 = pf ? pf->价格 : 0;
    // 1-2
    鼠标上植物 = P->ref();
    if (m->阳光值 < 价格) {
        m->生成提示("阳光不足,无法种植");
        return;
    }
    // The cell's content is read once before any rule runs. 原有 keeps the earlier plant for the
    // coffee bean step, after the rules may have changed the cell.
    eng::Node* 原有植物 = 首个("植物");
    eng::Ref<eng::Node> 原有 = 原有植物 ? 原有植物->ref() : eng::Ref<eng::Node>();
    eng::Node* 植物容器 = find_child_named("植物");
    const size_t 植物数 = 植物容器 ? 植物容器->child_count() : 0;
    const std::string kind = pf ? pf->类型 : "";
    auto* 植 = dynamic_cast<父植物*>(P);
    // 3. The first rule that matches.
    if (植物数 == 0 && kind == "植物" && 植 && 植->种植条件 == "无植物") {
        if (_可以种(*植)) _种植物();
    } else if (植物数 == 1 && kind == "植物") {
        auto* H = dynamic_cast<父植物*>(原有植物);
        eng::Node* holder = H ? H->附属植物() : nullptr;
        const std::string* 模板 = 附属植物模板(P->name());
        // Attaching needs a host whose mini holder is still empty and a plant listed in the table.
        // Otherwise this rule does nothing, costs nothing and leaves the drag running.
        if (holder && holder->child_count() == 0 && 模板) {
            附属植物节点 = holder->ref();
            草上植物 = 原有;
            std::unique_ptr<eng::Node> M = 模板->empty() ? nullptr : m->实例化({*模板});
            if (auto* mf = dynamic_cast<战场对象*>(M.get())) mf->价格 = 价格;
            _种附属植物(std::move(M), 价格);
        }
    } else if (kind == "铲子") {
        _铲掉植物();
    } else if (kind == "锤子") {
        _锤击();
    } else if (kind == "水壶") {
        _浇水();
    }
    // 4. The swap item.
    if (auto* 仍拖 = dynamic_cast<战场对象*>(t->pick_data.get()); 仍拖 && 仍拖->类型 == "道具" && 仍拖->名称 == "换位")
        _换位();
    // 5. The grave buster, the nut eater and the coffee bean take any cell.
    if (eng::Node* 仍在 = 鼠标上植物.get()) {
        const std::string& 名 = 仍在->name();
        if (名 == "墓碑吞噬者" || 名 == "坚果吞噬者") {
            _种植物();
        } else if (名 == "咖啡豆") {
            // The target has to be set before _种植物, which calls the plant's _种植时释放技能 on the way.
            // On an empty cell the handle is empty.
            if (auto* 豆 = dynamic_cast<父植物*>(仍在)) 豆->激活植物 = 原有;
            _种植物();
        }
    }
}

bool 父草地方格::_可以种(父植物& P) const {
    Mk* m = mk();
    // Obstacles and tombstones refuse a plant before the ground is looked at.
    if (m && m->判断草地格子里有障碍物(const_cast<父草地方格*>(this))) return false;
    if (首个("墓碑")) return false;
    const std::string& 水陆 = P.水陆类型;
    if (方格类型 == "草地") return 水陆 == "陆" || 水陆 == "水陆";
    if (方格类型 == "水池") {
        if (水陆 == "水" || 水陆 == "水陆") return true;
        auto* 荷叶 = dynamic_cast<父植物*>(首个("荷叶"));
        // A land plant on water needs a lily pad that lets plants stand on it. So "陆" on a bare
        // pool cell is refused, while "水陆" was accepted above without a pad.
        return 水陆 == "陆" && 荷叶 && 荷叶->头上可以种植物;
    }
    return false;  // a dirt path takes nothing
}

void 父草地方格::_种植物() {
    Tfmk* t = tfmk();
    Mk* m = mk();
    auto* P = dynamic_cast<父植物*>(t ? t->pick_data.get() : nullptr);
    // 1
    if (!P || !m) return;
    // 2-3
    if (m->阳光值 < P->价格) {
        m->生成提示("阳光不足,无法种植");
        return;
    }
    // Lily pads are recognised by their name and go into a holder of their own, which is how a pad
    // and a plant can share one cell.
    const bool 是荷叶 = m->查找文本(P->name(), "荷叶");
    if (是荷叶 && 首个("荷叶")) {
        m->生成提示("这里已有荷叶，荷叶上不能种荷叶");
        return;
    }
    // 4. A mech needs the mech cell free and shown; without it nothing is paid and nothing moves.
    父草地方格* 落处 = this;
    const char* 容器名 = 是荷叶 ? "荷叶" : "植物";
    if (P->name() == "植物机甲") {
        auto* 机甲格 = dynamic_cast<父草地方格*>(m->机甲位置草地.get());
        if (!机甲格 || !机甲格->is_visible_in_tree() || 机甲格->首个("植物")) return;
        落处 = 机甲格;
        容器名 = "植物";
    }
    eng::Node* 容器 = 落处->find_child_named(容器名);
    if (!容器) return;
    // The plant changes parent first and is then placed by global position, so the result does not
    // depend on where its former parent stood.
    P->reparent(容器, false);
    if (auto* 点 = 落处->种植位置()) P->set_global_position(点->global_position());
    P->_种植时释放技能();
    // 5. A night plant on a coffee lily pad wakes at once.
    auto* 荷叶 = dynamic_cast<战场对象*>(首个("荷叶"));
    // The plant and its head each carry a 吃过咖啡 flag, and both are set here. Day plants and plants
    // already awake are left alone.
    if (荷叶 && 荷叶->名称 == "咖啡豆荷叶" && P->夜间植物 && !P->吃过咖啡) {
        P->吃过咖啡 = true;
        if (auto* 头 = P->植物头.get()) 头->吃过咖啡 = true;
    }
    // 6-7
    _播放音效种和土块粒子();
    // Payment comes after the last early return, so a refused planting never costs sun or starts a
    // card's cooldown.
    _结算卡牌(P->价格);
    // 8
    P->set_z_index(0);
    P->行数 = 行数;
    P->_动画播放摇摆();
    if (P->有影子) set_shown(P->get_node_or_null("影子"), true);
    // 9
    _结束拖动();
}

void 父草地方格::_结算卡牌(int 价格) {
    Mk* m = mk();
    父卡牌* 卡 = m ? m->当前卡牌.get() : nullptr;
    // A card gone meanwhile (a free card that blinked away mid-drag) settles nothing.
    if (!卡) return;
    // Belt and one-shot cards are used up and cost no sun. Other cards cool down and pay: 150 sun
    // with a price of 100 leaves 50. Nothing here stops the sun from going below zero, so callers
    // check the price first.
    if (卡->_是传送带卡牌() || 卡->_是一次性卡牌()) {
        卡->queue_free();
        return;
    }
    卡->_进入卡牌冷却();
    m->阳光值 -= 价格;
}

void 父草地方格::_结束拖动() {
    if (Tfmk* t = tfmk()) t->_复原();
    _移除预览();
}

// Takes ownership of M. If M is not attached, because the host is the spliced sunflower or a check
// fails, it is destroyed when the method returns.
void 父草地方格::_种附属植物(std::unique_ptr<eng::Node> M, int 价格) {
    Mk* m = mk();
    Tfmk* t = tfmk();
    auto* P = dynamic_cast<父植物*>(t ? t->pick_data.get() : nullptr);
    auto* H = dynamic_cast<父植物*>(草上植物.get());
    if (!m || !P || !H) return;
    if (m->阳光值 < 价格) {
        m->生成提示("阳光不足,无法种植");
    } else if (H->名称 == "枝合向日葵") {
        // The spliced sunflower takes a petal's colour instead of a mini plant.
        auto* 头 = dynamic_cast<枝合向日葵花瓣*>(H->植物头.get());
        // A sunflower with all petals taken skips the whole step, so nothing is charged.
        if (头 && !头->_已种满()) {
            static const std::map<std::string, std::function<void(枝合向日葵花瓣&)>> 花瓣 = {
                {"豌豆射手", [](枝合向日葵花瓣& h) { h._花瓣变绿(); }},
                {"坚果", [](枝合向日葵花瓣& h) { h._花瓣变黄(); }},
                {"樱桃炸弹", [](枝合向日葵花瓣& h) { h._花瓣变红(); }},
                {"向日葵", [](枝合向日葵花瓣& h) { h._花瓣变橘黄(); }},
                {"庆典盲盒", [](枝合向日葵花瓣& h) { h._随机获得两种花瓣(); }},
                {"土豆雷", [](枝合向日葵花瓣& h) { h._花瓣变土黄(); }},
            };
            // This table is keyed by 名称, while 附属植物模板 is keyed by node name. A plant meant for the
            // sunflower needs an entry in both.
            auto it = 花瓣.find(P->名称);
            父卡牌* 卡 = m->当前卡牌.get();
            // Tested before the table result is used, because the potato mine is listed there and
            // would otherwise be coloured in from a one-shot card as well.
            if (P->名称 == "土豆雷" && 卡 && 卡->_是一次性卡牌()) {
                m->生成提示("生产的卡牌，不能枝合到枝合向日葵上");
            } else if (it != 花瓣.end()) {
                it->second(*头);
                _种下附属植物并消费阳光(价格);
            }
        }
    } else if (auto* mini = dynamic_cast<eng::Node2D*>(M.get()); mini && 附属植物节点.get()) {
        auto* mf = dynamic_cast<战场对象*>(mini);
        auto* 偏移 = dynamic_cast<父迷你植物头*>(mini);
        // The holder owns the mini plant from here on. The raw pointers taken above stay usable,
        // while M itself is empty.
        附属植物节点->add_child(std::move(M));
        mini->set_z_index(0);
        if (mf) mf->行数 = 行数;
        eng::Vec2 在 = 种植位置() ? 种植位置()->global_position() : global_position();
        // Placed after it joins the holder, at the planting point plus the head's own offset; a
        // mini plant without such an offset sits exactly on the point.
        mini->set_global_position(在 + (偏移 ? 偏移->初始位置偏移 : eng::Vec2{}));
        _种下附属植物并消费阳光(价格);
        if (P->名称 == "坚果") H->血量 += 2000;  // its maximum stays
    }
    // Reached whether or not something was attached: the dragged plant is only the carrier, so it
    // is freed and the drag ends in each case.
    P->queue_free();
    _结束拖动();
}

void 父草地方格::_种下附属植物并消费阳光(int 价格) {
    _播放音效种和土块粒子();
    _结算卡牌(价格);
}

// --- preview ---

void 父草地方格::_预览() {
    Tfmk* t = tfmk();
    auto* P = dynamic_cast<父植物*>(t ? t->pick_data.get() : nullptr);
    eng::Node* 预览 = find_child_named("预览");
    // The last test keeps a second mouse entry from adding a second copy while one is still there.
    // Price and planting rules are not consulted, so the preview does not promise that the drop
    // will succeed.
    if (!P || !预览 || 首个("植物") || 方格类型 != "草地" || P->类型 != "植物" || 预览->child_count()) return;
    auto copy = P->duplicate();
    auto* c = dynamic_cast<父植物*>(copy.get());
    if (!c) return;
    // The copy's own handles point into the copy, not at the dragged plant.
    c->植物头 = eng::Ref<父植物头>(dynamic_cast<父植物头*>(P->植物头.get() ? same_place(P, P->植物头.get(), c) : nullptr));
    if (auto* 头 = c->植物头.get()) 头->本体 = eng::Ref<父植物>(c);
    c->set_modulate({1, 1, 1, 0.5f});
    c->set_z_index(0);
    预览->add_child(std::move(copy));
    if (auto* 点 = 种植位置()) c->set_global_position(点->global_position());
    预览复制品 = c->ref();
}

void 父草地方格::_移除预览() {
    // Freeing the first child is enough, since _预览 adds a copy only to an empty holder.
    if (eng::Node* 首 = 首个("预览")) 首->queue_free();
}

// --- splice panel ---

void 父草地方格::_进化(eng::Node* X) {
    auto* 面板 = X ? X->get<eng::Node2D>("进化") : nullptr;
    if (!面板) return;
    if (面板->visible()) {
        关闭枝合面板(X);
        return;
    }
    面板->show();
    // Closing the panel frees its splice cells, so they are built anew each time it opens.
    if (Mk* m = mk()) m->能组合的生成枝合格子(X);
}

// --- feedback ---

void 父草地方格::_粒子(const char* 模板) {
    Mk* m = mk();
    eng::Node* 场景 = m ? m->场景.get() : nullptr;
    if (!场景) return;
    auto made = m->实例化({模板});
    auto* p = dynamic_cast<eng::Node2D*>(made.get());
    if (!p) return;
    // The particles hang in the battle scene and not in the cell, and are moved to the planting
    // point once they are in it. The pointer p stays usable after the scene has taken over
    // ownership.
    场景->add_child(std::move(made));
    p->set_global_position(种植位置() ? 种植位置()->global_position() : global_position());
    p->set_z_index(父卡牌::飞行层);
}

void 父草地方格::_播放音效种和土块粒子() {
    Mk* m = mk();
    if (!m) return;
    if (方格类型 == "草地") {
        m->音效播放(m->种音效);
        _粒子(m->栽种土块粒子.路径.c_str());
    } else if (方格类型 == "水池") {
        m->音效播放(m->种水里音效);
        _粒子(m->栽种水花粒子.路径.c_str());
    }
}

void 父草地方格::_播放土块粒子() {
    if (Mk* m = mk()) _粒子(m->栽种土块粒子.路径.c_str());
}

void 父草地方格::_播放音效种() {
    if (!tree()) return;
    // Both bounds are included, so the draw is 1 or 2 and picks the sound node of the same number.
    随机数 = static_cast<int>(tree()->rng().randi_range(1, 2));
    if (auto* s = get<eng::AudioPlayer>(随机数 == 1 ? "音效种1" : "音效种2")) s->play();
}
