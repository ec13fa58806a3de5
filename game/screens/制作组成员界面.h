#pragma once
// The credits: the content "内容" rolls up the screen and starts again from the bottom; the back
// button "退出按钮" leads to the main menu.
#include <string>

#include "engine/core/Node2D.h"

class 制作组成员界面 : public eng::Node2D {
    ENG_NODE(制作组成员界面)
public:
    explicit 制作组成员界面(std::string name = "制作组成员界面") : eng::Node2D(std::move(name)) {}

    static constexpr const char* 路径 = "资源/UI/制作组成员/制作组成员界面";
    /// Units per second the content rises, and where it starts again.
    static constexpr double 滚动速度 = 50, 起点 = 560;
    /// The content's height; once its bottom has passed the top it starts again.
    double 内容高度 = 600;

protected:
    制作组成员界面(const 制作组成员界面&) = default;
    void on_ready() override { set_process(true); }
    void on_process(double delta) override;
};
