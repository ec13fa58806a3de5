#pragma once
// The bowling balls of the bowling shooters (their scenes set the bowling motion and looks).
#include "game/battle/父子弹.h"

class 父保龄球子弹 : public 父子弹 {
    ENG_NODE(父保龄球子弹)
public:
    explicit 父保龄球子弹(std::string name = "坚果保龄球子弹") : 父子弹(std::move(name)) {}

protected:
    父保龄球子弹(const 父保龄球子弹&) = default;
};

class 樱桃保龄球射手子弹 : public 父保龄球子弹 {
    ENG_NODE(樱桃保龄球射手子弹)
public:
    explicit 樱桃保龄球射手子弹(std::string name = "樱桃保龄球射手子弹") : 父保龄球子弹(std::move(name)) {}

protected:
    樱桃保龄球射手子弹(const 樱桃保龄球射手子弹&) = default;
};
