/*
 * Turns registered paths into node trees, by a direct build, from a pool of used trees, or on a
 * loader thread. A pooled tree leaves through `instantiate`, is noted in `made_`, and comes back
 * through `take_back`, which resets it against a kept build before it waits in `idle`;
 * `pool_mutex_` guards that exchange. A threaded load runs the same builder on its own thread and
 * hands the tree over through `take`, with status and progress as atomics to poll meanwhile.
 */
#include "engine/core/Resources.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"

namespace eng {

namespace {
// Set only while `run` is inside a builder, so `report_load_progress` finds its load without being
// passed one; null on other threads.
thread_local ThreadedLoad* t_current_load = nullptr;
// Reported progress stays short of 1 so that 1 always means the tree is ready to take.
constexpr double kMaxReported = 0.99;
} // namespace

std::unique_ptr<Node> ResourceRegistry::instantiate(const std::string& path) const {
    auto it = builders_.find(path);
    if (it == builders_.end()) { log_line("instantiate: no template registered at " + path); return nullptr; }
    if (!pools_.empty()) {
        std::lock_guard lock(pool_mutex_);
        if (auto pit = pools_.find(path); pit != pools_.end()) {
            Pool& p = pit->second;
            std::unique_ptr<Node> n;
            if (!p.idle.empty()) {
                n = std::move(p.idle.back());
                p.idle.pop_back();
            } else {
                n = it->second();
                // Only a new build needs this: an idle node had its owners put back by `renew`.
                if (n) n->claim_descendants();
            }
            if (n) {
                // Nodes freed with their scene never come back: forget them now and then.
                if (made_.size() > 2 * made_pruned_ + 64) {
                    std::erase_if(made_, [](const Made& m) { return !m.ref.is_valid(); });
                    made_pruned_ = made_.size();
                }
                // The pointer to the pool stays good because a `std::map` does not move its
                // elements when others are added.
                made_.push_back({n.get(), n->ref(), &p});
                n->pooled_ = true;
            }
            return n;
        }
    }
    auto n = it->second();
    if (n) n->claim_descendants();
    return n;
}

// The path must be added first, since the pool copies the builder registered at this moment.
void ResourceRegistry::pool(const std::string& path, Reset reset, size_t keep) {
    auto it = builders_.find(path);
    if (it == builders_.end()) { log_line("pool: no template registered at " + path); return; }
    std::lock_guard lock(pool_mutex_);
    Pool& p = pools_[path];
    p.build = it->second;
    p.reset = std::move(reset);
    p.keep = keep;
}

// Walks both trees in step, child by child. False can come after part of `n` has already changed,
// so the node must then not be reused.
bool ResourceRegistry::renew(Node& n, const Node& built, Node& top, const Node& built_top) {
    if (n.children_.size() != built.children_.size()) return false;
    // Every old ref to it dies; the next one taken makes a fresh handle (a part nobody held has none).
    if (n.anchor_) {
        n.anchor_->node = nullptr;
        n.anchor_.reset();
    }
    n.name_ = built.name_;
    n.groups_ = built.groups_;
    n.owner_ = Ref<Node>();
    if (const Node* o = built.owner_.get()) {
        // the owner's place in the build, found again in the used tree (its nodes above are renewed)
        Node* mine = nullptr;
        if (o == &built_top) mine = &top;
        // Climbs both trees together: if the owner is two levels above `built`, the second step
        // finds it and takes the node two levels above `n`. An owner that is not an ancestor is
        // not found.
        for (const Node *x = &built, *y = &n; !mine && x->parent_ && y->parent_; x = x->parent_, y = y->parent_)
            if (x->parent_ == o) mine = y->parent_;
        if (!mine) return false;
        n.owner_ = Ref<Node>(mine);
    }
    n.process_mode_ = built.process_mode_;
    n.process_enabled_ = built.process_enabled_;
    n.input_enabled_ = built.input_enabled_;
    n.wants_time_ = built.wants_time_;
    n.time_early_ = built.time_early_;
    n.ready_done_ = false;
    n.queued_free_ = false;
    for (Signal<>* s : {&n.tree_entered, &n.ready, &n.tree_exiting, &n.tree_exited, &n.hidden}) s->disconnect_all();
    n.child_entered_tree.disconnect_all();
    n.child_exiting_tree.disconnect_all();
    for (size_t i = 0; i < n.children_.size(); ++i)
        if (!renew(*n.children_[i], *built.children_[i], top, built_top)) return false;
    return true;
}

bool ResourceRegistry::take_back(std::unique_ptr<Node>& n) {
    // Most freed nodes never came from a pool: they are told by their flag, without the lock.
    if (!n || !n->pooled_) return false;
    std::lock_guard lock(pool_mutex_);
    auto it = std::find_if(made_.begin(), made_.end(), [&](const Made& m) { return m.node == n.get() && m.ref.get() == n.get(); });
    if (it == made_.end()) return false;
    Pool& p = *it->pool;
    *it = made_.back();
    // From here the node counts as an ordinary one: each false below leaves it with the caller, no
    // longer tracked.
    made_.pop_back();
    n->pooled_ = false;
    if (p.idle.size() >= p.keep || n->parent() || n->is_inside_tree()) return false;
    if (!p.built) {
        p.built = p.build();
        if (!p.built) return false;
        p.built->claim_descendants();
    }
    // `reset` goes first, while refs to the used node still work; `renew` then cuts them.
    if (!p.reset(*n, *p.built) || !renew(*n, *p.built, *n, *p.built)) return false;
    p.idle.push_back(std::move(n));
    return true;
}

std::vector<std::string> ResourceRegistry::paths() const {
    std::vector<std::string> out;
    out.reserve(builders_.size());
    for (const auto& [p, b] : builders_) out.push_back(p);
    return out;
}

std::shared_ptr<ThreadedLoad> ResourceRegistry::load_threaded(const std::string& path) const {
    auto it = builders_.find(path);
    if (it == builders_.end()) { log_line("load_threaded: no template registered at " + path); return nullptr; }
    // The loader gets its own copy of the builder, so later registrations cannot race with it.
    auto load = std::make_shared<ThreadedLoad>(path, it->second);
    // The list holds weak pointers, so it never keeps a load alive; dead entries go whenever a new
    // load starts.
    std::erase_if(loads_, [](const std::weak_ptr<ThreadedLoad>& w) { return w.expired(); });
    loads_.push_back(load);
    return load;
}

void ResourceRegistry::wait_for_loads() const {
    for (auto& w : loads_)
        if (auto load = w.lock()) load->wait();
}

ThreadedLoad::ThreadedLoad(std::string path, ResourceRegistry::Builder builder) : path_(std::move(path)) {
    // Started in the body, when every member `run` uses has been constructed.
    thread_ = std::thread([this, b = std::move(builder)]() mutable { run(std::move(b)); });
}

// The thread uses `this`, so it must be joined before the members go; dropping the last holder
// therefore blocks until the builder returns.
ThreadedLoad::~ThreadedLoad() { wait(); }

void ThreadedLoad::wait() {
    if (thread_.joinable()) thread_.join();
}

void ThreadedLoad::run(ResourceRegistry::Builder builder) {
    t_current_load = this;
    std::unique_ptr<Node> built;
    // An exception leaving a thread's function would end the program, so a throwing builder
    // becomes a failed load.
    try {
        if (builder) built = builder();
        if (built) built->claim_descendants();
    } catch (const std::exception& e) {
        log_line("load_threaded " + path_ + ": the builder failed: " + e.what());
        built.reset();
    } catch (...) {
        log_line("load_threaded " + path_ + ": the builder failed");
        built.reset();
    }
    t_current_load = nullptr;
    if (!built) {
        log_line("load_threaded " + path_ + ": nothing was built");
        status_.store(Status::Failed);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        result_ = std::move(built);
    }
    // The tree is stored before the status, and the status before progress 1, so whoever sees
    // either finds the result in place.
    status_.store(Status::Loaded);
    progress_.store(1.0);
}

std::unique_ptr<Node> ThreadedLoad::take() {
    if (status_.load() != Status::Loaded) return nullptr;
    std::lock_guard<std::mutex> lock(mutex_);
    // The move empties `result_`, so a second call gives null though the status stays Loaded.
    return std::move(result_);
}

void report_load_progress(double fraction) {
    ThreadedLoad* load = t_current_load;
    if (!load) return;
    double f = std::clamp(fraction, 0.0, kMaxReported);
    if (!(f == f)) return;  // NaN
    double cur = load->progress_.load();
    // A failed exchange reloads `cur`, so a higher value stored meanwhile ends the loop. After
    // 0.5, a report of 0.3 changes nothing and one of 1 gives 0.99.
    while (f > cur && !load->progress_.compare_exchange_weak(cur, f)) {}
}

} // namespace eng
