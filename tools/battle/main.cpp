// lawnguard-battle SCENARIO.json: plays a battle scenario headless and prints what happened as JSON.
// Exit status: 0 the outcome was written; 1 a bad scenario, or the outcome could not be written;
// 2 a bad command line.
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <CLI/CLI.hpp>

#include "tools/battle/跑测.h"

namespace {

int 失败(const std::string& why) {
    std::fprintf(stderr, "lawnguard-battle: %s\n", 跑测::截短(why, 跑测::k消息最长).c_str());
    return 1;
}

/// Writes the whole text, however the pipe splits it; the error's reason when it cannot.
std::string 写出(int fd, const std::string& text) {
    if (fd < 0) return "stdout is closed";
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return n < 0 ? std::strerror(errno) : "nothing written";
        done += static_cast<size_t>(n);
    }
    return "";
}

/// A battle builds a few megabytes of small blocks, and taking the heap's pages one fault at a time
/// is a large part of a short run. So the heap grows once by a wide margin, asks for huge pages
/// where the system offers them, and has its first megabytes mapped in one call. Any of it the
/// system refuses leaves the heap as it was; a sanitizer's own allocator is left alone.
void 预备堆() {
    constexpr uintptr_t kPad = 16 << 20, kFirst = 4 << 20;
    mallopt(M_MMAP_THRESHOLD, 32 << 20);  // setting the pad would otherwise pin it at 128 KiB
    mallopt(M_TOP_PAD, kPad);
    void* volatile probe = std::malloc(256 << 10);  // grows the heap by the pad
    const auto from = reinterpret_cast<uintptr_t>(probe) & ~uintptr_t{4095};
    std::free(probe);
    const auto end = reinterpret_cast<uintptr_t>(sbrk(0));
    if (!(from < end && end - from <= 2 * kPad)) return;  // not the program's break heap
    void* at = reinterpret_cast<void*>(from);
#ifdef MADV_HUGEPAGE
    madvise(at, end - from, MADV_HUGEPAGE);
#endif
#ifdef MADV_POPULATE_WRITE
    madvise(at, std::min(end - from, kFirst), MADV_POPULATE_WRITE);
#endif
}

} // namespace

int main(int argc, char** argv) {
    预备堆();
    CLI::App app{"Plays a lawn battle scenario headless and prints the outcome as JSON."};
    std::string path;
    int indent = 2;
    bool no_wall = false;
    app.add_option("scenario", path, "scenario file (JSON)")->required();
    app.add_option("--indent", indent, "JSON indent, 0 to 16 (-1: one line)")->check(CLI::Range(-1, 16));
    app.add_flag("--no-wall-time", no_wall, "leave out wall_time_s, for comparing runs");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        if (e.get_exit_code() == 0) return app.exit(e);  // --help
        std::fprintf(stderr, "lawnguard-battle: %s (see --help)\n", 跑测::截短(e.what(), 跑测::k消息最长).c_str());
        return 2;
    }
    // A reader that went away is a write error to report, not a signal that ends the run unsaid.
    std::signal(SIGPIPE, SIG_IGN);
    // The game's console lines go to stderr, so stdout carries the JSON alone.
    std::fflush(stdout);
    int json_out = ::dup(STDOUT_FILENO);
    ::dup2(STDERR_FILENO, STDOUT_FILENO);
    int status = 0;
    try {
        auto result = 跑测::跑了就退(跑测::读场景文件(path));
        if (no_wall) result.erase("wall_time_s");
        std::fflush(stdout);
        if (std::string why = 写出(json_out, result.dump(indent) + "\n"); !why.empty())
            status = 失败("cannot write the outcome: " + why);
    } catch (const std::exception& e) {
        status = 失败(e.what());
    }
    // The battle's tree is still standing: the process ends here, without taking it down.
    std::fflush(nullptr);
    std::_Exit(status);
}
