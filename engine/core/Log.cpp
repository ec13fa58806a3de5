/*
 * Sends each line to the installed sink, else to stderr, under one mutex shared with set_log_sink.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace eng {
namespace {
std::mutex g_mutex;
std::function<void(const std::string&)> g_sink;
} // namespace

void log_line(const std::string& text) {
    std::lock_guard<std::mutex> lock(g_mutex);
    // Runs with the lock held, so a sink must not call log_line or set_log_sink.
    if (g_sink) { g_sink(text); return; }
    std::fprintf(stderr, "%s\n", text.c_str());
}

std::function<void(const std::string&)> set_log_sink(std::function<void(const std::string&)> sink) {
    std::lock_guard<std::mutex> lock(g_mutex);
    auto old = std::move(g_sink);
    g_sink = std::move(sink);
    return old;
}
} // namespace eng
