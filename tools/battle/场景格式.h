#pragma once
// The strict scenario format. Every section declares the keys it reads, with their shapes, next to
// where it reads them (its `段定义`); a scenario is checked against all of them at once before any
// section reads it, so a misspelt key, a value of the wrong type or out of range, trailing text, a
// duplicate key or nesting deeper than any declared key is refused with the key's path
// (`plants[2].second: unknown key`), never read as a default.
//
// A key's path is its place in the scenario: `seconds`, `plants[]` (an entry of the list),
// `plants[].hp`, `graves[][]` (an entry of an entry that is itself a list). Declaring a nested key
// makes its parents an object or a list as its path says; a parent declared on its own adds its
// limits (a list's length, other types it may be).
#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace 跑测 {

/// Limits every declaration starts from.
constexpr size_t k文本最长 = 200;    ///< bytes of a text
constexpr size_t k列表最长 = 1000;   ///< entries of a list
constexpr size_t k文件最大 = 16u << 20;  ///< bytes of a scenario file
constexpr size_t k消息最长 = 300;    ///< bytes of an error message

/// What one scenario value may be: one or more JSON types, each with its limits.
struct 形 {
    enum 类型位 : unsigned { 布尔 = 1, 整数 = 2, 实数 = 4, 文本 = 8, 列表 = 16, 对象 = 32 };
    unsigned 类型 = 0;
    /// Whole numbers and reals, both bounds included (long double holds every 64-bit integer).
    long double 最小 = 0, 最大 = 0;
    /// A text's allowed values; empty: any text of up to `最长` bytes.
    std::vector<std::string> 取值;
    size_t 最长 = k文本最长;
    size_t 最多项 = k列表最长;

    bool operator==(const 形&) const = default;
};

形 是布尔();
形 是整数(long double 最小, long double 最大);
/// A whole number or a real.
形 是数(long double 最小, long double 最大);
形 是文本(size_t 最长 = k文本最长);
形 是之一(std::initializer_list<const char*> 取值);
形 是列表(size_t 最多项 = k列表最长);
形 是对象();
/// Either shape: the types of both, each with the limits of the side that has it.
形 operator|(形 a, 形 b);

/// One declared key.
struct 键声明 {
    std::string 路径;
    形 值;
};

/// Checks a scenario against the union of the declarations; throws std::runtime_error naming the
/// first bad value's path. Declaring one path twice with different shapes throws std::logic_error.
void 检查(const nlohmann::json& 文档, const std::vector<const std::vector<键声明>*>& 声明);

/// The deepest nesting the declarations allow (the top object is 1).
int 最深(const std::vector<const std::vector<键声明>*>& 声明);

/// Parses scenario text strictly: one JSON value and nothing after it, no duplicate key, no nesting
/// deeper than `最深层` (refused while parsing, so no deep tree is ever built).
nlohmann::json 解析(const std::string& 文本, int 最深层);

/// Reads a whole file of at most `最大` bytes; throws std::runtime_error with the reason
/// (missing, a directory, unreadable, too large).
std::string 读文件(const std::string& 路径, size_t 最大 = k文件最大);

/// A list of the scenario, or an empty list when the key is missing: read in place, never copied.
const nlohmann::json& 列表(const nlohmann::json& j, const char* key);

/// Cuts a text to at most `最长` bytes on a character boundary, marking the cut with "…".
std::string 截短(const std::string& 文本, size_t 最长);

} // namespace 跑测
