#pragma once
// The dolphin-snorkel zombie: a dolphin rider that, jumping its first plant, splits into a snorkel
// zombie where it stands and a shooting dolphin 50 px to its left, in its row.
#include "game/zombies/父海豚僵尸.h"

class 海豚潜水僵尸 : public 父海豚僵尸 {
    ENG_NODE(海豚潜水僵尸)
public:
    explicit 海豚潜水僵尸(std::string name = "海豚潜水僵尸") : 父海豚僵尸(std::move(name)) { 名称 = "海豚潜水僵尸"; }

    static constexpr double 海豚偏移 = 50;

    void _分身() override;

protected:
    海豚潜水僵尸(const 海豚潜水僵尸&) = default;
};
