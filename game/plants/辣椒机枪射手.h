#pragma once
// The jalapeno gatling: when it is hidden (shovelled, shot or burnt down) it leaves one cell of fire
// where it stood; eaten or replaced, it leaves none.
#include "game/plants/父植物.h"

class 辣椒机枪射手 : public 父茎和叶 {
    ENG_NODE(辣椒机枪射手)
public:
    explicit 辣椒机枪射手(std::string name = "辣椒机枪射手") : 父茎和叶(std::move(name)) { 名称 = "辣椒机枪射手"; }
    static constexpr const char* 一格火焰 = "资源/植物/火爆辣椒/火爆辣椒爆炸一格";

    void _种植时释放技能() override {}
    void _原地释放一格火焰();

protected:
    辣椒机枪射手(const 辣椒机枪射手&) = default;
    void on_hidden() override;
};
