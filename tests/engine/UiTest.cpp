/*
 * Drives the engine's controls through a headless tree and checks what they show, emit and lay
 * out. Most tests build controls under a scene node, push input at view coordinates, and step a
 * frame so that the tree handles it before the assertions read positions, looks or recorded
 * signals. Signal handlers append to local vectors or counters, so a missing, repeated or
 * misordered signal shows up as a wrong count or sequence. Expected positions come from small sums
 * over the sizes set in each test, so changing a size means redoing those sums.
 */
#include <gtest/gtest.h>

#include "engine/backend/headless/Headless.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Container.h"
#include "engine/ui/HSlider.h"
#include "engine/ui/ItemList.h"
#include "engine/ui/Label.h"
#include "engine/ui/LineEdit.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/TextMeasure.h"
#include "engine/ui/TextureButton.h"

using namespace eng;

namespace {

struct UiFixture : HeadlessFixture {
    Node* scene = root()->make_child<Node>("scene");
    // Queues the press and the release together and steps once, so a key stroke costs one frame
    // and no key stays held between calls.
    void key(const std::string& k) {
        InputEvent ev;
        ev.type = InputEvent::Type::Key;
        ev.key = k;
        ev.pressed = true;
        tree->push_input(ev);
        ev.pressed = false;
        tree->push_input(ev);
        step();
    }
    void text(const std::string& t) {
        tree->inject_text(t);
        step();
    }
    // Sends only one half of a click, so a full click needs a second call with down false. The
    // pointer moves first, so the tree knows what lies under it when the button event arrives.
    void press(MouseButton b, Vec2 at, bool down) {
        tree->inject_mouse_move(at);
        InputEvent ev;
        ev.type = InputEvent::Type::MouseButton;
        ev.button = b;
        ev.pressed = down;
        ev.view_pos = at;
        tree->push_input(ev);
        step();
    }
};

// The rectangle's size is arbitrary here; callers tell looks apart by the fill of shape 0.
Look solid(Color c) {
    Look l;
    l.rect({0, 0, 10, 10}, c);
    return l;
}

} // namespace

// The click point (120, 110) lies inside both controls: the button covers x 100 to 180 and y 100
// to 132, the panel x 50 to 350 and y 50 to 250. The panel is the later sibling and takes the
// press until it is hidden, after which the identical click reaches the button.
TEST(UiTest, ButtonUnderAnOpenConsumingPanelGetsNoPress) {
    UiFixture f;
    auto* button = f.scene->make_child<TextureButton>("开始按钮", Vec2{80, 32});
    button->set_position({100, 100});
    auto* panel = f.scene->make_child<Panel>("菜单", Vec2{300, 200});
    panel->set_position({50, 50});
    int downs = 0, presses = 0;
    button->button_down.connect([&] { ++downs; });
    button->pressed.connect([&] { ++presses; });

    f.tree->click("sbzj", {120, 110});
    EXPECT_EQ(downs, 0);
    EXPECT_EQ(presses, 0);

    panel->hide();
    f.tree->click("sbzj", {120, 110});
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(presses, 1);
}

TEST(UiTest, TextureButtonShowsTheLookOfItsState) {
    UiFixture f;
    auto* b = f.scene->make_child<TextureButton>("b", Vec2{80, 32});
    b->set_state_look(BaseButton::DrawState::Normal, solid({1, 0, 0}));
    b->set_state_look(BaseButton::DrawState::Hover, solid({0, 1, 0}));
    b->set_state_look(BaseButton::DrawState::Pressed, solid({0, 0, 1}));
    // Reads the look afresh on each call, because the button replaces it when its state changes.
    auto fill = [&] { return b->look.shapes.at(0).fill; };
    EXPECT_EQ(fill(), Color(1, 0, 0));
    f.tree->inject_mouse_move({10, 10});
    f.step();
    EXPECT_EQ(fill(), Color(0, 1, 0));
    f.tree->inject_action("sbzj", true, Vec2{10, 10});
    f.step();
    EXPECT_EQ(fill(), Color(0, 0, 1));
    // The pointer has not moved, so the release falls back to the hover look and not to the normal
    // one.
    f.tree->inject_action("sbzj", false, Vec2{10, 10});
    f.step();
    EXPECT_EQ(fill(), Color(0, 1, 0));
    // No disabled look of its own: it shows the normal one, and a disabled button sends nothing.
    int presses = 0;
    b->pressed.connect([&] { ++presses; });
    b->set_disabled(true);
    f.step();
    EXPECT_EQ(fill(), Color(1, 0, 0));
    f.tree->click("sbzj", {10, 10});
    EXPECT_EQ(presses, 0);
}

