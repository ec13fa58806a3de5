/*
 * Answers the game's questions about the battlefield and plays its one-shot sounds, with the live
 * module reachable through one pointer set on entering the tree. The row functions write each
 * object's row text into its 战场对象 fields, and the scans compare that text. Enemies are read in
 * three ways: through the enemy index, through the children of the scene's "僵尸" holder, or through
 * the areas overlapping a given area. The scene handle is weak and the tree may be absent, so
 * queries that depend on them test first and fall back to false, null or a search limit.
 */
#include "game/battle/mk.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/Area.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneTree.h"
#include "engine/core/TextSearch.h"
#include "engine/core/Tween.h"
#include "game/battle/按类转换.h"
#include "game/battle/临时鼠标左键单击检测.h"
#include "game/battle/父音效.h"
#include "game/battle/草坪几何.h"
#include "game/battle/音效表.h"

namespace {
Mk* g_mk = nullptr;

战场对象* fields_of(eng::Node* n) { return 按类转换<战场对象>(n); }

// The flag test stands in for a dynamic_cast, so a class that reports itself as a canvas item must
// derive from Node2D for this cast to be valid.
eng::Node2D* as2d(eng::Node* n) { return n && n->is_canvas_item() ? static_cast<eng::Node2D*>(n) : nullptr; }

double scene_x(eng::Node2D* n) { return n->global_position().x; }
} // namespace

Mk* mk() { return g_mk; }

Mk::Mk() : eng::Node("mk") {
    set_process_mode(eng::ProcessMode::Always);
    // The table is a local; the sound fields are shared pointers, so the streams outlive it.
    音效表 t;
    阳光收集音效 = t.get("阳光收集音效");
    出土音效 = t.get("土豆雷出土");
    寒冰菇冻结音效 = t.get("寒冰菇冻结音效");
    墓碑吞噬者音效 = t.get("墓碑吞噬者音效");
    魅惑音效 = t.get("魅惑");
    锤子击中音效 = t.get("锤子击中音效");
    火豌豆音效 = t.get("火豌豆");
    僵尸咬音效 = t.get("僵尸咬轻柔");
    樱桃炸弹爆炸音效 = t.get("樱桃炸弹爆炸");
    发射音效 = t.get("投掷或发射2");
    小丑盒弹簧音效 = t.get("小丑僵尸弹簧");
    成就音效 = t.get("成就");
    路障爆开音效 = t.get("塑料打击音效 路障");
    铁桶爆开音效 = t.get("打到铁门或铁通");
    普通爆开音效 = t.get("普通爆开");
    读报生气音效 = t.get("读报僵尸生气音效");
    僵尸倒下音效 = t.get("僵尸倒下1");
    海豚僵尸登场音效 = t.get("海豚僵尸登场");
    海豚登场音效 = t.get("海豚僵尸叫");
    窝瓜嗯音效 = t.get("窝瓜嗯");
    窝瓜落地音效 = t.get("窝瓜落地巨人砸地");
    种音效 = t.get("种下");
    种水里音效 = t.get("种在水上");
    坚果保龄球滚音效 = t.get("保龄球滚");
    坚果保龄球撞击音效 = t.get("保龄球撞击");
    取卡音效 = t.get("卡槽取卡");
    库中取卡音效 = t.get("卡牌库选卡音效1");
}

void Mk::on_enter_tree() { g_mk = this; }

void Mk::on_exit_tree() {
    // The game quits: a clear won since the selection screen was last left is not lost.
    写入过关记录();
    // Tested first so that a module leaving late cannot clear the pointer of another one that has
    // entered since.
    if (g_mk == this) g_mk = nullptr;
}

std::unique_ptr<eng::Node> Mk::实例化(const 场景模板& t) const {
    if (!tree()) return nullptr;
    if (!tree()->resources().has(t.路径)) {
        // Said once per template: an effect that silently never comes is hard to find.
        if (缺少的模板_.insert(t.路径).second) eng::log_line("场景模板未注册: " + t.路径);
        return nullptr;
    }
    return tree()->resources().instantiate(t.路径);
}

// --- sound playback ---

eng::AudioPlayer* Mk::_新音效() {
    eng::Node* scene = 场景.get();
    if (!scene || !scene->is_inside_tree()) return nullptr;
    auto made = 实例化(音效);
    // A null instance ends here as well, since dynamic_cast of null gives null; an instance of
    // another class is destroyed with `made`. The raw pointer stays usable after the move because
    // the scene then owns the node.
    auto* s = dynamic_cast<父音效*>(made.get());
    if (!s) return nullptr;
    scene->add_child(std::move(made));
    return s->播放器();
}

