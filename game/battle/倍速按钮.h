#pragma once
// The speed button of the coin counter: its face tells the time scale in force (倍速按钮1 at normal
// speed, 倍速按钮2 at double); the battle scene switches both on its release.
#include <string>

#include "engine/ui/TextureButton.h"

class 倍速按钮 : public eng::TextureButton {
    ENG_NODE(倍速按钮)
public:
    explicit 倍速按钮(std::string name = "倍速按钮") : eng::TextureButton(std::move(name), {50, 34}) {}

    /// The face shown in every state (a resource path of the face picture).
    const std::string& 面() const { return 面_; }
    /// Shows a face, drawn as its caption.
    void 换面(std::string 面, std::string 文字) {
        面_ = std::move(面);
        set_text(std::move(文字));
    }

protected:
    倍速按钮(const 倍速按钮&) = default;

private:
    std::string 面_;
};
