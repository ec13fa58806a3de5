// lawnguard-battle SCENARIO.json: plays a battle scenario headless and prints what happened as JSON.
#include <cstdio>
#include <stdexcept>
#include <string>

#include <unistd.h>

#include <CLI/CLI.hpp>

#include "tools/battle/跑测.h"

int main(int argc, char** argv) {
    CLI::App app{"Plays a lawn battle scenario headless and prints the outcome as JSON."};
    std::string path;
    int indent = 2;
    bool no_wall = false;
    app.add_option("scenario", path, "scenario file (JSON)")->required();
    app.add_option("--indent", indent, "JSON indent (-1: one line)");
    app.add_flag("--no-wall-time", no_wall, "leave out wall_time_s, for comparing runs");
    CLI11_PARSE(app, argc, argv);
    // The game's console lines go to stderr, so stdout carries the JSON alone.
    std::fflush(stdout);
    int json_out = ::dup(STDOUT_FILENO);
    ::dup2(STDERR_FILENO, STDOUT_FILENO);
    try {
        auto result = 跑测::跑(跑测::读场景文件(path));
        if (no_wall) result.erase("wall_time_s");
        std::fflush(stdout);
        std::string text = result.dump(indent) + "\n";
        if (::write(json_out, text.data(), text.size()) != static_cast<ssize_t>(text.size())) return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "lawnguard-battle: %s\n", e.what());
        return 1;
    }
    return 0;
}
