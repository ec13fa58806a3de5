#include "engine/core/Resources.h"

#include "engine/core/Log.h"

namespace eng {
std::unique_ptr<Node> ResourceRegistry::instantiate(const std::string& path) const {
    auto it = builders_.find(path);
    if (it == builders_.end()) { log_line("instantiate: no template registered at " + path); return nullptr; }
    auto n = it->second();
    if (n) n->claim_descendants();
    return n;
}
} // namespace eng
