#pragma once
// Collision areas, their shapes, screen notifiers and the collision world that finds overlaps once
// per frame and sends the entered/exited notices.
#include <cstdint>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Node2D.h"

namespace eng {
class SceneTree;
class Area;

namespace detail {
/// Field `which` of the area rules at `field` took a new value.
void area_rule_changed(void* field, int which);
} // namespace detail

/// A rule field of an area (layer, mask, monitoring...). It reads and assigns as the plain value; an
/// assignment that changes it tells the collision world, which keeps each area's rule class.
template <class T, int Which>
class AreaRule {
public:
    AreaRule(T v = T{}) : v_(v) {}
    AreaRule(const AreaRule&) = default;
    AreaRule& operator=(const AreaRule& o) { return *this = o.v_; }
    AreaRule& operator=(T v) {
        if (!(v == v_)) {
            v_ = v;
            detail::area_rule_changed(this, Which);
        }
        return *this;
    }
    AreaRule& operator|=(T v) { return *this = static_cast<T>(v_ | v); }
    AreaRule& operator&=(T v) { return *this = static_cast<T>(v_ & v); }
    operator T() const { return v_; }
    T get() const { return v_; }

private:
    T v_;
};

/// A shape of the Area that is its parent. The node's position is the shape's offset; a rectangle is
/// centred on it.
class CollisionShape : public Node2D {
    ENG_NODE(CollisionShape)
public:
    enum class Kind { Rect, Circle };
    explicit CollisionShape(std::string name = "CollisionShape");
    ~CollisionShape() override;
    static std::unique_ptr<CollisionShape> rect(Vec2 size, Vec2 offset = {}, std::string name = "CollisionShape");
    static std::unique_ptr<CollisionShape> circle(double radius, Vec2 offset = {},
                                                  std::string name = "CollisionShape");

    Kind kind = Kind::Rect;
    /// Rectangle width and height.
    Vec2 size{0, 0};
    Vec2 extents() const { return size * 0.5; }
    void set_extents(Vec2 e) { size = e * 2.0; }
    double radius = 0;
    /// A disabled shape takes no part in overlaps or picking (overlaps it made end at the next step).
    bool disabled = false;

protected:
    CollisionShape(const CollisionShape& o);

private:
    friend class CollisionWorld;
    friend class Area;
    void sign_up() override;
    void sign_off() override;
    Area* area_ = nullptr;
};

/// A region that notices other areas overlapping it and the mouse over it.
/// A gets area_entered(B) when A.monitoring, B.monitorable and (A.collision_mask & B.collision_layer),
/// unless both belong to the same collision group (a crowd that never needs to meet itself).
/// Notices come in the collision step after all overlaps are known, both sides in the same step; an
/// area that leaves the tree ends its overlaps at once (both sides get area_exited while it still exists).
/// Areas inside a canvas layer live in view units and meet only other such areas.
class Area : public Node2D {
    ENG_NODE(Area)
public:
    explicit Area(std::string name = "Area");
    ~Area() override;

    AreaRule<uint32_t, 0> collision_layer = 1u;
    AreaRule<uint32_t, 1> collision_mask = 1u;
    AreaRule<bool, 2> monitoring = true;
    AreaRule<bool, 3> monitorable = true;
    /// Receives mouse notices and input_event.
    AreaRule<bool, 4> input_pickable = true;

private:
    uint32_t group_ = 0;
    int slot_ = -1;  // index in the world's list
    bool mouse_over_ = false;
    std::vector<CollisionShape*> shapes_;

public:
    /// Areas of one nonzero group never meet each other, whatever their layers and masks say.
    uint32_t collision_group() const { return group_; }
    /// Takes effect at once and silently: pairs the change allows with areas this one overlapped at
    /// the last collision step are known without an entered notice, pairs it forbids end without an
    /// exited notice, as if the rule had been so all along.
    void set_collision_group(uint32_t group);

    /// The areas this one monitors as overlapping, in tree order (as of the last collision step).
    const std::vector<Area*>& get_overlapping_areas() const { return overlaps_; }
    bool overlaps_area(const Area* other) const;
    bool has_overlapping_areas() const { return !overlaps_.empty(); }
    /// The mouse is over one of its shapes (as of the last hover update).
    bool is_mouse_over() const { return mouse_over_; }
    /// Whether a point of this area's canvas lies in one of its enabled shapes (current transforms).
    bool has_point(Vec2 canvas_pos) const;
    const std::vector<CollisionShape*>& shapes() const { return shapes_; }

