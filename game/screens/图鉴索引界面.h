#pragma once
// The almanac index: a selection screen whose close and back buttons both lead to the main menu, and
// four buttons to the almanac screens (the normal click on press, the screen on release). The pause
// menu shows it as an overlay, where it acts the same: each of its buttons leaves the battle.
#include <string>

#include "game/screens/父选关界面.h"

class 图鉴索引界面 : public 父选关界面 {
    ENG_NODE(图鉴索引界面)
public:
    explicit 图鉴索引界面(std::string name = "图鉴索引界面") : 父选关界面(std::move(name)) {}

    static constexpr const char* 路径 = "资源/UI/选关界面/图鉴索引界面";
    /// Each button and the almanac screen it opens.
    static constexpr std::pair<const char*, const char*> 图鉴[] = {
        {"查看植物", "资源/UI/图鉴/植物图鉴界面"},
        {"查看僵尸", "资源/UI/图鉴/僵尸图鉴界面"},
        {"查看附属植物", "资源/UI/图鉴/附属植物图鉴界面"},
        {"查看野生植物", "资源/UI/图鉴/野生植物图鉴界面"},
    };

protected:
    图鉴索引界面(const 图鉴索引界面&) = default;
    void on_ready() override;
};
