/*
 * Keeps the nuts' pictures in step with their hit points, checked every frame, and drops the arm
 * cannon of the shooter nuts on a timer tick. The cannon is freed while a separate node plays the
 * fall and then frees itself.
 */
#include "game/plants/坚果.h"

#include "engine/core/AnimationPlayer.h"
#include "engine/core/Timer.h"

void 父坚果::on_process(double) {
    // At 2666 the nut is whole, 2665 down to 1333 gives "受伤贴图1", and 1332 gives "受伤贴图2"; healing
    // moves the look back up.
    const char* 该 = 血量 >= 坚果贴图阈值::完好 ? "正常贴图" : 血量 >= 坚果贴图阈值::破损 ? "受伤贴图1" : "受伤贴图2";
    if (当前贴图 == 该) return;
    当前贴图 = 该;
    if (auto* 身 = get<eng::Node2D>("植物/身体/坚果身体"))
        身->look = 当前贴图 == "正常贴图" ? 正常贴图 : 当前贴图 == "受伤贴图1" ? 受伤贴图1 : 受伤贴图2;
}

手炮坚果::手炮坚果(std::string name, std::string 名, std::string 手炮名) : 父坚果(std::move(name)), 手炮(std::move(手炮名)) {
    名称 = std::move(名);
}

bool 手炮坚果::有手炮() const {
    eng::Node* 炮 = get_node_or_null("植物/身体/坚果身体/" + 手炮);
    return 炮 && !炮->is_queued_for_deletion();
}

void 手炮坚果::on_ready() {
    父坚果::on_ready();
    if (auto* t = get<eng::Timer>("掉手时钟")) t->timeout.connect([this] { _on_掉手时钟_timeout(); }, this);
}

void 手炮坚果::_on_掉手时钟_timeout() {
    // A cannon already queued for deletion counts as gone, so a later tick neither dereferences
    // null nor restarts the fall.
    if (血量 >= 掉手血量 || !有手炮()) return;
    get_node_or_null("植物/身体/坚果身体/" + 手炮)->queue_free();
    if (auto* 掉 = get<双发射手坚果掉手动画>("植物/身体/坚果身体/坚果掉手动画1")) {
        掉->show();
        掉->_播放();
    }
}

void 双发射手坚果掉手动画::on_ready() {
    if (auto* ap = get<eng::AnimationPlayer>("AnimationPlayer"))
        ap->animation_finished.connect([this](const std::string&) { queue_free(); }, this);
}

void 双发射手坚果掉手动画::_播放() {
    if (auto* ap = get<eng::AnimationPlayer>("AnimationPlayer")) ap->play("掉落");
}

void 坚果头::on_process(double) {
    const char* 该 = 血量 >= 坚果贴图阈值::完好 ? nullptr : 血量 >= 坚果贴图阈值::破损 ? "受伤贴图1" : "受伤贴图2";
    if (!该 || 当前贴图 == 该) return;
    当前贴图 = 该;
    if (auto* 身 = get<eng::Node2D>("植物/WallnutBody")) 身->look = 当前贴图 == "受伤贴图1" ? 受伤贴图1 : 受伤贴图2;
}

void 大嘴花坚果::_同步血量() {
    if (auto* 头 = dynamic_cast<坚果头*>(植物头.get())) 头->血量 = 血量;
}
