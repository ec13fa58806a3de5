// lawnguard-snapshot SCENE_PATH FRAMES OUT.png [INPUT_FILE] [--state]
// Opens a registered scene (`game`: the game's first scene, the loading screen), steps FRAMES frames
// (optionally after scripted input) and writes the last frame as a 1600x900 PNG, drawn by the
// software renderer with no window, so it runs without a display. Background loads are waited for
// before every frame, so a run sees the same frames whatever they take.
// INPUT_FILE lines (`#` starts a comment; positions in world units):
//   F ACTION [x y]          press at frame F, release at F+1 (sbzj sbyj esc 1 2 3 4)
//   F hold ACTION [x y]     press only          F release ACTION [x y]   release only
//   F move x y              the mouse moves     F drag x y               the same, while a button is held
//   F text WORDS...         typed text (the rest of the line)
//   F state                 prints the state after F frames as one JSON line
// --state prints the state after the last frame too. Each run plays with player files of its own, in
// a fresh folder (inside LAWNGUARD_DATA_DIR when set) removed at the end: a run never touches the
// player's files nor sees an earlier run's. Errors go to stderr. Exit status: 0 the picture was
// written; 1 the run failed (SDL, the player-files folder, writing the PNG); 2 a bad command line or
// input file (unreadable, a directory, a bad line, a frame past 1000000).
#include <SDL.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/DemoScene.h"
#include "engine/audio/AudioBus.h"
#include "engine/backend/sdl/OffscreenTarget.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneTree.h"
#include "engine/draw/Display.h"
#include "engine/ui/Label.h"
#include "game/GameSetup.h"
#include "game/battle/mk.h"

namespace {

struct Command {
    std::string action;  // a game action, "move", "text" or "state"
    eng::Vec2 at;
    bool has_pos = false;
    bool press = true;
    std::string text;
};

const std::vector<std::string> kActions = {"sbzj", "sbyj", "esc", "1", "2", "3", "4"};

bool parse_int(const std::string& s, long& out) {
    try {
        size_t used = 0;
        out = std::stol(s, &used);
        return used == s.size();
    } catch (...) {
        return false;
    }
}

/// Frames a run or an input line may name: about four and a half hours of game at 60 Hz. Checked
/// before any arithmetic on a frame number.
constexpr long kMaxFrames = 1'000'000;

bool load_script(const std::string& path, std::map<long, std::vector<Command>>& out) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        std::fprintf(stderr, "lawnguard-snapshot: %s is a directory, not an input file\n", path.c_str());
        return false;
    }
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "lawnguard-snapshot: cannot read %s\n", path.c_str());
        return false;
    }
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string frame_s, word;
        if (!(words >> frame_s)) continue;
        auto bad = [&](const char* why) {
            std::fprintf(stderr, "lawnguard-snapshot: %s:%d: %s\n", path.c_str(), number, why);
            return false;
        };
        long frame = 0;
        if (!parse_int(frame_s, frame) || frame < 0 || frame > kMaxFrames)
            return bad("the frame must be a whole number from 0 to 1000000");
        if (!(words >> word)) return bad("a frame needs an action");
        Command c;
        if (word == "text") {
            std::string rest;
            std::getline(words, rest);
            if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
            if (rest.empty()) return bad("text needs the words to type");
            c.action = "text";
            c.text = rest;
            out[frame].push_back(c);
            continue;
        }
        bool hold = word == "hold", release = word == "release";
        if ((hold || release) && !(words >> word)) return bad("hold and release need an action");
        if (word == "drag") word = "move";
        const bool known = std::find(kActions.begin(), kActions.end(), word) != kActions.end();
        if (!known && ((hold || release) || (word != "move" && word != "state")))
            return bad("the action must be one of sbzj sbyj esc 1 2 3 4, move, drag, hold, release, text, state");
        c.action = word;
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
        if ((word == "move" || word == "sbzj" || word == "sbyj") && !c.has_pos) return bad("mouse actions need x and y");
        if (word == "state" && c.has_pos) return bad("state takes no position");
        c.press = !release;
        out[frame].push_back(c);
        // A plain press is released at the next frame.
        if (known && !hold && !release) {
            c.press = false;
            out[frame + 1].push_back(c);
        }
    }
    if (in.bad()) {
        std::fprintf(stderr, "lawnguard-snapshot: cannot read %s\n", path.c_str());
        return false;
    }
    return true;
}

