/*
 * Builds the shared pieces of the front-end screens in code. Each helper hangs named nodes under
 * the parent it is given, records its drawing in a node's look and hands back a plain pointer,
 * while the tree keeps ownership. Windows, overlays and the clear mark start hidden, and nothing
 * here shows them again. The names given to the nodes are their interface: the animation tracks
 * find their targets by them, so renaming a node means renaming its tracks too.
 */
#include "game/scenes/界面部件.h"

#include "engine/core/AnimationPlayer.h"
#include "engine/core/Timer.h"
#include "engine/ui/HSlider.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureButton.h"
#include "game/screens/父关卡按钮.h"
#include "game/screens/父选择框.h"
#include "game/screens/界面图片.h"

using eng::Color;
using eng::Vec2;

namespace 界面部件 {

namespace {
// --- scene values of the level buttons ---
constexpr double k解锁时钟周期 = 0.05;
constexpr Color k彩色 = Color::rgb8(250, 225, 120), k彩色边 = Color::rgb8(150, 100, 30),
                k黑白 = Color::rgb8(150, 150, 150), k黑白边 = Color::rgb8(90, 90, 90);
} // namespace

eng::TextureButton* 按钮(eng::Node* parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& text,
                         double font) {
    auto* b = parent->make_child<eng::TextureButton>(name, size);
    b->set_position(pos);
    b->set_text(text);
    b->font_size = font;
    return b;
}

eng::Label* 文字(eng::Node* parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& text,
                 double font, Color c, bool centred) {
    auto* l = parent->make_child<eng::Label>(name, text, font);
    l->set_position(pos);
    l->set_size(size);
    l->set_color(c);
    if (centred) {
        l->set_align(eng::TextAlign::Center);
        l->set_vcenter(true);
    }
    return l;
}

void 画背景(eng::Node2D& root, const std::string& title, Color bg) {
    root.look.rect({0, 0, 宽, 高}, bg);
    root.look.text({宽 / 2, 30}, title, 40, 配色::文字, eng::TextAlign::Center);
}

eng::Node2D* 小窗口(eng::Node* parent, const std::string& name, Vec2 size, const std::string& title) {
    auto* w = parent->make_child<eng::Node2D>(name);
    // Splits the space left over equally, so the window is centred whatever its size.
    w->set_position({(宽 - size.x) / 2, (高 - size.y) / 2});
    w->set_z_index(5);
    w->look.round_rect({0, 0, size.x, size.y}, 12, 配色::窗口).outlined(配色::木板边, 4);
    w->look.text({size.x / 2, 12}, title, 24, 配色::文字, eng::TextAlign::Center);
    w->hide();
    return w;
}

void 加载界面(eng::Node* root) {
    auto* loading = root->make_child<eng::Node2D>("加载界面");
    loading->look.rect({0, 0, 宽, 高}, Color::rgb8(0, 0, 0, 170));
    loading->look.text({宽 / 2, 280}, "加载中……", 32, 配色::文字, eng::TextAlign::Center);
    // The z order on a screen is small windows at 5, this overlay at 10 and the notice at 11.
    loading->set_z_index(10);
    loading->hide();
    auto* notice = root->make_child<eng::Node2D>("未建成提示");
    notice->set_z_index(11);
    // 230 is half of the width 460, which keeps the box centred under its centred text.
    notice->look.round_rect({宽 / 2 - 230, 500, 460, 50}, 10, Color::rgb8(0, 0, 0, 190));
    notice->look.text({宽 / 2, 512}, "这一关还没有建好，敬请期待", 22, 配色::文字, eng::TextAlign::Center);
    notice->hide();
}

// The part of 选择框<T> that does not depend on T, kept out of the header so that the header needs no
// button type. The caption is drawn on the box, beside the 28-pixel button and not inside it.
void 细节::装配选择框(eng::Node2D* box, const std::string& text) {
    auto* b = box->make_child<eng::TextureButton>("选择框", Vec2{28, 28});
    // A fully transparent face, so in the normal state the icon is what the player sees.
    b->set_state_look(eng::BaseButton::DrawState::Normal, eng::Look{}.rect({0, 0, 28, 28}, Color{0, 0, 0, 0}));
    b->make_child<图片节点>("图标", 父选择框::未勾选图标);
    box->look.text({38, 4}, text, 20, 配色::文字);
}

void 装配滑块(eng::Node2D* widget, Vec2 pos, const std::string& caption, double min, double max, double step,
              double start, const std::vector<std::string>& 刻度) {
    constexpr Vec2 k大小{220, 24};
    constexpr double k标题宽 = 120;
    widget->set_position(pos);
    widget->look.text({0, 2}, caption, 18, 配色::文字);
    auto* s = widget->make_child<eng::HSlider>("HSlider", k大小);
    s->set_position({k标题宽, 0});
    s->set_range(min, max);
    s->set_step(step);
    s->set_value(start);
    // Label i belongs to the value min + i * step: with min 0 and step 1, three labels stand under
    // 0, 1 and 2. x_of counts from the slider's left edge, hence the added caption width.
    for (size_t i = 0; i < 刻度.size(); ++i)
        widget->look.text({k标题宽 + s->x_of(min + static_cast<double>(i) * step), 26}, 刻度[i], 12,
                          Color::rgb8(230, 220, 190), eng::TextAlign::Center);
}

// Both faces lie on the same spot, and exactly one is visible at the start.
void 双面(eng::Node2D* n, Vec2 size, bool 彩色) {
    auto* 彩 = n->make_child<eng::Node2D>("彩色");
    彩->look.round_rect({0, 0, size.x, size.y}, 10, k彩色).outlined(k彩色边, 3);
    auto* 灰 = n->make_child<eng::Node2D>("黑白");
    灰->look.round_rect({0, 0, size.x, size.y}, 10, k黑白).outlined(k黑白边, 3);
    (彩色 ? 灰 : 彩)->hide();
    auto* ap = n->make_child<eng::AnimationPlayer>("AnimationPlayer");
    // Each animation keys both faces with opposite values, so the outcome is the same whichever
    // face was showing.
    for (bool colour : {true, false}) {
        eng::Animation a(0.1, false);
        a.visible_track("彩色").key(0, colour);
        a.visible_track("黑白").key(0, !colour);
        ap->add_animation(colour ? "变彩色" : "变黑白", std::move(a));
    }
}

std::unique_ptr<父关卡按钮> 关卡按钮(std::unique_ptr<父关卡按钮> b, const std::string& title, Vec2 size) {
    双面(b.get(), size, true);
    // Added after the faces, so its tints and title are drawn over them.
    auto* press = b->make_child<eng::TextureButton>("关卡按钮", size);
    using S = eng::BaseButton::DrawState;
    press->set_state_look(S::Normal, eng::Look{}.rect({0, 0, size.x, size.y}, Color{0, 0, 0, 0}));
    press->set_state_look(S::Hover, eng::Look{}.round_rect({0, 0, size.x, size.y}, 10, Color{1, 1, 1, 0.18f}));
    press->set_state_look(S::Pressed, eng::Look{}.round_rect({0, 0, size.x, size.y}, 10, Color{0, 0, 0, 0.2f}));
    // Heights above 90 get the large title; exactly 90 still gets 22.
    文字(press, "关卡标题", {0, 0}, size, title, size.y > 90 ? 30 : 22, Color::rgb8(0, 0, 0));
    auto* mark = b->make_child<eng::Node2D>("过关图标");
    // The centre is 16 pixels in from the top right corner, so the radius of 14 leaves a 2-pixel
    // margin.
    mark->set_position({size.x - 16, 16});
    mark->look.circle({0, 0}, 14, 配色::金).outlined(配色::木板边, 2);
    mark->look.text({0, -9}, "过", 14, Color::rgb8(60, 40, 10), eng::TextAlign::Center);
    mark->hide();
    b->make_child<eng::Timer>("解锁时钟", k解锁时钟周期, false, true);
    return b;
}

} // namespace 界面部件
