/*
 * Ends a plant's fuse with a blast: both handlers hang on an AnimationPlayer's animation_finished
 * and share one helper that spawns the blast under the scene root. The scene owns the blast, so it
 * outlives the plant that is then queued for removal.
 */
#include "game/plants/父樱桃炸弹头.h"

#include "engine/audio/AudioPlayer.h"
#include "game/battle/mk.h"

namespace {
/// A blast of the plants' own kind ("本体灰烬") under the scene root at the point, draw order 1.
void 放本体灰烬(const char* 路径, eng::Vec2 在) {
    Mk* m = mk();
    eng::Node* 场景 = m ? m->场景.get() : nullptr;
    if (!场景) return;
    auto made = m->实例化({路径});
    // Taken before the move into add_child empties `made`; the scene then owns the node and the
    // pointer stays usable.
    auto* 爆 = dynamic_cast<eng::Node2D*>(made.get());
    if (!爆) return;
    if (auto* f = dynamic_cast<战场对象*>(爆)) f->类型 = "本体灰烬";
    场景->add_child(std::move(made));
    爆->set_global_position(在);
    爆->set_z_index(1);
}
} // namespace

void 父樱桃炸弹头::on_ready() {
    if (auto* ap = get<eng::AnimationPlayer>("AnimationPlayer"))
        ap->animation_finished.connect([this](const std::string& 名) { _on_animation_finished(名); }, this);
    if (auto* 声 = get<eng::AudioPlayer>("准备爆炸音效"); 声 && !在植物预览中()) 声->play();
}

void 父樱桃炸弹头::_on_animation_finished(const std::string&) {
    if (在植物预览中()) return;
    放本体灰烬(樱桃炸弹爆炸, global_position());
    if (auto* 身 = 本体.get(); 身 && 身->name() == "樱桃炸弹") 身->queue_free();
}

void 火爆辣椒::on_ready() {
    父植物::on_ready();
    if (auto* 头 = 植物头.get())
        if (auto* ap = 头->get<eng::AnimationPlayer>("AnimationPlayer"))
            ap->animation_finished.connect([this](const std::string& 名) { _on_animation_finished(名); }, this);
}

void 火爆辣椒::_on_animation_finished(const std::string&) {
    if (parent() && parent()->name() == "植物预览") return;
    // The column plays no part: a plant at y 300 puts its fire at (50, 320).
    放本体灰烬(火爆辣椒爆炸完整, {火起点, global_position().y + 火下移});
    queue_free();
}
