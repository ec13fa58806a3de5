#include "game/battle/临时鼠标左键单击检测.h"

#include "engine/core/Input.h"
#include "engine/core/SceneTree.h"
#include "game/battle/tfmk.h"
#include "game/battle/战场对象.h"

namespace {
bool dragging_plant() {
    Tfmk* t = tfmk();
    auto* f = t ? dynamic_cast<战场对象*>(t->pick_data.get()) : nullptr;
    return f && f->类型 == "植物";
}
} // namespace

临时鼠标左键单击检测::临时鼠标左键单击检测() : eng::Node("临时鼠标左键单击检测") {}

void 临时鼠标左键单击检测::on_input(eng::InputEvent& ev) {
    if (done_ || !ev.is_action_pressed("sbzj")) return;
    done_ = true;
    if (dragging_plant()) {
        // Counted from the end of this frame, so the whole click reaches the cells first; owned by
        // the drag service, so the check survives this detector.
        eng::SceneTree* tr = tree();
        tr->call_deferred([tr] {
            tr->wait(kWait, [] {
                if (!dragging_plant()) return;
                Tfmk* t = tfmk();
                t->pick_data->queue_free();
                t->_复原();
            }, tfmk());
        }, tfmk());
    }
    queue_free();
}
