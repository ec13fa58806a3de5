#include "game/levels/波次关卡.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/core/AnimationPlayer.h"
#include "game/battle/mk.h"
#include "game/battle/关卡进度条.h"

波次关卡::波次关卡(const 关卡记录& r) : 父游戏场景(r.根名), 僵尸登场时间(r.僵尸登场时间), 记录_(&r) {
    阳光值初始 = r.阳光值初始;
    白天 = r.白天;
    关卡类型 = r.关卡类型;
    行数类型 = r.行数类型;
}

波次关卡::槽秒 波次关卡::槽(int 波次, int D) {
    if (波次 == 1) return {5 + D, 10 + D, 40 + D};
    if (波次 <= 3) return {5, 10, 40};
    if (波次 <= 6) return {2, 12, 42};
    return {4, 14, 44};
}

void 波次关卡::播放(const char* 声音名) {
    if (auto* a = 声音(声音名)) a->play();
}

void 波次关卡::_on_僵尸生成时钟_timeout() {
    const int 最后 = static_cast<int>(记录_->波次.size());
    if (波次 < 1 || 波次 > 最后) return;
    const int s = ++波次秒数;
    const int D = 僵尸登场时间;
    const 槽秒 t = 槽(波次, D);
    if (波次 == 1 && s == 1 && !记录_->开场墓碑.empty()) {
        if (Mk* m = mk()) m->随机位置生成11个随机墓碑();
        return;
    }
    if (波次 == 1 && s == 1 + D) return 播放("僵尸来了");
    if (波次 == 一大波波次 && s == 1) return 一大波僵尸();
    if (波次 == 最后 && s == 1) return 最后一波();
    if (s == t.A) return 出组(true, 最后);
    if (s == t.B) return 出组(false, 最后);
    if (s < t.B) return;
    if (波次 == 最后) return _过关判断并播放动画();
    if (s < t.封顶) {
        if (Mk* m = mk(); m && m->判断场上没有僵尸()) _下一波();
        return;
    }
    _下一波();
}

void 波次关卡::出组(bool 组A, int 最后) {
    auto* bar = 关卡进度条.get();
    if (波次 < 最后 && bar) {
        if (组A && 波次 <= 3) {
            if (auto* holder = 节点("关卡进度条"); holder && 波次 == 1 && 记录_->显示进度条容器) holder->show();
            bar->show();
        }
        if (组A) bar->_进度条加3();
        else bar->_进度条加5();
    }
    const 波次组& g = 记录_->波次[波次 - 1];
    for (const std::string& 键 : 组A ? g.A : g.B) _出怪(键);
}

void 波次关卡::一大波僵尸() {
    游戏进程 = "夜晚";
    播放("一大波僵尸");
    if (auto* bar = 关卡进度条.get()) {
        if (记录_->黄昏) bar->_进度条加到夜幕降临();
        else bar->_进度条加到黎明到来();
    }
}

void 波次关卡::最后一波() {
    if (auto* bar = 关卡进度条.get()) bar->_进度条加到最后一波();
    播放("最后一波");
    if (auto* ap = 动画()) ap->play("最后一波");
}
