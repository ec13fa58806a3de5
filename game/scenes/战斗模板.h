#pragma once
// Scene templates of the fight: projectiles, test plants, zombies on the common rig and the small
// scenes of their losses, registered by resource path.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Look.h"
#include "engine/core/Resources.h"
#include "game/battle/碰撞表.h"
#include "game/zombies/僵尸场景值.h"

namespace eng {
class Animation;
class Area;
class AudioPlayer;
class Node2D;
} // namespace eng

class 父倒下动画;
class 父部件掉落动画;
class 父僵尸原版;
class 父普通僵尸原版;
class 父植物;
class 父植物头;
class 父子弹;

namespace 战斗模板 {
/// Registers every template below.
void 注册(eng::ResourceRegistry& 表);

// Building blocks every template file uses.
/// A bare part (a look holder) at `at`.
eng::Node2D* part(eng::Node* parent, const std::string& name, eng::Vec2 at = {});
/// A sound player on the "音效" bus with the synthesized sound `sound_name`.
eng::AudioPlayer* sound(eng::Node* parent, const std::string& name, const std::string& sound_name);
/// An area with one rectangle shape, under the collision table's rule for its name.
eng::Area* area(eng::Node* parent, const std::string& name, eng::Vec2 size, eng::Vec2 offset = {});
/// The picture of a plant body: "植物" and its drawn stem "茎和叶".
struct 植物画面 {
    eng::Node2D* 植物;
    eng::Node2D* 茎和叶;
};
/// A plant body's common parts: the group "植物", the area "Area父植物", the shadow, "进化",
/// "睡眠动画" and the picture "植物" holding "附属植物" and the stem.
植物画面 加植物身体(eng::Node* 本体);
/// A plant's last steps: its head under the picture (linked both ways), the quiet parts off the
/// frame lists, and the whole scene owned by its root.
std::unique_ptr<eng::Node> 装头收尾(std::unique_ptr<父植物> 本体, eng::Node* 画面, std::unique_ptr<父植物头> 头);

/// The collision layers, as the collision table names them.
inline constexpr uint32_t 僵尸移动层 = 碰撞表::僵尸移动层;
inline constexpr uint32_t 草方格层 = 碰撞表::草方格层;

// Paths.
inline constexpr const char* 普通僵尸路径 = "资源/僵尸/普通僵尸/普通僵尸";
inline constexpr const char* 普通僵尸倒下路径 = "资源/僵尸/普通僵尸/普通僵尸倒下原版";
inline constexpr const char* 僵尸黑化路径 = "资源/僵尸/黑化动画/僵尸黑化动画";
inline constexpr const char* 父子弹模块路径 = "资源/植物/父子弹";
inline constexpr const char* 测试射手路径 = "资源/植物/测试射手/测试射手";
inline constexpr const char* 测试豌豆路径 = "资源/植物/测试射手/测试豌豆";
inline constexpr const char* 测试豌豆粒子路径 = "资源/植物/测试射手/测试豌豆粒子";

/// The table row of 普通僵尸.
const 僵尸场景值& 普通僵尸值();
/// Gives a zombie the record of its table row (name, hit points, speed, bite, accessories) and its groups.
void 套用场景值(父僵尸原版& z, const 僵尸场景值& 值);
/// A zombie on the common rig built from a table row (kinds and tests share it).
std::unique_ptr<父普通僵尸原版> 构建普通僵尸(const 僵尸场景值& 值);
/// The drop of a falling part's picture "贴图": it tumbles down and fades out over `长度` s.
eng::Animation 部件掉落动画(double 长度);
/// A part-drop scene showing `picture`; its player and its sound (`sound_name`, "" for none) are
/// added when it first falls. `leave`: it removes itself when done (head and arm drops).
std::unique_ptr<父部件掉落动画> 部件掉落场景(const std::string& name, const std::string& anim, eng::Look picture,
                                          const std::string& sound_name, bool leave, double length);
/// The fall of a fall-down scene's "原版动画": tips over in `倒下长度` s, then fades out in half that.
eng::Animation 倒下渐隐动画(double 倒下长度);
/// A charring scene: its rig "焦黑" (a body `身子` with corner `圆角`, a head at `头心`) shrinks flat in
/// 2 s and fades out from 1.2 s.
std::unique_ptr<父倒下动画> 构建黑化(const std::string& 名, eng::Rect2 身子, double 圆角, eng::Vec2 头心, double 头半径);
/// The test shooter (a plant body with a pea head) and its pea.
std::unique_ptr<父植物> 构建测试射手();
std::unique_ptr<父子弹> 构建测试豌豆();
} // namespace 战斗模板