    Signal<Area*> area_entered;
    Signal<Area*> area_exited;
    Signal<> mouse_entered;
    Signal<> mouse_exited;
    /// Mouse events over the area that no global handler or control consumed.
    Signal<InputEvent&> input_event;

protected:
    Area(const Area& o);

private:
    friend class CollisionWorld;
    friend class CollisionShape;
    friend void detail::area_rule_changed(void*, int);
    void sign_up() override;
    void sign_off() override;
    /// A rule changed: the world reads this area's rule class again.
    void rules_changed();
    std::vector<Area*> overlaps_;  // monitored, tree order
    std::vector<Area*> touching_;  // every area whose shapes meet ours, either side's rules aside
    std::vector<Area*> next_;      // scratch of the step
    uint32_t epoch_ = 0;           // bumps when it leaves the world
};

/// Tells when its rect (local coordinates) comes onto or leaves the screen, judged in each collision step.
class VisibleOnScreenNotifier : public Node2D {
    ENG_NODE(VisibleOnScreenNotifier)
public:
    explicit VisibleOnScreenNotifier(std::string name = "VisibleOnScreenNotifier");
    ~VisibleOnScreenNotifier() override;
    Rect2 rect{-10, -10, 20, 20};
    bool is_on_screen() const { return on_screen_; }
    Signal<> screen_entered;
    Signal<> screen_exited;

protected:
    VisibleOnScreenNotifier(const VisibleOnScreenNotifier& o);

private:
    friend class CollisionWorld;
    void sign_up() override;
    void sign_off() override;
    bool on_screen_ = false;
    bool registered_ = false;
    const CanvasLayer* layer_ = nullptr;  // the canvas layer it lives in, while in the tree
};

class CollisionWorld {
public:
    /// The collision step: overlaps, entered/exited notices, screen notices.
    void step(SceneTree& tree);
    /// Mouse events reaching areas under the mouse (input not consumed before), in tree order.
    void dispatch_mouse(InputEvent& ev, SceneTree& tree);
    /// Mouse entered/exited notices for areas.
    void update_hover(SceneTree& tree);

    /// Input-pickable, processing areas under a view position, in tree order, where the last collision
    /// step placed them (nothing moves between that step and the next frame's input).
    std::vector<Area*> areas_at(Vec2 view_pos, SceneTree& tree);
    size_t area_count() const { return areas_.size(); }

    /// World-space form of one shape, as the step uses it.
    struct Placed {
        int area;        // index in areas_ at placement
        Area* owner;     // null once the area has left
        bool circle;
        bool aligned;    // rectangle axes line up with the world axes
        Vec2 c;          // centre
        Vec2 u, v;       // rectangle unit axes
        Vec2 h;          // rectangle half sizes along u, v; circle: h.x = radius
        double x0, y0, x1, y1;  // bounding box
        uint32_t watch = 0;     // the area's mask when it is monitoring
        uint32_t seen = 0;      // the area's layer when it is monitorable
        uint32_t group = 0;
        bool in_layer = false;  // placed in view units
        int cls = 0;            // index of its rule in the step's classes
    };

    /// What the world keeps of each area between steps, by its index in areas_: the area's rule
    /// class and its one shape (read again when the area tells of a change), its parent and canvas
    /// layer (fixed while it is in the world), and where its shapes lie in the last placement.
    struct Slot {
        Node* parent = nullptr;
        const CanvasLayer* layer = nullptr;  // the canvas layer it lives in (view units)
        CollisionShape* shape = nullptr;  // its only shape (null: none, or several)
        int rule = -1;                    // class of its rule outside canvases; -1 without shapes
        int cls = -1;                     // class of its rule where it lives
        bool pickable = false;
        bool active = false;              // took part in the last step
        int begin = 0, count = 0;         // its shapes in the last placement
        int placed_cls = -1;              // the class they were placed with
        int busy = -1;                    // index in busy_, -1 while it meets nothing
    };

