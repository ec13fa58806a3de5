/*
 * Converts records to typed JSON and keeps each one in a file of its own. Writing and reading are
 * two pairs of functions that call each other, one for records and one for values, because a list
 * field holds further records. save() writes a temporary file, syncs it and renames it over the
 * target, so an interrupted save leaves the earlier file whole. load() runs the other way and
 * returns no record on any failure, moving a file it cannot parse aside first. The store's methods
 * reach a record's file through encode_name(), which must therefore keep giving the same stem for
 * the same name.
 */
#include "engine/core/Records.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace eng {

using nlohmann::json;

namespace {

// Lists nest records; deeper files than this are treated as garbled rather than recursed into.
constexpr int kMaxDepth = 64;

json real_to_json(double v) {
    // JSON has no infinities or NaN; those are spelled as text.
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
    return v;
}

// Whole numbers are accepted as reals too, so 5 reads as 5.0. On false, out is left alone.
bool real_from_json(const json& j, double& out) {
    if (j.is_number()) { out = j.get<double>(); return true; }
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (s == "nan") { out = std::numeric_limits<double>::quiet_NaN(); return true; }
        if (s == "inf") { out = std::numeric_limits<double>::infinity(); return true; }
        if (s == "-inf") { out = -std::numeric_limits<double>::infinity(); return true; }
    }
    return false;
}

json record_to_json(const Record& r);

// Wraps the value in an object with one key named after its type, such as {"int": 5}. The tag is
// what lets the reader tell an integer from a real, or the text "nan" from the number.
json value_to_json(const FieldValue& v) {
    json j = json::object();
    std::visit(
        [&](const auto& x) {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, bool>) j["bool"] = x;
            else if constexpr (std::is_same_v<T, int64_t>) j["int"] = x;
            else if constexpr (std::is_same_v<T, double>) j["real"] = real_to_json(x);
            else if constexpr (std::is_same_v<T, std::string>) j["text"] = x;
            else if constexpr (std::is_same_v<T, Vec2>) j["vec2"] = json::array({real_to_json(x.x), real_to_json(x.y)});
            else {
                // The one type left is the record list, which recurses through record_to_json().
                json list = json::array();
                for (const auto& r : x) list.push_back(record_to_json(r));
                j["list"] = std::move(list);
            }
        },
        v);
    return j;
}

json record_to_json(const Record& r) {
    json fields = json::object();
    for (const auto& [name, v] : r.fields()) fields[name] = value_to_json(v);
    return json{{"kind", r.kind()}, {"fields", std::move(fields)}};
}

// Reading: any shape other than what record_to_json writes makes the whole record absent.
std::optional<Record> record_from_json(const json& j, int depth, std::string& why);

// Undoes value_to_json(): the single key picks the type and the payload must fit it. On failure
// why holds the reason and the caller drops the whole record.
bool value_from_json(const json& j, int depth, FieldValue& out, std::string& why) {
    if (!j.is_object() || j.size() != 1) { why = "a field is not a single typed value"; return false; }
    const std::string& tag = j.begin().key();
    const json& v = j.begin().value();
    if (tag == "bool" && v.is_boolean()) { out = v.get<bool>(); return true; }
    if (tag == "int" && v.is_number_integer()) {
        // The JSON library stores non-negative integers as unsigned, so 9223372036854775808 would
        // pass the integer test and turn negative when converted to int64_t.
        if (v.is_number_unsigned() && v.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)) {
            why = "an integer is out of range"; return false;
        }
        out = v.get<int64_t>(); return true;
    }
    if (tag == "real") {
        double d;
        if (real_from_json(v, d)) { out = d; return true; }
    }
    if (tag == "text" && v.is_string()) { out = v.get<std::string>(); return true; }
    if (tag == "vec2" && v.is_array() && v.size() == 2) {
        Vec2 p;
        if (real_from_json(v[0], p.x) && real_from_json(v[1], p.y)) { out = p; return true; }
    }
    if (tag == "list" && v.is_array()) {
        RecordList list;
        list.reserve(v.size());
        for (const auto& item : v) {
            // Only a list adds to the depth. One bad item fails the whole list, with why already
            // filled in by the inner call.
            auto r = record_from_json(item, depth + 1, why);
            if (!r) return false;
            list.push_back(std::move(*r));
        }
        out = std::move(list);
        return true;
    }
    // Reached for an unknown tag as well as for a known tag with the wrong payload, such as
    // {"int": "5"}.
    if (why.empty()) why = "a field of type \"" + tag + "\" holds a value of another shape";
    return false;
}

