// lawnguard-snapshot SCENE_PATH FRAMES OUT.png [INPUT_FILE]
// Opens a registered scene, steps FRAMES frames (optionally after scripted input) and writes the last
// frame as a 1600x900 PNG, drawn by the software renderer with no window, so it runs without a display.
// INPUT_FILE lines: `frame action x y` (world units; action sbzj sbyj esc 1 2 3 4 or move; `#` comments).
// A button or key action presses at its frame and releases at the next.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/DemoScene.h"
#include "engine/backend/sdl/OffscreenTarget.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneTree.h"
#include "game/GameSetup.h"

namespace {

struct Command {
    std::string action;
    eng::Vec2 at;
    bool has_pos = false;
    bool press = true;
};

bool parse_int(const std::string& s, long& out) {
    try {
        size_t used = 0;
        out = std::stol(s, &used);
        return used == s.size();
    } catch (...) {
        return false;
    }
}

bool load_script(const std::string& path, std::map<long, std::vector<Command>>& out) {
    std::ifstream in(path);
    if (!in) {
        std::printf("lawnguard-snapshot: cannot read %s\n", path.c_str());
        return false;
    }
    static const std::vector<std::string> kActions = {"sbzj", "sbyj", "esc", "1", "2", "3", "4", "move"};
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string frame_s, action;
        if (!(words >> frame_s)) continue;
        long frame = 0;
        Command c;
        auto bad = [&](const char* why) {
            std::printf("lawnguard-snapshot: %s:%d: %s\n", path.c_str(), number, why);
            return false;
        };
        if (!parse_int(frame_s, frame) || frame < 0) return bad("the frame must be a whole number >= 0");
        if (!(words >> action) || std::find(kActions.begin(), kActions.end(), action) == kActions.end())
            return bad("the action must be one of sbzj sbyj esc 1 2 3 4 move");
        c.action = action;
        double x = 0, y = 0;
        if (words >> x) {
            if (!(words >> y)) return bad("a position needs both x and y");
            c.at = {x, y};
            c.has_pos = true;
        } else if (!words.eof()) {
            return bad("x and y must be numbers");
        }
        std::string extra;
        words.clear();
        if (words >> extra) return bad("too many words");
        if ((action == "move" || action == "sbzj" || action == "sbyj") && !c.has_pos)
            return bad("mouse actions need x and y");
        out[frame].push_back(c);
        if (action != "move") {
            c.press = false;
            out[frame + 1].push_back(c);
        }
    }
    return true;
}

void apply(eng::SceneTree& tree, const Command& c) {
    if (c.action == "move") tree.inject_mouse_move(c.at);
    else if (c.has_pos) tree.inject_action(c.action, c.press, c.at);
    else tree.inject_action(c.action, c.press);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4 || argc > 5) {
        std::printf("usage: lawnguard-snapshot SCENE_PATH FRAMES OUT.png [INPUT_FILE]\n");
        return 2;
    }
    std::string scene = argv[1], out = argv[3];
    long frames = 0;
    if (!parse_int(argv[2], frames) || frames < 0) {
        std::printf("lawnguard-snapshot: FRAMES must be a whole number >= 0, not \"%s\"\n", argv[2]);
        return 2;
    }
    std::map<long, std::vector<Command>> script;
    if (argc == 5 && !load_script(argv[4], script)) return 2;

    SDL_SetMainReady();
    if (SDL_Init(0) != 0) {
        std::printf("lawnguard-snapshot: SDL failed to start: %s\n", SDL_GetError());
        return 1;
    }
    int rc = 0;
    {
        eng::OffscreenTarget target(1600, 900);
        if (!target.ok()) {
            SDL_Quit();
            return 1;
        }
        target.fonts().install_measurer();
        eng::SceneTree tree;
        register_demo_scene(tree.resources());
        lawnguard_register(tree.resources(), tree);
        if (!tree.resources().has(scene)) {
            std::printf("lawnguard-snapshot: no scene registered at %s; drawing the demo\n", scene.c_str());
            scene = "demo";
        }
        tree.set_current_scene(tree.resources().instantiate(scene));
        for (long f = 0; f < frames; ++f) {
            if (auto it = script.find(f); it != script.end())
                for (const Command& c : it->second) apply(tree, c);
            tree.step();
        }
        target.render(tree);
        std::string error;
        if (!target.save_png(out, &error)) {
            std::printf("lawnguard-snapshot: %s\n", error.c_str());
            rc = 1;
        } else {
            std::printf("lawnguard-snapshot: %s after %ld frames -> %s\n", scene.c_str(), frames, out.c_str());
        }
    }
    SDL_Quit();
    return rc;
}
