#include "game/GameSetup.h"

#include "engine/core/Resources.h"
#include "engine/core/SceneTree.h"

void lawnguard_register(eng::ResourceRegistry& /*resources*/, eng::SceneTree& /*tree*/) {
    // Scenes and global modules join here as the game's subsystems land.
}