std::optional<Record> record_from_json(const json& j, int depth, std::string& why) {
    // Checked before anything else, so the recursion is bounded whatever the text holds: depth 64
    // is still read, depth 65 is refused.
    if (depth > kMaxDepth) { why = "records nest too deeply"; return std::nullopt; }
    if (!j.is_object()) { why = "not a record"; return std::nullopt; }
    auto kind = j.find("kind");
    auto fields = j.find("fields");
    if (kind == j.end() || !kind->is_string() || fields == j.end() || !fields->is_object()) {
        why = "a record lacks its kind or fields";
        return std::nullopt;
    }
    Record r(kind->get<std::string>());
    for (const auto& item : fields->items()) {
        const std::string& name = item.key();
        const json& v = item.value();
        FieldValue fv;
        if (!value_from_json(v, depth, fv, why)) {
            // Each level puts its field name in front while the calls return, so the message reads
            // as a path from the outermost field to the bad one.
            why = "field \"" + name + "\": " + why;
            return std::nullopt;
        }
        // Unpacks the variant so that set() receives the concrete type rather than a FieldValue.
        std::visit([&](auto&& x) { r.set(name, std::move(x)); }, std::move(fv));
    }
    return r;
}

// Differs from == in two cases: NaN equals NaN, and 0.0 does not equal -0.0. A record holding NaN
// can therefore equal its saved and reloaded copy.
bool same_real(double a, double b) {
    return a == b ? std::signbit(a) == std::signbit(b) : (std::isnan(a) && std::isnan(b));
}

// Reals and vectors need same_real(). Lists reach it as well, because comparing their items calls
// Record::operator==, which comes back here.
bool same_value(const FieldValue& a, const FieldValue& b) {
    if (a.index() != b.index()) return false;
    if (auto* x = std::get_if<double>(&a)) return same_real(*x, std::get<double>(b));
    if (auto* p = std::get_if<Vec2>(&a)) {
        const Vec2& q = std::get<Vec2>(b);
        return same_real(p->x, q.x) && same_real(p->y, q.y);
    }
    return a == b;
}

// A stable 64-bit hash (FNV-1a); the standard library's hash may differ between builds.
uint64_t fnv1a(const std::string& s, uint64_t h) {
    // The caller supplies the starting value h, which lets encode_name() draw two different hashes
    // from one name.
    for (unsigned char c : s) { h ^= c; h *= 0x100000001b3ull; }
    return h;
}

// write() may accept only part of the data, so the loop goes on from done; a call interrupted by a
// signal is simply repeated.
bool write_all(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// Tells apart the temporary files of saves running at once in this process; the process id in the
// name does so between processes.
std::atomic<unsigned> g_temp_counter{0};

// Renames an unreadable record file to "<stem>.json.unreadable[-N]": stems hold no '.', so no record
// is ever stored under such a name. Says where it went, for the load's one line.
std::string move_aside(const std::filesystem::path& file) {
    std::error_code ec;
    for (int n = 1; n < 1000; ++n) {
        std::filesystem::path aside = file;
        aside += n == 1 ? ".unreadable" : ".unreadable-" + std::to_string(n);
        // A rename would replace an existing file, so taken names are skipped and earlier copies
        // survive. The names tried are .unreadable, then .unreadable-2, up to .unreadable-999.
        if (std::filesystem::exists(aside, ec)) continue;
        std::filesystem::rename(file, aside, ec);
        if (ec) return "left in place (cannot move it aside: " + ec.message() + ")";
        return "kept as " + aside.filename().string();
    }
    return "left in place (too many unreadable copies beside it)";
}

} // namespace