    /// What an area's one shape was last placed from. Placing is a function of these alone, so an
    /// area whose inputs are bit for bit the same keeps the record it had.
    struct PlaceKey {
        Transform2D area;   // the area's canvas transform, the canvas layer's offset added
        Transform2D local;  // the shape's own
        Vec2 size;
        double radius = 0;
        int kind = -1;  // -1: nothing kept
        int cls = -1;
    };

private:
    friend class Area;
    friend class CollisionShape;
    friend class VisibleOnScreenNotifier;
    void add(Area* a);
    void remove(Area* a);
    void add_notifier(VisibleOnScreenNotifier* n);
    void remove_notifier(VisibleOnScreenNotifier* n);
    void place_shapes(SceneTree& tree);
    void find_pairs();
    void regroup(Area* a, uint32_t old_group);
    /// The class of areas sharing one rule (mask, layer, group, canvas); made on first sight.
    int class_of(uint32_t watch, uint32_t seen, uint32_t group, bool in_layer);
    /// Reads area i's rule and shapes into its slot (and the classes' member counts).
    void classify(size_t i);
    void unclassify(size_t i);
    /// Its shapes or its rule changed.
    void reclassify(Area* a);
    /// The area meets something (or may): its lists are cleared and walked by the next step.
    void mark_busy(Area* a);
    void unmark_busy(Area* a);

    struct Notice {
        Ref<Area> a, b;
        bool enter = false;
        bool cancelled = false;
    };
    std::vector<Area*> areas_;
    std::vector<VisibleOnScreenNotifier*> notifiers_;
    std::vector<Placed> placed_;
    std::vector<Placed> last_placed_;  // the placement before, read when records cannot stay in place
    uint64_t placed_gen_ = 0;          // bumps whenever placed_ changes
    // The records under the point of the last pick, while neither changed.
    struct PickMemo {
        uint64_t gen = ~0ull;
        Vec2 view, world;
        std::vector<int> under;
    };
    PickMemo pick_memo_;
    std::vector<PlaceKey> keys_;       // per slot
    std::vector<std::pair<int, int>> pairs_;
    // Some shape that can meet others was placed anew, came or went, or slots moved: the pairs
    // must be found again. Otherwise the last step's pairs stand.
    bool pairs_stale_ = true;
    // broad phase: a uniform grid filled by counting sort
    std::vector<int> cell_start_, cell_fill_, big_;
    struct CellItem {
        double x0, y0, x1, y1;
        int k, cx0, cy0;
        int area;
        int cls;
    };
    std::vector<CellItem> cell_items_;
    // The rules seen so far and which pairs of them meet; shapes are bucketed by rule, so crowds
    // whose rules never meet cost nothing per pair.
    struct Rule {
        uint32_t watch, seen, group;
        bool in_layer;
    };
    std::vector<Rule> classes_;
    std::vector<char> meets_;  // classes_² flags
    std::vector<int> class_areas_;  // per class: slots whose rule (outside canvases) it is
    std::vector<char> skip_;        // per class: its rule meets no rule present
    size_t meets_for_ = 0;          // classes_ size meets_ was filled for
    bool presence_changed_ = true;  // some class gained its first area or lost its last
    std::vector<Slot> slots_;
    std::vector<int> work_;         // slots that take part and no mode switches off, in list order
    uint64_t work_modes_ = 0;       // the tree's mode_changes() work_ was made at
    bool work_stale_ = true;        // areas came, went or changed rules since work_ was made
    std::vector<Area*> busy_;       // areas with overlaps or touching areas, or that had them
    std::vector<int> by_class_, class_start_, class_fill_, runs_;
    std::vector<char> alone_;  // per class: meets no class at all (filled with meets_)
    std::vector<char> is_big_;  // per shape: 0 in the grid, 1 tested against all, 2 meets nothing
    struct CellRange { int x0, y0, x1, y1; };
    std::vector<CellRange> range_;
    std::vector<Notice> notices_;
    size_t emit_index_ = 0;  // first notice not yet sent
    std::vector<Ref<Area>> hovered_;
    bool multi_shape_ = false;  // some area placed more than one shape
    bool stepping_ = false;
    bool watching_root_ = false;
    bool closing_ = false;  // the tree is being destroyed
};

} // namespace eng
