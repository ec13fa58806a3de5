/*
 * Takes a battle scene from loading through card picking to the running battle, and works the
 * crafting table and the folding recipe panel. on_ready fills the shared registry and hides what
 * is not needed yet; then a pan to the zombies leads to the picking phase, and the start button
 * pans back to the lawn and starts the clocks. The phases are chained by waits and tween
 * callbacks, so each begins when the one before has finished, and without a camera the chain stops
 * at a pan. 游戏进程 holds the current phase. Child nodes are found by path and mostly checked for
 * null, so a level may leave many of them out.
 */
#include "game/battle/父游戏场景.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/Area.h"
#include "engine/core/Camera.h"
#include "engine/core/Control.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "engine/core/Tween.h"
#include "engine/draw/Display.h"
#include "game/screens/父选择框.h"
#include "engine/ui/Label.h"
#include "game/battle/yxmk.h"
#include "game/battle/关卡进度条.h"
#include "game/battle/开始提示.h"
#include "game/battle/草坪几何.h"

namespace {
// Null and nodes that are not Node2D are passed over silently, which lets callers hand in a
// get_node_or_null result unchecked.
void show_node(eng::Node* n, bool v) {
    if (auto* n2 = dynamic_cast<eng::Node2D*>(n)) n2->set_visible(v);
}
} // namespace

父游戏场景::父游戏场景(std::string name) : eng::Node2D(std::move(name)) { 场景属性::类型 = "游戏场景"; }

// Each number outside 1 to 5, 0 included, yields row 6's type. The result refers to a member, so
// it must not outlive the scene.
const std::string& 父游戏场景::行类型(int row) const {
    switch (row) {
    case 1: return 行1类型;
    case 2: return 行2类型;
    case 3: return 行3类型;
    case 4: return 行4类型;
    case 5: return 行5类型;
    default: return 行6类型;
    }
}

eng::Camera2D* 父游戏场景::镜头() const { return get<eng::Camera2D>("Camera2D"); }
eng::AnimationPlayer* 父游戏场景::动画() const { return get<eng::AnimationPlayer>("AnimationPlayer"); }
eng::Timer* 父游戏场景::时钟(const std::string& path) const { return get<eng::Timer>(path); }
eng::AudioPlayer* 父游戏场景::声音(const std::string& path) const { return get<eng::AudioPlayer>(path); }

// Each call makes its own tween, so several calls in a row move their nodes at the same time. Use
// a tween of your own, as the camera pans do, when something has to follow the movement.
void 父游戏场景::tween_pos(eng::Node2D* n, eng::Vec2 to, double seconds, bool quint) {
    if (!n) return;
    auto tw = tree()->create_tween(this);
    auto* step = tw->tween_property(n, &eng::Node2D::position, &eng::Node2D::set_position, to, seconds);
    if (quint) step->set_trans(eng::Trans::Quint)->set_ease(eng::Ease::InOut);
}

void 父游戏场景::wire() {
    if (auto* t = 时钟("阳光生成时钟")) t->timeout.connect([this] { _on_sun_timer_timeout(); }, this);
    if (auto* t = 时钟("僵尸生成时钟")) t->timeout.connect([this] { _on_僵尸生成时钟_timeout(); }, this);
    if (auto* t = 时钟("僵尸进家判断时钟")) t->timeout.connect([this] { _on_僵尸进家判断时钟_timeout(); }, this);
    if (auto* t = 时钟("BGM/BGM时钟")) t->timeout.connect([this] { _on_bgm时钟_timeout(); }, this);
    if (auto* t = 时钟("卡牌库/枝合卡牌库/合成台/合成台计时"))
        t->timeout.connect([this] { _on_合成台计时_timeout(); }, this);
    if (auto* a = 声音("BGM夜晚")) a->finished.connect([this] { _on_bgm_finished(); }, this);
    if (auto* a = 声音("选卡音乐")) a->finished.connect([this] { _on_选卡音乐_finished(); }, this);
    if (auto* b = get<eng::BaseButton>("一起摇滚吧")) b->button_down.connect([this] { _on_一起摇滚吧_button_down(); }, this);
    if (auto* b = get<eng::BaseButton>("卡牌库/配方按钮")) b->button_down.connect([this] { _on_配方按钮_button_down(); }, this);
    if (auto* b = get<eng::BaseButton>("卡牌库/枝合卡牌库/已解锁配方按钮")) {
        b->button_down.connect([this] { _on_已解锁配方按钮_button_down(); }, this);
        b->button_up.connect([this] { _on_已解锁配方按钮_button_up(); }, this);
    }
    if (auto* b = get<eng::BaseButton>("卡牌库/枝合卡牌库/解锁新植物按钮"))
        b->button_down.connect([this] { _on_解锁新植物按钮_button_down(); }, this);
    if (auto* c = get_node_or_null("卡牌库/枝合卡牌库/合成台/卡牌容器")) {
        c->child_entered_tree.connect([this](eng::Node* n) { _on_合成台_child_entered_tree(n); }, this);
        c->child_exiting_tree.connect([this](eng::Node* n) { _on_合成台_child_exiting_tree(n); }, this);
    }
    wire_end();
}

