/*
 * Lets a timer look at the row choose the animation, while the peas leave through _发射子弹, whose
 * projectile comes from the virtual 弹路径.
 */
#include "game/plants/父机枪射手头.h"

#include <cstdio>

#include "engine/core/AnimationPlayer.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "game/plants/射击窗口.h"
#include "game/plants/出弹.h"

eng::AnimationPlayer* 父机枪射手头::动画() const { return get<eng::AnimationPlayer>("AnimationPlayer"); }

const std::string& 辣椒机枪射手头::弹路径() const {
    // 弹路径 returns a reference, so the string is static; a plain local would be gone by the time
    // the caller reads it.
    static const std::string 路径 = 火豌豆;
    return 路径;
}

void 父机枪射手头::on_ready() {
    if (auto* 主 = dynamic_cast<战场对象*>(owner())) 行数 = 主->行数;
    if (auto* ap = 动画()) {
        ap->play("摇摆");
        ap->set_speed_scale(2);
    }
    _接查看时钟([this] { _on_判断有僵尸时钟_timeout(); });
}

void 父机枪射手头::_on_判断有僵尸时钟_timeout() {
    有僵尸 = 射手看行(this, 行数);
    射手切换动画(动画(), 有僵尸);
}

void 父机枪射手头::_发射子弹() {
    const std::string& 路径 = 弹路径();
    if (路径.empty()) {
        // A scene without a projectile path fires nothing rather than failing.
        if (!已报空路径_) std::printf("%s: 子弹路径为空，不能发射\n", (本体.get() ? 本体->name() : name()).c_str());
        // The flag keeps the attack track from printing the message again for each pea.
        已报空路径_ = true;
        return;
    }
    出弹::平射一颗(*this, 路径, "原版动画/GatlingPeaBarrel2", 行数, 僵尸阵营);
}