// With gaps of 10 and a width of 120, two children of 50 take 110 and a third would need 170, so
// each row holds two. Rows start 30 apart: a height of 20 plus the gap.
TEST(UiTest, HiddenChildLeavesNoGapInAFlowContainer) {
    UiFixture f;
    auto* flow = f.scene->make_child<FlowContainer>("卡牌槽", 10, 10);
    flow->set_size({120, 200});
    std::vector<Control*> kids;
    for (int i = 0; i < 4; ++i) {
        auto* c = flow->make_child<Control>("c" + std::to_string(i));
        c->set_size({50, 20});
        kids.push_back(c);
    }
    f.step();
    EXPECT_EQ(kids[1]->position(), Vec2(60, 0));
    EXPECT_EQ(kids[2]->position(), Vec2(0, 30));
    EXPECT_EQ(kids[3]->position(), Vec2(60, 30));

    // The visible order becomes 0, 2, 3, so child 2 moves up into the freed slot and child 3
    // starts the second row.
    kids[1]->hide();
    f.step();
    EXPECT_EQ(kids[2]->position(), Vec2(60, 0));
    EXPECT_EQ(kids[3]->position(), Vec2(0, 30));

    kids[1]->show();
    flow->move_child(kids[3], 0);  // child order is the layout order
    f.step();
    EXPECT_EQ(kids[3]->position(), Vec2(0, 0));
    EXPECT_EQ(kids[0]->position(), Vec2(60, 0));
    EXPECT_EQ(kids[1]->position(), Vec2(0, 30));

    // The free is deferred, so two frames leave room for the removal and the layout after it. The
    // order left is 3, 1, 2, which puts child 1 second. kids[0] must not be used after this.
    kids[0]->queue_free();
    f.step(2);
    EXPECT_EQ(kids[1]->position(), Vec2(60, 0));
}

TEST(UiTest, BoxContainerStacksVisibleChildren) {
    UiFixture f;
    auto* box = f.scene->make_child<VBoxContainer>("列", 5);
    auto* a = box->make_child<Label>("a", "甲");
    auto* b = box->make_child<Label>("b", "乙");
    auto* c = box->make_child<Label>("c", "丙");
    f.step();
    // The row height is taken from a laid-out label, so the test does not depend on font metrics.
    double h = a->size().y;
    EXPECT_EQ(b->position(), Vec2(0, h + 5));
    b->hide();
    f.step();
    EXPECT_EQ(c->position(), Vec2(0, h + 5));
    // A hidden child adds neither its height nor its separation: two labels and one gap, not three
    // and two.
    EXPECT_NEAR(box->content_size().y, 2 * h + 5, 1e-9);
}

TEST(UiTest, SliderDragSendsValueChangedAndDragEnded) {
    UiFixture f;
    auto* s = f.scene->make_child<HSlider>("音量滑块", Vec2{112, 20});  // a 100-unit track
    s->set_position({0, 100});
    s->set_step(0.1);
    std::vector<double> values;
    std::vector<bool> ends;
    s->value_changed.connect([&](double v) { values.push_back(v); });
    s->drag_ended.connect([&](bool changed) { ends.push_back(changed); });

    // The track is inset by 6 on each side, so x = 56 maps to (56 - 6) / 100 = 0.5. The press
    // itself already sets the value, which is why three changes are expected from one press and
    // two moves.
    f.press(MouseButton::Left, {6 + 50, 110}, true);
    EXPECT_TRUE(s->is_dragging());
    f.tree->inject_mouse_move({6 + 80, 110});
    f.step();
    f.tree->inject_mouse_move({500, 300});  // off the slider: still dragging, held at the end
    f.step();
    // The release happens far from the slider and must still end the drag; it adds no further
    // value.
    f.press(MouseButton::Left, {500, 300}, false);
    ASSERT_EQ(values.size(), 3u);
    EXPECT_NEAR(values[0], 0.5, 1e-9);
    EXPECT_NEAR(values[1], 0.8, 1e-9);
    EXPECT_NEAR(values[2], 1.0, 1e-9);
    EXPECT_EQ(ends, std::vector<bool>{true});
    EXPECT_FALSE(s->is_dragging());

    // x = 106 maps to 1.0, the current value, so no change is sent and the drag ends with false.
    f.press(MouseButton::Left, {6 + 100, 110}, true);  // press and release where the value already is
    f.press(MouseButton::Left, {6 + 100, 110}, false);
    EXPECT_EQ(ends, (std::vector<bool>{true, false}));
    EXPECT_EQ(values.size(), 3u);

    s->set_value(0.0);  // code changes notify too (a volume follows at once)
    EXPECT_EQ(values.back(), 0.0);
}

