#pragma once
// The game's start-up hook, called by the game executable and the tools before the first scene opens:
// registers every scene template by its resource path and adds the global modules to the tree.
namespace eng {
class ResourceRegistry;
class SceneTree;
} // namespace eng

/// Registers the game's scenes in `resources` and adds its global modules (mk, tfmk, yxmk) to `tree`.
void lawnguard_register(eng::ResourceRegistry& resources, eng::SceneTree& tree);

/// The scene the game executable opens first: the loading screen, which loads the start-up screen.
inline constexpr const char* kLawnguardFirstScene = "资源/UI/加载/loading";
