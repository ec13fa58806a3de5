#pragma once
// Resource registry: path -> builder of a fresh node tree. (Interface stub: filled in by the resources work.)
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Node.h"

namespace eng {
class ResourceRegistry {
public:
    using Builder = std::function<std::unique_ptr<Node>()>;
    void add(const std::string& path, Builder b) { builders_[path] = std::move(b); }
    bool has(const std::string& path) const { return builders_.count(path) > 0; }
    std::unique_ptr<Node> instantiate(const std::string& path) const;

private:
    std::map<std::string, Builder> builders_;
};
} // namespace eng