void Mk::音效播放(const 音频流& stream) {
    if (auto* p = _新音效()) {
        p->set_stream(stream);
        p->play();
    }
}

void Mk::音效播放随机音调(const 音频流& stream) {
    if (auto* p = _新音效()) {
        p->set_pitch_scale(随机音调());
        p->set_stream(stream);
        p->play();
    }
}

double Mk::随机音调() {
    if (!tree()) return 1.0;
    return static_cast<double>(tree()->rng().randi_range(6, 16)) / 10.0;
}

场景属性* Mk::场景状态() const { return dynamic_cast<场景属性*>(场景.get()); }

// Zero tells callers that no row can be worked out: compute_row then keeps the stored row and
// 植物换行动画 does nothing.
int Mk::行数类型() const {
    auto* s = 场景状态();
    if (!s) return 0;
    if (s->行数类型 == "5") return 5;
    if (s->行数类型 == "6") return 6;
    return 0;
}

// --- row model ---

namespace {
std::string compute_row(eng::Node* n, int rows, bool zombie) {
    auto* f = fields_of(n);
    auto* n2 = as2d(n);
    if (!f) return "";
    if (n2 && rows) {
        // The stored row is overwritten only when row_of finds one. With a y off the grid, no row
        // count or a node without a position, the previous text stays and is what the caller gets
        // back.
        if (auto r = 草坪几何::row_of(rows, n2->global_position().y, zombie)) f->行数 = std::to_string(*r);
    }
    return f->行数;
}
} // namespace

std::string Mk::子弹行数计算(eng::Node* n) { return compute_row(n, 行数类型(), false); }
std::string Mk::植物行数计算(eng::Node* n) { return compute_row(n, 行数类型(), false); }
std::string Mk::僵尸行数计算(eng::Node* n) { return compute_row(n, 行数类型(), true); }

void Mk::植物换行动画(eng::Node* 植物, const std::string& 行数) {
    auto* f = fields_of(植物);
    auto* p = as2d(植物);
    int rows = 行数类型();
    if (!f || !p || !rows || !tree()) return;
    // The text is matched against each row's decimal form rather than parsed, so "", "07" or, on a
    // five-row lawn, "6" leaves 0 and the plant is untouched.
    int target = 0;
    for (int r = 1; r <= rows; ++r)
        if (行数 == std::to_string(r)) target = r;
    if (!target) return;
    // The row changes before the glide starts, so row scans count the plant in its new row during
    // the whole 1.5 s.
    f->行数 = 行数;
    double y = 草坪几何::plant_y(rows, target);
    // plant_y is compared with the global y while the tween sets the local one, so the end is the
    // local start plus the global difference: local 10, global 210 and a target of 310 end at
    // local 110.
    auto tw = tree()->create_tween(p);
    tw->tween_method<double>([r = p->ref_as<eng::Node2D>()](double v) {
        // The handle is tested at each step because the plant can be freed mid-glide; x is read
        // afresh so that sideways movement is kept.
        if (auto* q = r.get()) q->set_position({q->position().x, v});
    }, p->position().y, p->position().y + (y - p->global_position().y), 1.5)
        ->set_trans(eng::Trans::Quint)
        ->set_ease(eng::Ease::InOut);
}

// --- scans over the enemy group ---

namespace {
/// Whether an enemy outside the preview stands at or left of `横坐标`.
bool 有敌人到(const std::vector<敌人索引::项>& 敌人, double 横坐标) {
    for (const auto& e : 敌人) {
        if (!e.画 || e.预览) continue;
        if (scene_x(e.画) <= 横坐标) return true;
    }
    return false;
}
} // namespace

bool Mk::判断有没有僵尸(const std::string&) {
    return 场景.get() && tree() && 有敌人到(敌人_.项们(*tree()), 草坪几何::kViewLimitX);
}

bool Mk::判断行里有没有僵尸(const std::string& 行数) {
    if (!场景.get() || !tree()) return false;
    for (const auto& e : 敌人_.项们(*tree())) {
        if (!e.画 || !e.字段 || e.字段->行数 != 行数) continue;
        if (scene_x(e.画) <= 草坪几何::kViewLimitX) return true;
    }
    return false;
}

