/*
 * Makes the battle's objects from templates: explosions, effects, plants, tips, cards,
 * projectiles, coins and suns. The usual path is to instantiate, check the type, move ownership to
 * the scene or a holder node in it, and then write position and fields through a raw pointer kept
 * from before the move. A missing scene, holder or template result ends a method quietly, and an
 * instance not yet handed over is destroyed with its unique_ptr. Timed work, such as hiding a tip
 * or dropping reward suns, is scheduled on the tree. The price lookup and the duplicate test serve
 * the card bar.
 */
#include "game/battle/Mk生成器.h"

#include <cstdio>

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Node2D.h"
#include "engine/core/SceneTree.h"
#include "engine/ui/Label.h"
#include "game/battle/mk.h"
#include "game/battle/父灰烬.h"
#include "game/battle/父子弹.h"
#include "game/battle/父草地方格.h"
#include "game/cards/父卡牌.h"
#include "game/plants/父植物.h"

namespace {
void remove_all(std::string& s, const std::string& word) {
    for (size_t at = s.find(word); at != std::string::npos; at = s.find(word)) s.erase(at, word.size());
}

eng::Node2D* as2d(eng::Node* n) { return dynamic_cast<eng::Node2D*>(n); }

/// Where a cell plants (its "种植位置"), or the cell itself.
eng::Vec2 planting_point(eng::Node* 格子) {
    if (auto* p = 格子->get<eng::Node2D>("种植位置")) return p->global_position();
    if (auto* c = as2d(格子)) return c->global_position();
    return {};
}

// A cell without such a holder counts as empty.
bool holder_empty(eng::Node* 格子, const char* holder) {
    eng::Node* h = 格子->find_child_named(holder);
    return !h || h->child_count() == 0;
}
} // namespace

Mk& Mk生成器::模块() { return static_cast<Mk&>(*this); }

// Shared path for most explosions and effects. A null `类型值` keeps the type the template came with.
eng::Node2D* Mk生成器::放入场景(const 场景模板& 模板, eng::Vec2 位置, const char* 类型值) {
    Mk& m = 模块();
    eng::Node* 场景 = m.场景.get();
    if (!场景) return nullptr;
    auto made = m.实例化(模板);
    auto* n = as2d(made.get());
    if (!n) return nullptr;  // a template not built yet makes nothing
    // Written before the node enters the scene, so any setup that runs on entry already sees the
    // final type.
    if (类型值)
        if (auto* f = dynamic_cast<战场对象*>(n)) f->类型 = 类型值;
    场景->add_child(std::move(made));
    n->set_global_position(位置);
    n->set_z_index(1);
    return n;
}

// --- explosions and effects ---

void Mk生成器::生成土豆雷爆炸(eng::Vec2 p) {
    // All four bounds are exclusive: a point exactly on an edge makes no explosion.
    if (p.x > 土豆雷爆炸左 && p.x < 土豆雷爆炸右 && p.y > 土豆雷爆炸上 && p.y < 土豆雷爆炸下)
        放入场景(模块().土豆雷爆炸, p, "本体灰烬");
}

void Mk生成器::生成土豆雷爆炸无文字(eng::Vec2 p) {
    if (p.x > 土豆雷爆炸左 && p.x < 土豆雷爆炸右 && p.y > 土豆雷爆炸上 && p.y < 土豆雷爆炸下)
        放入场景(模块().土豆雷爆炸无文字, p, "本体灰烬");
}

void Mk生成器::生成自定义土豆雷爆炸(eng::Vec2 p, const 场景模板& 模板) { 放入场景(模板, p, "本体灰烬"); }
void Mk生成器::生成毁灭菇爆炸(eng::Vec2 p) { 放入场景(模块().毁灭菇爆炸, p, "本体灰烬"); }
void Mk生成器::生成火爆辣椒爆炸一列(eng::Vec2 p) { 放入场景(模块().火爆辣椒爆炸一列, p, "本体灰烬"); }
void Mk生成器::生成樱桃炸弹爆炸(eng::Vec2 p) { 放入场景(模块().樱桃炸弹爆炸, p, nullptr); }

