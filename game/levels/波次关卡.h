#pragma once
// The wave runner: a level whose wave step, once a second from the battle start, plays its record
// (关卡表.h). Each tick adds 1 to `波次秒数` and the first slot of the current wave whose second has
// come acts, and only that one: the opening tombstone call, the call "僵尸来了" (wave 1), the huge
// wave, a repeated huge-wave banner or the final wave at second 1, group A, group B, the early
// advance on an empty lawn after group B, the forced advance at the cap; in the final wave, from
// its window on, the win check (the endless round's end, the demo's own ending) every tick.
// A group whose enemies would be more than 100 in one frame goes out over the frames of its second,
// in call order.
#include <optional>
#include <string>
#include <vector>

#include "game/battle/父游戏场景.h"
#include "game/levels/关卡表.h"

class 波次关卡 : public 父游戏场景 {
    ENG_NODE(波次关卡)
public:
    explicit 波次关卡(const 关卡记录& 记录);

    /// D: the delay of wave 1's slots after its opening slot.
    int 僵尸登场时间 = 16;
    const 关卡记录& 记录() const { return *记录_; }

    /// Enemies one frame of a group adds at most, unless the group's second could not hold them.
    static constexpr int 每帧出怪上限 = 100;

    void _on_僵尸生成时钟_timeout() override;

protected:
    波次关卡(const 波次关卡&) = default;
    void on_ready() override;
    void on_process(double delta) override;
    /// The keys of a wave's group, in call order (the endless round picks them by its round).
    virtual std::vector<std::string> 组键(int 波次, bool 组A) const;

private:
    struct 调用 {
        std::string 键;
        std::optional<std::string> 行;
        double x = 0;
    };
    void 出组(bool 组A, int 最后波次);
    void 出(const 调用& c);
    void 一大波僵尸();
    void 横幅();
    void 最后一波();
    void 收尾();
    void 演示过关();
    void 播放(const char* 声音名);
    const 关卡记录* 记录_;
    /// The calls of a group still to go out, and how many enemies each frame may add.
    std::vector<调用> 待出_;
    size_t 待出位_ = 0;
    int 本帧上限_ = 每帧出怪上限;
};