void 父游戏场景::on_exit_tree() {
    // The pause belongs to the tree, not to this scene: leaving a paused battle without lifting it
    // would leave the next scene frozen.
    if (tree()) tree()->set_paused(false);
}

void 父游戏场景::on_ready() {
    wire();
    if (auto* cam = 镜头()) cam->make_current();
    Mk* m = mk();

    // 1-2: the cycle counter, lane lists
    if (auto* l = get<eng::Label>("关卡名/无尽模式轮数/轮数")) l->set_text(std::to_string(轮数));
    _更新路数组();
    bool conveyor = 关卡类型 == "传送带";
    // 3-5
    if (conveyor) show_node(get_node_or_null("卡牌库/卡牌容器"), false);
    if (障碍物数量可调 && m) m->随机限制障碍物数量();
    tree()->set_paused(false);
    // 6
    if (m) {
        关卡按钮名 = m->关卡按钮名;
        游戏模式名 = m->游戏模式名;
    }
    // 7: the mech cell only in the mech mini-games
    eng::Node* mech = get_node_or_null("草地/机甲位置");
    bool has_mech = m && m->查找文本(name(), "植物机甲");
    show_node(mech, has_mech);
    // A hidden cell takes no drop: the mech cell off the mech games, the grid the level does not use.
    if (mech && !has_mech) mech->set_process_mode(eng::ProcessMode::Disabled);
    // The same test picks the lawn stored in m->草地 further down, and the two must agree. With "6"
    // the five-row grid is disabled here and the six-row one registered; any other text does the
    // reverse. If they differed, the battle would show a lawn that takes no drop.
    const char* unused_grid = 行数类型 == "6" ? "草地/五行草地" : "草地/六行草地";
    if (eng::Node* g = get_node_or_null(unused_grid)) g->set_process_mode(eng::ProcessMode::Disabled);
    // Written in both cases, so a level without the mech cell does not keep a reference from an
    // earlier battle.
    if (m) m->机甲位置草地 = has_mech ? eng::Ref<eng::Node>(mech) : eng::Ref<eng::Node>();
    // 8: a conveyor level deals its cards itself
    if (conveyor) {
        show_node(get_node_or_null("太阳收集器模块/卡牌槽"), false);
        for (const char* slot : {"太阳收集器模块/铲子槽", "太阳收集器模块/锤子槽"}) {
            auto* frame = 节点(std::string(slot) + "/道具槽带进度条");
            auto* silver = 节点(std::string(slot) + "/铲子槽银色");
            if (frame && silver) frame->look = silver->look;
        }
    }
    // 9
    if (eng::Node* holder = get_node_or_null("关卡进度条")) {
        // The bar is the holder's first child. One of another class leaves the reference empty,
        // and the later steps on the bar are then skipped.
        关卡进度条 = eng::Ref<父关卡进度条>(dynamic_cast<父关卡进度条*>(holder->child(0)));
        if (auto* bar = 关卡进度条.get()) bar->hide();
    }
    // 10-11: registry
    if (m) {
        m->阳光值 = 阳光值初始;
        m->钱币槽 = eng::Ref<eng::Node>(get_node_or_null("钱币槽"));
        // Kept beside the running amount because _开始游戏 resets the sun from this copy.
        m->阳光值初始 = 阳光值初始;
        m->场景 = eng::Ref<eng::Node>(this);
        m->子弹 = eng::Ref<eng::Node>(get_node_or_null("子弹"));
        m->小推车 = eng::Ref<eng::Node>(get_node_or_null("小推车"));
        m->镜头 = eng::Ref<eng::Camera2D>(镜头());
        m->爆炸白光 = eng::Ref<eng::Node2D>(节点("爆炸/白光"));
        m->草地 = eng::Ref<eng::Node>(get_node_or_null(行数类型 == "6" ? "草地/六行草地" : "草地/五行草地"));
        // A swap left pending in another battle counts as none here.
        for (auto* r : {&m->换位选择框1, &m->换位选择框2, &m->换位草地1, &m->换位草地2}) r->reset();
    }
    _隐藏草地();
    // 12
    show_node(get_node_or_null("爆炸"), true);
    show_node(get_node_or_null("菜单"), false);
    show_node(get_node_or_null("钱币槽"), false);
    // 13: the recipe panel folded, its containers registered
    if (auto* splice = 节点("卡牌库/枝合卡牌库")) splice->set_position({37, 0});
    _隐藏枝合卡牌();
    if (m) {
        m->枝合卡牌库 = eng::Ref<eng::Node>(get_node_or_null("卡牌库/枝合卡牌库/卡牌容器"));
        m->已解锁新植物 = eng::Ref<eng::Node>(get_node_or_null("卡牌库/枝合卡牌库/已解锁新植物/卡牌容器"));
        m->合成台 = eng::Ref<eng::Node>(get_node_or_null("卡牌库/枝合卡牌库/合成台/卡牌容器"));
        m->合成台预览 = eng::Ref<eng::Node>(get_node_or_null("卡牌库/枝合卡牌库/合成台预览"));
        m->卡牌槽新植物 = eng::Ref<eng::Node>(get_node_or_null("太阳收集器模块/卡牌槽新植物/卡牌容器"));
    }
    // 14
    for (const char* n : {"关卡名", "小推车", "游戏进程提示/一大波僵尸", "游戏进程提示/夜幕降临了",
                          "游戏进程提示/黎明降临了", "游戏进程提示/最后一波"})
        show_node(get_node_or_null(n), false);
    // 15-16: the pan after a pause; the last seed bar fills as it begins
    tree()->wait(时长::开场等待, [this] {
        // Waits fire after this frame's time has passed; the pan's first step belongs to the next frame.
        tree()->call_deferred([this] {
            _镜头移动();
            if (Mk* mm = mk()) mm->读取卡牌槽原版();
        }, this);
    }, this);
}