Record& Record::append(const std::string& field, Record r) {
    auto it = fields_.find(field);
    // A field that is missing or holds another type becomes an empty list first, so a previous
    // value of another type is lost.
    if (it == fields_.end() || !std::holds_alternative<RecordList>(it->second))
        it = fields_.insert_or_assign(field, RecordList{}).first;
    std::get<RecordList>(it->second).push_back(std::move(r));
    return *this;
}

bool Record::operator==(const Record& o) const {
    // Equal sizes are required up front, because the loop below steps both iterators but tests
    // only the first for its end.
    if (kind_ != o.kind_ || fields_.size() != o.fields_.size()) return false;
    for (auto a = fields_.begin(), b = o.fields_.begin(); a != fields_.end(); ++a, ++b)
        if (a->first != b->first || !same_value(a->second, b->second)) return false;
    return true;
}

void Record::report_wrong_type(const std::string& field, const char* type) const {
    log_line("record " + kind_ + ": field \"" + field + "\" is not a " + type + "; read as absent");
}

std::string Record::to_json() const {
    json j = record_to_json(*this);
    // dump() throws on text that is not UTF-8. The second attempt replaces the bad bytes, so one
    // broken string does not keep the record from being saved.
    try {
        return j.dump(1, '\t');
    } catch (const json::type_error&) {
        log_line("record " + kind_ + ": a text is not valid UTF-8; its bad bytes are saved as U+FFFD");
        return j.dump(1, '\t', false, json::error_handler_t::replace);
    }
}

std::optional<Record> Record::from_json(const std::string& text) {
    // The last argument turns exceptions off; bad text comes back as a discarded value instead.
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded()) { log_line("record: the text is not valid JSON (truncated or garbled)"); return std::nullopt; }
    std::string why;
    auto r = record_from_json(j, 0, why);
    if (!r) log_line("record: " + why);
    return r;
}

// Maps a record name to a file stem without dots or slashes: "a b/c" becomes "a%20b%2Fc". Bytes
// from 0x80 up pass through, so UTF-8 names stay readable. Changing the mapping would leave
// records already on disk under stems that are no longer looked up.
std::string RecordStore::encode_name(const std::string& name) {
    static const char* hex = "0123456789ABCDEF";
    // No other name yields a lone "%", since an escape has two hex digits after it.
    if (name.empty()) return "%";
    std::string out;
    out.reserve(name.size());
    for (unsigned char c : name) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                     c == '-' || c >= 0x80;
        if (plain) out += static_cast<char>(c);
        else { out += '%'; out += hex[c >> 4]; out += hex[c & 15]; }
    }
    // Stay well under the usual 255-byte limit, leaving room for the extension and temporary suffix.
    constexpr size_t kMaxStem = 180, kKeep = 140;
    // A shortened stem has at most 140 bytes of the name plus 33 of suffix. The suffix hashes the
    // full name, so long names with the same beginning still get different stems.
    if (out.size() > kMaxStem) {
        size_t cut = kKeep;
        // Cut between whole characters: not inside "%XX" nor inside a UTF-8 sequence.
        while (cut > 0 && ((static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80)) --cut;
        // With the cut at 140, a '%' at 139 or at 138 would lose part of its escape, so the cut
        // moves back onto the '%'; one at 137 is complete and stays.
        if (cut >= 1 && out[cut - 1] == '%') cut -= 1;
        else if (cut >= 2 && out[cut - 2] == '%') cut -= 2;
        char buf[40];
        std::snprintf(buf, sizeof buf, "~%016llx%016llx",
                      static_cast<unsigned long long>(fnv1a(name, 0xcbf29ce484222325ull)),
                      static_cast<unsigned long long>(fnv1a(name, 0x84222325cbf29ce4ull)));
        out = out.substr(0, cut) + buf;  // '~' never appears in an unshortened stem
    }
    return out;
}

// Takes the first source that is set: the game's own variable, the XDG data folder, then the home
// folder from HOME or the user database, with the temporary folder as last resort. Empty variables
// count as unset, and a relative XDG path is ignored.
std::filesystem::path RecordStore::default_folder() {
    if (const char* d = std::getenv("LAWNGUARD_DATA_DIR"); d && *d) return std::filesystem::path(d);
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x == '/') return std::filesystem::path(x) / "lawnguard";
    std::filesystem::path home;
    if (const char* h = std::getenv("HOME"); h && *h) home = h;
    else if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) home = pw->pw_dir;
    else home = std::filesystem::temp_directory_path();
    return home / ".local" / "share" / "lawnguard";
}