// Follows the same steps as 放入场景, but needs the instance before it enters the scene, to replace
// its damage there. An instance that is not a 父灰烬 is still placed, with its own values.
void Mk生成器::生成樱桃炸弹爆炸改伤害(eng::Vec2 p, int 伤害) {
    Mk& m = 模块();
    eng::Node* 场景 = m.场景.get();
    if (!场景) return;
    auto made = m.实例化(m.樱桃炸弹爆炸);
    auto* n = as2d(made.get());
    if (!n) return;
    if (auto* 灰 = dynamic_cast<父灰烬*>(n)) 灰->伤害 = 伤害;
    场景->add_child(std::move(made));
    n->set_global_position(p);
    n->set_z_index(1);
}

void Mk生成器::生成僵尸樱桃炸弹爆炸(eng::Vec2 p) { 放入场景(模块().僵尸樱桃炸弹爆炸, p, nullptr); }
void Mk生成器::生成小丑盒爆炸(eng::Vec2 p) { 放入场景(模块().小丑盒爆炸, p, nullptr); }
void Mk生成器::生成随机罐子粒子(eng::Vec2 p) { 放入场景(模块().随机罐子粒子, p, nullptr); }
void Mk生成器::生成锤子特效(eng::Vec2 p) { 放入场景(模块().锤子特效, p, nullptr); }
void Mk生成器::生成特效(const 场景模板& 模板, eng::Vec2 p) { 放入场景(模板, p, nullptr); }

// --- plants and heals ---

void Mk生成器::生成治愈(eng::Node* 格子, int 治愈血量) {
    if (!格子) return;
    eng::Node* holder = 格子->find_child_named("植物");
    auto* 植物 = dynamic_cast<父植物*>(holder ? holder->child(0) : nullptr);
    if (!植物) return;
    // The effect plays even for a plant at full health; only the addition depends on being below
    // the maximum. At 290 of 300, a heal of 50 gives 340, while at 300 nothing is added.
    生成特效(模块().治愈特效, planting_point(格子));
    // The heal may lift a plant above its maximum: the sum is not capped.
    if (植物->血量 < 植物->最大血量 && 植物->类型 == "植物") 植物->血量 += 治愈血量;
}

// Takes ownership of `made`: if it is no plant, or the cell has no holder, it is destroyed on
// return. Whether the cell is free is for the callers to check; this method adds to an occupied
// holder too.
void Mk生成器::放植物(eng::Node* 格子, std::unique_ptr<eng::Node> made) {
    auto* 植物 = dynamic_cast<父植物*>(made.get());
    eng::Node* holder = 格子->find_child_named("植物");
    if (!植物 || !holder) return;
    holder->add_child(std::move(made));
    if (auto* cell = dynamic_cast<父草地方格*>(格子)) cell->_播放土块粒子();
    植物->set_z_index(0);
    // The plant takes over the cell's row, and its position is set only now that it has a parent.
    if (auto* f = dynamic_cast<战场对象*>(格子)) 植物->行数 = f->行数;
    植物->set_global_position(planting_point(格子));
    植物->_动画播放摇摆();
    if (植物->有影子)
        if (auto* 影子 = 植物->get<eng::Node2D>("影子")) 影子->show();
}

void Mk生成器::生成植物(eng::Node* 格子, const 场景模板& 植物场景包) {
    if (!格子) return;
    eng::Node* holder = 格子->find_child_named("植物");
    if (!holder) return;
    // An empty holder still needs a cell without a tombstone. An occupied one is accepted only
    // when its first plant is the nut eater.
    if (holder->child_count() == 0) {
        if (!holder_empty(格子, "墓碑")) return;
    } else {
        // The nut eater frees itself in this frame, so a plant may join it.
        auto* first = dynamic_cast<战场对象*>(holder->child(0));
        if (!first || first->名称 != "坚果吞噬者") return;
    }
    放植物(格子, 模块().实例化(植物场景包));
}