TEST(UiTest, LineEditTypesCjkAndBackspaceDeletesOneCodePoint) {
    UiFixture f;
    auto* e = f.scene->make_child<LineEdit>("用户名编辑框", Vec2{200, 30});
    e->set_position({0, 0});
    std::vector<std::string> changes, submits;
    e->text_changed.connect([&](const std::string& t) { changes.push_back(t); });
    e->text_submitted.connect([&](const std::string& t) { submits.push_back(t); });

    f.text("草");  // no focus yet: nothing typed
    EXPECT_EQ(e->text(), "");
    f.tree->click("sbzj", {150, 15});
    ASSERT_TRUE(e->has_focus());
    f.text("草坪");  // an IME commit of two characters
    f.text("a");
    EXPECT_EQ(e->text(), "草坪a");
    f.key("Backspace");
    EXPECT_EQ(e->text(), "草坪");
    // The caret moves between the two characters, so Backspace removes the first one and leaves
    // the caret at 0.
    f.key("Left");
    f.key("Backspace");
    EXPECT_EQ(e->text(), "坪");
    EXPECT_EQ(e->caret(), 0u);
    f.key("Backspace");  // at the start: nothing to delete
    EXPECT_EQ(e->text(), "坪");
    f.key("Right");
    f.text("守卫");
    EXPECT_EQ(e->text(), "坪守卫");
    f.key("Return");
    EXPECT_EQ(submits, std::vector<std::string>{"坪守卫"});
    // One commit of two characters gives one change. Caret moves, Return and the Backspace at the
    // start give none.
    EXPECT_EQ(changes, (std::vector<std::string>{"草坪", "草坪a", "草坪", "坪", "坪守卫"}));

    // The limit counts characters, not bytes: three are present, so only the first of the next
    // three fits and the rest are dropped.
    e->set_max_length(4);
    f.text("一二三");
    EXPECT_EQ(e->text(), "坪守卫一");

    // Clicking elsewhere on nothing keeps focus; clicking another box moves it.
    auto* other = f.scene->make_child<LineEdit>("指令编辑框", Vec2{200, 30});
    other->set_position({0, 50});
    f.tree->click("sbzj", {10, 60});
    EXPECT_TRUE(other->has_focus());
    f.text("x");
    EXPECT_EQ(e->text(), "坪守卫一");
    EXPECT_EQ(other->text(), "x");
}

TEST(UiTest, ItemListClickGivesIndexAndText) {
    UiFixture f;
    auto* list = f.scene->make_child<ItemList>("玩家列表", Vec2{200, 150});
    list->set_position({10, 10});
    list->add_item("甲");
    list->add_item("乙");
    list->add_item("（建立一位新用户）");
    std::vector<std::pair<int, std::string>> clicks;
    list->item_clicked.connect([&](int i, std::string t) { clicks.emplace_back(i, t); });
    double h = list->item_height();

    // Aims at the middle of a row: 1.5 heights below the list's top at y = 10 falls in row 1, and
    // 2.5 in row 2.
    f.tree->click("sbzj", {20, 10 + h * 1.5});
    f.press(MouseButton::Right, {20, 10 + h * 2.5}, true);
    f.press(MouseButton::Right, {20, 10 + h * 2.5}, false);
    f.tree->click("sbzj", {20, 10 + h * 3.5});  // below the last item
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_EQ(clicks[0], std::make_pair(1, std::string("乙")));
    EXPECT_EQ(clicks[1], std::make_pair(2, std::string("（建立一位新用户）")));
    EXPECT_EQ(list->selected(), 1);  // a right press does not select
}

