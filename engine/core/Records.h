#pragma once
// Typed records kept between sessions, one record per file in the user data folder.
// A record is a kind ("SavedGame") and named fields; files are JSON text written whole.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Record;
using RecordList = std::vector<Record>;
using FieldValue = std::variant<bool, int64_t, double, std::string, Vec2, RecordList>;

class Record {
public:
    explicit Record(std::string kind = "") : kind_(std::move(kind)) {}
    const std::string& kind() const { return kind_; }
    void set_kind(std::string k) { kind_ = std::move(k); }

    Record& set(const std::string& field, bool v) { fields_[field] = v; return *this; }
    Record& set(const std::string& field, int v) { fields_[field] = int64_t{v}; return *this; }
    Record& set(const std::string& field, int64_t v) { fields_[field] = v; return *this; }
    Record& set(const std::string& field, double v) { fields_[field] = v; return *this; }
    Record& set(const std::string& field, std::string v) { fields_[field] = std::move(v); return *this; }
    Record& set(const std::string& field, const char* v) { fields_[field] = std::string(v); return *this; }
    Record& set(const std::string& field, Vec2 v) { fields_[field] = v; return *this; }
    Record& set(const std::string& field, RecordList v) { fields_[field] = std::move(v); return *this; }
    /// Appends a nested record to a list field (creating it; replacing a field of another type).
    Record& append(const std::string& field, Record r);

    // Typed reads: a missing field is absent; a field of another type is absent too, with a line.
    std::optional<bool> get_bool(const std::string& field) const { return get<bool>(field, "bool"); }
    std::optional<int64_t> get_int(const std::string& field) const { return get<int64_t>(field, "integer"); }
    std::optional<double> get_real(const std::string& field) const { return get<double>(field, "real"); }
    std::optional<std::string> get_text(const std::string& field) const { return get<std::string>(field, "text"); }
    std::optional<Vec2> get_vec2(const std::string& field) const { return get<Vec2>(field, "Vec2"); }
    std::optional<RecordList> get_list(const std::string& field) const { return get<RecordList>(field, "list"); }

    bool has(const std::string& field) const { return fields_.count(field) > 0; }
    void erase(const std::string& field) { fields_.erase(field); }
    const std::map<std::string, FieldValue>& fields() const { return fields_; }
    bool operator==(const Record& o) const;

    /// The record as JSON text (reals keep every bit; invalid UTF-8 in a text becomes U+FFFD).
    std::string to_json() const;
    /// Parses `to_json` text; anything else is absent (with a line saying why).
    static std::optional<Record> from_json(const std::string& text);

private:
    template <class T>
    std::optional<T> get(const std::string& field, const char* type) const {
        auto it = fields_.find(field);
        if (it == fields_.end()) return std::nullopt;
        if (auto* v = std::get_if<T>(&it->second)) return *v;
        report_wrong_type(field, type);
        return std::nullopt;
    }
    void report_wrong_type(const std::string& field, const char* type) const;

    std::string kind_;
    std::map<std::string, FieldValue> fields_;
};

/// One record per file in a folder: `$LAWNGUARD_DATA_DIR` if set, else `$XDG_DATA_HOME/lawnguard`,
/// else `~/.local/share/lawnguard`. The folder is created when the first record is saved.
class RecordStore {
public:
    RecordStore() : folder_(default_folder()) {}
    explicit RecordStore(std::filesystem::path folder) : folder_(std::move(folder)) {}
    const std::filesystem::path& folder() const { return folder_; }

    /// Writes the record whole (temporary file, fsync, rename), replacing the earlier one.
    /// False, with a line, when it could not be written; the earlier file then stays intact.
    bool save(const std::string& name, const Record& r) const;
    /// The record saved under `name`. Missing, unreadable or garbled files are absent; so is a record
    /// of another kind when `kind` is given (that file stays: it is another object's). An unreadable
    /// file is renamed aside ("<file>.unreadable", then "-2"...) under a name no record uses, so the
    /// defaults its reader saves later never replace those bytes. Never fatal.
    std::optional<Record> load(const std::string& name, std::string_view kind = {}) const;
    /// Renames the file of `name` aside as `load` does with an unreadable one (for a record its reader
    /// cannot use); says where it went, for the caller's line.
    std::string set_aside(const std::string& name) const;
    bool exists(const std::string& name) const;
    /// Deletes the record's file; false when there was none.
    bool remove(const std::string& name) const;
    /// Where the record of `name` lives: always directly inside the folder.
    std::filesystem::path file_for(const std::string& name) const;

    /// The file-name stem for a record name: bytes outside [A-Za-z0-9_-] and below 0x80 are
    /// percent-encoded, so no name yields '.', '/', NUL or a control character; distinct names give
    /// distinct stems; "" gives "%"; stems too long for a file name end in '~' and a hash.
    static std::string encode_name(const std::string& name);
    static std::filesystem::path default_folder();

private:
    std::filesystem::path folder_;
};

} // namespace eng
