#pragma once
// Resource registry: a resource path ("资源/植物/豌豆射手/豌豆射手") maps to a builder that makes a
// fresh node tree. Trees can also be built on a background thread, with progress, for loading screens.
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Node.h"

namespace eng {

class ThreadedLoad;

class ResourceRegistry {
public:
    /// Makes a new, unparented tree; it may run on a loader thread, so it must touch no live tree.
    using Builder = std::function<std::unique_ptr<Node>()>;
    void add(const std::string& path, Builder b) { builders_[path] = std::move(b); }
    bool has(const std::string& path) const { return builders_.count(path) > 0; }
    /// A fresh tree whose root owns its descendants; null, with a line, for an unregistered path.
    std::unique_ptr<Node> instantiate(const std::string& path) const;
    /// Every registered path, sorted.
    std::vector<std::string> paths() const;
    /// Starts building `path` on its own thread; null, with a line, for an unregistered path.
    std::shared_ptr<ThreadedLoad> load_threaded(const std::string& path) const;
    /// Blocks until every threaded load started here and still held by someone has finished, so a
    /// scripted run sees the same frames whatever the loads take (the snapshot tool, tests).
    void wait_for_loads() const;

private:
    std::map<std::string, Builder> builders_;
    mutable std::vector<std::weak_ptr<ThreadedLoad>> loads_;
};

/// A builder running on its own thread. The main thread polls status() and progress() once a frame
/// and, once loaded, take()s the tree and adds it. Progress reads 1 only when the tree is ready.
class ThreadedLoad {
public:
    enum class Status { InProgress, Loaded, Failed };
    ThreadedLoad(std::string path, ResourceRegistry::Builder builder);
    /// Waits for the builder to finish (a load cannot be abandoned halfway).
    ~ThreadedLoad();
    ThreadedLoad(const ThreadedLoad&) = delete;
    ThreadedLoad& operator=(const ThreadedLoad&) = delete;

    const std::string& path() const { return path_; }
    Status status() const { return status_.load(); }
    /// 0..1; moves only forward. Without reports from the builder it goes from 0 to 1 at the end.
    double progress() const { return progress_.load(); }
    /// The built tree (its root owns its descendants), once Loaded; null before, after failure, or when taken.
    std::unique_ptr<Node> take();
    /// Blocks until the builder has finished.
    void wait();

private:
    void run(ResourceRegistry::Builder builder);
    friend void report_load_progress(double fraction);

    std::string path_;
    std::atomic<Status> status_{Status::InProgress};
    std::atomic<double> progress_{0.0};
    std::mutex mutex_;
    std::unique_ptr<Node> result_;
    std::thread thread_;
};

/// Called by a builder on a loader thread to say how far it is (0..1). Values never lower the
/// progress, and stay below 1 until the builder returns. Does nothing outside a loader thread.
void report_load_progress(double fraction);

} // namespace eng
