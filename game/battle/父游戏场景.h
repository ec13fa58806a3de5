#pragma once
// Base of every battle scene: registers the scene's key nodes in mk, prepares the lawn from the level
// settings, pans out to the coming zombies, runs card selection and, on the start button, pans back
// and starts the battle. Each level's script derives from it and adds its wave step. The nodes it
// reaches by name are built by the battle scene templates (game/scenes/战斗场景.h).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Node2D.h"
#include "game/battle/mk.h"
#include "game/battle/出怪.h"
#include "game/battle/场景属性.h"

namespace eng {
class AnimationPlayer;
class AudioPlayer;
class Camera2D;
class Timer;
class Wait;
} // namespace eng
class 父关卡进度条;

class 父游戏场景 : public eng::Node2D, public 场景属性, public 出怪模块 {
    ENG_NODE(父游戏场景)
public:
    explicit 父游戏场景(std::string name = "父游戏场景");

    // --- level settings (set per level scene; 白天, 关卡类型, 行数类型 are in 场景属性) ---
    int 阳光值初始 = 50;
    std::string 行1类型 = "陆路", 行2类型 = "陆路", 行3类型 = "陆路", 行4类型 = "陆路", 行5类型 = "陆路",
                行6类型 = "陆路";
    bool 障碍物数量可调 = true;
    std::string 模式类型 = "普通模式";

    // --- fields ---
    std::string 关卡按钮名, 游戏模式名;
    eng::Ref<父关卡进度条> 关卡进度条;
    int 波次 = 1;
    int 波次秒数 = 0;
    int 轮数 = 0;
    std::vector<int> 陆路array, 水路array;
    bool 配方按钮按下 = false;
    std::string 倍速按钮1 = "资源/UI/倍速按钮/倍速按钮1", 倍速按钮2 = "资源/UI/倍速按钮/倍速按钮2";
    场景模板 僵尸预览{"资源/僵尸预览/僵尸预览"};

    /// The lane setting of row 1..6.
    const std::string& 行类型(int row) const;

    // --- operations ---
    void _更新路数组();
    void _隐藏草地();
    void _镜头移动();
    void _选卡();
    void _镜头移动开始游戏();
    void _开始游戏();
    void _允许种植();
    void _移动浓雾();
    void _展开枝合配方槽();
    void _折叠枝合配方槽();
    void _显示枝合卡牌();
    void _隐藏枝合卡牌();
    /// Removes the mowers of slots 0 to 6 ("小推车"i, else "泳池小推车"i); others stay.
    void _清空小推车();

    // --- scene-wired handlers ---
    void _on_一起摇滚吧_button_down();
    void _on_sun_timer_timeout();
    void _on_bgm时钟_timeout();
    void _on_bgm_finished();
    void _on_选卡音乐_finished();
    void _on_合成台_child_entered_tree(eng::Node* n);
    void _on_合成台_child_exiting_tree(eng::Node* n);
    void _on_合成台计时_timeout();
    void _on_配方按钮_button_down();
    void _on_已解锁配方按钮_button_down();
    void _on_已解锁配方按钮_button_up();
    void _on_解锁新植物按钮_button_down();
    /// The level's wave step, once a second from battle start.
    virtual void _on_僵尸生成时钟_timeout() {}

    // --- pause, win, loss and the endless cycle end (父游戏场景结算.cpp) ---
    void _暂停和继续();
    void _下一波();
    /// The win check of a normal level: on an empty lawn it starts the win flow once.
    void _过关判断并播放动画();
    /// The cycle end of the endless level: on an empty lawn, back to card choice for the next cycle.
    void _过关判断并重新选卡();
    void _过关解锁();
    void _过关跳转();
    void _僵尸进家跳转();
    void _僵尸进家();
    /// The slot's mower: "小推车"i, else "泳池小推车"i (null when neither stands in the holder).
    eng::Node2D* 小推车槽(int i) const;
    /// An enemy reached the house in this battle (the battle stays paused).
    bool 已进家() const { return 已进家_; }
    /// The win flow runs (from the check to leaving); a loss stops it.
    bool 过关中() const;
    void _on_枝合版菜单按钮_button_down() { _暂停和继续(); }
    void _on_枝合版菜单按钮_button_up();
    void _on_主菜单按钮_button_down();
    void _on_主菜单按钮_button_up();
    void _on_重新开始按钮_button_down();
    void _on_重新开始按钮_button_up();
    void _on_查看图鉴按钮_button_down();
    void _on_查看图鉴按钮_button_up();
    void _on_返回游戏按钮_button_down();
    void _on_返回游戏按钮_button_up();
    void _on_帮助按钮_button_down();
    void _on_帮助按钮_button_up();
    void _on_退出图鉴按钮_button_down();
    void _on_退出图鉴按钮_button_up() {}
    void _on_倍速按钮_button_down();
    void _on_倍速按钮_button_up();
    void _on_area_end_area_entered(eng::Node* area);
    void _on_僵尸进家判断时钟_timeout();

    /// Screens a battle leaves to.
    static constexpr const char* 主菜单界面 = "主菜单界面";
    static constexpr const char* 选关界面冒险模式 = "资源/UI/选关界面/选关界面冒险模式";
    static constexpr const char* 选关界面小游戏 = "资源/UI/选关界面/选关界面小游戏";

    // --- contract nodes, looked up by name ---
    eng::Camera2D* 镜头() const;
    eng::AnimationPlayer* 动画() const;
    eng::Node2D* 节点(const std::string& path) const { return get<eng::Node2D>(path); }
    eng::Timer* 时钟(const std::string& path) const;
    eng::AudioPlayer* 声音(const std::string& path) const;

    /// Pan and slide timings (one table, so the timeline reads in one place).
    struct 时长 {
        static constexpr double 开场等待 = 2.0;
        static constexpr double 镜头平移 = 1.5;
        static constexpr double 选卡延迟 = 0.6;
        static constexpr double 选卡滑入 = 0.18;
        static constexpr double 卡牌库收起 = 0.3;
        static constexpr double 允许种植延迟 = 1.0;
        static constexpr double 阳光间隔 = 8.8;
        static constexpr double 音乐延迟 = 1.8;
        static constexpr double 波次间隔 = 1.0;
        static constexpr double 浓雾移动 = 2.0;
        static constexpr double 合成台计时 = 0.18;
        static constexpr double 配方槽滑动 = 0.18;
        static constexpr double 音乐增益 = 8.0;
        // the end of a battle
        static constexpr double 过关等待 = 1.0;
        static constexpr double 小推车兑换间隔 = 0.38;
        static constexpr double 过关离开 = 5.0;
        static constexpr double 重新选卡提示 = 2.0;
        static constexpr double 菜单横坐标 = 533;
    };

protected:
    void on_ready() override;
    /// A pause ends with the battle, whichever control leaves it (the almanac index over the pause
    /// menu leads straight to other screens).
    void on_exit_tree() override;

private:
    void wire();
    void wire_end();
    void 兑换小推车(int from, double pitch);
    /// Opens a scene; one not registered yet leaves for the main menu.
    void 打开(const std::string& path);
    std::shared_ptr<eng::Wait> 过关等待_;
    /// The level button's entry before the win marked it (a loss during the win puts it back).
    std::optional<bool> 过关前记录_;
    bool 已记录过关前_ = false;
    bool 已进家_ = false;
    void tween_pos(eng::Node2D* n, eng::Vec2 to, double seconds, bool quint);
};
