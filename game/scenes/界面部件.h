#pragma once
// The parts the front-end screens are made of: the view's size and colours, buttons, labels, small
// windows, the loading overlay, and the level button with its coloured and black-and-white faces.
// Only the screen templates use them.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node2D.h"
#include "engine/core/SceneTree.h"

namespace eng {
class Label;
class TextureButton;
} // namespace eng
class 父关卡按钮;

namespace 界面部件 {

inline constexpr double 宽 = eng::SceneTree::kViewW, 高 = eng::SceneTree::kViewH;

struct 配色 {
    static constexpr eng::Color 背景 = eng::Color::rgb8(40, 90, 40), 木板 = eng::Color::rgb8(120, 80, 40),
                                木板边 = eng::Color::rgb8(70, 45, 20), 文字 = eng::Color::rgb8(255, 255, 255),
                                暗字 = eng::Color::rgb8(40, 30, 20), 金 = eng::Color::rgb8(250, 210, 60),
                                窗口 = eng::Color::rgb8(62, 46, 30), 遮罩 = eng::Color::rgb8(0, 0, 0, 150);
};

/// A button with a caption at `pos` (top-left) of `parent`.
eng::TextureButton* 按钮(eng::Node* parent, const std::string& name, eng::Vec2 pos, eng::Vec2 size,
                         const std::string& text, double font = 22);
/// A label box; the text centred in it unless told otherwise.
eng::Label* 文字(eng::Node* parent, const std::string& name, eng::Vec2 pos, eng::Vec2 size, const std::string& text,
                 double font, eng::Color c = 配色::文字, bool centred = true);
/// The screen's background with its title.
void 画背景(eng::Node2D& root, const std::string& title, eng::Color bg = 配色::背景);
/// A hidden window: a wooden panel of `size` centred on the view, with its title.
eng::Node2D* 小窗口(eng::Node* parent, const std::string& name, eng::Vec2 size, const std::string& title);
/// The loading overlay "加载界面" and the notice "未建成提示" of a selection screen, both hidden.
void 加载界面(eng::Node* root);

/// A settings check box of kind T at `pos`: its button "选择框" with the unticked icon and its text.
template <class T>
T* 选择框(eng::Node* parent, eng::Vec2 pos, const std::string& text);
/// Dresses a volume or difficulty slider at `pos`: its caption and its slider "HSlider" with the
/// range, step and starting value; `刻度` (may be empty) is written under the positions.
void 装配滑块(eng::Node2D* widget, eng::Vec2 pos, const std::string& caption, double min, double max, double step,
              double start, const std::vector<std::string>& 刻度 = {});

/// Adds a coloured face "彩色" and a black-and-white one "黑白" of `size` (the first shown when
/// `彩色`) and the player of "变彩色" and "变黑白" that switch them (level buttons, badges).
void 双面(eng::Node2D* n, eng::Vec2 size, bool 彩色);

/// Dresses a level button: its faces ("彩色", "黑白"), the press control "关卡按钮" with its title,
/// the clear mark "过关图标", the timer "解锁时钟" and the player of "变彩色" and "变黑白".
std::unique_ptr<父关卡按钮> 关卡按钮(std::unique_ptr<父关卡按钮> b, const std::string& title, eng::Vec2 size);

namespace 细节 {
/// The box's button and icon (the kind is made by the caller).
void 装配选择框(eng::Node2D* box, const std::string& text);
} // namespace 细节

template <class T>
T* 选择框(eng::Node* parent, eng::Vec2 pos, const std::string& text) {
    auto* box = parent->make_child<T>();
    box->set_position(pos);
    细节::装配选择框(box, text);
    return box;
}

} // namespace 界面部件
