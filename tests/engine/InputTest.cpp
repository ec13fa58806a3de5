/*
 * Feeds mouse and text events into a headless scene tree and checks which node receives them:
 * buttons, the focused control, a global handler or an area. Tests build a HeadlessFixture, hang
 * nodes under its root and compare counters or a log that connected slots fill in. Events sent
 * with the inject calls are followed by a step before the result is read, while a click is checked
 * as soon as the call returns. Counters add up over a test, so later expectations include the
 * earlier clicks.
 */
#include <gtest/gtest.h>

#include "engine/backend/headless/Headless.h"
#include "engine/core/Area.h"
#include "engine/core/Camera.h"
#include "engine/core/Control.h"

using namespace eng;

namespace {

struct Counts {
    int down = 0, up = 0, pressed = 0, entered = 0, exited = 0;
};

// The parent owns the button and the caller gets a borrowed pointer. The slots keep the raw Counts
// pointer, so each button that must be told apart needs a Counts of its own. The rectangle is
// local to the parent and moves along with it.
BaseButton* add_button(Node* parent, const std::string& name, Rect2 r, Counts* c) {
    auto* b = parent->make_child<BaseButton>(name);
    b->set_position(r.pos);
    b->set_size(r.size);
    b->button_down.connect([c] { ++c->down; });
    b->button_up.connect([c] { ++c->up; });
    b->pressed.connect([c] { ++c->pressed; });
    b->mouse_entered.connect([c] { ++c->entered; });
    b->mouse_exited.connect([c] { ++c->exited; });
    return b;
}

TEST(Gui, PressedFiresOnReleaseOverTheButtonOnly) {
    HeadlessFixture f;
    Counts c;
    add_button(f.root(), "b", {100, 100, 50, 30}, &c);
    // The button covers x 100 to 150 and y 100 to 130, so both halves of this click land on it.
    f.tree->click("sbzj", {120, 110});
    EXPECT_EQ(c.down, 1);
    EXPECT_EQ(c.up, 1);
    EXPECT_EQ(c.pressed, 1);
    // press on it, release elsewhere: down and up, no press
    f.tree->inject_action("sbzj", true, Vec2{120, 110});
    f.step();
    f.tree->inject_action("sbzj", false, Vec2{400, 400});
    f.step();
    EXPECT_EQ(c.down, 2);
    // The release at (400, 400) still counts as an up, since it goes to the button that took the
    // press.
    EXPECT_EQ(c.up, 2);
    EXPECT_EQ(c.pressed, 1);
    // a press that starts elsewhere and ends on it is no click either
    f.tree->inject_action("sbzj", true, Vec2{400, 400});
    f.step();
    f.tree->inject_action("sbzj", false, Vec2{120, 110});
    f.step();
    EXPECT_EQ(c.pressed, 1);
    EXPECT_EQ(c.down, 2);
}

// Swallows mouse releases in the global input pass, before controls get them, so a button can see
// a press whose release never comes. Presses go through untouched.
struct EatReleases : Node {
    ENG_NODE(EatReleases)
public:
    using Node::Node;

protected:
    void on_input(InputEvent& ev) override {
        if (ev.type == InputEvent::Type::MouseButton && !ev.pressed) ev.handled = true;
    }
};

TEST(Gui, ALostReleaseDoesNotTieTheMouseToTheButton) {
    HeadlessFixture f;
    Counts c;
    add_button(f.root(), "b", {0, 0, 50, 50}, &c);
    auto* eater = f.root()->make_child<EatReleases>("eater");
    f.tree->click("sbzj", {10, 10});
    EXPECT_EQ(c.down, 1);
    EXPECT_EQ(c.pressed, 0);
    // The node goes away at the end of the frame, so the step is needed before releases can reach
    // the button again.
    eater->queue_free();
    f.step();
    // the next press far away is not the button's, and a click on it works again
    f.tree->click("sbzj", {300, 300});
    EXPECT_EQ(c.down, 1);
    f.tree->click("sbzj", {10, 10});
    // This is the first click with both halves delivered, so the count is 1 although down has been
    // raised twice.
    EXPECT_EQ(c.pressed, 1);
}

TEST(Gui, HiddenDisabledOrPausedButtonsGetNoPress) {
    // The setups capture nothing, so they convert to plain function pointers; the text names the
    // failing case in the output.
    struct Case {
        const char* what;
        void (*setup)(HeadlessFixture&, BaseButton*);
    };
    const Case cases[] = {
        {"hidden", [](HeadlessFixture&, BaseButton* b) { b->hide(); }},
        {"parent hidden", [](HeadlessFixture&, BaseButton* b) { static_cast<Node2D*>(b->parent())->hide(); }},
        {"disabled", [](HeadlessFixture&, BaseButton* b) { b->set_disabled(true); }},
        {"mode disabled", [](HeadlessFixture&, BaseButton* b) { b->set_process_mode(ProcessMode::Disabled); }},
        {"paused", [](HeadlessFixture& f, BaseButton*) { f.tree->set_paused(true); }},
    };
    for (const Case& k : cases) {
        // A fresh fixture per case keeps a pause or a hidden parent from leaking into the next
        // one.
        HeadlessFixture f;
        Counts c;
        // The "parent hidden" case casts the button's parent to Node2D, so this holder must stay
        // one.
        auto* holder = f.root()->make_child<Node2D>("holder");
        BaseButton* b = add_button(holder, "b", {0, 0, 50, 50}, &c);
        k.setup(f, b);
        f.tree->click("sbzj", {10, 10});
        EXPECT_EQ(c.down + c.pressed, 0) << k.what;
    }
}

TEST(Gui, TopmostControlTakesThePressAndStopsIt) {
    HeadlessFixture f;
    Counts low, high, layer;
    auto* w = f.root()->make_child<Node2D>("w");
    add_button(w, "low", {0, 0, 100, 100}, &low);
    BaseButton* hi = add_button(w, "high", {0, 0, 100, 100}, &high);
    w->move_child(hi, 0);  // earlier in the tree, but drawn on top by z
    hi->set_z_index(5);
    f.tree->click("sbzj", {50, 50});
    EXPECT_EQ(high.pressed, 1);
    EXPECT_EQ(low.pressed, 0);

    // a canvas layer above the world wins over any world z; it lives in view units
    auto* cam = f.root()->make_child<Camera2D>("cam");
    cam->set_position({1000, 0});
    auto* hud = f.root()->make_child<CanvasLayer>("hud", 1);
    BaseButton* hb = add_button(hud, "hb", {0, 0, 100, 100}, &layer);
    hb->set_z_index(-10);
    w->set_position({1000, 0});  // the world buttons now sit at view (0,0) too
    // The click point is in world units: with the camera at x 1000, 1050 becomes view x 50, which
    // is inside hb as well as inside the moved world buttons.
    f.tree->click("sbzj", {1050, 50});
    EXPECT_EQ(layer.pressed, 1);
    // Still 1 from the first click: the layer's button won with z -10 against high's 5, so the
    // layer is compared before z.
    EXPECT_EQ(high.pressed, 1);
    // a Pass control on top lets the press through to the one below
    hb->mouse_filter = MouseFilter::Pass;
    hb->set_disabled(true);
    f.tree->click("sbzj", {1050, 50});
    EXPECT_EQ(high.pressed, 2);
}

TEST(Gui, HoverEnterAndExit) {
    HeadlessFixture f;
    Counts c;
    BaseButton* b = add_button(f.root(), "b", {100, 100, 50, 50}, &c);
    // Starting outside the button makes the next move a real crossing of its edge.
    f.tree->inject_mouse_move({10, 10});
    f.step();
    EXPECT_EQ(c.entered, 0);
    f.tree->inject_mouse_move({120, 120});
    f.step();
    EXPECT_EQ(c.entered, 1);
    EXPECT_TRUE(b->is_hovered());
    EXPECT_EQ(b->draw_state(), BaseButton::DrawState::Hover);
    // Frames with a still mouse must not repeat the enter signal.
    f.step(3);
    EXPECT_EQ(c.entered, 1);
    // the button moving away from a still mouse is an exit too
    b->set_position({300, 300});
    f.step();
    EXPECT_EQ(c.exited, 1);
    EXPECT_FALSE(b->is_hovered());
}

// Gathers the text it is given, so a test can tell which control had the focus.
struct KeyBox : Control {
    ENG_NODE(KeyBox)
public:
    using Control::Control;
    std::string typed;

protected:
    void on_gui_input(InputEvent& ev) override {
        if (ev.type == InputEvent::Type::Text) {
            typed += ev.text;
            accept_event();
        }
    }
};

TEST(Gui, TextGoesToTheFocusedControlOnly) {
    HeadlessFixture f;
    auto* a = f.root()->make_child<KeyBox>("a");
    a->set_size({100, 20});
    a->focus_on_click = true;
    auto* b = f.root()->make_child<KeyBox>("b");
    b->set_position({0, 50});
    b->set_size({100, 20});
    // Nothing has the focus yet, so neither box may receive this.
    f.tree->inject_text("x");
    f.step();
    EXPECT_EQ(a->typed + b->typed, "");
    f.tree->click("sbzj", {10, 10});
    EXPECT_TRUE(a->has_focus());
    f.tree->inject_text("草坪");
    f.step();
    EXPECT_EQ(a->typed, "草坪");
    b->grab_focus();
    // No step is needed here: focus moves within the grab_focus call, and likewise hiding b below
    // drops it at once.
    EXPECT_FALSE(a->has_focus());
    f.tree->inject_text("y");
    f.step();
    EXPECT_EQ(b->typed, "y");
    b->hide();
    EXPECT_EQ(f.tree->gui().focused(), nullptr);
}

struct GlobalHandler : Node {
    ENG_NODE(GlobalHandler)
public:
    using Node::Node;
    // Must be set before the first press, because on_input uses it without a null check.
    std::vector<std::string>* log = nullptr;
    bool consume = false;

protected:
    void on_input(InputEvent& ev) override {
        // Skipping releases gives one log entry per click and leaves releases unconsumed.
        if (ev.type != InputEvent::Type::MouseButton || !ev.pressed) return;
        log->push_back("global");
        if (consume) ev.handled = true;
    }
};

TEST(InputOrder, GlobalHandlerThenControlThenAreaUnlessConsumed) {
    // Declared before the fixture so that it outlives the nodes and slots that write to it.
    std::vector<std::string> log;
    HeadlessFixture f;
    auto* g = f.root()->make_child<GlobalHandler>("g");
    g->log = &log;
    auto* area = f.root()->make_child<Area>("area");
    area->add_child(CollisionShape::rect({400, 400}));
    area->input_event.connect([&](InputEvent& ev) {
        if (ev.type == InputEvent::Type::MouseButton && ev.pressed) log.push_back("area");
    });
    Counts c;
    BaseButton* b = add_button(f.root(), "b", {0, 0, 50, 50}, &c);
    b->button_down.connect([&] { log.push_back("button"); });
    f.step();

    f.tree->click("sbzj", {10, 10});  // on the button: it consumes the press
    EXPECT_EQ(log, (std::vector<std::string>{"global", "button"}));
    log.clear();
    f.tree->click("sbzj", {100, 100});  // beside the button: the area gets it
    EXPECT_EQ(log, (std::vector<std::string>{"global", "area"}));
    log.clear();
    g->consume = true;
    f.tree->click("sbzj", {10, 10});
    f.tree->click("sbzj", {100, 100});
    // One entry for each of the two clicks: neither the button nor the area saw a press the
    // handler had consumed.
    EXPECT_EQ(log, (std::vector<std::string>{"global", "global"}));
    log.clear();
    // a Stop control also keeps the area below from hover
    g->consume = false;
    int hovered = 0;
    area->mouse_entered.connect([&] { ++hovered; });
    f.tree->inject_mouse_move({10, 10});
    f.step();
    EXPECT_EQ(hovered, 0);
    // This point lies outside the 50 by 50 button but still within the area's shape.
    f.tree->inject_mouse_move({100, 100});
    f.step();
    EXPECT_EQ(hovered, 1);
}

} // namespace
