/*
 * Routes input to controls and tracks which are hovered, focused or holding the mouse. Controls
 * add themselves to the tree's Gui on entering the tree and leave it on exiting. Gui::dispatch
 * sends key and text events to the focused control; mouse events go to the grab holder if there is
 * one, else down the controls under the mouse, topmost first, until one consumes them. A press
 * consumed that way starts the grab, which lets BaseButton see its release even off the button.
 * Handlers may free or hide controls, so dispatch rechecks its Ref handles after calling them.
 */
#include "engine/core/Control.h"

#include <algorithm>

#include "engine/core/SceneTree.h"

namespace eng {

namespace {

// Controls outside a CanvasLayer count as layer 0, so layer 1 draws above them and layer -1 below.
int layer_of(const Control* c) {
    CanvasLayer* l = c->canvas_layer();
    return l ? l->layer() : 0;
}

/// Whether `a` is drawn above `b`: higher layer, then higher z, then later in the tree.
bool drawn_above(const Control* a, const Control* b) {
    int la = layer_of(a), lb = layer_of(b);
    if (la != lb) return la > lb;
    int za = a->effective_z(), zb = b->effective_z();
    if (za != zb) return za > zb;
    return b->tree_order() < a->tree_order();
}

} // namespace

// --- Control ---

Control::Control(std::string name) : Node2D(std::move(name)) {
    is_control_ = true;
    hook_tree_signals();
}

// The copy starts unregistered and unhovered and hooks its own handlers, because each lambda
// captures this.
Control::Control(const Control& o)
    : Node2D(o), mouse_filter(o.mouse_filter), focus_on_click(o.focus_on_click), size_(o.size_) {
    hook_tree_signals();
}

Control::~Control() {
    if (registered_ && tree()) tree()->gui().remove(this);
}

void Control::hook_tree_signals() {
    // Signals rather than the enter/exit hooks, so subclasses overriding those cannot lose the registration.
    tree_entered.connect([this] { tree()->gui().add(this); });
    tree_exiting.connect([this] { tree()->gui().remove(this); });
    hidden.connect([this] {
        if (has_focus()) release_focus();
    });
}

Vec2 Control::view_to_canvas(Vec2 view_pos) const {
    if (canvas_layer()) return view_pos;
    return tree() ? tree()->view_to_world(view_pos) : view_pos;
}

bool Control::has_point(Vec2 canvas_pos) const {
    // Takes the layer's offset out before to_local: with offset (10, 0), canvas x 110 becomes 100.
    if (CanvasLayer* l = canvas_layer()) canvas_pos -= l->offset;
    Vec2 p = to_local(canvas_pos);
    // Right and bottom edges are outside: at width 100, x 99.9 hits and 100 misses; a zero size
    // hits nothing.
    return p.x >= 0 && p.y >= 0 && p.x < size_.x && p.y < size_.y;
}

Vec2 Control::local_pos_of(const InputEvent& ev) const {
    Vec2 c = view_to_canvas(ev.view_pos);
    if (CanvasLayer* l = canvas_layer()) c -= l->offset;
    return to_local(c);
}

void Control::accept_event() {
    // current_ is set just during dispatch, so a call outside it does nothing.
    if (tree() && tree()->gui().current_) tree()->gui().current_->handled = true;
}

void Control::grab_focus() {
    if (tree()) tree()->gui().set_focus(this);
}

bool Control::has_focus() const { return tree() && tree()->gui().focus_.get() == this; }

void Control::release_focus() {
    if (has_focus()) tree()->gui().set_focus(nullptr);
}

bool Control::can_receive_input() const { return is_inside_tree() && is_visible_in_tree() && can_process(); }

void Control::set_hovered(bool h) {
    if (hovered_ == h) return;
    hovered_ = h;
    on_hover_changed(h);
    if (h) mouse_entered.emit();
    else mouse_exited.emit();
}

// --- BaseButton ---

void BaseButton::set_disabled(bool d) {
    disabled_ = d;
    // Disabling mid-press and enabling again before the release must not produce a click.
    if (d) held_ = false;
}

void BaseButton::set_button_pressed(bool on) {
    if (toggled_on_ == on) return;
    toggled_on_ = on;
    toggled.emit(on);
}

BaseButton::DrawState BaseButton::draw_state() const {
    if (disabled_) return DrawState::Disabled;
    if ((held_ && is_hovered()) || (toggle_mode && toggled_on_)) return DrawState::Pressed;
    if (is_hovered()) return DrawState::Hover;
    return DrawState::Normal;
}

void BaseButton::on_gui_input(InputEvent& ev) {
    if (ev.type != InputEvent::Type::MouseButton || ev.button != MouseButton::Left) return;
    if (disabled_) return;
    if (ev.pressed) {
        held_ = true;
        accept_event();
        button_down.emit();
        return;
    }
    if (!held_) return;
    held_ = false;
    accept_event();
    // Measured before button_up, whose handlers may move, hide or free the button; self then tells
    // whether it still exists.
    bool over = has_point(view_to_canvas(ev.view_pos));
    Ref<Node> self = ref();
    button_up.emit();
    if (!over || !self.is_valid() || disabled_) return;
    if (toggle_mode) {
        set_button_pressed(!toggled_on_);
        if (!self.is_valid()) return;
    }
    pressed.emit();
}

void BaseButton::on_grab_cancelled() {
    if (!held_) return;
    held_ = false;
    button_up.emit();
}

// --- Gui ---

void Gui::add(Control* c) {
    if (c->registered_) return;
    if (!watching_root_) {
        // The root leaves only when the whole tree is torn down: no hover or focus notices then.
        watching_root_ = true;
        c->tree()->root()->tree_exiting.connect([this] { closing_ = true; });
    }
    c->registered_ = true;
    controls_.push_back(c);
}

void Gui::remove(Control* c) {
    if (!c->registered_) return;
    c->registered_ = false;
    // controls_ holds raw pointers, so the entry must go before the control is freed.
    std::erase(controls_, c);
    if (closing_) {
        c->hovered_ = false;
        return;
    }
    if (focus_.get() == c) set_focus(nullptr);
    if (c->hovered_) c->set_hovered(false);
}

void Gui::set_focus(Control* c) {
    Control* old = focus_.get();
    if (old == c) return;
    // Set before the notices, so handlers see the new focus. If one moves it again, the check
    // below fails and c gets no entered notice from this call.
    focus_ = Ref<Control>(c);
    if (old) {
        old->on_focus_changed(false);
        old->focus_exited.emit();
    }
    if (c && focus_.get() == c) {
        c->on_focus_changed(true);
        c->focus_entered.emit();
    }
}

std::vector<Control*> Gui::controls_at(Vec2 view_pos, SceneTree& tree) {
    std::vector<Control*> out;
    for (Control* c : controls_) {
        if (c->mouse_filter == MouseFilter::Ignore || !c->can_receive_input()) continue;
        if (c->has_point(c->view_to_canvas(view_pos))) out.push_back(c);
    }
    // Tree order only breaks ties, so it is refreshed just when two or more controls need sorting.
    if (out.size() > 1) tree.refresh_tree_order();
    std::stable_sort(out.begin(), out.end(), drawn_above);
    return out;
}

bool Gui::dispatch(InputEvent& ev, SceneTree& tree) {
    struct Current {
        Gui& g;
        InputEvent* prev;
        // Puts back the outer event on every return, so after a dispatch nested in a handler
        // accept_event marks the right one.
        ~Current() { g.current_ = prev; }
    } cur{*this, current_};
    current_ = &ev;

    if (ev.type == InputEvent::Type::Key || ev.type == InputEvent::Type::Text) {
        Control* f = focus_.get();
        if (!f || !f->can_receive_input()) return false;
        f->on_gui_input(ev);
        if (focus_.get() == f) f->gui_input.emit(ev);
        return ev.handled;
    }

    // A control that took a button press gets the mouse until the release, wherever it goes.
    if (grab_.is_valid()) {
        Control* g = grab_.get();
        bool release = ev.type == InputEvent::Type::MouseButton && !ev.pressed;
        // A global handler may have eaten the release: a new press, or motion with the button up, ends the grab.
        InputEvent probe;
        probe.type = InputEvent::Type::MouseButton;
        probe.button = grab_button_;
        bool still_down = false;
        // The button counts as down while an action bound to it is held, for example sbzj for
        // Left.
        for (auto& a : input_map().actions_of(probe)) still_down |= tree.input_state().is_action_held(a);
        bool stale = (ev.type == InputEvent::Type::MouseButton && ev.pressed) ||
                     (ev.type == InputEvent::Type::MouseMotion && !still_down);
        if (stale || !g->can_receive_input()) {
            // Cleared before the callback; this event then goes on to normal picking below, so a
            // new press can start a new grab.
            grab_.reset();
            g->on_grab_cancelled();
        } else {
            if (release) grab_.reset();
            Ref<Control> keep(g);
            g->on_gui_input(ev);
            if (keep.is_valid()) g->gui_input.emit(ev);
            ev.handled = true;
            return true;
        }
    }

    // Handlers may free controls further down the list; a Ref turns null then, where a raw pointer
    // would dangle.
    std::vector<Ref<Control>> under;
    for (Control* c : controls_at(ev.view_pos, tree)) under.emplace_back(c);
    for (auto& r : under) {
        Control* c = r.get();
        if (!c || !c->can_receive_input()) continue;
        // Focus moves first, so the control already has it when it sees the press.
        if (ev.type == InputEvent::Type::MouseButton && ev.pressed && ev.button == MouseButton::Left &&
            c->focus_on_click)
            c->grab_focus();
        c->on_gui_input(ev);
        if (r.is_valid()) c->gui_input.emit(ev);
        bool stop = r.is_valid() && c->mouse_filter == MouseFilter::Stop;
        if (ev.handled || stop) {
            ev.handled = true;
            // Checked again after the handlers: a control that freed or hid itself on the press
            // gets no grab.
            if (ev.type == InputEvent::Type::MouseButton && ev.pressed && r.is_valid() && c->can_receive_input()) {
                grab_ = r;
                grab_button_ = ev.button;
            }
            return true;
        }
    }
    return false;
}

void Gui::update_hover(SceneTree& tree) {
    // Topmost first; a Stop control hides what lies below it.
    std::vector<Control*> now;
    mouse_blocked_ = false;
    for (Control* c : controls_at(tree.mouse_view(), tree)) {
        now.push_back(c);
        if (c->mouse_filter == MouseFilter::Stop) {
            mouse_blocked_ = true;
            break;
        }
    }
    // Exits are sent before enters, and hovered_ already holds the new list by then. A control in
    // both lists gets no notice, as set_hovered ignores an unchanged value.
    auto old = std::move(hovered_);
    hovered_.clear();
    for (Control* c : now) hovered_.emplace_back(c);
    for (auto& r : old) {
        Control* c = r.get();
        if (c && std::find(now.begin(), now.end(), c) == now.end()) c->set_hovered(false);
    }
    for (auto& r : hovered_)
        if (Control* c = r.get()) c->set_hovered(true);
}

} // namespace eng
