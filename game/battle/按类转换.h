#pragma once
// A cast from a node to one of its classes (a node base or a field record beside it, such as
// 战场对象), for the queries that cast many nodes every frame. A class fixes where such a part lies
// in its objects, so each class is cast once and its offset remembered. For nodes whose
// construction has finished; the game's classes have no virtual bases.
#include <cstddef>
#include <typeinfo>
#include <vector>

#include "engine/core/Node.h"

template <class T>
T* 按类转换(eng::Node* n) {
    if (!n) return nullptr;
    struct 类的部分 {
        const std::type_info* 类;
        std::ptrdiff_t 偏移;
        bool 有;
    };
    // Per thread: loaders build nodes on their own threads.
    thread_local std::vector<类的部分> 表;
    const std::type_info* 类 = &typeid(*n);
    for (size_t i = 0; i < 表.size(); ++i) {
        if (表[i].类 != 类) continue;
        const 类的部分 k = 表[i];
        if (i > 0) std::swap(表[i], 表[i - 1]);  // the classes asked for most drift to the front
        return k.有 ? reinterpret_cast<T*>(reinterpret_cast<char*>(n) + k.偏移) : nullptr;
    }
    T* p = dynamic_cast<T*>(n);
    表.push_back({类, p ? reinterpret_cast<char*>(p) - reinterpret_cast<char*>(n) : 0, p != nullptr});
    return p;
}
