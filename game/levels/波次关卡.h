#pragma once
// The wave runner: a level whose wave step, once a second from the battle start, plays its record
// (关卡表.h) on the nine-wave template. Each tick adds 1 to `波次秒数` and the first slot of the
// current wave whose second has come acts, and only that one: the opening tombstone call, the call
// "僵尸来了" (wave 1), the huge wave (wave 4) or the final wave (wave 9) at second 1, group A, group
// B, the early advance on an empty lawn after group B, the forced advance at the cap; in the final
// wave, the win check every tick after group B.
#include <string>

#include "game/battle/父游戏场景.h"
#include "game/levels/关卡表.h"

class 波次关卡 : public 父游戏场景 {
    ENG_NODE(波次关卡)
public:
    explicit 波次关卡(const 关卡记录& 记录);

    /// D: the delay of wave 1's slots after its opening slot.
    int 僵尸登场时间 = 16;
    const 关卡记录& 记录() const { return *记录_; }

    static constexpr int 一大波波次 = 4;

    /// The seconds of a wave's group A, group B and cap (wave 1's moved by D).
    struct 槽秒 {
        int A, B, 封顶;
    };
    static 槽秒 槽(int 波次, int D);

    void _on_僵尸生成时钟_timeout() override;

protected:
    波次关卡(const 波次关卡&) = default;

private:
    void 出组(bool 组A, int 最后波次);
    void 一大波僵尸();
    void 最后一波();
    void 播放(const char* 声音名);
    const 关卡记录* 记录_;
};
