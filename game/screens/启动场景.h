#pragma once
// The start-up screen, a title card: a left or right press anywhere leads to the main menu (with
// the normal click); its start button "start" plays the screen's own sound "音效按钮", at whose end
// the main menu follows. It registers itself as mk's scene on entering.
#include <string>

#include "engine/core/Node2D.h"

class 启动场景 : public eng::Node2D {
    ENG_NODE(启动场景)
public:
    explicit 启动场景(std::string name = "启动场景") : eng::Node2D(std::move(name)) {}

    static constexpr const char* 路径 = "启动场景";

    void _on_start_button_down();
    void _on_音效按钮_finished();

protected:
    启动场景(const 启动场景&) = default;
    void on_enter_tree() override;
    void on_ready() override;
    void on_input(eng::InputEvent& ev) override;

private:
    void 去主菜单();
    bool 已离开_ = false;
};
