#pragma once
// Battle scene templates: the node layout every battle scene provides to its base (camera, lawn
// grids, holders, timers, sounds, top bar, card library, buttons, banners), built around a level
// root whose settings are already set, plus the registration of the battle's small templates.
#include <string>
#include <vector>

namespace eng {
class ResourceRegistry;
}
class 父游戏场景;

/// Per-level scene data that is not a setting of the base.
struct 关卡布置 {
    std::string 关卡名;
    /// The progress bar kind: the dusk bar (day to night) or the dawn bar.
    bool 黄昏进度条 = true;
    /// The bar's holder stays hidden until the level shows it.
    bool 进度条容器隐藏 = false;
    /// A conveyor level's card range.
    std::string 传送带范围 = "原版卡牌";
};

/// Adds the whole scene contract under `root`, laid out from its settings (rows, lanes, day).
void 搭建战斗场景(父游戏场景& root, const 关卡布置& 布置);

/// Adds the idle zombies shown during the opening pan ("僵尸预览"), cycling through the templates
/// that are built.
void 添加僵尸预览(父游戏场景& root, const eng::ResourceRegistry& r, const std::vector<std::string>& 模板);

/// Registers the battle's templates: suns, the one-shot sound, the click detector, the progress bars
/// and the quiet levels.
void 注册战斗场景(eng::ResourceRegistry& r);

/// The test levels' cards (the whole library, the swap card) and a zombie in the street.
void 布置测试卡牌(父游戏场景& root, const eng::ResourceRegistry& r);

/// Resource paths of the quiet levels the game's own checks battle on: nothing ever spawns (by day, by
/// night, and the pool one with six rows, rows 3 and 4 water).
inline constexpr const char* k安静关卡 = "资源/关卡/安静关卡";
inline constexpr const char* k安静关卡夜晚 = "资源/关卡/安静关卡夜晚";
inline constexpr const char* k测试关卡水路 = "资源/关卡/测试关卡水路";
inline constexpr const char* k测试关卡植物机甲 = "资源/关卡/测试关卡植物机甲";
inline constexpr const char* k僵尸预览 = "资源/僵尸预览/僵尸预览";
