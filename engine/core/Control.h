#pragma once
// UI controls base and the GUI input stage: picking the control under the mouse, mouse grab while a
// button is held, keyboard focus, hover notices.
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Node2D.h"

namespace eng {
class SceneTree;

/// How a control takes part in mouse picking.
enum class MouseFilter {
    Stop,    // receives mouse events and consumes them
    Pass,    // receives them; unless it accepts, they go on to the controls below and then to areas
    Ignore,  // invisible to the mouse
};

/// A rectangle on a canvas that receives GUI input. Its rect is (0,0)-size in its local coordinates
/// (position/scale/rotation from Node2D). Controls inside a CanvasLayer live in view units; the
/// others in world units, through the camera.
class Control : public Node2D {
    ENG_NODE(Control)
public:
    explicit Control(std::string name = "Control");
    ~Control() override;

    Vec2 size() const { return size_; }
    void set_size(Vec2 s) { size_ = s; }
    /// The rect in the parent's coordinates (position and size; scale not applied).
    Rect2 rect() const { return {position(), size_}; }

    MouseFilter mouse_filter = MouseFilter::Stop;

    /// Whether a point of this control's canvas (world units, or view units for a control in a canvas
    /// layer, the layer's offset included) lies inside the rect.
    bool has_point(Vec2 canvas_pos) const;
    /// The point of this control's canvas under a view position.
    Vec2 view_to_canvas(Vec2 view_pos) const;
    /// An event's mouse position in this control's local coordinates.
    Vec2 local_pos_of(const InputEvent& ev) const;

    /// Marks the event now being handled as consumed: nothing after this control sees it.
    void accept_event();
    /// The mouse is over this control (as of the last hover update).
    bool is_hovered() const { return hovered_; }

    // --- keyboard focus (one control at a time receives key and text events) ---
    void grab_focus();
    bool has_focus() const;
    void release_focus();
    /// Pressing the control with the left button gives it focus (text boxes).
    bool focus_on_click = false;

    /// Whether the GUI would hand this control events now (in tree, visible in tree, processing).
    bool can_receive_input() const;

    Signal<> mouse_entered;
    Signal<> mouse_exited;
    Signal<> focus_entered;
    Signal<> focus_exited;
    Signal<InputEvent&> gui_input;

protected:
    Control(const Control& o);
    /// Mouse events over this control (and, while it holds the mouse grab, everywhere); key and text
    /// events while it has focus. Call accept_event() to consume.
    virtual void on_gui_input(InputEvent& /*ev*/) {}
    /// The mouse grab ended without a release reaching this control (hidden, disabled, removed).
    virtual void on_grab_cancelled() {}
    virtual void on_hover_changed(bool /*hovered*/) {}
    virtual void on_focus_changed(bool /*focused*/) {}

private:
    friend class Gui;
    void hook_tree_signals();
    void set_hovered(bool h);
    Vec2 size_{0, 0};
    bool hovered_ = false;
    bool registered_ = false;
};

/// Shared behaviour of clickable buttons: down on press, up on release, pressed on a release over the
/// button (like desktop buttons). Looks are left to subclasses.
class BaseButton : public Control {
    ENG_NODE(BaseButton)
public:
    explicit BaseButton(std::string name = "BaseButton") : Control(std::move(name)) {}

    /// A disabled button keeps blocking the mouse but emits nothing.
    bool disabled() const { return disabled_; }
    void set_disabled(bool d);
    /// Toggle buttons flip `button_pressed` on each press and emit toggled.
    bool toggle_mode = false;
    bool button_pressed() const { return toggled_on_; }
    /// Sets the toggle state; emits toggled when it changes.
    void set_button_pressed(bool on);
    /// Held down by the mouse right now.
    bool is_held() const { return held_; }

    enum class DrawState { Normal, Hover, Pressed, Disabled };
    /// What the button should look like now.
    DrawState draw_state() const;

    Signal<> button_down;
    Signal<> button_up;
    Signal<> pressed;
    Signal<bool> toggled;

protected:
    void on_gui_input(InputEvent& ev) override;
    void on_grab_cancelled() override;

private:
    bool disabled_ = false;
    bool toggled_on_ = false;
    bool held_ = false;
};

/// The GUI input stage of the scene tree.
class Gui {
public:
    /// Offers the event to the controls under the mouse (or the grab / focus holder); true when consumed.
    bool dispatch(InputEvent& ev, SceneTree& tree);
    /// Mouse entered/exited notices for controls.
    void update_hover(SceneTree& tree);

    /// A control that stops the mouse lies under it (areas below get no hover then).
    bool mouse_blocked() const { return mouse_blocked_; }
    Control* focused() const { return focus_.get(); }
    Control* hovered_top() const { return hovered_.empty() ? nullptr : hovered_.front().get(); }
    /// Controls under a view position, topmost first, Ignore ones left out.
    std::vector<Control*> controls_at(Vec2 view_pos, SceneTree& tree);

private:
    friend class Control;
    void add(Control* c);
    void remove(Control* c);
    void set_focus(Control* c);
    std::vector<Control*> controls_;
    std::vector<Ref<Control>> hovered_;
    Ref<Control> focus_;
    Ref<Control> grab_;
    MouseButton grab_button_ = MouseButton::None;
    InputEvent* current_ = nullptr;
    bool mouse_blocked_ = false;
    bool watching_root_ = false;
    bool closing_ = false;  // the tree is being destroyed
};

} // namespace eng
