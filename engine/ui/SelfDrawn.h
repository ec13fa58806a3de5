#pragma once
// Shared by the controls that draw themselves: the look is rebuilt when a setter changes something,
// when the control enters the tree, its hover or focus changes, or its size changed since the last build.
#include "engine/core/Control.h"

namespace eng {

template <class Base>
class SelfDrawn : public Base {
public:
    using Base::Base;
    /// Rebuilds the look now.
    void refresh() {
        built_size_ = this->size();
        rebuild_look();
    }

protected:
    SelfDrawn(const SelfDrawn&) = default;
    virtual void rebuild_look() = 0;
    void on_enter_tree() override {
        Base::on_enter_tree();
        refresh();
    }
    void on_process(double dt) override {
        Base::on_process(dt);
        if (this->size() != built_size_) refresh();
    }
    void on_hover_changed(bool h) override {
        Base::on_hover_changed(h);
        refresh();
    }
    void on_focus_changed(bool f) override {
        Base::on_focus_changed(f);
        refresh();
    }

private:
    Vec2 built_size_{-1, -1};
};

} // namespace eng
