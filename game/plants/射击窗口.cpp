#include "game/plants/射击窗口.h"

std::vector<std::pair<double, double>> 动画位置跟踪::前进(const eng::AnimationPlayer& ap, const std::string& 动画名) {
    std::vector<std::pair<double, double>> out;
    if (ap.current_animation() != 动画名) {
        在播_ = false;
        上次_ = 0;
        return out;
    }
    double p = ap.current_position();
    double from = 在播_ ? 上次_ : 0.0;
    if (p >= from) {
        if (p > from || !在播_) out.push_back({from, p});
    } else {
        // Looped (or restarted) since the last frame: the end of the cycle, then its start.
        out.push_back({from, ap.get_animation_length(动画名)});
        out.push_back({0.0, p});
    }
    在播_ = true;
    上次_ = p;
    return out;
}
