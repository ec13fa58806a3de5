#pragma once
// Timer node: counts game seconds down and sends `timeout`; repeating timers carry the remainder.
#include "engine/core/Node.h"

namespace eng {

class Timer : public Node {
    ENG_NODE(Timer)
public:
    explicit Timer(std::string name = "Timer", double wait_time = 1.0, bool one_shot = false, bool autostart = false);

    double wait_time() const { return wait_time_; }
    void set_wait_time(double t) { wait_time_ = t; }
    bool one_shot() const { return one_shot_; }
    void set_one_shot(bool o) { one_shot_ = o; }
    bool autostart() const { return autostart_; }
    void set_autostart(bool a) { autostart_ = a; }
    /// (Re)starts from the full wait; a positive `t` becomes the new wait time.
    void start(double t = -1);
    void stop() { running_ = false; left_ = 0; }
    bool is_stopped() const { return !running_; }
    double time_left() const { return running_ ? left_ : 0; }
    void set_paused(bool p) { paused_ = p; }
    bool paused() const { return paused_; }

    Signal<> timeout;

protected:
    void on_enter_tree() override;
    void on_advance_time(double dt) override;

private:
    double wait_time_;
    bool one_shot_;
    bool autostart_;
    bool running_ = false;
    bool paused_ = false;
    double left_ = 0;
};

} // namespace eng
