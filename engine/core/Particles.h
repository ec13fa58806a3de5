#pragma once
// One-shot CPU particle emitter: a burst of particles when emitting starts, moved on game time
// (headless too), drawn as small shapes through its look. Sends finished when the last one dies.
#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/Node2D.h"

namespace eng {

struct Particle {
    Vec2 pos;       // local to the emitter
    Vec2 vel;       // units per second
    double age = 0;
    double life = 1;
};

class Particles : public Node2D {
    ENG_NODE(Particles)
public:
    enum class Dot { Circle, Square };

    explicit Particles(std::string name = "Particles");
    Particles(const Particles& o);

    // --- settings (read at each burst) ---
    int amount = 12;
    double lifetime = 0.6;           // seconds
    Vec2 direction{0, -1};           // middle of the spray
    double spread_degrees = 45;      // either side of the direction
    double speed_min = 60, speed_max = 140;
    Vec2 gravity{0, 300};            // units per second squared
    Color color_start{1, 1, 1, 1};
    Color color_end{1, 1, 1, 0};
    double size_start = 6, size_end = 2;
    Dot dot = Dot::Circle;
    /// One burst, then finished; otherwise a new burst every lifetime while emitting.
    bool one_shot = true;
    /// 0: each burst draws its seed from the tree's random source (repeatable with the tree's seed).
    uint64_t seed = 0;

    /// Starting emits a burst now (or on entering the tree); stopping lets the live particles run out.
    void set_emitting(bool on);
    bool emitting() const { return emitting_; }
    /// Drops every live particle and bursts again.
    void restart();
    const std::vector<Particle>& particles() const { return particles_; }
    bool is_active() const { return emitting_ || !particles_.empty(); }

    /// The last particle of a one-shot emission died.
    Signal<> finished;

protected:
    void on_enter_tree() override;
    void on_advance_time(double dt) override;

private:
    void burst();
    void rebuild_look();

    std::vector<Particle> particles_;
    std::mt19937_64 gen_;
    bool emitting_ = false;
    bool burst_pending_ = false;
    double since_burst_ = 0;
    uint64_t bursts_ = 0;
};

} // namespace eng
