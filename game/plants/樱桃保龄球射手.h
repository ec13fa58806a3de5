#pragma once
// The cherry bowling shooter: its balls burst like cherry bombs.
#include "game/plants/父植物.h"

class 樱桃保龄球射手 : public 父茎和叶 {
    ENG_NODE(樱桃保龄球射手)
public:
    explicit 樱桃保龄球射手(std::string name = "樱桃保龄球射手") : 父茎和叶(std::move(name)) { 名称 = "樱桃保龄球射手"; }

protected:
    樱桃保龄球射手(const 樱桃保龄球射手&) = default;
};
