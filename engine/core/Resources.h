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
    /// Keeps the nodes of `path` that a tree frees and hands them out again from `instantiate`, as
    /// a fresh build would be. What every node carries is put back by the engine: refs to the old
    /// node die, its own signals lose their connections, its name, groups, flags, modes, owner
    /// and ready state are the build's, and it is no longer queued for freeing. `reset` puts back
    /// the rest of what a life may change, from a build kept for the purpose; it returns false
    /// when it cannot, and so does the engine when the node's children are not the build's: such
    /// a node is destroyed. Up to `keep` nodes wait.
    using Reset = std::function<bool(Node& used, const Node& built)>;
    void pool(const std::string& path, Reset reset, size_t keep = 64);
    /// A tree hands each node it frees here first: one made from a pooled path goes back to its
    /// pool (true); any other is left to the caller.
    bool take_back(std::unique_ptr<Node>& n);
    /// Every registered path, sorted.
    std::vector<std::string> paths() const;
    /// Starts building `path` on its own thread; null, with a line, for an unregistered path.
    std::shared_ptr<ThreadedLoad> load_threaded(const std::string& path) const;
    /// Blocks until every threaded load started here and still held by someone has finished, so a
    /// scripted run sees the same frames whatever the loads take (the snapshot tool, tests).
    void wait_for_loads() const;

private:
    struct Pool {
        Builder build;
        Reset reset;
        size_t keep = 64;
        std::unique_ptr<Node> built;  // made on the first take-back
        std::vector<std::unique_ptr<Node>> idle;
    };
    struct Made {
        const Node* node;
        Ref<Node> ref;  // tells a live node from a new one at a dead one's address
        Pool* pool;
    };
    std::map<std::string, Builder> builders_;
    // Guarded by pool_mutex_: a loader thread may instantiate meanwhile.
    mutable std::map<std::string, Pool> pools_;
    mutable std::vector<Made> made_;  // pooled nodes handed out and not yet back
    mutable size_t made_pruned_ = 0;
    mutable std::mutex pool_mutex_;
    static bool renew(Node& n, const Node& built, Node& top, const Node& built_top);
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
