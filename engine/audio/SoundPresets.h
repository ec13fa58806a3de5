#pragma once
// Ready-made recipes for the kinds of sound a game like ours needs (clicks, hits, explosions,
// chimes, looping music), so the game's sound table only maps its names onto these kinds.
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Sound.h"

namespace eng {

/// The recipe of a preset kind; an unknown kind gives a short neutral pop (and one console line).
SoundRecipe preset_recipe(std::string_view kind);
/// Every preset kind's name.
const std::vector<std::string>& preset_kinds();
/// Adds every preset to `bank` under its kind's name.
void add_presets(SoundBank& bank);

} // namespace eng
