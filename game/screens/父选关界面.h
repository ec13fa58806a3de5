#pragma once
// A level selection screen: its level buttons, and the button back to the main menu.
#include <string>

#include "engine/core/Node2D.h"

class 父选关界面 : public eng::Node2D {
    ENG_NODE(父选关界面)
public:
    explicit 父选关界面(std::string name = "父选关界面") : eng::Node2D(std::move(name)) {}

    void _on_返回菜单按钮_button_up();

protected:
    父选关界面(const 父选关界面&) = default;
    void on_ready() override;
};
