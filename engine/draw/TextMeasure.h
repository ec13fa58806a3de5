#pragma once
// Text sizes for layout, in the units the text is drawn in. A backend with fonts installs real
// metrics; without one (headless) the size is estimated from the characters, so layout still works.
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace eng {

/// Width and height of `utf8` at font size `size`, lines split at '\n'.
Vec2 measure_text(const std::string& utf8, double size);
/// The estimate used when no font is loaded: CJK characters one em wide, others about half.
Vec2 estimate_text_size(const std::string& utf8, double size);

using TextMeasurer = std::function<Vec2(const std::string& utf8, double size)>;
/// Installs the metrics `measure_text` uses (empty: back to the estimate).
void set_text_measurer(TextMeasurer m);

/// Decodes the next code point of `s` at `i` and advances `i` (invalid bytes read as U+FFFD).
char32_t next_code_point(const std::string& s, size_t& i);

} // namespace eng
