#pragma once
// The price table of the global module: the fixed sun price of every plant by name, read once by
// each seed card, library card and splice cell when it is set up; the obstacle tests of a lawn cell
// and the trimming of a level's obstacles to the difficulty setting; the tombstone generators that
// levels call at the start of a battle. `mk` derives from this.
#include <map>
#include <optional>
#include <string>

namespace eng {
class Node;
}

class Mk价格与墓碑 {
public:
    virtual ~Mk价格与墓碑() = default;

    /// The sun price of a plant by name, every "迷你" removed first; 0 for a name not listed.
    static int 植物价格(std::string 植物名);
    /// Plant name -> price, as listed.
    static const std::map<std::string, int>& 价格表();

    // --- obstacles in lawn cells ---
    /// The cell's holder "障碍物" has a child, or another child of the cell is named with "障碍物".
    bool 判断草地格子里有障碍物(eng::Node* 草地格子);
    /// Moves the first child named with "障碍物" (other than the holder) into the holder; true when
    /// one moved (each cell does this at its setup, for obstacles its scene put there).
    bool 把草地格子里的障碍物校正父节点(eng::Node* 草地格子);
    /// Keeps the first members of the group "障碍物" (in group order) as the obstacle setting says
    /// and frees the rest at the end of the frame; an unset or unknown setting removes none.
    void 随机限制障碍物数量();

    // --- tombstones ---
    /// A difficulty slider's position 1..4 as a count: 6, 0, 3, 9; none for any other value.
    static std::optional<int> 设定数量(std::optional<int> 位置);
    /// Plays the rising sound, then tries up to 88 random cells of rows 1..5, columns 5..9 of the lawn,
    /// one tombstone in each tried cell free of tombstone and obstacle, until the tombstone setting's
    /// count is reached (true; an unset or unknown setting counts as position 1) or the tries run out.
    bool 随机位置生成11个随机墓碑();
    /// The same with 35 tombstones over columns 2..8, and 45 over columns 1..9.
    bool 随机位置生成35个随机墓碑();
    bool 随机位置生成45个随机墓碑();
    /// One of the five tombstones at random into the cell's holder "墓碑", when it is empty.
    void 固定位置生成1个随机墓碑(eng::Node* 草地方格);

private:
    bool 生成随机墓碑(int 目标, int 左列, int 右列);
};
