#pragma once
// The bowling shooter: rolls nuts that bounce between rows.
#include "game/plants/父植物.h"

class 保龄球射手 : public 父茎和叶 {
    ENG_NODE(保龄球射手)
public:
    explicit 保龄球射手(std::string name = "保龄球射手") : 父茎和叶(std::move(name)) { 名称 = "保龄球射手"; }

protected:
    保龄球射手(const 保龄球射手&) = default;
};
