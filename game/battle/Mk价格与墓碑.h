#pragma once
// The price table of the global module: the fixed sun price of every plant by name, read once by
// each seed card, library card and splice cell when it is set up; the obstacle tests of a lawn
// cell. (The tombstone generators join it here.) `mk` derives from this.
#include <map>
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
};
