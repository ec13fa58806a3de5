#pragma once
// The front end's pictures by resource path ("资源/UI/options_checkbox1"...), drawn as looks since
// the game has no art, and the node that shows one: a node is "showing a picture" when its 纹理 is
// that path, which is how the check boxes and the help pages tell their state.
#include <string>

#include "engine/core/Look.h"
#include "engine/core/Node2D.h"

/// The look of a picture; an unknown path gives an empty look.
const eng::Look& 界面图片(const std::string& 路径);

class 图片节点 : public eng::Node2D {
    ENG_NODE(图片节点)
public:
    explicit 图片节点(std::string name = "图片", std::string 路径 = "") : eng::Node2D(std::move(name)) {
        设置纹理(std::move(路径));
    }
    const std::string& 纹理() const { return 纹理_; }
    /// Shows the picture of that path ("" shows nothing).
    void 设置纹理(std::string 路径) {
        纹理_ = std::move(路径);
        look = 界面图片(纹理_);
    }

protected:
    图片节点(const 图片节点&) = default;

private:
    std::string 纹理_;
};

#include "engine/ui/TextureButton.h"

/// A button whose normal look is a picture by path (the help overlay's page button).
class 图片按钮 : public eng::TextureButton {
    ENG_NODE(图片按钮)
public:
    explicit 图片按钮(std::string name = "图片按钮", eng::Vec2 size = {80, 32}) : eng::TextureButton(std::move(name), size) {}
    const std::string& 纹理() const { return 纹理_; }
    void 设置纹理(std::string 路径) {
        纹理_ = std::move(路径);
        set_state_look(DrawState::Normal, 界面图片(纹理_));
    }

protected:
    图片按钮(const 图片按钮&) = default;

private:
    std::string 纹理_;
};