// Clearing first makes this repeatable after the row types change. Rows 1, 2 and 5 as "陆路" with 3
// and 4 as "水路" give {1, 2, 5} and {3, 4}; a row with any other type lands in neither list.
void 父游戏场景::_更新路数组() {
    陆路array.clear();
    水路array.clear();
    for (int r = 1; r <= 6; ++r) {
        if (行类型(r) == "陆路") 陆路array.push_back(r);
        else if (行类型(r) == "水路") 水路array.push_back(r);
    }
}

void 父游戏场景::_隐藏草地() {
    show_node(get_node_or_null("草地/五行草地"), false);
    show_node(get_node_or_null("草地/六行草地"), false);
}

void 父游戏场景::_镜头移动() {
    if (auto* bar = 关卡进度条.get()) bar->_进度条复原();
    _隐藏草地();
    if (auto* music = 声音("选卡音乐")) music->play();
    auto* top = 节点("太阳收集器模块");
    auto* menu = 节点("枝合版菜单按钮");
    // The steps of this tween run one after another: pan, pause, then _选卡. The moves of the top
    // bar and the menu button last as long as the pan, so both have arrived before _选卡 reads their
    // positions.
    if (auto* cam = 镜头()) {
        auto tw = tree()->create_tween(this);
        tw->tween_property(cam, &eng::Node2D::position, &eng::Node2D::set_position, 草坪几何::kZombieViewCamera,
                           时长::镜头平移)
            ->set_trans(eng::Trans::Quint)
            ->set_ease(eng::Ease::InOut);
        tw->tween_interval(时长::选卡延迟);
        tw->tween_callback([this] { _选卡(); });
    }
    // The height is set at once, so the following tween only moves the bar sideways. A bar at (20,
    // 0) jumps to (20, -88), glides to (99, -88), and _选卡 later brings it to (99, 0).
    if (top) top->set_position({top->position().x, -88});
    if (auto* t = 时钟("阳光生成时钟")) t->stop();
    show_node(get_node_or_null("关卡名"), false);
    tween_pos(top, {99, -88}, 时长::镜头平移, true);
    tween_pos(menu, {1048, 630}, 时长::镜头平移, true);
}

