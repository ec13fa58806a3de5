/*
 * Small parts of the battle scene, each mostly on its own. They wire themselves up when they
 * become ready, by connecting the signals of their child areas, timers, buttons and animation
 * players to their own handlers. A child that is absent is skipped, so the part loses that
 * behaviour and nothing else. The last one also hands itself to mk() and builds mini plants from
 * template paths it stores by name.
 */
#include "game/battle/场上部件.h"

#include <cmath>
#include <numbers>
#include <string_view>

#include "engine/core/AnimationPlayer.h"
#include "engine/core/Area.h"
#include "engine/core/Random.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "engine/ui/TextureButton.h"
#include "game/battle/mk.h"
#include "game/battle/父游戏场景.h"
#include "game/battle/父草地方格.h"
#include "game/zombies/父僵尸原版.h"

// --- tip banner ---

void 提示::on_ready() {
    if (auto* t = get<eng::Timer>("提示时钟")) t->timeout.connect([this] { hide(); }, this);
}

// Starts just the clock that ends in hide(); the banner is not shown here.
void 提示::_倒计时隐藏开启() {
    if (auto* t = get<eng::Timer>("提示时钟")) t->start(Mk生成器::提示时长);
}

// --- test button ---

void 测试白天夜晚切换按钮::on_ready() {
    Mk* m = mk();
    // Compared through string_view so that the text decides, not the address.
    if (m && std::string_view(m->指令) == std::string_view(口令)) show();
    if (auto* b = get<eng::BaseButton>("按钮")) b->pressed.connect([this] { _on_按钮_pressed(); }, this);
}

void 测试白天夜晚切换按钮::_on_按钮_pressed() {
    父游戏场景* s = nullptr;
    // Climbs to the nearest battle scene above, so the button may sit at any depth inside it.
    for (eng::Node* n = parent(); n && !s; n = n->parent()) s = dynamic_cast<父游戏场景*>(n);
    if (!s) return;
    // Both checks go ahead only when no enemy is left.
    if (s->模式类型 == "普通模式") s->_过关判断并播放动画();
    else if (s->模式类型 == "无尽模式") s->_过关判断并重新选卡();
}

// --- sleep symbol ---

void 睡眠动画::on_ready() {
    auto 播放 = [](eng::Node* 符号) {
        if (auto* ap = 符号 ? 符号->get<eng::AnimationPlayer>("AnimationPlayer") : nullptr) ap->play("睡眠", kSpeed);
    };
    // The first symbol starts at once and the second after kOffset, which keeps the two out of
    // step.
    播放(get_node_or_null("睡眠符号"));
    eng::Node* 第二 = get_node_or_null("睡眠符号2");
    if (auto* t = 第二 ? 第二->get<eng::Timer>("Timer") : nullptr) {
        t->timeout.connect([第二, 播放] { 播放(第二); }, this);
        t->start(kOffset);
    }
}

// --- direction arrow ---

void 移动箭头::on_ready() {
    for (auto& c : children())
        if (auto* a = dynamic_cast<eng::Area*>(c.get()))
            a->area_entered.connect([this](eng::Area* o) { _on_area_entered(o); }, this);
}

void 移动箭头::_on_area_entered(eng::Area* 区域) {
    // Areas with other names are ignored; the zombie to turn is the parent of the matching area.
    if (!区域 || 区域->name() != "Area僵尸移动") return;
    auto* 僵尸 = dynamic_cast<父僵尸原版*>(区域->parent());
    if (!僵尸) return;
    // Degrees as the arrow was laid (90, not 89.99999...).
    僵尸->移动角度 = std::round(rotation() * 180.0 / std::numbers::pi * 1e6) / 1e6;
    // The row is worked out anew where the zombie meets the arrow; without mk() it keeps its old
    // one.
    if (Mk* m = mk()) 僵尸->行数 = m->僵尸行数计算(僵尸);
}

// --- splash ---

void 水花原版::on_ready() {
    auto* ap = get<eng::AnimationPlayer>("原版动画/AnimationPlayer");
    if (!ap) return;
    // Connected before the play call, so the end cannot be missed; the splash then removes itself.
    ap->animation_finished.connect([this](const std::string&) { queue_free(); }, this);
    ap->play("动画", kSpeed);
}

