/*
 * Plays a level record against a clock: the timer handler counts the seconds of the current wave
 * and starts at most one action per tick. Group slots go through 出组, which moves the bar, puts the
 * calls in order and either makes them at once or leaves them in a queue. on_process empties that
 * queue over the next frames and then switches itself off. The record is only read, and progress
 * lives in 波次, 波次秒数 and the queue.
 */
#include "game/levels/波次关卡.h"

#include <algorithm>

#include "engine/audio/AudioPlayer.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/SceneTree.h"
#include "game/battle/mk.h"
#include "game/battle/关卡进度条.h"

namespace {
constexpr int k每秒帧数 = 60;
}

// Keeps the address of the record, not a copy, so the record must outlive the level.
波次关卡::波次关卡(const 关卡记录& r) : 父游戏场景(r.根名), 僵尸登场时间(r.僵尸登场时间), 记录_(&r) {
    阳光值初始 = r.阳光值初始;
    白天 = r.白天;
    关卡类型 = r.关卡类型;
    行数类型 = r.行数类型;
    模式类型 = r.模式类型;
    障碍物数量可调 = r.障碍物数量可调;
    std::string* 行[] = {&行1类型, &行2类型, &行3类型, &行4类型, &行5类型, &行6类型};
    // Rows without an entry keep the type they had, and entries past the sixth are ignored.
    for (size_t i = 0; i < r.行类型.size() && i < 6; ++i) *行[i] = r.行类型[i];
}

void 波次关卡::on_ready() {
    父游戏场景::on_ready();
    // Frame processing is needed only while calls are queued; 出组 turns it on again.
    set_process(false);
    // The demo's own ending leaves for the main menu once its animation "过关" is over.
    if (记录_->收尾 == 结局::演示过关)
        if (auto* ap = 动画())
            ap->animation_finished.connect([this](const std::string& n) {
                // The same player also runs other animations, so the name decides; the tree may be
                // gone by then.
                if (n == "过关" && tree()) tree()->change_scene(主菜单界面);
            }, this);
}

// Waves count from 1 and the vector from 0. The range is not checked here; the timer handler does
// that before any group is asked for.
std::vector<std::string> 波次关卡::组键(int 波次, bool 组A) const {
    const 波次组& g = 记录_->波次[波次 - 1];
    return 组A ? g.A : g.B;
}

void 波次关卡::播放(const char* 声音名) {
    if (auto* a = 声音(声音名)) a->play();
}

// The order of the tests is the priority of the slots, since each one that acts returns. With D =
// 16 the call "僵尸来了" comes at second 17 of wave 1.
void 波次关卡::_on_僵尸生成时钟_timeout() {
    const 关卡记录& r = *记录_;
    const int 最后 = static_cast<int>(r.波次.size());
    if (波次 < 1 || 波次 > 最后) return;
    const int s = ++波次秒数;
    const int D = 僵尸登场时间;
    const 波次时刻 t = r.时刻之(波次);
    if (波次 == 1 && s == 1 && !r.开场墓碑.empty()) {
        if (Mk* m = mk()) {
            if (r.开场墓碑 == "随机位置生成35个随机墓碑") m->随机位置生成35个随机墓碑();
            else if (r.开场墓碑 == "随机位置生成45个随机墓碑") m->随机位置生成45个随机墓碑();
            else m->随机位置生成11个随机墓碑();
        }
        return;
    }
    if (波次 == 1 && s == 1 + D) return 播放("僵尸来了");
    // If none of the three cases fits, second 1 falls through and can still be a group's slot.
    if (s == 1) {
        if (波次 == r.一大波波次) return 一大波僵尸();
        if (std::count(r.横幅波次.begin(), r.横幅波次.end(), 波次)) return 横幅();
        if (波次 == 最后) return 最后一波();
    }
    if (s == t.A) return 出组(true, 最后);
    if (s == t.B) return 出组(false, 最后);
    // Until group B is out, an empty lawn does not end the wave.
    if (s < t.B) return;
    if (波次 == 最后) {
        // Asked again on every tick, as the final wave has no cap and no next wave.
        if (s >= r.窗口秒) 收尾();
        return;
    }
    if (s < t.封顶) {
        if (Mk* m = mk(); m && m->判断场上没有僵尸()) _下一波();
        return;
    }
    _下一波();
}

