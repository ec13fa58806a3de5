#pragma once
// The price table of the global module: the fixed sun price of every plant by name, read once by
// each seed card, library card and splice cell when it is set up. (The obstacle tests and the
// tombstone generators join it here.) `mk` derives from this.
#include <map>
#include <string>

class Mk价格与墓碑 {
public:
    virtual ~Mk价格与墓碑() = default;

    /// The sun price of a plant by name, every "迷你" removed first; 0 for a name not listed.
    static int 植物价格(std::string 植物名);
    /// Plant name -> price, as listed.
    static const std::map<std::string, int>& 价格表();
};
