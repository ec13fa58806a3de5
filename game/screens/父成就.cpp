/*
 * Chooses a badge's look on entering the tree, from the cleared flag its level button saved.
 */
#include "game/screens/父成就.h"

#include "engine/core/AnimationPlayer.h"
#include "game/screens/存档记录.h"

std::string 父成就::关卡按钮名() const {
    std::string 游戏 = name();
    for (size_t at = 游戏.find("成就"); at != std::string::npos; at = 游戏.find("成就")) 游戏.erase(at, std::string("成就").size());
    // Must equal the button's node name exactly, as that is the file key: 极限挑战1成就 gives
    // 小游戏极限挑战1关卡按钮.
    return "小游戏" + 游戏 + "关卡按钮";
}

void 父成就::on_enter_tree() {
    auto r = 存档::读<Saved关卡按钮>(关卡按钮名());
    if (!r) return;
    if (auto* ap = get<eng::AnimationPlayer>("AnimationPlayer")) ap->play(r->已过关 ? "变彩色" : "变黑白");
}
