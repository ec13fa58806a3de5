#include "engine/core/Area.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <bit>

#include "engine/core/Camera.h"
#include "engine/core/Control.h"
#include "engine/core/SceneTree.h"

namespace eng {

namespace {

constexpr double kCell = 128.0;         // broad-phase cell size in world units
constexpr long kMaxCellsPerShape = 256; // bigger shapes are tested against everything instead
constexpr long kMaxGridCells = 1 << 16;
// The grid covers at most this far from the origin; shapes beyond it (a node sent off to 1e308)
// sit in its edge cells, where the exact tests still tell them apart.
constexpr double kGridReach = 1e5;

/// Local transform, as the node keeps it.
const Transform2D& local_xf(const Node2D* n) { return n->transform(); }

/// Where a node lies for the collision step: its canvas transform, the canvas layer it lives in
/// (null for the world) and whether a Disabled mode takes it out of the world.
struct Where {
    Transform2D xf;
    const CanvasLayer* layer = nullptr;
    bool disabled = false;
};

Where locate(const Node2D* n, const CanvasLayer* layer, const SceneTree* tree) {
    return {n->global_transform(), layer, tree ? tree->disabled_by_mode(n) : n->is_disabled_by_mode()};
}

bool wants(const Area* a, const Area* b) {
    return a->monitoring && b->monitorable && (a->collision_mask & b->collision_layer) != 0;
}

bool same_group(uint32_t a, uint32_t b) { return a != 0 && a == b; }

/// The same value to the bit (NaNs and signed zeros included).
uint64_t bits(double d) { return std::bit_cast<uint64_t>(d); }
bool same_bits(double a, double b) { return bits(a) == bits(b); }
bool same_bits(Vec2 a, Vec2 b) { return ((bits(a.x) ^ bits(b.x)) | (bits(a.y) ^ bits(b.y))) == 0; }
bool same_bits(const Transform2D& a, const Transform2D& b) {
    return same_bits(a.origin, b.origin) && same_bits(a.x, b.x) && same_bits(a.y, b.y);
}

bool by_tree_order(const Node* a, const Node* b) { return a->tree_order() < b->tree_order(); }

} // namespace

using Placed = CollisionWorld::Placed;

namespace {

/// The length of a transform's axis; an axis along x or y (most are) needs no hypot, and
/// hypot(a, 0) is |a| exactly.
double axis_length(Vec2 a) {
    if (a.y == 0) return std::abs(a.x);
    if (a.x == 0) return std::abs(a.y);
    return a.length();
}

Placed place(const Transform2D& area_xf, const CollisionShape* s, int area_index) {
    Transform2D t = area_xf * local_xf(s);
    Placed p;
    p.area = area_index;
    p.c = t.origin;
    double lx = axis_length(t.x), ly = axis_length(t.y);
    if (s->kind == CollisionShape::Kind::Circle) {
        p.circle = true;
        p.aligned = true;
        p.h = {s->radius * std::max(lx, ly), 0};
        p.x0 = p.c.x - p.h.x;
        p.x1 = p.c.x + p.h.x;
        p.y0 = p.c.y - p.h.x;
        p.y1 = p.c.y + p.h.x;
        return p;
    }
    p.circle = false;
    p.u = lx > 0 ? t.x / lx : Vec2{1, 0};
    p.v = ly > 0 ? t.y / ly : Vec2{0, 1};
    p.h = {std::abs(s->size.x) * 0.5 * lx, std::abs(s->size.y) * 0.5 * ly};
    p.aligned = std::abs(p.u.y) < 1e-9 && std::abs(p.v.x) < 1e-9;
    double ex = std::abs(p.u.x) * p.h.x + std::abs(p.v.x) * p.h.y;
    double ey = std::abs(p.u.y) * p.h.x + std::abs(p.v.y) * p.h.y;
    p.x0 = p.c.x - ex;
    p.x1 = p.c.x + ex;
    p.y0 = p.c.y - ey;
    p.y1 = p.c.y + ey;
    return p;
}

bool circle_meets_rect(const Placed& c, const Placed& r) {
    Vec2 d = c.c - r.c;
    double lu = std::clamp(d.dot(r.u), -r.h.x, r.h.x);
    double lv = std::clamp(d.dot(r.v), -r.h.y, r.h.y);
    Vec2 closest = r.c + r.u * lu + r.v * lv;
    return (c.c - closest).length_squared() < c.h.x * c.h.x;
}

/// Shapes overlap when they share interior; touching edges do not count (neighbouring cells).
bool overlap(const Placed& a, const Placed& b) {
    if (!(a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1)) return false;
    if (a.circle && b.circle) {
        double r = a.h.x + b.h.x;
        return (a.c - b.c).length_squared() < r * r;
    }
    if (a.circle) return circle_meets_rect(a, b);
    if (b.circle) return circle_meets_rect(b, a);
    if (a.aligned && b.aligned) return true;
    Vec2 d = b.c - a.c;
    for (Vec2 ax : {a.u, a.v, b.u, b.v}) {
        double ra = a.h.x * std::abs(a.u.dot(ax)) + a.h.y * std::abs(a.v.dot(ax));
        double rb = b.h.x * std::abs(b.u.dot(ax)) + b.h.y * std::abs(b.v.dot(ax));
        if (std::abs(d.dot(ax)) >= ra + rb) return false;
    }
    return true;
}

bool contains(const Placed& p, Vec2 pt) {
    Vec2 d = pt - p.c;
    if (p.circle) return d.length_squared() < p.h.x * p.h.x;
    return std::abs(d.dot(p.u)) < p.h.x && std::abs(d.dot(p.v)) < p.h.y;
}

} // namespace

// --- CollisionShape ---

CollisionShape::CollisionShape(std::string name) : Node2D(std::move(name)) {}

CollisionShape::CollisionShape(const CollisionShape& o)
    : Node2D(o), kind(o.kind), size(o.size), radius(o.radius), disabled(o.disabled) {}

CollisionShape::~CollisionShape() {
    if (!area_) return;
    std::erase(area_->shapes_, this);
    if (area_->slot_ >= 0 && area_->tree()) area_->tree()->collision().reclassify(area_);
}

std::unique_ptr<CollisionShape> CollisionShape::rect(Vec2 size, Vec2 offset, std::string name) {
    auto s = std::make_unique<CollisionShape>(std::move(name));
    s->kind = Kind::Rect;
    s->size = size;
    s->set_position(offset);
    return s;
}

std::unique_ptr<CollisionShape> CollisionShape::circle(double radius, Vec2 offset, std::string name) {
    auto s = std::make_unique<CollisionShape>(std::move(name));
    s->kind = Kind::Circle;
    s->radius = radius;
    s->set_position(offset);
    return s;
}

void CollisionShape::sign_up() {
    if (auto* a = dynamic_cast<Area*>(parent())) {
        area_ = a;
        a->shapes_.push_back(this);
        if (a->slot_ >= 0) tree()->collision().reclassify(a);
    }
}

void CollisionShape::sign_off() {
    if (area_) {
        std::erase(area_->shapes_, this);
        if (area_->slot_ >= 0) tree()->collision().reclassify(area_);
    }
    area_ = nullptr;
}

// --- Area ---

Area::Area(std::string name) : Node2D(std::move(name)) {}

Area::Area(const Area& o)
    : Node2D(o),
      collision_layer(o.collision_layer),
      collision_mask(o.collision_mask),
      monitoring(o.monitoring),
      monitorable(o.monitorable),
      input_pickable(o.input_pickable),
      group_(o.group_) {}

Area::~Area() {
    for (CollisionShape* s : shapes_) s->area_ = nullptr;
}

void Area::sign_up() { tree()->collision().add(this); }

void Area::sign_off() { tree()->collision().remove(this); }

void Area::set_collision_group(uint32_t group) {
    if (group == group_) return;
    uint32_t old = group_;
    group_ = group;
    if (slot_ >= 0 && tree()) tree()->collision().regroup(this, old);
    rules_changed();
}

void Area::rules_changed() {
    if (slot_ >= 0 && tree()) tree()->collision().reclassify(this);
}

void detail::area_rule_changed(void* field, int which) {
    // The rule fields are members of Area: the owner lies a fixed way before each.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
    static constexpr size_t at[] = {offsetof(Area, collision_layer), offsetof(Area, collision_mask),
                                    offsetof(Area, monitoring), offsetof(Area, monitorable),
                                    offsetof(Area, input_pickable)};
#pragma GCC diagnostic pop
    reinterpret_cast<Area*>(static_cast<char*>(field) - at[which])->rules_changed();
}

bool Area::overlaps_area(const Area* other) const {
    return std::find(overlaps_.begin(), overlaps_.end(), other) != overlaps_.end();
}

bool Area::has_point(Vec2 canvas_pos) const {
    Where w = locate(this, canvas_layer(), tree());
    if (w.layer) canvas_pos -= w.layer->offset;
    for (CollisionShape* s : shapes_)
        if (!s->disabled && contains(place(w.xf, s, 0), canvas_pos)) return true;
    return false;
}

// --- VisibleOnScreenNotifier ---

VisibleOnScreenNotifier::VisibleOnScreenNotifier(std::string name) : Node2D(std::move(name)) {}

VisibleOnScreenNotifier::VisibleOnScreenNotifier(const VisibleOnScreenNotifier& o) : Node2D(o), rect(o.rect) {}

VisibleOnScreenNotifier::~VisibleOnScreenNotifier() = default;

void VisibleOnScreenNotifier::sign_up() {
    layer_ = canvas_layer();  // stays while it is in the tree: a move takes it out and back
    tree()->collision().add_notifier(this);
}

void VisibleOnScreenNotifier::sign_off() { tree()->collision().remove_notifier(this); }

// --- CollisionWorld ---

void CollisionWorld::add(Area* a) {
    if (a->slot_ >= 0) return;
    if (!watching_root_) {
        // The root leaves only when the whole tree is torn down: no game notices then.
        watching_root_ = true;
        a->tree()->root()->tree_exiting.connect([this] { closing_ = true; });
    }
    a->slot_ = static_cast<int>(areas_.size());
    areas_.push_back(a);
    Slot s;
    // Parent and canvas stay as they are while the area is in the world: moving it anywhere takes
    // it out of the tree and back.
    s.parent = a->parent();
    s.layer = a->canvas_layer();
    slots_.push_back(s);
    keys_.emplace_back();
    classify(areas_.size() - 1);
}

void CollisionWorld::remove(Area* a) {
    if (a->slot_ < 0) return;
    // Out of the list (swap with the last) and out of the last step's shapes.
    unmark_busy(a);
    const size_t at = static_cast<size_t>(a->slot_);
    const Slot& gone = slots_[at];
    for (int k = gone.begin; k < gone.begin + gone.count; ++k)
        if (k < static_cast<int>(placed_.size()) && placed_[k].owner == a) placed_[k].owner = nullptr;
    ++placed_gen_;
    unclassify(at);
    Area* last = areas_.back();
    areas_[at] = last;
    slots_[at] = slots_.back();
    keys_[at] = keys_.back();
    last->slot_ = static_cast<int>(at);
    areas_.pop_back();
    slots_.pop_back();
    keys_.pop_back();
    pairs_stale_ = true;  // the pairs name areas by their place in the list
    a->slot_ = -1;
    a->mouse_over_ = false;
    ++a->epoch_;

    // A pending "entered" of this step that never went out is dropped, and so is its "exited".
    auto pending_enter = [&](Area* x, Area* y) {
        bool found = false;
        for (size_t i = emit_index_; i < notices_.size(); ++i) {
            Notice& n = notices_[i];
            if (n.enter && !n.cancelled && n.a.get() == x && n.b.get() == y) {
                n.cancelled = true;
                found = true;
            }
        }
        return found;
    };

    Ref<Area> self(a);
    std::vector<Ref<Area>> others_lost;  // areas that monitored `a`
    for (Area* b : a->touching_) {
        std::erase(b->touching_, a);
        auto it = std::find(b->overlaps_.begin(), b->overlaps_.end(), a);
        if (it != b->overlaps_.end()) {
            b->overlaps_.erase(it);
            if (!(stepping_ && pending_enter(b, a))) others_lost.emplace_back(b);
        }
    }
    std::vector<Ref<Area>> mine;
    for (Area* b : a->overlaps_)
        if (!(stepping_ && pending_enter(a, b))) mine.emplace_back(b);
    a->touching_.clear();
    a->overlaps_.clear();
    if (closing_) return;
    if (stepping_) {
        // pending notices of this step that name `a` on either side are void now
        for (size_t i = emit_index_; i < notices_.size(); ++i) {
            Notice& n = notices_[i];
            if (n.enter && (n.a.get() == a || n.b.get() == a)) n.cancelled = true;
        }
    }
    std::sort(others_lost.begin(), others_lost.end(),
              [](const Ref<Area>& x, const Ref<Area>& y) { return by_tree_order(x.get(), y.get()); });
    for (auto& b : others_lost)
        if (b.is_valid() && self.is_valid()) b->area_exited.emit(a);
    for (auto& b : mine)
        if (b.is_valid() && self.is_valid()) a->area_exited.emit(b.get());
}

void CollisionWorld::add_notifier(VisibleOnScreenNotifier* n) {
    if (n->registered_) return;
    n->registered_ = true;
    notifiers_.push_back(n);
}

void CollisionWorld::remove_notifier(VisibleOnScreenNotifier* n) {
    if (!n->registered_) return;
    n->registered_ = false;
    n->on_screen_ = false;
    std::erase(notifiers_, n);
}

int CollisionWorld::class_of(uint32_t watch, uint32_t seen, uint32_t group, bool in_layer) {
    for (size_t c = 0; c < classes_.size(); ++c) {
        const Rule& r = classes_[c];
        if (r.watch == watch && r.seen == seen && r.group == group && r.in_layer == in_layer) return static_cast<int>(c);
    }
    classes_.push_back({watch, seen, group, in_layer});
    return static_cast<int>(classes_.size()) - 1;
}

void CollisionWorld::classify(size_t i) {
    Area* a = areas_[i];
    Slot& s = slots_[i];
    work_stale_ = true;
    s.shape = a->shapes_.size() == 1 ? a->shapes_[0] : nullptr;
    s.pickable = a->input_pickable;
    if (a->shapes_.empty()) {
        s.rule = s.cls = -1;
        return;
    }
    uint32_t watch = a->monitoring ? a->collision_mask.get() : 0;
    uint32_t seen = a->monitorable ? a->collision_layer.get() : 0;
    s.rule = class_of(watch, seen, a->group_, false);
    s.cls = s.layer ? class_of(watch, seen, a->group_, true) : s.rule;
    if (class_areas_.size() < classes_.size()) class_areas_.resize(classes_.size(), 0);
    if (class_areas_[s.rule]++ == 0) presence_changed_ = true;
}

void CollisionWorld::unclassify(size_t i) {
    Slot& s = slots_[i];
    work_stale_ = true;
    if (s.rule >= 0 && --class_areas_[s.rule] == 0) presence_changed_ = true;
    s.rule = s.cls = -1;
}

void CollisionWorld::reclassify(Area* a) {
    const size_t i = static_cast<size_t>(a->slot_);
    unclassify(i);
    classify(i);
}

void CollisionWorld::mark_busy(Area* a) {
    Slot& s = slots_[static_cast<size_t>(a->slot_)];
    if (s.busy >= 0) return;
    s.busy = static_cast<int>(busy_.size());
    busy_.push_back(a);
}

void CollisionWorld::unmark_busy(Area* a) {
    Slot& s = slots_[static_cast<size_t>(a->slot_)];
    if (s.busy < 0) return;
    Area* last = busy_.back();
    busy_[s.busy] = last;
    slots_[static_cast<size_t>(last->slot_)].busy = s.busy;
    busy_.pop_back();
    s.busy = -1;
}

void CollisionWorld::place_shapes(SceneTree& tree) {
    multi_shape_ = false;
    const size_t C = classes_.size();
    // Which rules meet: same canvas, one side wants the other, not one group.
    if (meets_for_ != C) {
        meets_.assign(C * C, 0);
        for (size_t i = 0; i < C; ++i)
            for (size_t j = 0; j < C; ++j) {
                const Rule &x = classes_[i], &y = classes_[j];
                meets_[i * C + j] = x.in_layer == y.in_layer && ((x.watch & y.seen) | (y.watch & x.seen)) != 0 &&
                                    !same_group(x.group, y.group);
            }
        // A rule that meets nothing (walking markers, silent shapes) leaves its shapes out of the grid.
        alone_.assign(C, 1);
        for (size_t i = 0; i < C; ++i)
            for (size_t j = 0; j < C; ++j)
                if (meets_[i * C + j]) alone_[i] = 0;
        meets_for_ = C;
        presence_changed_ = true;
        pairs_stale_ = true;
    }
    // An area whose rule meets no rule present (canvases aside), and that takes no mouse, is left
    // out of the step altogether (walking markers, silent shapes).
    if (presence_changed_) {
        skip_.assign(C, 1);
        for (size_t i = 0; i < C; ++i)
            for (size_t j = 0; j < C && skip_[i]; ++j) {
                if (class_areas_[j] == 0 || classes_[i].in_layer || classes_[j].in_layer) continue;
                const Rule &x = classes_[i], &y = classes_[j];
                if (((x.watch & y.seen) | (y.watch & x.seen)) != 0 && !same_group(x.group, y.group)) skip_[i] = 0;
            }
        presence_changed_ = false;
        work_stale_ = true;
    }
    // Shapes of a rule that meets nothing make no pairs, wherever they lie.
    auto changed = [&](int cls) {
        if (cls < 0 || !alone_[cls]) pairs_stale_ = true;
    };
    // The areas that take part and no mode switches off, in list order. What a mode switches off
    // stays off while no node of the tree changes its mode, so the list is made again only then, or
    // when areas come, go or change their rules.
    const uint64_t modes = tree.mode_changes();
    // Last time's records lie in placed_ in the order of the work list. While that order holds, each
    // area's records are rewritten where they lie, or moved down over records that went; an area
    // needing more room than it had, or a new order, has the rest read from a copy instead.
    bool copied = false;
    size_t out = 0;  // records written so far
    auto copy_out = [&] {
        if (out == 0) {
            placed_.swap(last_placed_);
            placed_.clear();
        } else {
            // only the records not read yet
            last_placed_.resize(placed_.size());
            std::copy(placed_.begin() + static_cast<std::ptrdiff_t>(out), placed_.end(),
                      last_placed_.begin() + static_cast<std::ptrdiff_t>(out));
        }
        copied = true;
    };
    if (work_stale_ || modes != work_modes_) {
        work_.clear();
        for (size_t i = 0; i < areas_.size(); ++i) {
            Slot& s = slots_[i];
            if (s.rule >= 0 && (!skip_[s.rule] || s.pickable) && !tree.disabled_by_mode(areas_[i])) {
                work_.push_back(static_cast<int>(i));
                continue;
            }
            if (s.count > 0) changed(s.placed_cls);
            s.active = false;
            s.count = 0;
            s.placed_cls = -1;
        }
        work_modes_ = modes;
        work_stale_ = false;
        copy_out();
        ++placed_gen_;
    }
    bool moved = false;  // some record changed, came, went or lies elsewhere
    auto write = [&](const Placed& p) -> Placed& {
        if (out < placed_.size()) placed_[out] = p;
        else placed_.push_back(p);
        return placed_[out++];
    };
    // The nodes an area's placement reads are fetched a few areas ahead: a crowd's areas lie far
    // apart in memory, and one at a time each would wait on its own.
    constexpr size_t kAhead = 6;
    auto fetch = [&](size_t k) {
        const Slot& s = slots_[k];
        Node::prefetch_frame_fields(areas_[k], false);
        if (s.parent) Node::prefetch_frame_fields(s.parent, false);
        if (s.shape) {
            __builtin_prefetch(&s.shape->transform());
            __builtin_prefetch(&s.shape->disabled);
        }
    };
    const size_t n = work_.size();
    for (size_t k = 0; k < std::min(n, kAhead); ++k) fetch(static_cast<size_t>(work_[k]));
    for (size_t w = 0; w < n; ++w) {
        if (w + kAhead < n) fetch(static_cast<size_t>(work_[w + kAhead]));
        const size_t i = static_cast<size_t>(work_[w]);
        Slot& s = slots_[i];
        const size_t last_begin = static_cast<size_t>(s.begin), last_count = static_cast<size_t>(s.count);
        s.active = false;
        s.begin = static_cast<int>(out);
        s.count = 0;
        // What it placed last time goes, unless the same comes again.
        auto gone = [&] {
            if (last_count > 0) {
                changed(s.placed_cls);
                moved = true;
            }
            s.placed_cls = -1;
        };
        Area* a = areas_[i];
        // Its one shape is switched off: nothing to place, and no transform to find.
        if (s.shape && s.shape->disabled) {
            gone();
            continue;
        }
        // areas in canvas layers are placed in view units, where they meet only each other
        Transform2D xf = a->global_transform();
        if (s.layer) xf.origin += s.layer->offset;
        if (const CollisionShape* sh = s.shape) {
            // One shape whose inputs are as they were: last time's record holds, and pairs need not
            // be looked for on its account.
            PlaceKey& key = keys_[i];
            if (last_count == 1 && same_bits(key.area, xf) && same_bits(key.local, sh->transform()) &&
                key.cls == s.cls && key.kind == static_cast<int>(sh->kind) && same_bits(key.size, sh->size) &&
                same_bits(key.radius, sh->radius)) {
                if (copied) {
                    write(last_placed_[last_begin]);
                    moved |= last_begin != out - 1;
                } else if (last_begin != out) {
                    write(Placed(placed_[last_begin]));  // down over records that went
                    moved = true;
                } else {
                    ++out;  // where it lies
                }
                Placed& p = placed_[out - 1];
                p.area = static_cast<int>(i);
                p.owner = a;
                s.count = 1;
                s.active = true;
                continue;
            }
            key = {xf, sh->transform(), sh->size, sh->radius, static_cast<int>(sh->kind), s.cls};
        }
        gone();
        changed(s.cls);
        moved = true;
        s.placed_cls = s.cls;
        if (!copied) {
            // New records must not reach past its old ones: the next area's lie right after.
            size_t need = 0;
            if (s.shape) need = 1;
            else
                for (const CollisionShape* sh : a->shapes_) need += !sh->disabled;
            if (out + need > last_begin + last_count) copy_out();
        }
        const Rule& rule = classes_[s.cls];
        auto put = [&](const CollisionShape* sh) {
            if (sh->disabled) return;
            Placed& p = write(place(xf, sh, static_cast<int>(i)));
            p.owner = a;
            p.watch = rule.watch;
            p.seen = rule.seen;
            p.group = rule.group;
            p.in_layer = s.layer != nullptr;
            p.cls = s.cls;
            ++s.count;
        };
        if (s.shape) put(s.shape);
        else
            for (CollisionShape* sh : a->shapes_) put(sh);
        s.active = s.count > 0;
        if (s.count > 1) multi_shape_ = true;
        if (s.count != 1) keys_[i].kind = -1;  // only a one-shape record is kept
    }
    if (out != placed_.size()) {
        placed_.resize(out);
        moved = true;
    }
    if (moved) ++placed_gen_;
}

void CollisionWorld::find_pairs() {
    pairs_.clear();
    const int n = static_cast<int>(placed_.size());
    const int C = static_cast<int>(classes_.size());
    auto meets = [&](int ci, int cj) { return meets_[ci * C + cj] != 0; };
    pairs_stale_ = false;
    auto consider = [&](int p, int q) {
        const Placed& a = placed_[p];
        const Placed& b = placed_[q];
        if (a.area == b.area) return;
        if (!overlap(a, b)) return;
        pairs_.emplace_back(std::min(a.area, b.area), std::max(a.area, b.area));
    };
    // Shapes in the order of their rule, so every cell lists its shapes bucketed by rule.
    class_start_.assign(C + 1, 0);
    for (int k = 0; k < n; ++k) ++class_start_[placed_[k].cls + 1];
    for (int c = 0; c < C; ++c) class_start_[c + 1] += class_start_[c];
    by_class_.resize(n);
    {
        class_fill_.assign(class_start_.begin(), class_start_.end() - 1);
        for (int k = 0; k < n; ++k) by_class_[class_fill_[placed_[k].cls]++] = k;
    }

    // Bounds of the grid; huge shapes go to a list tested against everything.
    big_.clear();
    is_big_.assign(n, 0);
    double X0 = 1e300, Y0 = 1e300, X1 = -1e300, Y1 = -1e300;
    int gridded = 0;
    for (int k = 0; k < n; ++k) {
        const Placed& p = placed_[k];
        if (alone_[p.cls]) {
            is_big_[k] = 2;  // takes part in nothing
            continue;
        }
        double w = (p.x1 - p.x0) / kCell + 1, h = (p.y1 - p.y0) / kCell + 1;
        if (!(w * h <= kMaxCellsPerShape)) {  // also catches NaN sizes
            big_.push_back(k);
            is_big_[k] = 1;
            continue;
        }
        ++gridded;
        X0 = std::min(X0, p.x0);
        Y0 = std::min(Y0, p.y0);
        X1 = std::max(X1, p.x1);
        Y1 = std::max(Y1, p.y1);
    }
    if (gridded > 0) {
        X0 = std::clamp(X0, -kGridReach, kGridReach);
        X1 = std::clamp(X1, -kGridReach, kGridReach);
        Y0 = std::clamp(Y0, -kGridReach, kGridReach);
        Y1 = std::clamp(Y1, -kGridReach, kGridReach);
        double cell = kCell;
        long nx = 0, ny = 0;
        for (;;) {
            nx = static_cast<long>((X1 - X0) / cell) + 1;
            ny = static_cast<long>((Y1 - Y0) / cell) + 1;
            if (nx * ny <= kMaxGridCells) break;
            cell *= 2;
        }
        // Clamped while still a double: a far coordinate has no integer cell.
        auto cx = [&](double x) { return static_cast<long>(std::clamp((x - X0) / cell, 0.0, double(nx - 1))); };
        auto cy = [&](double y) { return static_cast<long>(std::clamp((y - Y0) / cell, 0.0, double(ny - 1))); };
        cell_start_.assign(static_cast<size_t>(nx * ny) + 1, 0);
        range_.resize(n);
        for (int k = 0; k < n; ++k) {
            if (is_big_[k]) continue;
            const Placed& p = placed_[k];
            range_[k] = {static_cast<int>(cx(p.x0)), static_cast<int>(cy(p.y0)), static_cast<int>(cx(p.x1)),
                         static_cast<int>(cy(p.y1))};
        }
        // counting sort of (cell, shape), shapes taken in rule order so each cell comes out bucketed
        for (int k = 0; k < n; ++k) {
            if (is_big_[k]) continue;
            const CellRange& r = range_[k];
            for (long y = r.y0; y <= r.y1; ++y)
                for (long x = r.x0; x <= r.x1; ++x) ++cell_start_[y * nx + x + 1];
        }
        for (size_t c = 1; c < cell_start_.size(); ++c) cell_start_[c] += cell_start_[c - 1];
        cell_items_.resize(cell_start_.back());
        cell_fill_.assign(cell_start_.begin(), cell_start_.end() - 1);
        for (int k : by_class_) {
            if (is_big_[k]) continue;
            const CellRange& r = range_[k];
            const Placed& p = placed_[k];
            CellItem item{p.x0, p.y0, p.x1, p.y1, k, r.x0, r.y0, p.area, p.cls};
            for (long y = r.y0; y <= r.y1; ++y)
                for (long x = r.x0; x <= r.x1; ++x) cell_items_[cell_fill_[y * nx + x]++] = item;
        }
        // Per cell, each pair of rule buckets that meet; buckets that never meet are never crossed.
        std::vector<int>& runs = runs_;
        for (long c = 0; c < nx * ny; ++c) {
            int b = cell_start_[c], e = cell_start_[c + 1];
            if (e - b < 2) continue;
            int x = static_cast<int>(c % nx), y = static_cast<int>(c / nx);
            runs.clear();
            for (int i = b; i < e; ++i)
                if (i == b || cell_items_[i].cls != cell_items_[i - 1].cls) runs.push_back(i);
            runs.push_back(e);
            const int R = static_cast<int>(runs.size()) - 1;
            for (int ri = 0; ri < R; ++ri)
                for (int rj = ri; rj < R; ++rj) {
                    if (!meets(cell_items_[runs[ri]].cls, cell_items_[runs[rj]].cls)) continue;
                    for (int i = runs[ri]; i < runs[ri + 1]; ++i) {
                        const CellItem a = cell_items_[i];
                        for (int j = ri == rj ? i + 1 : runs[rj]; j < runs[rj + 1]; ++j) {
                            const CellItem& o = cell_items_[j];
                            if (a.area == o.area) continue;
                            if (!(a.x0 < o.x1 && o.x0 < a.x1 && a.y0 < o.y1 && o.y0 < a.y1)) continue;
                            // each pair is judged once: in the cell holding the corner where both boxes begin
                            if (std::max(a.cx0, o.cx0) != x || std::max(a.cy0, o.cy0) != y) continue;
                            consider(a.k, o.k);
                        }
                    }
                }
        }
    }
    for (int p : big_)
        for (int q = 0; q < n; ++q)
            if (q != p && is_big_[q] != 2 && !(is_big_[q] == 1 && q < p) && meets(placed_[p].cls, placed_[q].cls))
                consider(p, q);
    // Only areas with several shapes can meet twice; the order of pairs matters to nobody.
    if (multi_shape_) {
        std::sort(pairs_.begin(), pairs_.end());
        pairs_.erase(std::unique(pairs_.begin(), pairs_.end()), pairs_.end());
    }
}

void CollisionWorld::regroup(Area* a, uint32_t old_group) {
    const Slot& at = slots_[static_cast<size_t>(a->slot_)];
    if (!at.active || closing_) return;
    // The overlaps of the last placement that the new rule allows and the old one forbade, or the
    // reverse, change silently: no notice, as if the rule had always been so.
    auto rule_ok = [](const Placed& x, const Placed& y, uint32_t gx, uint32_t gy) {
        return x.in_layer == y.in_layer && ((x.watch & y.seen) | (y.watch & x.seen)) != 0 && !same_group(gx, gy);
    };
    auto insert_sorted = [](std::vector<Area*>& v, Area* x) {
        if (std::find(v.begin(), v.end(), x) != v.end()) return;
        v.insert(std::upper_bound(v.begin(), v.end(), x, by_tree_order), x);
    };
    std::vector<Area*> met;
    for (int k = at.begin; k < at.begin + at.count; ++k) {
        if (k >= static_cast<int>(placed_.size()) || placed_[k].owner != a) continue;
        const Placed& mine = placed_[k];
        for (const Placed& o : placed_) {
            Area* b = o.owner;
            if (!b || b == a || !slots_[static_cast<size_t>(b->slot_)].active) continue;
            bool before = rule_ok(mine, o, old_group, b->group_);
            bool now = rule_ok(mine, o, a->group_, b->group_);
            if (before == now || !overlap(mine, o)) continue;
            if (now) {
                if (std::find(met.begin(), met.end(), b) == met.end()) met.push_back(b);
            } else {
                std::erase(a->touching_, b);
                std::erase(b->touching_, a);
                std::erase(a->overlaps_, b);
                std::erase(b->overlaps_, a);
            }
        }
    }
    if (!met.empty()) mark_busy(a);
    for (Area* b : met) {
        mark_busy(b);
        if (std::find(a->touching_.begin(), a->touching_.end(), b) == a->touching_.end()) {
            a->touching_.push_back(b);
            b->touching_.push_back(a);
        }
        if (wants(a, b)) insert_sorted(a->overlaps_, b);
        if (wants(b, a)) insert_sorted(b->overlaps_, a);
    }
}

void CollisionWorld::step(SceneTree& tree) {
    if (stepping_) return;
    tree.refresh_tree_order();
    place_shapes(tree);
    if (pairs_stale_) find_pairs();

    // Only areas that met something last step have lists to clear; the others' are empty.
    for (Area* a : busy_) {
        a->next_.clear();
        a->touching_.clear();
    }
    for (auto [i, j] : pairs_) {
        Area* A = areas_[i];
        Area* B = areas_[j];
        mark_busy(A);
        mark_busy(B);
        A->touching_.push_back(B);
        B->touching_.push_back(A);
        if (wants(A, B)) A->next_.push_back(B);
        if (wants(B, A)) B->next_.push_back(A);
    }

    notices_.clear();
    emit_index_ = 0;
    for (size_t k = 0; k < busy_.size();) {
        Area* a = busy_[k];
        auto& nx = a->next_;
        auto& was = a->overlaps_;
        if (nx.empty() && was.empty()) {
            // It meets nothing any more: out of the busy list, its lists empty.
            if (a->touching_.empty()) unmark_busy(a);
            else ++k;
            continue;
        }
        ++k;
        std::sort(nx.begin(), nx.end(), by_tree_order);
        // Last step's list is in last step's order; a move in the tree can reorder it.
        if (!std::is_sorted(was.begin(), was.end(), by_tree_order)) std::sort(was.begin(), was.end(), by_tree_order);
        if (nx == was) continue;
        // Both lists in tree order: one merge finds what ended and what began.
        size_t i = 0, j = 0;
        while (i < was.size() || j < nx.size()) {
            if (j == nx.size() || (i < was.size() && by_tree_order(was[i], nx[j]))) {
                notices_.push_back({Ref<Area>(a), Ref<Area>(was[i++]), false});
            } else if (i == was.size() || by_tree_order(nx[j], was[i])) {
                notices_.push_back({Ref<Area>(a), Ref<Area>(nx[j++]), true});
            } else {
                ++i;
                ++j;
            }
        }
        was.swap(nx);
    }
    std::sort(notices_.begin(), notices_.end(), [](const Notice& x, const Notice& y) {
        uint64_t xa = x.a->tree_order(), ya = y.a->tree_order();
        if (xa != ya) return xa < ya;
        if (x.enter != y.enter) return !x.enter;  // exits first
        return x.b->tree_order() < y.b->tree_order();
    });

    // Screen notices, judged before anything moves in the handlers.
    Rect2 screen{0, 0, SceneTree::kViewW, SceneTree::kViewH};
    Camera2D* cam = tree.current_camera();
    Rect2 world_view = cam ? cam->view_rect() : screen;
    std::vector<Ref<VisibleOnScreenNotifier>> screen_changes;
    for (VisibleOnScreenNotifier* v : notifiers_) {
        Where w = locate(v, v->layer_, &tree);
        if (w.disabled) continue;
        Vec2 corners[4] = {w.xf.xform(v->rect.pos), w.xf.xform(v->rect.pos + Vec2{v->rect.size.x, 0}),
                           w.xf.xform(v->rect.pos + Vec2{0, v->rect.size.y}), w.xf.xform(v->rect.end())};
        double x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
        for (Vec2 c : corners) {
            x0 = std::min(x0, c.x);
            x1 = std::max(x1, c.x);
            y0 = std::min(y0, c.y);
            y1 = std::max(y1, c.y);
        }
        Rect2 box{x0, y0, x1 - x0, y1 - y0};
        Rect2 view = w.layer ? Rect2{screen.pos - w.layer->offset, screen.size} : world_view;
        bool on = box.intersects(view);
        if (on != v->on_screen_) {
            v->on_screen_ = on;
            screen_changes.emplace_back(v);
        }
    }
    std::sort(screen_changes.begin(), screen_changes.end(), [](auto& x, auto& y) {
        return by_tree_order(x.get(), y.get());
    });

    // Notices go out once every overlap of the step is stored; handlers may free or move anything.
    stepping_ = true;
    for (size_t i = 0; i < notices_.size(); ++i) {
        emit_index_ = i + 1;
        Notice n = notices_[i];
        if (n.cancelled) continue;
        Area* a = n.a.get();
        Area* b = n.b.get();
        if (!a || !b) continue;
        if (n.enter) a->area_entered.emit(b);
        else a->area_exited.emit(b);
    }
    notices_.clear();
    emit_index_ = 0;
    for (auto& r : screen_changes) {
        VisibleOnScreenNotifier* v = r.get();
        if (!v || !v->registered_) continue;
        if (v->on_screen_) v->screen_entered.emit();
        else v->screen_exited.emit();
    }
    stepping_ = false;
}

std::vector<Area*> CollisionWorld::areas_at(Vec2 view_pos, SceneTree& tree) {
    std::vector<Area*> out;
    Vec2 world = tree.view_to_world(view_pos);
    // The records under the point, found again only when the records or the point changed (the
    // hover asks every frame, mostly at the same point).
    PickMemo& m = pick_memo_;
    if (m.gen != placed_gen_ || !same_bits(m.view, view_pos) || !same_bits(m.world, world)) {
        m.under.clear();
        for (size_t k = 0; k < placed_.size(); ++k) {
            const Placed& p = placed_[k];
            if (p.owner && contains(p, p.in_layer ? view_pos : world)) m.under.push_back(static_cast<int>(k));
        }
        m.gen = placed_gen_;
        m.view = view_pos;
        m.world = world;
    }
    for (int k : m.under) {
        const Placed& p = placed_[static_cast<size_t>(k)];
        Area* a = p.owner;
        if (!a) continue;
        if (!a->input_pickable) continue;
        if (!out.empty() && out.back() == a) continue;
        if (std::find(out.begin(), out.end(), a) != out.end()) continue;
        if (!a->can_process()) continue;
        out.push_back(a);
    }
    tree.refresh_tree_order();
    std::sort(out.begin(), out.end(), by_tree_order);
    return out;
}

void CollisionWorld::dispatch_mouse(InputEvent& ev, SceneTree& tree) {
    if (tree.paused()) place_shapes(tree);  // no step runs while paused; pick from where things are now
    std::vector<Ref<Area>> hits;
    for (Area* a : areas_at(ev.view_pos, tree)) hits.emplace_back(a);
    for (auto& r : hits) {
        Area* a = r.get();
        if (!a || !a->is_inside_tree()) continue;
        a->input_event.emit(ev);
        if (ev.handled) break;
    }
}

void CollisionWorld::update_hover(SceneTree& tree) {
    if (tree.paused()) place_shapes(tree);
    std::vector<Area*> now;
    if (!tree.gui().mouse_blocked()) now = areas_at(tree.mouse_view(), tree);
    auto old = std::move(hovered_);
    hovered_.clear();
    for (Area* a : now) hovered_.emplace_back(a);
    std::vector<Ref<Area>> left;
    for (auto& r : old) {
        Area* a = r.get();
        if (a && a->mouse_over_ && std::find(now.begin(), now.end(), a) == now.end()) left.push_back(r);
    }
    for (auto& r : left) {
        if (Area* a = r.get(); a && a->mouse_over_) {
            a->mouse_over_ = false;
            a->mouse_exited.emit();
        }
    }
    for (auto& r : hovered_) {
        if (Area* a = r.get(); a && !a->mouse_over_ && a->is_inside_tree()) {
            a->mouse_over_ = true;
            a->mouse_entered.emit();
        }
    }
}

} // namespace eng
