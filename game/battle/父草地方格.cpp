#include "game/battle/父草地方格.h"

父草地方格::父草地方格(std::string name) : eng::Node2D(std::move(name)) {
    类型 = "草方格";
    for (const char* h : kHolders) make_child<eng::Node2D>(h);
    make_child<eng::Node2D>("种植位置");
}

eng::Node* 父草地方格::首个(const std::string& holder) const {
    eng::Node* h = find_child_named(holder);
    return h && h->child_count() ? h->child(0) : nullptr;
}
