#pragma once
// Enemy spawning by kind key, offered by every battle scene (父游戏场景 derives from this): a random
// row spawn multiplied by the difficulty setting, a spawn at a given row and x, and the
// jack-in-the-box obstacle put into a cell. Every enemy goes into the scene's holder "僵尸".
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Node.h"

/// What the spawners read of an enemy they spawn (zombies and obstacle-bodied enemies carry it; the
/// wild ice-shroom does not).
struct 出怪字段 {
    virtual ~出怪字段() = default;
    /// "陆路" or "水路": the lanes a random spawn draws its row from.
    std::string 出路类型 = "陆路";
    /// Added to the row's spawn height once the enemy stands in its holder.
    int 纵坐标偏移 = 0;
};

class 出怪模块 {
public:
    virtual ~出怪模块() = default;

    /// The enemy made by the latest spawn.
    eng::Ref<eng::Node> 新僵尸;
    /// Sees every call of `_出怪` first, with its key; answering false makes nothing for that call
    /// (the battle runner counts the calls of the wave schedules through it).
    std::function<bool(const std::string& 僵尸名)> 出怪监听;
    /// The same for the fixed spawns of a level's schedule (`_排程出怪固定位置`), with row and x.
    std::function<bool(const std::string& 僵尸名, const std::string& 行数, double 横坐标)> 定点出怪监听;
    /// Told after each call the listeners let through, how many enemies it added.
    std::function<void(int 个数)> 出怪完成;

    /// The x range new enemies enter at (both ends included), and the cart imp's own.
    static constexpr int 出生横坐标最小 = 1000, 出生横坐标最大 = 1018;
    static constexpr double 小推车小鬼横坐标 = 1500;
    static constexpr double 警示牌横坐标 = 760;

    /// The wave schedules' spawn: `mk.出怪倍率` times for six kinds once it is set, else once.
    void _出怪(const std::string& 僵尸名);
    /// Enemies one call of `_出怪` makes for the key (the multiplier's kinds, once it is set).
    int 出怪倍数(const std::string& 僵尸名) const;
    /// A fixed spawn of a level's schedule: `_出怪固定位置` once `定点出怪监听` lets it through.
    void _排程出怪固定位置(const std::string& 僵尸名, const std::string& 行数, double 横坐标);
    /// One enemy of the key in a random lane of its route.
    void _出怪单个(const std::string& 僵尸名);
    /// One enemy of the key in the row (its text or its number) at x; a row the lawn lacks adds nothing.
    void _出怪固定位置(const std::string& 僵尸名, const std::string& 行数, double 横坐标);
    void _出怪固定位置(const std::string& 僵尸名, int 行数, double 横坐标) {
        _出怪固定位置(僵尸名, std::to_string(行数), 横坐标);
    }
    /// One enemy of a template path (a kind no key names, the cannon imp) in the row at x: row 0 draws
    /// a lane of its route, no x the random spawn x.
    void _出怪模板(const std::string& 模板, int 行数, std::optional<double> 横坐标);
    /// The jack-in-the-box obstacle in a cell's holder "障碍物"; any other name does nothing.
    void _出障碍物(const std::string& 障碍物名, eng::Node* 草地格子);
    int _僵尸出生横坐标随机();

    /// The spawn height of a row before the enemy's own offset (none for a row the count lacks).
    static std::optional<double> 行纵坐标(const std::string& 行数类型, int 行);
    /// Template paths of a key: fixed spawn, random spawn ("" when the key is unknown).
    static std::string 固定模板(const std::string& 僵尸名);
    static std::string 随机模板(const std::string& 僵尸名);
    /// Every kind key of the spawners, sorted.
    static std::vector<std::string> 所有键();
    static constexpr const char* 小推车小鬼警示牌 = "资源/合成僵尸/小推车小鬼僵尸/小推车小鬼僵尸警示牌";
    static constexpr const char* 小丑盒障碍物 = "资源/障碍物/小丑盒障碍物/小丑盒障碍物";

private:
    /// Makes the enemy (and the cart imp's sign); null, said once per key, for an unknown key or a
    /// kind not built yet.
    std::unique_ptr<eng::Node> _造(const std::string& 僵尸名, const std::string& 模板, std::unique_ptr<eng::Node>& 警示牌);
    /// Places and adds an enemy in row r at x, then adds its own y offset.
    void _放入(std::unique_ptr<eng::Node> 敌人, std::unique_ptr<eng::Node> 警示牌, int r, double x);
    /// A random lane of the enemy's route that the lawn has (0 when none).
    int _随机行(eng::Node* 敌人);
    std::set<std::string> 已报未建_;
};
