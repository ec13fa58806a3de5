/*
 * Keeps one weakly held node under the pointer until a drop or a cancel ends the drag. start_pick
 * sets the handle and both flags, on_process moves the node each frame, and on_input settles the
 * "sbyj" action by kind: some objects are freed, tools return to their parent.
 */
#include "game/battle/tfmk.h"

#include "engine/core/Input.h"
#include "engine/core/SceneTree.h"
#include "game/battle/战场对象.h"

namespace {
Tfmk* g_tfmk = nullptr;
} // namespace

Tfmk* tfmk() { return g_tfmk; }

Tfmk::Tfmk() : eng::Node("tfmk") { set_process_mode(eng::ProcessMode::Always); }

void Tfmk::on_enter_tree() { g_tfmk = this; }

void Tfmk::on_exit_tree() {
    if (g_tfmk == this) g_tfmk = nullptr;
}

void Tfmk::start_pick(eng::Node2D* node) {
    pick_data = eng::Ref<eng::Node2D>(node);
    following_ = true;
    listening_ = true;
}

void Tfmk::_复原() {
    following_ = false;
    listening_ = false;
    pick_data.reset();
}

void Tfmk::_道具复原() {
    eng::Node2D* p = pick_data.get();
    if (!p) return;
    if (auto* parent = dynamic_cast<eng::Node2D*>(p->parent())) p->set_global_position(parent->global_position());
    else p->set_position({0, 0});
    p->set_z_index(0);
}

void Tfmk::on_process(double) {
    if (!following_) return;
    eng::Node2D* p = pick_data.get();
    if (!p) {
        // The dragged object was freed elsewhere: the drag is over.
        pick_data.reset();
        following_ = false;
        return;
    }
    p->set_global_position(tree()->mouse_world());
}

void Tfmk::on_input(eng::InputEvent& ev) {
    if (!listening_ || !ev.is_action_pressed("sbyj")) return;
    eng::Node2D* p = pick_data.get();
    if (!p) return;
    auto* f = dynamic_cast<战场对象*>(p);
    // An object of another kind, or one without fields, ignores the cancel and stays on the
    // pointer.
    std::string kind = f ? f->类型 : "";
    if (kind == "植物" || kind == "道具" || kind == "小推车") {
        p->queue_free();
        _复原();
    } else if (kind == "铲子" || kind == "锤子" || kind == "水壶") {
        // Must come before _复原, which empties the handle this call reads.
        _道具复原();
        _复原();
    }
}
