#pragma once
// The levels as records: each level is the nine-wave template of the wave runner (波次关卡.h) filled
// with its own data (the start delay, the opening tombstone call, whether wave 1 shows the bar's
// holder, the half-way call and with it the bar kind, the kind keys of every spawn group) and its
// scene values (rows, day or night, normal or conveyor, starting sun).
#include <string>
#include <vector>

/// The two spawn groups of a wave, as kind keys in call order.
struct 波次组 {
    std::vector<std::string> A, B;
};

struct 关卡记录 {
    /// "1-1": the level's short name, shown on its button and in the battle.
    std::string 名称;
    /// Root node name, like its script: "冒险关卡1_1".
    std::string 根名;
    /// Resource path of the level scene.
    std::string 场景路径;
    /// Node name of the level's button on the adventure selection screen.
    std::string 按钮名;

    // --- the wave schedule ---
    int 僵尸登场时间 = 16;
    /// The opening slot's tombstone call of mk ("" for none).
    std::string 开场墓碑;
    /// Group A of wave 1 shows the holder "关卡进度条" before the bar (the scene keeps it hidden).
    bool 显示进度条容器 = false;
    /// The half-way call: dusk (day to night, the dusk bar) or dawn (night to day, the dawn bar).
    bool 黄昏 = true;
    std::vector<波次组> 波次;

    // --- scene values ---
    std::string 行数类型 = "5";
    bool 白天 = true;
    std::string 关卡类型 = "正常";
    int 阳光值初始 = 50;

    /// Spawn calls of a wave (1..waves) and of the whole level.
    int 出怪次数(int 波次) const;
    int 出怪总次数() const;
};

/// The ten levels of adventure chapter 1, 1-1 to 1-10, in play order.
const std::vector<关卡记录>& 冒险第一章();
/// A level by its short name ("1-7"), or null.
const 关卡记录* 查关卡(const std::string& 名称);
