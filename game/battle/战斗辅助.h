#pragma once
// Small services the fight reaches through one door: explosion and sun spawns (mk's spawners), the
// clown-box turn and the refund, sounds by name, and the height
// class of any fighter.
#include <memory>
#include <string>

#include "engine/audio/Sound.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"

class 父植物;

namespace 战斗辅助 {
/// The height class of a fighter ("正常" for a node that has none).
std::string 身高之(eng::Node* n);
/// The sound of the sound table with that name.
std::shared_ptr<const eng::Sound> 音效(const std::string& 名称);
/// The cherry explosion (ash "灰烬") at a point of the battle scene, draw order 1.
void 生成樱桃炸弹爆炸(eng::Vec2 位置);
/// The doom explosion (ash "本体灰烬") at a point, draw order 1.
void 生成毁灭菇爆炸(eng::Vec2 位置);
/// One normal sun under the scene root, one draw order above its template's.
void 生成普通太阳(eng::Vec2 位置);
/// An obstacle of that name in a lawn cell's holder "障碍物" (the battle scene's own when it has one).
void 出障碍物(const std::string& 名称, eng::Node* 格子);
/// A plant's start price (and its mini plant's) back as suns at its spot (mk's refund).
void 返还阳光(父植物* 植物);
} // namespace 战斗辅助

using 战斗辅助::身高之;

/// An object whose "Area溅射" splashes zombies for this much (splash scenes derive from it).
struct 有溅射伤害 {
    virtual ~有溅射伤害() = default;
    double 溅射伤害 = 0;
};

/// Straight shots pass over these heights.
inline bool 是低矮身高(const std::string& 身高) { return 身高 == "矮" || 身高 == "贴地"; }
