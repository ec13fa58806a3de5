/*
 * Lets key "3" take up the swap item when the card is ready and the drag is empty, or put that
 * same item back.
 */
#include "game/battle/换位.h"

#include "engine/core/Input.h"
#include "game/battle/tfmk.h"

void 换位卡牌::on_input(eng::InputEvent& ev) {
    if (!ev.is_action_pressed("3")) return;
    Mk* m = mk();
    Tfmk* t = tfmk();
    auto* s = m ? m->场景状态() : nullptr;
    if (!t || !冷却完成 || !可以选卡 || !s || s->游戏进程 == "选卡") return;
    eng::Node2D* 拖 = t->pick_data.get();
    auto* f = dynamic_cast<战场对象*>(拖);
    if (!拖) {
        _卡牌取植物();
    } else if (f && f->名称 == "换位") {
        拖->queue_free();
        t->_复原();
    }
}
