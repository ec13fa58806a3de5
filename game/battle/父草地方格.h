#pragma once
// A lawn cell: where things stand, kept in named holders, and the drop target of the drag service.
// (Its drop rules, preview and planting feedback join here with the planting road.)
#include <string>

#include "engine/core/Node2D.h"
#include "game/battle/战场对象.h"

class 父草地方格 : public eng::Node2D, public 战场对象 {
    ENG_NODE(父草地方格)
public:
    explicit 父草地方格(std::string name = "草地方格");

    /// "草地", "土路" or "水池".
    std::string 方格类型 = "草地";

    /// The holders every cell has.
    static constexpr const char* kHolders[] = {"植物", "荷叶", "墓碑", "障碍物", "预览", "冰块"};
    /// Where plants, previews and particles are placed.
    eng::Node2D* 种植位置() const { return get<eng::Node2D>("种植位置"); }
    /// The first child of a holder, or null.
    eng::Node* 首个(const std::string& holder) const;
};

/// The six-row lawn's cell (adds nothing).
class 草地方格模块6行 : public 父草地方格 {
    ENG_NODE(草地方格模块6行)
public:
    explicit 草地方格模块6行(std::string name = "草地方格") : 父草地方格(std::move(name)) {}
};