namespace {
/// The first enemy of the row whose offset along x from the plant passes `近`.
template <class F>
eng::Node* 行里离植物的敌人(const std::vector<敌人索引::项>& 敌人, const std::string& 行数, eng::Node* 植物, F&& 近) {
    auto* plant = as2d(植物);
    if (!plant) return nullptr;
    double px = scene_x(plant);
    for (const auto& e : 敌人) {
        if (!e.画 || !e.字段 || e.字段->行数 != 行数) continue;
        // The offset is enemy minus plant, so it is positive to the plant's right. The first match
        // in index order wins, which need not be the nearest.
        if (近(scene_x(e.画) - px)) return e.节点;
    }
    return nullptr;
}
} // namespace

bool Mk::判断植物身前有没有僵尸(const std::string& 行数, eng::Node* 植物, double 距离) {
    if (!tree()) return false;
    // Right side only, near end included and far end not: with 距离 80, offsets 0 and 79 match, -1
    // and 80 do not.
    return 行里离植物的敌人(敌人_.项们(*tree()), 行数, 植物, [距离](double d) { return d >= 0 && d < 距离; }) !=
           nullptr;
}

eng::Node* Mk::取植物身前身后的僵尸(const std::string& 行数, eng::Node* 植物, double 距离) {
    if (!tree()) return nullptr;
    return 行里离植物的敌人(敌人_.项们(*tree()), 行数, 植物,
                            [距离](double d) { return (d >= 0 && d < 距离) || (-d >= 0 && -d < 距离); });
}

bool Mk::判断有没有僵尸进家() {
    return 场景.get() && tree() && 有敌人到(敌人_.项们(*tree()), 草坪几何::kHouseLineX);
}

eng::Node* Mk::取最近的僵尸() {
    if (!tree()) return nullptr;
    // Every homing projectile asks each frame: the enemy index spares a cast per zombie, and the
    // cheap tests go first.
    double best = 草坪几何::kSearchStartX;
    eng::Node* result = nullptr;
    for (const auto& e : 敌人_.项们(*tree())) {
        if (!e.画 || !e.字段 || e.字段->已倒下 || !e.字段->僵尸阵营) continue;
        const double x = scene_x(e.画);
        if (!(x < best)) continue;
        eng::Node* n = e.节点;
        if (!n->parent() || n->parent()->name() != "僵尸" || !n->is_in_group("僵尸")) continue;
        best = x;
        result = n;
    }
    return result;
}

double Mk::取行里最近的僵尸横坐标(const std::string& 行数) {
    // This value is also the answer when the row is empty or the holder is missing, so callers
    // always get a usable coordinate and can compare it with the constant.
    double best = 草坪几何::kSearchStartX;
    eng::Node* scene = 场景.get();
    eng::Node* holder = scene ? scene->find_child_named("僵尸") : nullptr;
    if (!holder) return best;
    for (auto& c : holder->children()) {
        auto* p = as2d(c.get());
        auto* f = fields_of(c.get());
        if (!p || !f || f->行数 != 行数 || f->已倒下) continue;
        double x = scene_x(p);
        if (x < best) best = x;
    }
    return best;
}

bool Mk::判断场上没有僵尸() {
    eng::Node* scene = 场景.get();
    eng::Node* holder = scene ? scene->find_child_named("僵尸") : nullptr;
    // A missing scene or holder gives false, so it is not mistaken for a cleared field. Fallen
    // zombies still count until they leave the holder.
    return holder && holder->child_count() == 0;
}

// --- area queries ---

namespace {
// The object whose template the area belongs to (its parent when it was built by hand).
eng::Node* owner_of(eng::Area* a) { return a->owner() ? a->owner() : a->parent(); }

struct Overlap {
    eng::Area* area;
    eng::Node* parent;
    战场对象* fields;
};

/// The areas an area overlaps whose parent carries fields (one without a kind tag is passed over),
/// read in place: the status clocks of a whole crowd ask every tick.
class overlaps_of {
public:
    explicit overlaps_of(eng::Area* a) : list_(a->get_overlapping_areas()) {}
    class iterator {
    public:
        // Settling at once makes begin() skip leading areas without fields. When none qualifies it
        // runs to the list's size and equals end(), so the loop body never runs.
        iterator(const std::vector<eng::Area*>& v, size_t i) : v_(v), i_(i) { settle(); }
        const Overlap& operator*() const { return cur_; }
        iterator& operator++() {
            ++i_;
            settle();
            return *this;
        }
        bool operator!=(const iterator& o) const { return i_ != o.i_; }

