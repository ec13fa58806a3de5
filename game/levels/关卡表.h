#pragma once
// The levels as records: each level is the nine-wave template of the wave runner (波次关卡.h) filled
// with its own data (the start delay, the opening tombstone call, whether wave 1 shows the bar's
// holder, the half-way call and with it the bar kind, the kind keys of every spawn group) and its
// scene values (rows, day or night, normal or conveyor, starting sun).
#include <string>
#include <vector>

/// A spawn at a set row and x (`_出怪固定位置`, never multiplied), made in its group's tick before
/// the group's key of index `在` (after the whole list by default).
struct 定点出怪 {
    std::string 键, 行;
    double x = 0;
    size_t 在 = static_cast<size_t>(-1);
};

/// The two spawn groups of a wave, as kind keys in call order, and the fixed spawns made with each.
struct 波次组 {
    std::vector<std::string> A, B;
    std::vector<定点出怪> 定点A, 定点B;
};

/// A wave's seconds (`波次秒数`): group A, group B and the cap (the forced advance), and the bar's
/// step with each group.
struct 波次时刻 {
    int A, B, 封顶;
    double 加A = 3, 加B = 5;
};

/// What the final wave asks every tick from its window on.
enum class 结局 { 过关判断, 重新选卡, 演示过关 };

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
    /// The waves; the last is the final wave (its groups make no bar step).
    std::vector<波次组> 波次;
    /// Each wave's seconds; empty: the nine-wave template's (wave 1's moved by D).
    std::vector<波次时刻> 时刻;
    int 一大波波次 = 4;
    /// The huge wave turns the day to night itself before its sound (the demos).
    bool 一大波自转黑夜 = false;
    /// Waves whose second 1 repeats the huge-wave banner (the bar's animation, the sound, the scene's).
    std::vector<int> 横幅波次;
    /// Group A of waves 1 to this one shows the bar.
    int 显示进度条至 = 3;
    /// The final wave's window opens at this second.
    int 窗口秒 = 15;
    结局 收尾 = 结局::过关判断;

    // --- scene values ---
    std::string 行数类型 = "5";
    bool 白天 = true;
    std::string 关卡类型 = "正常";
    int 阳光值初始 = 50;
    /// Way type of rows 1 to 6 ("陆路" where not given).
    std::vector<std::string> 行类型;
    std::string 模式类型 = "普通模式";
    /// A conveyor level's card range.
    std::string 传送带范围 = "原版卡牌";
    bool 障碍物数量可调 = true;

    /// The seconds of wave w.
    波次时刻 时刻之(int w) const;

    /// Spawn calls of a wave (1..waves) and of the whole level.
    int 出怪次数(int 波次) const;
    int 出怪总次数() const;
};

/// The nine-wave template's seconds of wave w with the start delay D.
波次时刻 模板时刻(int w, int D);

/// The ten levels of adventure chapter 1, 1-1 to 1-10, in play order.
const std::vector<关卡记录>& 冒险第一章();
/// The five pool levels of chapter 2, 2-1 to 2-5.
const std::vector<关卡记录>& 冒险第二章();
/// The mini-games, by game ("尸潮"; the root is 小游戏关卡_尸潮).
const std::vector<关卡记录>& 小游戏关卡();
/// The three demo levels (演示关卡, 演示关卡12波, 演示关卡9波), by root name.
const std::vector<关卡记录>& 演示关卡表();
/// The endless level's record (its groups grow with the round: 无尽关卡.h).
const 关卡记录& 无尽关卡记录();
/// A level by its short name ("1-7", "2-3", a mini-game's game, a demo's root), or null.
const 关卡记录* 查关卡(const std::string& 名称);
