#include "engine/core/Resources.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"

namespace eng {

namespace {
thread_local ThreadedLoad* t_current_load = nullptr;
// Reported progress stays short of 1 so that 1 always means the tree is ready to take.
constexpr double kMaxReported = 0.99;
} // namespace

std::unique_ptr<Node> ResourceRegistry::instantiate(const std::string& path) const {
    auto it = builders_.find(path);
    if (it == builders_.end()) { log_line("instantiate: no template registered at " + path); return nullptr; }
    auto n = it->second();
    if (n) n->claim_descendants();
    return n;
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
    std::erase_if(loads_, [](const std::weak_ptr<ThreadedLoad>& w) { return w.expired(); });
    loads_.push_back(load);
    return load;
}

void ResourceRegistry::wait_for_loads() const {
    for (auto& w : loads_)
        if (auto load = w.lock()) load->wait();
}

ThreadedLoad::ThreadedLoad(std::string path, ResourceRegistry::Builder builder) : path_(std::move(path)) {
    thread_ = std::thread([this, b = std::move(builder)]() mutable { run(std::move(b)); });
}

ThreadedLoad::~ThreadedLoad() { wait(); }

void ThreadedLoad::wait() {
    if (thread_.joinable()) thread_.join();
}

void ThreadedLoad::run(ResourceRegistry::Builder builder) {
    t_current_load = this;
    std::unique_ptr<Node> built;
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
    status_.store(Status::Loaded);
    progress_.store(1.0);
}

std::unique_ptr<Node> ThreadedLoad::take() {
    if (status_.load() != Status::Loaded) return nullptr;
    std::lock_guard<std::mutex> lock(mutex_);
    return std::move(result_);
}

void report_load_progress(double fraction) {
    ThreadedLoad* load = t_current_load;
    if (!load) return;
    double f = std::clamp(fraction, 0.0, kMaxReported);
    if (!(f == f)) return;  // NaN
    double cur = load->progress_.load();
    while (f > cur && !load->progress_.compare_exchange_weak(cur, f)) {}
}

} // namespace eng
