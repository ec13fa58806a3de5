#pragma once
// A button of the mode selection screen: the normal click on the press of its child button
// "选模式按钮", and on release the screen `界面路径` (an empty target changes nothing).
#include <string>

#include "engine/core/Node2D.h"

class 父选模式按钮 : public eng::Node2D {
    ENG_NODE(父选模式按钮)
public:
    explicit 父选模式按钮(std::string name = "父选模式按钮", std::string 目标 = "")
        : eng::Node2D(std::move(name)), 界面路径(std::move(目标)) {}

    std::string 界面路径;

    void _on_选模式按钮_button_down();
    void _on_选模式按钮_button_up();

protected:
    父选模式按钮(const 父选模式按钮&) = default;
    void on_ready() override;
};