TEST(UiTest, CheckBoxTicksOnThePress) {
    UiFixture f;
    auto* box = f.scene->make_child<CheckBox>("全屏选择框", "全屏");
    std::vector<bool> toggles;
    bool ticked_at_release = false;
    box->toggled.connect([&](bool on) { toggles.push_back(on); });
    // Reads the state from inside the release handler, so the tick must already be in place when
    // button_up fires.
    box->button_up.connect([&] { ticked_at_release = box->ticked(); });
    f.tree->inject_action("sbzj", true, Vec2{10, 10});
    f.step();
    EXPECT_EQ(toggles, std::vector<bool>{true});
    f.tree->inject_action("sbzj", false, Vec2{10, 10});
    f.step();
    EXPECT_TRUE(ticked_at_release);
    EXPECT_EQ(toggles, std::vector<bool>{true});  // the release does not flip it back
    f.tree->click("sbzj", {10, 10});
    EXPECT_EQ(toggles, (std::vector<bool>{true, false}));
}

TEST(UiTest, ProgressBarFillsInEachDirection) {
    // The bar is in no tree and no frame is stepped, so its setters must update the fill and the
    // look themselves.
    ProgressBar bar("关卡进度条", {100, 10});
    bar.set_value(150);
    EXPECT_EQ(bar.value(), 100);  // the range holds the value
    bar.set_value(25);
    struct Case { ProgressBar::Fill mode; Rect2 want; };
    // At 25 of 100 the fill is 25 wide or 2.5 high. The reversed modes start at 100 - 25 = 75 and
    // 10 - 2.5 = 7.5.
    const Case cases[] = {
        {ProgressBar::Fill::LeftToRight, {0, 0, 25, 10}},
        {ProgressBar::Fill::RightToLeft, {75, 0, 25, 10}},
        {ProgressBar::Fill::TopToBottom, {0, 0, 100, 2.5}},
        {ProgressBar::Fill::BottomToTop, {0, 7.5, 100, 2.5}},
    };
    for (auto& c : cases) {
        bar.set_fill_mode(c.mode);
        Rect2 r = bar.fill_rect();
        EXPECT_EQ(r.pos, c.want.pos);
        EXPECT_EQ(r.size, c.want.size);
        EXPECT_EQ(bar.look.shapes.at(1).size, c.want.size);  // the drawn fill follows
    }
    // A fill look is drawn for the full bar and squeezed into the filled part.
    Look fill;
    // The look is scaled by 0.25 along x and shifted by 75, so the second rectangle starts at 75 +
    // 50 * 0.25 = 87.5 and is 12.5 wide. Its y and height stay as they are. One shape of the bar's
    // own precedes these two, hence three in all.
    fill.rect({0, 0, 100, 10}, {1, 1, 0}).rect({50, 2, 50, 6}, {1, 0, 0});
    bar.set_fill_look(fill);
    bar.set_fill_mode(ProgressBar::Fill::RightToLeft);
    ASSERT_EQ(bar.look.shapes.size(), 3u);
    EXPECT_EQ(bar.look.shapes[1].pos, Vec2(75, 0));
    EXPECT_EQ(bar.look.shapes[2].pos, Vec2(87.5, 2));
    EXPECT_EQ(bar.look.shapes[2].size, Vec2(12.5, 6));
}

TEST(UiTest, TextWidthEstimateAndRedirect) {
    // The estimate gives a Latin letter 0.6 of the font size and a CJK character the full size.
    // For several lines it is the widest line that counts: 12 against 10.
    EXPECT_DOUBLE_EQ(text_width("ab", 10), 12);
    EXPECT_DOUBLE_EQ(text_width("草坪", 10), 20);
    EXPECT_DOUBLE_EQ(text_width("ab\n草", 10), 12);
    set_text_measure([](std::string_view, double) { return 42.0; });
    EXPECT_DOUBLE_EQ(text_width("x", 10), 42);
    // The measure is global to the process; an empty function restores the estimate, and without
    // this later tests would measure 42 for all text.
    set_text_measure({});
    EXPECT_DOUBLE_EQ(text_width("x", 10), 6);
}
