#pragma once
// The headless battle runner: a scenario (lawn, day or night, sun, plants by name and cell, enemies
// by kind key with row and second, seconds to run, seed) played on a battle scene as fast as the
// machine allows, and what happened as JSON. Tests and benchmarks drive it too.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/backend/headless/Headless.h"
#include "tools/battle/跑测段.h"

class 父游戏场景;

namespace 跑测 {

struct 植物项 {
    std::string 名称;  ///< plant name (a card's plant), or a template path
    int 行 = 1, 列 = 1;
    double 秒 = 0;  ///< battle second it is planted (0: at the start)
};

struct 敌人项 {
    std::string 种类;  ///< kind key ("普通僵尸", "铁桶僵尸"...)
    int 行 = 0;        ///< 0: a random lane through the multiplied spawn
    double 秒 = 0;     ///< battle second it enters
    std::optional<double> 横坐标;  ///< default: the random spawn x
};

struct 场景 {
    std::string 名称 = "scenario";
    int 行数 = 5;
    bool 白天 = true;
    std::vector<std::string> 行类型;  ///< "陆路"/"水路" per row; default all land
    int 阳光 = 50;
    uint64_t 种子 = 1;
    double 秒数 = 60;
    double 倍速 = 1;
    std::optional<int> 出怪倍率;
    bool 进家即停 = true;
    /// stop_at_house "remove": an enemy at the house is taken off and counted, no loss.
    bool 进家移除 = false;
    /// The battle starts at `阳光` (a level run keeps its own starting sun unless `sun` is given).
    bool 定阳光 = true;
    /// logs false: the lists that grow with every frame of a run (sounds, shots and flames,
    /// explosions, the fallen) are neither kept nor written.
    bool 记录日志 = true;
    std::vector<植物项> 植物;
    std::vector<敌人项> 敌人;
    /// The whole scenario text; every section reads its own keys from it.
    nlohmann::json 原文 = nlohmann::json::object();
};

/// The scenario's caps (README): one day of game time; a few screen widths around the lawn; the
/// crowd the engine still plays at a useful speed (all entries' `count` together).
constexpr double k秒数最多 = 86400;
constexpr double k横坐标最小 = -1600, k横坐标最大 = 4800;
constexpr size_t k植物最多 = 200;
constexpr size_t k敌人最多 = 3000;

/// A section's whole-number field `key` of `j`, within lo..hi; throws std::runtime_error otherwise.
int 整数字段(const nlohmann::json& j, const char* key, int lo, int hi);
/// The entry's battle second ("second", 0 when absent); `名` names the list in the error.
double 秒字段(const nlohmann::json& e, const char* 名);

/// Reads a scenario; throws std::runtime_error with a readable reason on a bad file (the strict
/// format of 场景格式.h first, then each field's meaning).
场景 读场景(const nlohmann::json& j);
场景 读场景文本(const std::string& 文本);
场景 读场景文件(const std::string& 路径);

/// One battle in its own headless tree (mk is global: one battle at a time).
class 战斗 {
public:
    explicit 战斗(const 场景& s);
    ~战斗();

    /// Runs `frames` battle frames (spawning enemies as their seconds come); false once it has ended.
    bool 步(int frames = 1);
    /// Runs to the scenario's end (its seconds, or the house reached when that stops it).
    void 跑完();
    bool 已结束() const;

    /// The outcome as JSON ("wall_time_s" is the only field that depends on the machine).
    nlohmann::json 结果() const;

    eng::SceneTree& tree() { return *f_.tree; }
    父游戏场景* 场景节点() const;
    double 战斗秒数() const;
    uint64_t 战斗帧数() const { return frames_; }
    int 已出怪数() const { return spawned_; }
    /// Enemies taken off at the house (stop_at_house "remove").
    int 进家移除数() const { return removed_; }
    bool 到家() const { return house_; }
    /// Plants a plant by name or path in a cell now; false when nothing was placed.
    bool 种植(const 植物项& p);
    /// Spawns one enemy now.
    void 出怪(const 敌人项& e);

    /// This run's sections, in the order of the section list.
    const std::vector<std::unique_ptr<段>>& 段们() const { return 段_; }
    const 场景& 场景数据() const { return s_; }
    /// Removes the run's player files now, leaving the tree as it is (see 跑了就退).
    void 删掉存档();

private:
    void 进入战斗();
    /// Plants the scenario's plants whose second has come.
    void 种到时的植物();
    bool 有僵尸进家() const;
    void 移除进家敌人();
    场景 s_;
    eng::HeadlessFixture f_;
    std::filesystem::path 数据目录_;
    uint64_t frames_ = 0;
    size_t next_enemy_ = 0;
    size_t next_plant_ = 0;
    int spawned_ = 0;
    int removed_ = 0;
    bool house_ = false;
    double wall_ = 0;
    std::vector<std::unique_ptr<段>> 段_;
};

/// Plays a scenario to its end and returns the result.
nlohmann::json 跑(const 场景& s);
/// The same, for a process that ends right after (the command line's): the battle's throwaway
/// player files are removed, but its tree is left standing, since taking thousands of nodes down
/// and saving their records into a folder about to go costs more than the rest of a short run's
/// start. The caller then ends the process with std::_Exit.
nlohmann::json 跑了就退(const 场景& s);

} // namespace 跑测