    private:
        void settle() {
            for (; i_ < v_.size(); ++i_) {
                eng::Area* o = v_[i_];
                if (!o) continue;
                eng::Node* p = o->parent();
                if (auto* f = fields_of(p)) {
                    cur_ = {o, p, f};
                    return;
                }
            }
        }
        const std::vector<eng::Area*>& v_;
        size_t i_;
        Overlap cur_{};
    };
    iterator begin() const { return {list_, 0}; }
    iterator end() const { return {list_, list_.size()}; }

private:
    // Only a reference is kept, so the list must neither change nor go away while a loop runs;
    // loop bodies should just read.
    const std::vector<eng::Area*>& list_;
};

double x_distance(eng::Node* a, eng::Node* b) {
    auto *pa = as2d(a), *pb = as2d(b);
    return pa && pb ? std::abs(scene_x(pa) - scene_x(pb)) : 0;
}
} // namespace

eng::Node* Mk::取区域内敌人(eng::Area* 区域) {
    if (!区域) return nullptr;
    eng::Node* owner = owner_of(区域);
    auto* of = fields_of(owner);
    for (auto& o : overlaps_of(区域)) {
        if (o.fields->类型 != "植物" && o.fields->类型 != "僵尸") continue;
        if (!of) continue;
        // Enemy means the opposite 僵尸阵营 flag, so the test serves both sides. An owner with false
        // in row "3" finds an object with true in row "3", but not one in row "2".
        if (o.fields->僵尸阵营 != of->僵尸阵营 && o.fields->行数 == of->行数) return o.parent;
    }
    return nullptr;
}

bool Mk::判断区域内有僵尸(eng::Area* 区域) {
    if (!区域) return false;
    for (auto& o : overlaps_of(区域))
        if (o.fields->类型 == "僵尸" || o.fields->类型 == "障碍物") return true;
    return false;
}

bool Mk::判断区域内有僵尸土豆雷版(eng::Area* 区域) {
    if (!区域) return false;
    for (auto& o : overlaps_of(区域)) {
        if (o.fields->类型 != "僵尸") continue;
        // The area named Area撑杆僵尸 is passed over while its zombie's 有撑杆状态 is set; another area of
        // the same zombie still counts.
        if (o.area->name() != "Area撑杆僵尸" || !o.fields->有撑杆状态) return true;
    }
    return false;
}

double Mk::获取区域内僵尸的最小距离(eng::Area* 区域) {
    // 240 is both the cap and the answer for no zombie: zombies 50 and 300 away give 50, a single
    // one 300 away gives 240.
    double best = 240;
    if (!区域) return best;
    for (auto& o : overlaps_of(区域))
        if (o.fields->类型 == "僵尸") best = std::min(best, x_distance(区域->parent(), o.parent));
    return best;
}

double Mk::获取区域内饰品2不可穿透僵尸的最小距离(eng::Area* 区域) {
    // Here absence has its own answer: a matching zombie 500 away gives 400, none at all gives -1.
    double best = 400;
    bool any = false;
    if (!区域) return -1;
    for (auto& o : overlaps_of(区域)) {
        if (o.fields->类型 != "僵尸" || !o.fields->饰品2不可穿透) continue;
        any = true;
        best = std::min(best, x_distance(区域->parent(), o.parent));
    }
    return any ? best : -1;
}

bool Mk::判断区域内左侧有卡牌(eng::Area* 区域) {
    if (!区域) return false;
    auto on_belt = [](eng::Node* n) {
        // A card counts as on the belt only when its grandparent is the mask node, so a card
        // nested at another depth is left out.
        return n && n->parent() && n->parent()->parent() && n->parent()->parent()->name() == "传送带蒙板遮罩";
    };
    eng::Node* card = owner_of(区域);
    if (!on_belt(card)) return false;
    auto* me = as2d(card);
    for (auto& o : overlaps_of(区域)) {
        if (o.fields->类型 != "卡牌") continue;
        eng::Node* other = owner_of(o.area);
        auto* other2 = as2d(other);
        // Strictly left: cards at the same x do not see each other as left, and an overlap with
        // one of the card's own areas cannot count.
        if (on_belt(other) && other2 && me && scene_x(other2) < scene_x(me)) return true;
    }
    return false;
}

// --- services of other subsystems ---

bool Mk::查找文本(const std::string& 文本, const std::string& 模式) const { return eng::regex_found(文本, 模式); }

void Mk::生成临时鼠标左键单击检测() {
    eng::Node* scene = 场景.get();
    if (!scene) return;
    auto made = 实例化(临时鼠标左键单击检测);
    if (!made) return;
    scene->add_child(std::move(made));
}