void 波次关卡::出组(bool 组A, int 最后) {
    const 波次时刻 t = 记录_->时刻之(波次);
    if (auto* bar = 关卡进度条.get(); bar && 波次 < 最后) {
        if (组A && 波次 <= 记录_->显示进度条至) {
            if (auto* holder = 节点("关卡进度条"); holder && 波次 == 1 && 记录_->显示进度条容器) holder->show();
            bar->show();
        }
        // Only the steps 3, 5 and 10 have a call; another value leaves the bar where it is.
        const double step = 组A ? t.加A : t.加B;
        if (step == 3) bar->_进度条加3();
        else if (step == 5) bar->_进度条加5();
        else if (step == 10) bar->_进度条加10();
    }
    // The group's calls in order, each fixed spawn before the key it stands before.
    const 波次组& g = 记录_->波次[波次 - 1];
    const std::vector<定点出怪>& 定点 = 组A ? g.定点A : g.定点B;
    const std::vector<std::string> 键 = 组键(波次, 组A);
    std::vector<调用> calls;
    calls.reserve(键.size() + 定点.size());
    // Runs one index past the last key to place spawns that come after the list. With three keys,
    // a spawn at index 1 goes between the first and second key, and the default index, the largest
    // size_t, goes last.
    for (size_t i = 0; i <= 键.size(); ++i) {
        for (const 定点出怪& f : 定点)
            if (f.在 == i || (i == 键.size() && f.在 > 键.size())) calls.push_back({f.键, f.行, f.x});
        if (i < 键.size()) calls.push_back({键[i], std::nullopt, 0});
    }
    int 敌人数 = 0;
    for (const 调用& c : calls) 敌人数 += c.行 ? 1 : 出怪倍数(c.键);
    if (敌人数 <= 每帧出怪上限) {
        for (const 调用& c : calls) 出(c);
        return;
    }
    // Too many for one frame: the rest go out in the frames that follow, all within the second.
    待出_.insert(待出_.end(), calls.begin(), calls.end());
    // Rounds up so that 60 frames are enough: 250 enemies need 5 a frame and keep the limit of
    // 100, while 6500 need (6500 + 59) / 60 = 109.
    本帧上限_ = std::max(每帧出怪上限, (敌人数 + k每秒帧数 - 1) / k每秒帧数);
    set_process(true);
    // Sends the first batch in this tick instead of waiting for the next frame.
    on_process(0);
}

void 波次关卡::出(const 调用& c) {
    if (c.行) _排程出怪固定位置(c.键, *c.行, c.x);
    else _出怪(c.键);
}

void 波次关卡::on_process(double) {
    int made = 0;
    while (待出位_ < 待出_.size()) {
        const 调用& c = 待出_[待出位_];
        const int n = c.行 ? 1 : 出怪倍数(c.键);
        // A call is never split. One that exceeds the limit alone still goes out as the first of
        // its frame; otherwise the queue would stall.
        if (made > 0 && made + n > 本帧上限_) return;
        ++待出位_;
        made += n;
        出(c);
    }
    待出_.clear();
    待出位_ = 0;
    set_process(false);
}

void 波次关卡::一大波僵尸() {
    游戏进程 = "夜晚";
    if (记录_->一大波自转黑夜) {
        白天 = false;
        if (auto* ap = 动画()) ap->play("白天过渡夜晚");
    }
    播放("一大波僵尸");
    if (auto* bar = 关卡进度条.get()) {
        if (记录_->黄昏) bar->_进度条加到夜幕降临();
        else bar->_进度条加到黎明到来();
    }
}

void 波次关卡::横幅() {
    if (auto* bar = 关卡进度条.get()) bar->_进度条动画一大波僵尸();
    播放("一大波僵尸");
    if (auto* ap = 动画()) ap->play("一大波僵尸");
}

void 波次关卡::最后一波() {
    if (auto* bar = 关卡进度条.get()) bar->_进度条加到最后一波();
    播放("最后一波");
    if (auto* ap = 动画()) ap->play("最后一波");
}

void 波次关卡::收尾() {
    switch (记录_->收尾) {
    case 结局::过关判断: return _过关判断并播放动画();
    case 结局::重新选卡: return _过关判断并重新选卡();
    case 结局::演示过关: return 演示过关();
    }
}

void 波次关卡::演示过关() {
    Mk* m = mk();
    if (!m || !m->判断场上没有僵尸() || 游戏进程 == "过关") return;
    // Set before the sounds and the animation, so the next tick returns above and the ending plays
    // once.
    游戏进程 = "过关";
    if (auto* a = 声音("BGM夜晚")) a->stop();
    播放("胜利音效2");
    if (auto* ap = 动画()) ap->play("过关");
}
