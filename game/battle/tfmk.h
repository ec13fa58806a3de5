#pragma once
// The drag-and-drop service `tfmk`: one dragged object at a time follows the mouse until a dropper
// takes it or the right button cancels it. Reached through `tfmk()` while it is in a tree.
#include "engine/core/Node2D.h"

class Tfmk : public eng::Node {
    ENG_NODE(Tfmk)
public:
    Tfmk();

    /// The node being dragged, or empty.
    eng::Ref<eng::Node2D> pick_data;

    /// Starts dragging `node` (pickers check first that nothing else is dragged).
    void start_pick(eng::Node2D* node);
    /// Ends the drag; the object stays where the dropper put it.
    void _复原();
    /// Puts the dragged object back at its parent's position at draw order 0 (a tool onto its slot).
    void _道具复原();

    /// Following the pointer and listening for the cancel.
    bool following() const { return following_; }
    bool listening() const { return listening_; }

protected:
    void on_enter_tree() override;
    void on_exit_tree() override;
    void on_process(double delta) override;
    void on_input(eng::InputEvent& ev) override;

private:
    bool following_ = false;
    bool listening_ = true;
};

Tfmk* tfmk();