std::filesystem::path RecordStore::file_for(const std::string& name) const {
    return folder_ / (encode_name(name) + ".json");
}

bool RecordStore::save(const std::string& name, const Record& r) const {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) { log_line("save " + name + ": cannot create " + folder_.string() + ": " + ec.message()); return false; }
    const std::filesystem::path target = file_for(name);
    // Placed in the same folder as the target, because rename() cannot move a file across file
    // systems.
    const std::filesystem::path temp =
        folder_ / (encode_name(name) + ".tmp" + std::to_string(getpid()) + "-" + std::to_string(g_temp_counter++));
    const std::string text = r.to_json() + "\n";

    // O_EXCL makes the call fail if the name exists, so a file left by another save is not
    // overwritten.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) { log_line("save " + name + ": cannot create " + temp.string() + ": " + std::strerror(errno)); return false; }
    // The data must reach the disk before the rename; otherwise a crash could leave the final name
    // on an incomplete file.
    bool ok = write_all(fd, text) && ::fsync(fd) == 0;
    // Kept at once, since close() and unlink() may overwrite errno before the message is built.
    int err = errno;
    if (::close(fd) != 0 && ok) { ok = false; err = errno; }
    if (ok && ::rename(temp.c_str(), target.c_str()) != 0) { ok = false; err = errno; }
    if (!ok) {
        ::unlink(temp.c_str());
        log_line("save " + name + ": cannot write " + target.string() + ": " + std::strerror(err));
        return false;
    }
    // The rename itself is durable only once the folder is synced.
    int dfd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Done where possible: the new file is already in place, so a failure here does not change the
    // result.
    if (dfd >= 0) { ::fsync(dfd); ::close(dfd); }
    return true;
}

// An empty kind accepts a record of any kind.
std::optional<Record> RecordStore::load(const std::string& name, std::string_view kind) const {
    const std::filesystem::path file = file_for(name);
    std::error_code ec;
    // Follows symbolic links, so a link to a regular file is read like the file itself.
    const auto st = std::filesystem::status(file, ec);
    if (!std::filesystem::exists(st)) return std::nullopt;  // no file: the caller keeps its defaults
    // Only a regular file is read: a folder, a pipe or a device in its place would block or never end.
    if (!std::filesystem::is_regular_file(st)) {
        log_line("load " + name + ": " + file.string() + " is not a regular file; read as absent");
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream buf;
    buf << in.rdbuf();
    if (in.bad()) { log_line("load " + name + ": cannot read " + file.string()); return std::nullopt; }
    in.close();
    json j = json::parse(buf.str(), nullptr, false);
    std::string why;
    std::optional<Record> r;
    if (j.is_discarded()) why = "it is truncated or garbled";
    else r = record_from_json(j, 0, why);
    if (!r) {
        // The object reading it saves defaults when it leaves; the bytes go aside first, so they stay.
        log_line("load " + name + ": " + file.string() + ": " + why + "; read as absent, " + move_aside(file));
        return std::nullopt;
    }
    // The file parsed properly, so it stays where it is instead of being moved aside.
    if (!kind.empty() && r->kind() != kind) {
        log_line("load " + name + ": holds a " + r->kind() + ", not a " + std::string(kind) + "; read as absent");
        return std::nullopt;
    }
    return r;
}

// Returns the outcome as text for a log line. If the file cannot be renamed, the text says that it
// was left in place.
std::string RecordStore::set_aside(const std::string& name) const { return move_aside(file_for(name)); }

// Like load(), counts only a regular file; a folder under that name is treated as absent.
bool RecordStore::exists(const std::string& name) const {
    std::error_code ec;
    return std::filesystem::is_regular_file(file_for(name), ec);
}

// False means that nothing was removed, whether the file was missing or the removal failed.
bool RecordStore::remove(const std::string& name) const {
    std::error_code ec;
    return std::filesystem::remove(file_for(name), ec);
}

} // namespace eng
