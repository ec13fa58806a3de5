/*
 * Ends the first awake sway in a freeze or charm; without a battle or in a preview it sways again.
 */
#include "game/plants/父寒冰菇头.h"

#include "game/battle/mk.h"

void 父寒冰菇头::_动画播放攻击() {
    if (auto* ap = 动画.get()) ap->play("攻击", 2);
    攻击状态 = true;
}

void 父寒冰菇头::_醒着摇摆结束() {
    Mk* m = mk();
    if (!m || 在植物预览中()) {
        if (auto* ap = 动画.get()) ap->play("摇摆", 1);
        return;
    }
    m->爆炸蓝光动画();
    if (技能 == "全屏冻结或魅惑") m->冻结或魅惑所有僵尸();
    else m->冻结所有僵尸();
    if (auto* 身 = 本体.get()) 身->queue_free();
}
