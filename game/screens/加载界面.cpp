/*
 * Starts one threaded load on entering the tree and polls it every frame. Success hands the scene
 * to the tree; failure shows a message and schedules the main menu. Either way 加载_ is dropped, so
 * later frames return at once.
 */
#include "game/screens/加载界面.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneTree.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "game/battle/mk.h"
#include "game/screens/主菜单界面.h"

void 加载界面::on_enter_tree() {
    set_process(true);
    // Re-entering the tree during a load, or after a failure, starts no second one.
    if (加载_ || 失败_ || !tree()) return;
    Mk* m = mk();
    路径_ = m ? m->next_scene : std::string("启动场景");
    加载_ = tree()->resources().load_threaded(路径_);
    if (!加载_) 失败();
}

void 加载界面::on_process(double) {
    if (!加载_ || 失败_) return;
    if (加载_->status() == eng::ThreadedLoad::Status::Failed) {
        失败();
        return;
    }
    const double p = 加载_->progress();
    // Progress runs from 0 to 1 and the bar takes percent: 0.25 sets 25.
    if (auto* bar = get<eng::ProgressBar>("进度条")) bar->set_value(p * 100);
    if (p < 1) return;
    if (auto scene = 加载_->take()) {
        tree()->change_scene_to(std::move(scene), 路径_);
        hide();
    }
    加载_.reset();
}

void 加载界面::失败() {
    失败_ = true;
    加载_.reset();
    eng::log_line("loading: " + 路径_ + " could not be loaded; the main menu follows");
    if (auto* l = get<eng::Label>("提示")) l->set_text("无法加载 " + 路径_ + "，即将返回主菜单");
    if (tree())
        tree()->wait(失败等待, [this] {
            if (tree()) tree()->change_scene(主菜单界面::路径);
        }, this);
}
