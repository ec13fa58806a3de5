#pragma once
// The help overlay: its page button "内容按钮" shows one of four pages (资源/UI/帮助/帮助1 to 帮助4) and
// a press turns to the next, after the fourth the first; "返回按钮" hides the overlay.
#include <string>

#include "engine/core/Node2D.h"

class 帮助界面 : public eng::Node2D {
    ENG_NODE(帮助界面)
public:
    explicit 帮助界面(std::string name = "帮助界面") : eng::Node2D(std::move(name)) {}

    static constexpr const char* 页[] = {"资源/UI/帮助/帮助1", "资源/UI/帮助/帮助2", "资源/UI/帮助/帮助3",
                                         "资源/UI/帮助/帮助4"};

    void _on_内容按钮_button_down();
    void _on_返回按钮_button_down();

protected:
    帮助界面(const 帮助界面&) = default;
    void on_ready() override;
};
