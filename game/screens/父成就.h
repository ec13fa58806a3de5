#pragma once
// An achievement badge: named after its mini-game followed by 成就 ("极限挑战1成就"), it reads the
// record of the mini-game's level button (小游戏 + its name less 成就 + 关卡按钮) when it enters the
// tree and plays "变彩色" when that level is cleared, "变黑白" when not; without a record it keeps
// its scene's look.
#include <string>

#include "engine/core/Node2D.h"

class 父成就 : public eng::Node2D {
    ENG_NODE(父成就)
public:
    explicit 父成就(std::string name = "父成就") : eng::Node2D(std::move(name)) {}

    /// The level button whose record this badge reads.
    std::string 关卡按钮名() const;

protected:
    父成就(const 父成就&) = default;
    void on_enter_tree() override;
};

class 极限挑战1成就 : public 父成就 {
    ENG_NODE(极限挑战1成就)
public:
    explicit 极限挑战1成就(std::string name = "极限挑战1成就") : 父成就(std::move(name)) {}

protected:
    极限挑战1成就(const 极限挑战1成就&) = default;
};
