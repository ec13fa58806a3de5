/*
 * Simulates bursts of short-lived particles and redraws them as shapes after each change.
 * set_emitting(), restart() and on_enter_tree() lead to burst(), which waits behind burst_pending_
 * while the node is outside the tree. on_advance_time() then moves the particles, drops the
 * expired ones, and either ends the emission or bursts again.
 */
#include "engine/core/Particles.h"

#include <algorithm>
#include <numbers>

#include "engine/core/Random.h"
#include "engine/core/SceneTree.h"

namespace eng {

namespace {
// Same tolerance as timers, so a 0.5 s particle dies on frame 30.
constexpr double kEpsilon = 1e-7;
} // namespace

Particles::Particles(std::string name) : Node2D(std::move(name)) { set_wants_time(true); }

Particles::Particles(const Particles& o)
    : Node2D(o), amount(o.amount), lifetime(o.lifetime), direction(o.direction), spread_degrees(o.spread_degrees),
      speed_min(o.speed_min), speed_max(o.speed_max), gravity(o.gravity), color_start(o.color_start),
      color_end(o.color_end), size_start(o.size_start), size_end(o.size_end), dot(o.dot), one_shot(o.one_shot),
      seed(o.seed), emitting_(o.emitting_), burst_pending_(o.emitting_) {
    // A copy starts fresh: an emitting template bursts when its copy enters the tree.
    set_wants_time(true);
    // particles_ is not copied, so the look must start empty as well.
    look = Look{};
}

void Particles::set_emitting(bool on) {
    if (on == emitting_) return;
    emitting_ = on;
    if (!on) { burst_pending_ = false; return; }
    if (is_inside_tree()) burst();
    else burst_pending_ = true;
}

void Particles::restart() {
    particles_.clear();
    bursts_ = 0;
    // Set directly, because set_emitting(true) returns early when the node is already emitting.
    emitting_ = true;
    if (is_inside_tree()) burst();
    else burst_pending_ = true;
    rebuild_look();
}

void Particles::on_enter_tree() {
    if (burst_pending_ && emitting_) burst();
}

void Particles::burst() {
    burst_pending_ = false;
    since_burst_ = 0;
    uint64_t s = seed;
    if (s == 0) s = tree() ? (static_cast<uint64_t>(tree()->rng().randi()) << 32 | tree()->rng().randi()) : 1;
    else s += 0x9e3779b97f4a7c15ull * bursts_;  // fixed seed: each burst of a run differs, a restart repeats
    ++bursts_;
    gen_.seed(s);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    // A zero direction has no angle, so it falls back to straight along negative y, like the
    // default direction.
    double base = direction.length_squared() > 0 ? direction.angle() : -std::numbers::pi / 2;
    double spread = spread_degrees * std::numbers::pi / 180.0;
    for (int i = 0; i < amount; ++i) {
        Particle p;
        // With a spread of 45 degrees, a draw of 0.25 turns the particle 22.5 degrees to the
        // negative side of base.
        double a = base + (unit(gen_) * 2 - 1) * spread;
        double speed = speed_min + (speed_max - speed_min) * unit(gen_);
        p.vel = Vec2{std::cos(a), std::sin(a)} * speed;
        // Keeps life above zero, since rebuild_look() divides by it.
        p.life = std::max(kEpsilon, lifetime);
        particles_.push_back(p);
    }
    rebuild_look();
}

void Particles::on_advance_time(double dt) {
    if (particles_.empty() && !emitting_) return;
    for (auto& p : particles_) {
        p.age += dt;
        // Velocity changes before position: from rest, gravity 300 and dt 0.1 give speed 30 and a
        // move of 3 in the first step.
        p.vel += gravity * dt;
        p.pos += p.vel * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age + kEpsilon >= p.life; });
    if (emitting_) {
        since_burst_ += dt;
        if (one_shot) {
            if (particles_.empty()) {
                // State is settled before the signal goes out, so a handler may call restart() and
                // its new burst stands.
                emitting_ = false;
                rebuild_look();
                finished.emit();
                return;
            }
        } else if (since_burst_ + kEpsilon >= lifetime) {
            burst();
            return;
        }
    }
    rebuild_look();
}

void Particles::rebuild_look() {
    look.shapes.clear();
    for (auto& p : particles_) {
        // At age 0.3 of a 0.6 life t is 0.5, so a size going from 6 to 2 is drawn as 4.
        float t = static_cast<float>(std::clamp(p.age / p.life, 0.0, 1.0));
        Color c = color_start.lerp(color_end, t);
        double size = lerp(size_start, size_end, t);
        if (dot == Dot::Circle) look.circle(p.pos, size / 2, c);
        else look.rect(Rect2(p.pos - Vec2{size / 2, size / 2}, Vec2{size, size}), c);
    }
}

} // namespace eng
