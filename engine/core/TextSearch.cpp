/*
 * Searches text by bytes, either for a plain substring or with a regular expression. Patterns
 * without special characters skip the regex engine and use string find; the rest go to std::regex.
 * Both search_all and the free regex functions end in Regex::search, the latter through a
 * per-thread cache of compiled patterns. Regex errors are logged and come back as no match.
 */
#include "engine/core/TextSearch.h"

#include <unordered_map>

#include "engine/core/Log.h"

namespace eng {

bool text_contains(std::string_view text, std::string_view needle) {
    return text.find(needle) != std::string_view::npos;
}

size_t text_find(std::string_view text, std::string_view needle, size_t from) {
    if (from > text.size()) return std::string::npos;
    return text.find(needle, from);
}

namespace {
bool is_literal(const std::string& p) {
    return p.find_first_of("\\^$.|?*+()[]{}") == std::string::npos;
}
} // namespace

bool Regex::compile(const std::string& pattern) {
    pattern_ = pattern;
    // Cleared first, so a failed recompile matches nothing even though re_ still holds the earlier
    // expression.
    valid_ = false;
    literal_ = is_literal(pattern);
    if (literal_) { valid_ = true; return true; }
    try {
        re_ = std::regex(pattern, std::regex::ECMAScript);
        valid_ = true;
    } catch (const std::regex_error& e) {
        log_line("regular expression \"" + pattern + "\" is invalid: " + e.what());
    }
    return valid_;
}

std::optional<RegexMatch> Regex::search(const std::string& text, size_t from) const {
    if (!valid_ || from > text.size()) return std::nullopt;
    if (literal_) {
        size_t at = text.find(pattern_, from);
        if (at == std::string::npos) return std::nullopt;
        return RegexMatch{at, pattern_.size(), {pattern_}};
    }
    std::smatch m;
    // Past the start, the engine may look at the byte before `from`; otherwise ^ would match at
    // every resume point.
    auto flags = from > 0 ? std::regex_constants::match_prev_avail : std::regex_constants::match_default;
    try {
        if (!std::regex_search(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(), m, re_, flags))
            return std::nullopt;
    } catch (const std::regex_error& e) {
        // Runaway backtracking on a pathological pattern: report and treat as no match.
        log_line("regular expression \"" + pattern_ + "\" failed: " + e.what());
        return std::nullopt;
    }
    RegexMatch r;
    // Positions count from the iterator passed in, so `from` is added back.
    r.start = static_cast<size_t>(m.position(0)) + from;
    r.length = static_cast<size_t>(m.length(0));
    for (size_t i = 0; i < m.size(); ++i) r.groups.push_back(m[i].matched ? m[i].str() : std::string());
    return r;
}

std::vector<RegexMatch> Regex::search_all(const std::string& text) const {
    std::vector<RegexMatch> out;
    size_t from = 0;
    while (auto m = search(text, from)) {
        size_t next = m->start + m->length;
        if (m->length == 0) ++next;  // an empty match must still move on
        out.push_back(std::move(*m));
        // An offset equal to the size is still searched: "a*" on "ba" gives matches at 0 (empty),
        // 1 ("a") and 2 (empty).
        if (next > text.size()) break;
        from = next;
    }
    return out;
}

namespace {
// The reference holds only until the next call on this thread, which may clear the map. Failed
// patterns are kept too, so they are not compiled again.
const Regex& cached(const std::string& pattern) {
    thread_local std::unordered_map<std::string, Regex> cache;
    if (cache.size() > 512) cache.clear();  // the game uses a handful of words; bound it anyway
    auto it = cache.find(pattern);
    if (it == cache.end()) {
        Regex r;
        r.compile(pattern);
        it = cache.emplace(pattern, std::move(r)).first;
    } else if (!it->second.valid()) {
        log_line("regular expression \"" + pattern + "\" is invalid");
    }
    return it->second;
}
} // namespace

bool regex_found(const std::string& text, const std::string& pattern) {
    return cached(pattern).found_in(text);
}

std::optional<RegexMatch> regex_search(const std::string& text, const std::string& pattern) {
    return cached(pattern).search(text);
}

} // namespace eng