// --- fog ---

void 浓雾::on_ready() {
    if (tree()) 随机数 = static_cast<int>(tree()->rng().randi_range(1, 8));
    const eng::Look* 图[] = {&浓雾1, &浓雾2, &浓雾3, &浓雾4, &浓雾5, &浓雾6, &浓雾7, &浓雾8};
    // The number runs from 1 to 8 and the array from 0, so 8 picks index 7. The test against 1
    // keeps an unset number from indexing before the array.
    if (auto* pic = get<eng::Node2D>("浓雾"); pic && 随机数 >= 1) pic->look = *图[随机数 - 1];
    if (auto* a = get<eng::Area>("Area浓雾"))
        a->area_entered.connect([this](eng::Area* o) { _on_area浓雾_area_entered(o); }, this);
    if (auto* t = get<eng::Timer>("浓雾显示时钟")) t->timeout.connect([this] { _on_浓雾显示时钟_timeout(); }, this);
}

void 浓雾::_on_area浓雾_area_entered(eng::Area* 区域) {
    // 隐藏 also blocks a second light, which would otherwise restart the fade and the clock while
    // the fog is already gone.
    if (!区域 || 区域->name() != 灯光区域 || 隐藏) return;
    if (auto* ap = get<eng::AnimationPlayer>("AnimationPlayer")) ap->play("隐藏");
    隐藏 = true;
    if (auto* t = get<eng::Timer>("浓雾显示时钟")) t->start(kTick);
}

void 浓雾::_on_浓雾显示时钟_timeout() {
    auto* a = get<eng::Area>("Area浓雾");
    if (!a || !隐藏) return;
    // One light still inside keeps the fog away until a later tick looks again. A light already
    // queued for deletion counts as gone, though it still overlaps.
    for (eng::Area* o : a->get_overlapping_areas())
        if (o->name() == 灯光区域 && !o->is_queued_for_deletion()) return;
    if (auto* ap = get<eng::AnimationPlayer>("AnimationPlayer")) ap->play("显示");
    隐藏 = false;
    if (auto* t = get<eng::Timer>("浓雾显示时钟")) t->stop();
}

// --- mini-plant registry ---

对象附属植物库::对象附属植物库(std::string name) : eng::Node(std::move(name)) {
    // By default each slot holds the mini plant a card of that plant attaches.
    for (auto& [植物名, 模板名] : Mk卡牌目录::附属植物表())
        if (std::string* s = 槽(模板名))
            if (const std::string* 路径 = 父草地方格::附属植物模板(植物名)) *s = *路径;
}

// Returns the address of the member itself, so callers can read the path or replace it; an unknown
// name gives null. The pointer lasts as long as this object.
std::string* 对象附属植物库::槽(const std::string& 模板名) {
    std::pair<const char*, std::string*> 表[] = {
        {"迷你豌豆射手", &迷你豌豆射手}, {"迷你坚果", &迷你坚果},       {"迷你向日葵", &迷你向日葵},
        {"迷你寒冰射手", &迷你寒冰射手}, {"迷你土豆雷", &迷你土豆雷},   {"迷你火爆辣椒", &迷你火爆辣椒},
        {"迷你小喷菇", &迷你小喷菇},     {"迷你猫尾草", &迷你猫尾草},   {"迷你阳光菇", &迷你阳光菇},
    };
    for (auto& [名, 槽] : 表)
        if (模板名 == 名) return 槽;
    return nullptr;
}

std::unique_ptr<eng::Node> 对象附属植物库::新附属植物(const std::string& 模板名) {
    std::string* 路径 = 槽(模板名);
    Mk* m = mk();
    // An unknown name, an emptied slot and a missing mk() all give null, so callers must test the
    // result, which they own.
    if (!路径 || 路径->empty() || !m) return nullptr;
    return m->实例化({*路径});
}

void 对象附属植物库::on_ready() {
    // The registry set up last is the one mk() refers to.
    if (Mk* m = mk()) m->对象附属植物库 = ref();
}