void 父游戏场景::_选卡() {
    游戏进程 = "选卡";
    // Keeps the x the node has at the moment of the call, so it must not run while another tween
    // is still moving that node sideways. The menu button, for example, goes from (1048, 630) to
    // (1048, 557).
    auto slide_y = [this](eng::Node2D* n, double y) {
        if (n) tween_pos(n, {n->position().x, y}, 时长::选卡滑入, false);
    };
    slide_y(节点("太阳收集器模块"), 0);
    slide_y(节点("卡牌库"), 342);
    slide_y(节点("枝合版菜单按钮"), 557);
}

void 父游戏场景::_on_一起摇滚吧_button_down() {
    // Nothing in the top bar can be taken until the battle has started.
    if (auto* top = get_node_or_null("太阳收集器模块")) top->set_process_mode(eng::ProcessMode::Disabled);
    // The move is relative: from its picking height of 342 the library ends at 862.
    if (auto* lib = 节点("卡牌库")) tween_pos(lib, lib->position() + eng::Vec2{0, 520}, 时长::卡牌库收起, false);
    if (auto* click = 声音("音效按钮")) click->play();
    if (Mk* m = mk()) m->保存卡牌槽原版();
    _镜头移动开始游戏();
}

void 父游戏场景::_镜头移动开始游戏() {
    if (auto* cam = 镜头()) {
        auto tw = tree()->create_tween(this);
        tw->tween_property(cam, &eng::Node2D::position, &eng::Node2D::set_position, 草坪几何::kBattleCamera,
                           时长::镜头平移)
            ->set_trans(eng::Trans::Quint)
            ->set_ease(eng::Ease::InOut);
        tw->tween_callback([this] { _开始游戏(); });
    }
    tween_pos(节点("太阳收集器模块"), 草坪几何::kBattleCamera, 时长::镜头平移, true);
    tween_pos(节点("枝合版菜单按钮"), {757, 557}, 时长::镜头平移, true);
}

// Lifts the block that the start button put on the top bar. The two belong together: without this
// call the bar's cards and tools would stay dead for the whole battle.
void 父游戏场景::_允许种植() {
    tree()->wait(时长::允许种植延迟, [this] {
        if (auto* top = get_node_or_null("太阳收集器模块")) top->set_process_mode(eng::ProcessMode::Inherit);
    }, this);
}

