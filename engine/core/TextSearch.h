#pragma once
// Text search helpers: plain substring search and regular-expression search (ECMAScript syntax).
// Both work on UTF-8 bytes: a literal CJK word matches as itself; '.' and classes match single bytes.
#include <cstddef>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

/// Whether `needle` occurs in `text` (an empty needle always does).
bool text_contains(std::string_view text, std::string_view needle);
/// Byte offset of the first `needle` at or after `from`, or std::string::npos.
size_t text_find(std::string_view text, std::string_view needle, size_t from = 0);

struct RegexMatch {
    size_t start = 0;                 // byte offset of the whole match
    size_t length = 0;                // bytes
    std::vector<std::string> groups;  // [0] is the whole match, then the capture groups ("" if unmatched)
    const std::string& text() const { return groups.front(); }
};

/// A compiled pattern. An invalid pattern prints one line when compiled and then matches nothing.
class Regex {
public:
    Regex() = default;
    explicit Regex(const std::string& pattern) { compile(pattern); }
    /// Compiles `pattern`; false (with one console line) when it is not a valid expression.
    bool compile(const std::string& pattern);
    bool valid() const { return valid_; }
    const std::string& pattern() const { return pattern_; }
    /// The first match at or after byte `from`.
    std::optional<RegexMatch> search(const std::string& text, size_t from = 0) const;
    /// Every non-overlapping match, left to right.
    std::vector<RegexMatch> search_all(const std::string& text) const;
    /// Whether the pattern matches anywhere in `text`.
    bool found_in(const std::string& text) const { return search(text).has_value(); }

private:
    std::string pattern_;
    std::regex re_;
    bool literal_ = false;  // no special characters: searched as plain bytes
    bool valid_ = false;
};

/// Whether `pattern` matches anywhere in `text`; compiled patterns are cached per thread.
/// An invalid pattern prints one line and gives false.
bool regex_found(const std::string& text, const std::string& pattern);
/// The first match of `pattern` in `text`, through the same cache.
std::optional<RegexMatch> regex_search(const std::string& text, const std::string& pattern);

} // namespace eng
