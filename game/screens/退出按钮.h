#pragma once
// The back button of the side screens: the normal click on press, and on release the scene
// `跳转场景路径` (an empty target changes nothing).
#include <string>

#include "engine/ui/TextureButton.h"

class 退出按钮 : public eng::TextureButton {
    ENG_NODE(退出按钮)
public:
    explicit 退出按钮(std::string name = "退出按钮", std::string 目标 = "", eng::Vec2 size = {120, 40});

    std::string 跳转场景路径;

    void _on_button_down();
    void _on_button_up();

protected:
    退出按钮(const 退出按钮&) = default;
    void on_ready() override;
};
