#pragma once
// The main menu, the game's hub: its music "bgm" loops; it shows the player name on
// "左侧按钮/存档新/当前用户名" and leads to the adventure's level selection, the mode selection, the
// achievements, the almanac and the credits, or quits. Five small windows (菜单 the settings,
// 难度界面, 指令界面 the command box, 新用户界面, 存档界面 the player list) open and close in place,
// at most one at a time; the backpack overlay 背包界面 stands apart. It keeps the player name
// (Saved用户名, file named after its root) and the command text (Saved指令, file "请输入你的指令").
// The typed name and command are data only: stored as typed, never part of a file name.
#include <string>

#include "engine/core/Node2D.h"

class 主菜单界面 : public eng::Node2D {
    ENG_NODE(主菜单界面)
public:
    explicit 主菜单界面(std::string name = "主菜单界面") : eng::Node2D(std::move(name)) {}

    static constexpr const char* 路径 = "主菜单界面";
    static constexpr const char* 新用户项 = "（建立一位新用户）";
    /// The five windows, in the order they are hidden.
    static constexpr const char* 小窗口[] = {"指令界面", "新用户界面", "存档界面", "菜单", "难度界面"};

    /// The text of the player-list item clicked last.
    std::string 选中用户名;

    void _隐藏所有小窗口();
    /// Hides a shown window; shows a hidden one after hiding all five.
    void _切换小窗口(const std::string& 窗口);
    void _自我读取用户名();
    void _自我保存用户名();
    void _自我读取指令();
    void _自我保存指令();

    void _on_bgm_finished();
    void _on_新用户好按钮_button_up();
    void _on_存档好按钮_button_up();
    void _on_玩家列表_item_clicked(int index, const std::string& text);

protected:
    主菜单界面(const 主菜单界面&) = default;
    void on_ready() override;
    void on_exit_tree() override;

private:
    void wire();
    void 显隐(const std::string& path, bool v);
    void 音效(const char* player);
};