void Mk生成器::生成植物按名称(eng::Node* 格子, const std::string& 植物卡牌, bool 可以叠种) {
    if (!格子) return;
    auto card = 查原版卡牌(植物卡牌);
    if (!card) card = 查合成卡牌(植物卡牌);
    if (!card) return;
    // The path is copied out as a string, so it remains valid after the card is destroyed.
    场景模板 模板{卡牌植物模板(card.get())};
    card.reset();  // only its plant is wanted
    if (模板.路径.empty()) return;
    if (!可以叠种) {
        生成植物(格子, 模板);
        return;
    }
    // Stacking skips the test for a plant already in the cell, but a tombstone still blocks it.
    if (!holder_empty(格子, "墓碑")) return;
    放植物(格子, 模块().实例化(模板));
}

// --- tips and cards ---

void Mk生成器::生成提示(const std::string& 提示内容) {
    Mk& m = 模块();
    eng::Node* 场景 = m.场景.get();
    auto* 提示 = 场景 ? 场景->get<eng::Node2D>("提示") : nullptr;
    if (!提示) return;
    if (auto* 内容 = 提示->get<eng::Label>("内容")) 内容->set_text(提示内容);
    // The banner follows the camera sideways only and keeps its own height.
    if (auto* 镜头 = m.镜头.get())
        提示->set_global_position({镜头->global_position().x, 提示->global_position().y});
    提示->show();
    // A banner with its own countdown hides itself, so the timer below is not started for it.
    if (auto* 横幅 = dynamic_cast<可倒计时隐藏*>(提示)) {
        横幅->_倒计时隐藏开启();
        return;
    }
    // A plain banner is hidden by mk itself, 3 s after the latest tip.
    if (提示等待_) 提示等待_->cancel();
    if (!m.tree()) return;
    // The earlier wait was cancelled above so that an old tip cannot hide a newer one: tips at 0 s
    // and 2 s leave the banner up until 5 s. The callback holds a reference it checks first,
    // because the banner may be gone by then.
    提示等待_ = m.tree()->wait(提示时长, [r = 提示->ref_as<eng::Node2D>()] {
        if (auto* n = r.get()) n->hide();
    }, 提示);
}

void Mk生成器::生成卡牌带动画(const std::string& 卡牌名称, eng::Vec2 位置, const std::string& 登场动画) {
    Mk& m = 模块();
    auto card = 查原版卡牌(卡牌名称);
    // The original cards are searched by the name as given, the fused ones with "卡牌" appended.
    if (!card) card = 查合成卡牌(卡牌名称 + "卡牌");
    eng::Node* 场景 = m.场景.get();
    if (!card || !场景) return;
    auto box = m.实例化(m.卡牌容器);
    auto* 容器 = as2d(box.get());
    if (!容器) return;
    场景->add_child(std::move(box));
    容器->set_global_position(位置);
    eng::Node* 卡 = card.get();
    容器->add_child_node(std::move(card));
    // Done last, when the card is already inside its placed container, because this call starts
    // the entrance animation.
    设置登场卡牌(卡, 登场动画);
}

std::unique_ptr<eng::Node> Mk生成器::查原版卡牌(const std::string& 卡牌名称) {
    return 模块().原版卡牌预览(卡牌名称);
}

std::unique_ptr<eng::Node> Mk生成器::查合成卡牌(const std::string& 卡牌名称) {
    return 模块().合成卡牌结果预览(卡牌名称);
}

// Anything that is not a 父卡牌 gives an empty path, which 生成植物按名称 takes as nothing to plant.
std::string Mk生成器::卡牌植物模板(eng::Node* 卡牌) {
    auto* 卡 = dynamic_cast<父卡牌*>(卡牌);
    return 卡 ? 卡->植物.路径 : "";
}

