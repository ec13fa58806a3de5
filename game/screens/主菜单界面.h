#pragma once
// The main menu: the way to the adventure's level selection and, until the mode and test screens
// exist, a level button for each test level.
#include <string>

#include "engine/core/Node2D.h"

class 主菜单界面 : public eng::Node2D {
    ENG_NODE(主菜单界面)
public:
    explicit 主菜单界面(std::string name = "主菜单界面") : eng::Node2D(std::move(name)) {}

    static constexpr const char* 路径 = "主菜单界面";

    void _on_冒险模式按钮_button_down();
    void _on_冒险模式按钮_button_up();

protected:
    主菜单界面(const 主菜单界面&) = default;
    void on_ready() override;
};
