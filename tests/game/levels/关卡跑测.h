#pragma once
// What the level tests read of a battle runner's outcome.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

/// Battle seconds at which a sound started.
inline std::vector<double> 播放秒(const nlohmann::json& r, const std::string& name) {
    std::vector<double> out;
    for (auto& s : r["sounds"])
        if (s["name"] == name) out.push_back(s["frame"].get<double>() / 60);
    return out;
}
