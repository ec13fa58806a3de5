#pragma once
// Console diagnostics: plain lines, no levels. Tests may capture them.
#include <functional>
#include <string>

namespace eng {

/// Prints one line to standard error (or to the installed sink).
void log_line(const std::string& text);
/// Replaces where lines go; an empty function restores standard error. Returns the previous sink.
std::function<void(const std::string&)> set_log_sink(std::function<void(const std::string&)> sink);

} // namespace eng