void Mk生成器::设置登场卡牌(eng::Node* 卡牌, const std::string& 登场动画) {
    auto* 卡 = dynamic_cast<父卡牌*>(卡牌);
    if (!卡) return;
    卡->初始名称 = 卡->name();
    卡->set_z_index(父卡牌::飞行层);
    卡->一次性 = true;
    // The play call takes no argument, so the animation's name has to be stored before it.
    卡->登场动画 = 登场动画;
    卡->_播放登场动画();
    // The card becomes free: its price is zero and the price display is hidden.
    卡->卡牌价格 = 0;
    if (auto* 价格 = 卡->get<eng::Node2D>("价格")) 价格->hide();
}

// --- projectiles ---

void Mk生成器::生成子弹(const 场景模板& 模板, eng::Vec2 位置, double 运动角度) {
    Mk& m = 模块();
    eng::Node* 场景 = m.场景.get();
    eng::Node* holder = 场景 ? 场景->find_child_named("子弹") : nullptr;
    if (!holder) return;
    auto made = m.实例化(模板);
    auto* 弹 = dynamic_cast<父子弹*>(made.get());
    if (!弹) return;
    // The angle is written after the projectile enters its holder, so setup that runs on entry
    // cannot overwrite it. The picture's reference node is turned to match.
    holder->add_child(std::move(made));
    弹->set_global_position(位置);
    弹->角度 = 运动角度;
    if (auto* 参考 = 弹->get<eng::Node2D>("子弹贴图/参考")) 参考->set_rotation(运动角度);
}

eng::Node* Mk生成器::生成子弹带行数(const 场景模板& 模板, eng::Vec2 位置, double 运动角度,
                                      const std::string& 行数, bool 僵尸阵营) {
    Mk& m = 模块();
    eng::Node* 场景 = m.场景.get();
    eng::Node* holder = 场景 ? 场景->find_child_named("子弹") : nullptr;
    if (!holder) return nullptr;
    auto made = m.实例化(模板);
    // Any shot of the battle's kinds: a projectile, or a plain shot such as the mini mine's potato.
    auto* 弹 = as2d(made.get());
    // Casting a null `弹` gives null again, so one check covers both a failed instance and a wrong
    // type.
    auto* 字段 = dynamic_cast<战场对象*>(弹);
    if (!弹 || !字段) return nullptr;
    // Written after entering: the projectile's own setup has run with its scene's values.
    holder->add_child(std::move(made));
    // The caller gets this node back with row and camp already set; the holder owns it.
    弹->set_global_position(位置);
    if (auto* 子弹 = dynamic_cast<父子弹*>(弹)) 子弹->角度 = 运动角度;
    字段->行数 = 行数;
    if (auto* 参考 = 弹->get<eng::Node2D>("子弹贴图/参考")) 参考->set_rotation(运动角度);
    字段->僵尸阵营 = 僵尸阵营;
    return 弹;
}

// --- coins and suns ---

namespace {
void drop_coin(Mk& m, const 场景模板& 模板, const char* 声音, eng::Vec2 位置, double 音调) {
    eng::Node* 场景 = m.场景.get();
    eng::Node* holder = 场景 ? 场景->find_child_named("掉落物品") : nullptr;
    if (!holder) return;
    auto made = m.实例化(模板);
    auto* coin = as2d(made.get());
    if (!coin) return;  // the coins arrive with the conveyor belt's part
    // The pitch is set before the coin enters the scene, so it already applies if the sound starts
    // on entry.
    if (auto* s = coin->get<eng::AudioPlayer>(声音)) s->set_pitch_scale(音调);
    holder->add_child(std::move(made));
    coin->set_global_position(位置);
}
} // namespace

void Mk生成器::生成金币(eng::Vec2 位置, const std::string& 运动类型, double 音调) {
    // Other kinds of motion make no coin here; the silver coin below likewise accepts one kind
    // only.
    if (运动类型 == "过关奖励") drop_coin(模块(), 模块().过关奖励金币, "收集音效", 位置, 音调);
}

