#pragma once
// A scene that shows what the drawing layer can do (shapes, Chinese text, tints, z order, a camera,
// a HUD layer, motion), opened until the game's own start-up scene exists.
namespace eng {
class ResourceRegistry;
}

/// Registers the demo at resource path "demo".
void register_demo_scene(eng::ResourceRegistry& resources);
