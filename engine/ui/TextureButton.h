#pragma once
// A button shown by one look per state (normal, pressed, hover, disabled). A state without a look of
// its own shows the normal one; with no looks at all it draws a plain themed button.
#include <string>

#include "engine/ui/SelfDrawn.h"
#include "engine/ui/Theme.h"

namespace eng {

class TextureButton : public SelfDrawn<BaseButton> {
    ENG_NODE(TextureButton)
public:
    explicit TextureButton(std::string name = "TextureButton", Vec2 size = {80, 32});

    void set_state_look(DrawState s, Look l);
    const Look& state_look(DrawState s) const { return looks_[static_cast<int>(s)]; }
    /// A caption drawn centred over the state's look ("" = none).
    void set_text(std::string t) { text_ = std::move(t); refresh(); }
    const std::string& text() const { return text_; }
    double font_size = ui_theme::kFontSize;
    Color text_color = ui_theme::kText;
    /// The state whose look is shown now.
    DrawState shown_state() const { return shown_; }

protected:
    void rebuild_look() override;
    void on_gui_input(InputEvent& ev) override;
    void on_grab_cancelled() override;
    void on_process(double dt) override;

private:
    Look looks_[4];
    std::string text_;
    DrawState shown_ = DrawState::Normal;
};

} // namespace eng
