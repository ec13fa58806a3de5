// The game executable: the window, the sound device, the scene tree, the game's start-up hook and
// the first scene, then the paced frame loop until the window closes.
#include <cstdio>
#include <thread>

#include "app/DemoScene.h"
#include "engine/backend/sdl/SdlAudio.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneTree.h"
#include "game/GameSetup.h"
#include "game/battle/音效表.h"

#if defined(__SANITIZE_ADDRESS__)
#define LG_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LG_ASAN 1
#endif
#endif
#ifdef LG_ASAN
// The sanitizer build unwinds every allocation fully, so the leak suppressions
// (scripts/lsan-suppressions.txt) see the system library a graphics driver's allocation passed through.
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }
#endif

int main() {
    std::string error;
    auto window = eng::SdlWindow::open("草坪守卫", error);
    if (!window) {
        std::printf("lawnguard: %s\n", error.c_str());
        return 1;
    }
    eng::set_display(window.get());
    eng::SdlAudio audio;
    audio.open();  // without a device the game plays silently
    // Every sound rendered off the main thread while the first screen comes up.
    std::thread render_sounds([] { 音效表{}.全部渲染(); });
    {
        eng::SceneTree tree;
        tree.set_audio(&audio);
        register_demo_scene(tree.resources());
        lawnguard_register(tree.resources(), tree);
        std::string first = kLawnguardFirstScene;
        if (!tree.resources().has(first)) {
            std::printf("lawnguard: no scene registered at %s; opening the demo\n", first.c_str());
            first = "demo";
        }
        tree.set_current_scene(tree.resources().instantiate(first));
        window->run(tree);
    }
    render_sounds.join();
    audio.close();
    eng::set_display(nullptr);
    return 0;
}