void Mk生成器::生成银币(eng::Vec2 位置, const std::string& 运动类型, double 音调) {
    if (运动类型 == "僵尸掉落") drop_coin(模块(), 模块().僵尸掉落银币, "收集音效2", 位置, 音调);
}

void Mk生成器::生成普通太阳(eng::Vec2 位置) {
    Mk& m = 模块();
    eng::Node* 场景 = m.场景.get();
    if (!场景) return;
    auto made = m.实例化(m.普通太阳);
    auto* sun = as2d(made.get());
    if (!sun) return;
    // Taken before entering the scene: a template order of 1 ends as 2 whatever setup does in
    // between.
    int z = sun->z_index();
    场景->add_child(std::move(made));
    sun->set_global_position(位置);
    sun->set_z_index(z + 1);
}

namespace {
/// One reward sun, then the next after the gap; the waits belong to mk, not to the caller.
void reward_step(Mk* m, eng::Vec2 位置, int 剩) {
    // The scene is looked up anew at every step, so a sun goes to whichever battle is registered
    // at that moment. With none, the step passes without a sun but still counts.
    if (eng::Node* 场景 = m->场景.get()) {
        auto made = m->实例化(m->普通太阳);
        if (auto* sun = as2d(made.get())) {
            场景->add_child(std::move(made));
            sun->set_global_position(位置);
        }
    }
    // The last sun schedules nothing further: starting from 3, the steps run with 3, 2 and 1.
    if (剩 > 1 && m->tree())
        m->tree()->wait(Mk生成器::奖励阳光间隔, [m, 位置, 剩] { reward_step(m, 位置, 剩 - 1); }, m, true);
}
} // namespace

void Mk生成器::生成奖励阳光(eng::Vec2 位置, int 阳光值) {
    // Only whole 25s count: 110 gives 4 suns, the first at once, and below 25 there are none.
    int 个数 = 阳光值 / 25;
    if (个数 > 0) reward_step(&模块(), 位置, 个数);
}

// --- card-bar services ---

void Mk生成器::清空合成台() {
    eng::Node* 台 = 模块().合成台.get();
    if (!台) return;
    // Deletion is queued, not immediate, so the child list stays intact while the loop walks it.
    for (auto& c : 台->children()) c->queue_free();
}

bool Mk生成器::卡牌槽有重名(eng::Node* 卡牌槽, eng::Node* 待加入卡牌) {
    if (!卡牌槽 || !待加入卡牌) return false;
    // A candidate named "坚果" clashes with a child named either "坚果" or "坚果卡牌".
    const std::string& 名 = 待加入卡牌->name();
    for (auto& c : 卡牌槽->children())
        if (c->name() == 名 + "卡牌" || c->name() == 名) {
            std::puts("卡牌已选，不要重复选择");
            return true;
        }
    return false;
}

int Mk生成器::取植物初始价格(eng::Node* 植物) {
    if (!植物) return 0;
    std::string 名 = 植物->name();
    // A mini plant is priced as its full-size kind, since "迷你" is cut from the name before either
    // search.
    remove_all(名, "迷你");
    Mk& m = 模块();
    // This library is searched first, by exact name. A match that carries no 战场对象 fields is passed
    // over and the search goes on.
    if (eng::Node* 库 = m.枝合卡牌库.get())
        for (auto& c : 库->children())
            if (c->name() == 名)
                if (auto* f = dynamic_cast<战场对象*>(c.get())) return f->价格;
    // Here "卡牌" is cut from each child's name before comparing, so "坚果卡牌" matches "坚果". A plant
    // found in neither place costs 0, which means no refund in 返还阳光.
    if (eng::Node* 新 = m.已解锁新植物.get())
        for (auto& c : 新->children()) {
            std::string n = c->name();
            remove_all(n, "卡牌");
            if (n == 名)
                if (auto* f = dynamic_cast<战场对象*>(c.get())) return f->价格;
        }
    return 0;
}