void 父游戏场景::_开始游戏() {
    // A second call during a battle would restart the clocks and could reset the sun. _选卡 sets the
    // phase back to "选卡", which lets the next start through again.
    if (游戏进程 == "开始游戏") return;
    _允许种植();
    if (eng::Node* preview = get_node_or_null("僵尸预览")) preview->queue_free();
    if (auto* music = 声音("选卡音乐")) music->stop();
    游戏进程 = "开始游戏";
    Mk* m = mk();
    if (m) show_node(m->草地.get(), true);
    if (auto* lawn = get_node_or_null("草地")) lawn->set_process_mode(eng::ProcessMode::Inherit);
    show_node(get_node_or_null("钱币槽"), true);
    show_node(get_node_or_null("关卡名"), true);
    show_node(get_node_or_null("开始提示"), true);
    if (auto* tip = get<开始提示>("开始提示")) tip->_开始();
    show_node(get_node_or_null("移动方向"), false);
    if (auto* t = 时钟("阳光生成时钟")) t->start(时长::阳光间隔);
    if (auto* t = 时钟("BGM/BGM时钟")) t->start(时长::音乐延迟);
    // In endless mode only cycle 0 resets the sun; at 轮数 3 the player keeps what is left. The last
    // condition asks whether a starting amount is set at all, so a set amount of 0 is applied too.
    if (m && (模式类型 == "普通模式" || (模式类型 == "无尽模式" && 轮数 == 0)) && m->阳光值初始)
        m->阳光值 = *m->阳光值初始;
    if (auto* t = 时钟("僵尸生成时钟")) t->start(时长::波次间隔);
    // A load that left the icons as the scene drew them caused no reaction: the ticked pictures act now.
    if (auto* box = get<父选择框>("菜单/清空小推车选择框"); box && box->已勾选()) _清空小推车();
    if (auto* box = get<父选择框>("菜单/全屏选择框"); box && box->已勾选()) eng::display().set_fullscreen(true);
}

// The delayed second stage of the opening: besides the music it brings in the shovel slot, the
// mowers hidden since on_ready, and the fog. A level without a "浓雾" node needs no test, since
// tween_pos ignores null.
void 父游戏场景::_on_bgm时钟_timeout() {
    if (auto* music = 声音(白天 ? "BGM" : "BGM夜晚")) {
        music->set_volume_db(时长::音乐增益);
        music->play();
    }
    show_node(get_node_or_null("太阳收集器模块/铲子槽"), true);
    show_node(get_node_or_null("小推车"), true);
    _移动浓雾();
}

void 父游戏场景::_on_bgm_finished() {
    if (auto* music = 声音("BGM夜晚")) music->play();
}

void 父游戏场景::_on_选卡音乐_finished() {
    if (auto* music = 声音("选卡音乐")) music->play();
}

void 父游戏场景::_移动浓雾() { tween_pos(节点("浓雾"), {-738, 0}, 时长::浓雾移动, true); }

void 父游戏场景::_on_sun_timer_timeout() {
    // Tested at every tick rather than when the clock starts, so a change of 白天 during the battle
    // starts or stops the falling sun without touching the clock.
    if (!白天) return;
    auto* holder = get_node_or_null("阳光");
    Mk* m = mk();
    if (!holder || !m) return;
    if (auto sun = m->实例化({"掉落太阳"})) holder->add_child(std::move(sun));
}

// --- crafting table ---

void 父游戏场景::_on_合成台_child_entered_tree(eng::Node*) {
    // The recipe is not matched here but when the clock runs out, so it is worked out from the
    // table as it stands after the change, not while a card is still entering or leaving.
    if (auto* t = 时钟("卡牌库/枝合卡牌库/合成台/合成台计时")) t->start(时长::合成台计时);
}

void 父游戏场景::_on_合成台_child_exiting_tree(eng::Node*) {
    if (auto* t = 时钟("卡牌库/枝合卡牌库/合成台/合成台计时")) t->start(时长::合成台计时);
}

