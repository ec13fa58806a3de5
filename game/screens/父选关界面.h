#pragma once
// A level selection screen: its level buttons stand in the holder "关卡按钮"; its own buttons lead
// back to the main menu ("返回菜单按钮", on release), to the screen `返回界面` ("关闭按钮", on press;
// none set: the screen stays) and to a next page ("下一页按钮", no page: nothing). Its node name is
// what its buttons record as `游戏模式名`, and so where a battle returns after a win or a loss.
#include <string>

#include "engine/core/Node2D.h"

class 父选关界面 : public eng::Node2D {
    ENG_NODE(父选关界面)
public:
    explicit 父选关界面(std::string name = "父选关界面") : eng::Node2D(std::move(name)) {}

    /// The scene "关闭按钮" opens ("" by default: it stays).
    std::string 返回界面;

    void _on_返回菜单按钮_button_up();
    void _on_关闭按钮_button_down();
    void _on_下一页按钮_button_down() {}

protected:
    父选关界面(const 父选关界面&) = default;
    void on_ready() override;
};
