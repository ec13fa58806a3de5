#pragma once
// The sunflower triple-shot shooter (it declares no name of its own).
#include "game/plants/父植物.h"

class 向日葵三发射手 : public 父茎和叶 {
    ENG_NODE(向日葵三发射手)
public:
    explicit 向日葵三发射手(std::string name = "向日葵三发射手") : 父茎和叶(std::move(name)) {}

protected:
    向日葵三发射手(const 向日葵三发射手&) = default;
};