/// A fresh folder for this run's player files, made the data folder, and removed with this.
struct RunFolder {
    std::string path;  // "" when none could be made
    RunFolder() {
        const char* env = std::getenv("LAWNGUARD_DATA_DIR");
        std::error_code ec;
        std::filesystem::path base = env && *env ? std::filesystem::path(env) : std::filesystem::temp_directory_path(ec);
        std::filesystem::create_directories(base, ec);
        std::string pattern = (base / "lawnguard-snapshot-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) return;
        ::setenv("LAWNGUARD_DATA_DIR", pattern.c_str(), 1);
        path = pattern;
    }
    ~RunFolder() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
};

nlohmann::json optional_json(const auto& v) {
    return v ? nlohmann::json(*v) : nlohmann::json(nullptr);
}

/// What a player would want to know that a picture does not show.
nlohmann::json state_of(eng::SceneTree& tree) {
    using nlohmann::json;
    json s;
    s["frame"] = tree.frame();
    eng::Node* scene = tree.current_scene();
    s["scene"] = scene ? json(scene->name()) : json(nullptr);
    s["scene_path"] = tree.current_scene_path();
    if (Mk* m = mk()) {
        s["mk"] = {{"关卡场景路径", optional_json(m->关卡场景路径)},
                   {"关卡按钮名", m->关卡按钮名},
                   {"游戏模式名", m->游戏模式名},
                   {"僵尸血量倍率", optional_json(m->僵尸血量倍率)},
                   {"障碍物数量", optional_json(m->障碍物数量)},
                   {"出怪倍率", optional_json(m->出怪倍率)},
                   {"墓碑数量", optional_json(m->墓碑数量)},
                   {"自动收集阳光状态", optional_json(m->自动收集阳光状态)},
                   {"指令", m->指令},
                   {"玩家名", optional_json(m->玩家名)}};
    }
    s["fullscreen"] = eng::display().is_fullscreen();
    json buses = json::object();
    auto& b = eng::audio_buses();
    for (int i = 0; i < b.count(); ++i) {
        double db = b.volume_db(i);
        buses[b.name(i)] = std::isfinite(db) ? json(db) : json(nullptr);  // null: silent
    }
    s["buses"] = std::move(buses);
    auto* tip = scene ? scene->get<eng::Node2D>("提示") : nullptr;
    auto* text = tip ? tip->get<eng::Label>("内容") : nullptr;
    s["tip"] = tip && tip->is_visible_in_tree() && text ? json(text->text()) : json(nullptr);
    return s;
}

void apply(eng::SceneTree& tree, const Command& c) {
    if (c.action == "move") tree.inject_mouse_move(c.at);
    else if (c.action == "text") tree.inject_text(c.text);
    else if (c.action == "state") std::printf("%s\n", state_of(tree).dump().c_str());
    else if (c.has_pos) tree.inject_action(c.action, c.press, c.at);
    else tree.inject_action(c.action, c.press);
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args;
    bool print_state = false;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--state") print_state = true;
        else args.push_back(argv[i]);
    }
    if (args.size() < 3 || args.size() > 4) {
        std::fprintf(stderr, "usage: lawnguard-snapshot SCENE_PATH FRAMES OUT.png [INPUT_FILE] [--state]\n");
        return 2;
    }
    std::string scene = args[0], out = args[2];
    if (scene == "game") scene = kLawnguardFirstScene;
    long frames = 0;
    if (!parse_int(args[1], frames) || frames < 0 || frames > kMaxFrames) {
        std::fprintf(stderr, "lawnguard-snapshot: FRAMES must be a whole number from 0 to 1000000, not \"%.60s\"\n",
                     args[1].c_str());
        return 2;
    }
    std::map<long, std::vector<Command>> script;
    if (args.size() == 4 && !load_script(args[3], script)) return 2;

    RunFolder data;
    if (data.path.empty()) {
        std::fprintf(stderr, "lawnguard-snapshot: cannot make a folder for the run's player files\n");
        return 1;
    }
    SDL_SetMainReady();
    if (SDL_Init(0) != 0) {
        std::fprintf(stderr, "lawnguard-snapshot: SDL failed to start: %s\n", SDL_GetError());
        return 1;
    }
    int rc = 0;
    eng::HeadlessDisplay window;  // full screen is remembered, not shown
    eng::set_display(&window);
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
            std::fprintf(stderr, "lawnguard-snapshot: no scene registered at %s; drawing the demo\n", scene.c_str());
            scene = "demo";
        }
        tree.set_current_scene(tree.resources().instantiate(scene));
        for (long f = 0; f < frames; ++f) {
            tree.resources().wait_for_loads();
            if (auto it = script.find(f); it != script.end())
                for (const Command& c : it->second) apply(tree, c);
            tree.step();
        }
        if (auto it = script.find(frames); it != script.end())
            for (const Command& c : it->second)
                if (c.action == "state") apply(tree, c);
        if (print_state) std::printf("%s\n", state_of(tree).dump().c_str());
        target.render(tree);
        std::string error;
        if (!target.save_png(out, &error)) {
            std::fprintf(stderr, "lawnguard-snapshot: %s\n", error.c_str());
            rc = 1;
        } else {
            std::printf("lawnguard-snapshot: %s after %ld frames -> %s\n", scene.c_str(), frames, out.c_str());
        }
    }
    eng::set_display(nullptr);
    SDL_Quit();
    return rc;
}
