#pragma once
// A scenario section: the scenario keys one part of the game reads, what it does to the run and
// what it adds to the outcome. The sections are listed once, in 段表.cpp; the runner's main loop
// only walks that list. Each battle reads its own instance of every section, so a section may
// keep state for its run (a planting not yet done, the cards still in flight).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/battle/场景格式.h"

class 父游戏场景;
class 父植物;
class 父僵尸原版;
namespace eng {
class Node;
}

namespace 跑测 {

class 战斗;
struct 场景;

class 段 {
public:
    virtual ~段() = default;
    /// Before any level opens, with the global modules in place (the settings and unlocks a level
    /// reads at its setup).
    virtual void 开场前(战斗&) {}
    /// Opens the level this run plays in place of the runner's own (as the level's button would);
    /// true when it did. The scene change is pending: the runner steps into it.
    virtual bool 打开关卡(战斗&) { return false; }
    /// The runner's own level root, just built and not yet in the tree (tombstone variant,
    /// obstacle settings...).
    virtual void 布置关卡(父游戏场景&) {}
    /// Once a frame during card choice, before the start button, from the frame the sections before
    /// it in the list are done; true once this section is done (its cards have landed). The start
    /// button is pressed when every section is done.
    virtual bool 选卡(战斗&) { return true; }
    /// At the battle start, after the scenario's plants are placed.
    virtual void 开战(战斗&) {}
    /// Before every battle frame, and after it.
    virtual void 帧前(战斗&) {}
    virtual void 帧后(战斗&) {}
    /// True once this section ends the run (the level was left, the battle lost).
    virtual bool 结束(const 战斗&) const { return false; }
    /// Its keys of the outcome, and its fields of one plant's or one enemy's entry.
    virtual void 写(const 战斗&, nlohmann::json& /*输出*/) const {}
    virtual void 写植物(const 战斗&, const 父植物&, nlohmann::json&) const {}
    virtual void 写僵尸(const 战斗&, const 父僵尸原版&, nlohmann::json&) const {}
    /// Its fields of any enemy's entry (a zombie's after 写僵尸): obstacles, carts, the wild ice-shroom.
    virtual void 写敌人(const 战斗&, const eng::Node&, nlohmann::json&) const {}
};

struct 段定义 {
    const char* 名称;
    /// Every scenario key it reads, top-level and nested ("plants[].hp"), with its shape
    /// (场景格式.h): the scenario is checked against all sections' keys before any section reads
    /// it, so a key no section declares is refused.
    std::vector<键声明> 键;
    /// Reads the section from the whole scenario text; throws std::runtime_error with a readable
    /// reason on a bad value. The core fields are already read into the scenario; a section may set
    /// the defaults it owns there (a level run's seconds).
    std::function<std::unique_ptr<段>(const nlohmann::json& 原文, 场景&)> 读;
};

/// Every section, in the order their hooks run.
const std::vector<段定义>& 所有段();

/// The scenario keys the core reads (rows, sun, plants, enemies...).
const std::vector<键声明>& 核心键();

} // namespace 跑测
