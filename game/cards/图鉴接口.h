#pragma once
// What an almanac screen offers the cards in its lists: the holders that show the chosen plant or
// zombie, the marker where it stands, its current object and its page. The almanac screen (which
// registers itself as mk's scene) implements it; cards find it through mk.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Node.h"

struct 图鉴接口 {
    virtual ~图鉴接口() = default;
    /// The holder of the shown object: "植物预览" or "僵尸预览" (null when the screen has none).
    virtual eng::Node* 预览容器(const std::string& 名称) = 0;
    /// Global position of the marker where a shown object stands.
    virtual eng::Vec2 标记位置() const = 0;
    /// Shows the page of `当前对象`.
    virtual void _显示对应图鉴内容() = 0;
    eng::Ref<eng::Node> 当前对象;
};

/// The almanac registered as mk's scene, or null.
图鉴接口* 当前图鉴();
/// Empties the almanac's holder `容器名` of its first object and, when `对象` is given, shows it
/// there at the marker, scaled by `缩放`, as the current object with its page.
void 图鉴显示(const std::string& 容器名, std::unique_ptr<eng::Node> 对象, double 缩放);
