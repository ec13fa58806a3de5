#pragma once
// The interface-sound service `yxmk`: named players for menu and button clicks that also play while
// the game is paused. Reached through `yxmk()` while it is in a tree.
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Node.h"

class Yxmk : public eng::Node {
    ENG_NODE(Yxmk)
public:
    Yxmk();

    void 播放主菜单按钮音效();
    void 播放普通按钮音效();
    /// A player by name ("主菜单按钮音效", "普通按钮音效", "冰车爆炸音效"), or null.
    eng::AudioPlayer* 播放器(const std::string& 名称) const;

protected:
    void on_ready() override;
    void on_enter_tree() override;
    void on_exit_tree() override;
};

Yxmk* yxmk();
