/*
 * Both starfruit classes share one beat: 杨桃节拍::到 reads the player's position each frame, and when
 * it answers true the caller fires its whole volley in that same frame.
 */
#include "game/plants/父杨桃头.h"

#include <numbers>

#include "game/battle/mk.h"
#include "game/battle/父子弹.h"
#include "game/plants/放子弹.h"
#include "game/plants/射击窗口.h"

bool 杨桃节拍::到(const eng::AnimationPlayer* ap) {
    if (!ap || !ap->is_playing()) return false;
    const double p = ap->current_position();
    当前动画位置 = p;
    return 单发一拍(p, 已攻击) == 单发::发射;
}

void 父杨桃头::on_process(double) {
    // The beat is asked before the display test, so 已攻击 keeps following the animation in a preview
    // too.
    if (!节拍.到(get<eng::AnimationPlayer>("AnimationPlayer")) || 在植物预览中()) return;
    Mk* m = mk();
    eng::Node* 位置 = get_node_or_null("位置");
    if (!m || !位置) return;
    for (auto& c : 位置->children()) {
        auto* 口 = dynamic_cast<eng::Node2D*>(c.get());
        if (!口 || !口->visible()) continue;
        放子弹(m->子弹.get(), 子弹, {口->global_position(), 炮口角度(rotation(), 口->name()), 僵尸阵营});
    }
}

void 杨桃旧版::on_process(double) {
    if (!节拍.到(get<eng::AnimationPlayer>("AnimationPlayer"))) return;
    Mk* m = mk();
    if (!m || (parent() && parent()->name() == "植物预览")) return;
    for (const 炮口& k : 炮口表) {
        auto* 口 = get<eng::Node2D>(k.路径);
        // A zombie's star is the player's turned half a circle: "位置/上" gives 270 degrees for a
        // player and 90 for a zombie.
        const double 度 = 僵尸阵营 ? k.僵尸角度 : k.玩家角度;
        父子弹* 弹 = 放子弹(m->场景.get(), 子弹, {口 ? 口->global_position() : global_position(),
                                                   度 * std::numbers::pi / 180.0, false});
        if (!弹) continue;
        弹->僵尸阵营 = 僵尸阵营;
        弹->运动轨迹 = "杨桃平射";
    }
}