void 父游戏场景::_on_合成台计时_timeout() {
    Mk* m = mk();
    if (!m) return;
    eng::Node* preview = m->合成台预览.get();
    // The old result leaves at once, so a new one of the same name keeps that name.
    if (preview && preview->child_count() > 0) preview->remove_child(preview->child(0));
    if (auto result = m->合成台生成卡牌配方(m->合成台.get()); result && preview) {
        // The name and the raw pointer are taken before the move, because result is empty
        // afterwards. The pointer stays usable since the preview now owns the card. Without a
        // preview node the card is simply destroyed at the end of the block.
        std::string card_name = result->name();
        auto* f = dynamic_cast<战场对象*>(result.get());
        bool shovel = f && f->类型 == "铲子";
        eng::Node* added = result.get();
        preview->add_child_node(std::move(result));
        // The unlock is recorded as soon as the result appears in the preview; the player does not
        // have to take the card.
        m->库中卡牌解锁数据[card_name] = true;
        m->显示已解锁新植物(card_name);
        auto* holder2d = dynamic_cast<eng::Node2D*>(preview);
        // Has to come after the card is added, because a global position depends on the parent.
        // With the preview at (600, 400) a shovel lands at (624, 432); other cards keep the
        // position they were built with.
        if (auto* a2 = dynamic_cast<eng::Node2D*>(added); shovel && a2 && holder2d)
            a2->set_global_position(holder2d->global_position() + eng::Vec2{24, 32});
    }
    // Runs with or without a match, since the cards on the table have changed either way.
    m->不能组合的卡牌变暗();
}

// --- recipe panel ---

namespace {
// Folded behind the base library, none of the splice panel's cards, table or buttons takes the mouse.
constexpr const char* k枝合面板内容[] = {"卡牌库/枝合卡牌库/卡牌容器", "卡牌库/枝合卡牌库/已解锁配方按钮",
                                         "卡牌库/枝合卡牌库/解锁新植物按钮", "卡牌库/枝合卡牌库/已解锁新植物",
                                         "卡牌库/枝合卡牌库/合成台", "卡牌库/枝合卡牌库/合成台预览"};
} // namespace

void 父游戏场景::_显示枝合卡牌() {
    for (const char* n : k枝合面板内容) show_node(get_node_or_null(n), true);
}

void 父游戏场景::_隐藏枝合卡牌() {
    for (const char* n : k枝合面板内容) show_node(get_node_or_null(n), false);
}

void 父游戏场景::_展开枝合配方槽() {
    // Shown before the slide so that the contents are visible while the panel moves out. Folding
    // works the other way round and hides them only when its slide has ended.
    _显示枝合卡牌();
    tween_pos(节点("卡牌库/枝合卡牌库"), {427, 0}, 时长::配方槽滑动, true);
}

void 父游戏场景::_折叠枝合配方槽() {
    auto* panel = 节点("卡牌库/枝合卡牌库");
    if (!panel) return;
    auto tw = tree()->create_tween(this);
    tw->tween_property(panel, &eng::Node2D::position, &eng::Node2D::set_position, eng::Vec2{37, 0},
                       时长::配方槽滑动)
        ->set_trans(eng::Trans::Quint)
        ->set_ease(eng::Ease::InOut);
    tw->tween_callback([this] { _隐藏枝合卡牌(); });
}

void 父游戏场景::_on_配方按钮_button_down() {
    if (auto* click = 声音("音效按钮")) click->play();
    if (!配方按钮按下) {
        _展开枝合配方槽();
        配方按钮按下 = true;
    } else {
        _折叠枝合配方槽();
        配方按钮按下 = false;
    }
}

void 父游戏场景::_on_已解锁配方按钮_button_down() {
    if (auto* y = yxmk()) y->播放普通按钮音效();
}

namespace {
// The grid's visibility is itself the switch state, so both buttons share it and either can undo
// the other. With the grid hidden the unlocked panel sits at (0, 0); with it shown the panel moves
// down to (0, 518).
void toggle_unlocked(父游戏场景& s) {
    Mk* m = mk();
    auto* grid = dynamic_cast<eng::Node2D*>(m ? m->枝合卡牌库.get() : nullptr);
    auto* unlocked = s.节点("卡牌库/枝合卡牌库/已解锁新植物");
    if (!grid) return;
    if (grid->visible()) {
        grid->hide();
        if (unlocked) unlocked->set_position({0, 0});
    } else {
        grid->show();
        if (unlocked) unlocked->set_position({0, 518});
    }
}
} // namespace

// This button plays its sound on the press and switches on the release, whereas the other one
// switches on the press.
void 父游戏场景::_on_已解锁配方按钮_button_up() { toggle_unlocked(*this); }

void 父游戏场景::_on_解锁新植物按钮_button_down() { toggle_unlocked(*this); }
