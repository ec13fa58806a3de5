#pragma once
// Text width for layout (labels, text boxes, lists). Until the renderer installs its font's real
// metrics, an estimate: 0.6 × the size per narrow character, 1 × the size per wide (CJK) one.
#include <functional>
#include <string_view>

namespace eng {

using TextMeasureFn = std::function<double(std::string_view utf8, double font_size)>;

/// Width of the widest line of `utf8` at `font_size`, in the same units as the size.
double text_width(std::string_view utf8, double font_size);
/// The built-in estimate.
double estimate_text_width(std::string_view utf8, double font_size);
/// Redirects text_width (the renderer, once it has a font); an empty function restores the estimate.
void set_text_measure(TextMeasureFn fn);
/// Height of one line of text at `font_size`.
inline double line_height(double font_size) { return font_size * 1.25; }

} // namespace eng
