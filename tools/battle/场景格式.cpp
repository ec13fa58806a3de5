/*
 * Turns scenario text into JSON that fits the declared keys, or throws an error that names the
 * place at fault. Declarations are flat key paths with shapes, merged into one tree that serves
 * both to check a document and to work out how deep one may nest. 解析 takes such a depth limit and
 * stops at deeper nesting or a repeated key while still reading; 检查 then judges types, ranges and
 * unknown keys. 读文件 fetches text under a size limit.
 */
#include "tools/battle/场景格式.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>

namespace 跑测 {

using nlohmann::json;

形 是布尔() { return {形::布尔}; }
形 是整数(long double 最小, long double 最大) { return {形::整数, 最小, 最大}; }
// Sets both number bits, so 3 passes as well as 3.5, while 是整数 refuses 3.5.
形 是数(long double 最小, long double 最大) { return {形::整数 | 形::实数, 最小, 最大}; }
形 是文本(size_t 最长) {
    形 f{形::文本};
    f.最长 = 最长;
    return f;
}
形 是之一(std::initializer_list<const char*> 取值) {
    形 f{形::文本};
    for (const char* v : 取值) f.取值.emplace_back(v);
    return f;
}
形 是列表(size_t 最多项) {
    形 f{形::列表};
    f.最多项 = 最多项;
    return f;
}
形 是对象() { return {形::对象}; }

// Limits come from the left for the types it has and from the right for those it lacks. Two number
// shapes joined keep the left's range, not the union of both.
形 operator|(形 a, 形 b) {
    形 out = a;
    out.类型 = a.类型 | b.类型;
    if (!(a.类型 & (形::整数 | 形::实数))) out.最小 = b.最小, out.最大 = b.最大;
    if (!(a.类型 & 形::文本)) out.取值 = b.取值, out.最长 = b.最长;
    if (!(a.类型 & 形::列表)) out.最多项 = b.最多项;
    return out;
}

/// A list of the scenario, or an empty one: read in place, never copied.
const json& 列表(const json& j, const char* key) {
    // Static because a reference is returned and the empty list must outlive the call.
    static const json 空 = json::array();
    auto it = j.find(key);
    return it == j.end() ? 空 : *it;
}

// 最长 counts bytes and includes the ellipsis, 3 bytes in UTF-8: 50 bytes limited to 40 are cut at
// 37, or slightly earlier to keep a character whole. A limit of 3 or less leaves the ellipsis
// alone.
std::string 截短(const std::string& 文本, size_t 最长) {
    if (文本.size() <= 最长) return 文本;
    const std::string 省略 = "…";
    size_t cut = 最长 > 省略.size() ? 最长 - 省略.size() : 0;
    // back to the first byte of a UTF-8 character
    while (cut > 0 && (static_cast<unsigned char>(文本[cut]) & 0xC0) == 0x80) --cut;
    return 文本.substr(0, cut) + 省略;
}

namespace {

/// The declarations as a tree: a node per path, its keys and its entries.
struct 节点 {
    形 值;
    // False for a node that exists only because a longer path runs through it; declaring it later
    // is then no duplicate.
    bool 已声明 = false;
    std::map<std::string, 节点> 键们;
    std::unique_ptr<节点> 项;
};

/// Splits "plants[].hp" into "plants", "[]", "hp".
std::vector<std::string> 分段(const std::string& 路径) {
    std::vector<std::string> out;
    std::string cur;
    for (size_t i = 0; i < 路径.size(); ++i) {
        // The brackets form a segment of their own, and empty pieces are dropped, so the dot after
        // "[]" adds nothing.
        if (路径.compare(i, 2, "[]") == 0) {
            if (!cur.empty()) out.push_back(cur);
            cur.clear();
            out.push_back("[]");
            ++i;
        } else if (路径[i] == '.') {
            if (!cur.empty()) out.push_back(cur);
            cur.clear();
        } else {
            cur += 路径[i];
        }
    }
    if (!cur.empty()) out.push_back(cur);
    return out;
}

// Follows each path from the root, creating nodes and marking parents as list or object.
// "craft[].return" may thus precede "craft[]": the entry is an object first, and the later text
// shape is added to that.
节点 建树(const std::vector<const std::vector<键声明>*>& 声明) {
    节点 根;
    根.值 = 是对象();
    根.已声明 = true;
    for (const auto* 表 : 声明)
        for (const 键声明& k : *表) {
            节点* n = &根;
            for (const std::string& seg : 分段(k.路径)) {
                if (seg == "[]") {
                    n->值.类型 |= 形::列表;
                    if (!n->项) n->项 = std::make_unique<节点>();
                    n = n->项.get();
                } else {
                    n->值.类型 |= 形::对象;
                    n = &n->键们[seg];
                }
            }
            if (n->已声明 && !(n->值 == k.值))
                throw std::logic_error("scenario key " + k.路径 + " is declared twice with different shapes");
            // a parent implied by its children keeps those types besides its own
            const unsigned 隐含 = n->值.类型 & (形::列表 | 形::对象);
            n->值 = k.值;
            n->值.类型 |= 隐含;
            n->已声明 = true;
        }
    return 根;
}

// Counts nested containers, with a scalar as 0. For "craft[].return" the number gives 0, the entry
// object 1, the list 2 and the root 3.
int 深度(const 节点& n) {
    int d = 0;
    for (auto& [k, c] : n.键们) d = std::max(d, 深度(c));
    if (n.项) d = std::max(d, 深度(*n.项));
    return (n.值.类型 & (形::列表 | 形::对象)) ? d + 1 : 0;
}

std::string 类型名(const json& v) {
    switch (v.type()) {
    case json::value_t::null: return "null";
    case json::value_t::boolean: return "true/false";
    case json::value_t::number_integer:
    case json::value_t::number_unsigned: return "a whole number";
    case json::value_t::number_float: return "a real number";
    case json::value_t::string: return "a text";
    case json::value_t::array: return "a list";
    case json::value_t::object: return "an object";
    default: return "a value";
    }
}

std::string 期望(const 形& f) {
    std::vector<std::string> parts;
    if (f.类型 & 形::布尔) parts.push_back("true or false");
    if (f.类型 & 形::实数) parts.push_back("a number");
    else if (f.类型 & 形::整数) parts.push_back("a whole number");
    if (f.类型 & 形::文本) {
        if (f.取值.empty()) {
            parts.push_back("a text");
        } else {
            std::string s;
            for (const auto& v : f.取值) s += (s.empty() ? "" : ", ") + json(v).dump();
            parts.push_back(f.取值.size() == 1 ? s : "one of " + s);
        }
    }
    if (f.类型 & 形::列表) parts.push_back("a list");
    if (f.类型 & 形::对象) parts.push_back("an object");
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) out += (i == 0 ? "" : i + 1 == parts.size() ? " or " : ", ") + parts[i];
    return out;
}

std::string 数文(long double v) {
    std::ostringstream o;
    // 20 significant digits print a 64-bit bound in full; the default of 6 would turn 1000000 into
    // 1e+06.
    o.precision(20);
    o << v;
    return o.str();
}

[[noreturn]] void 错(const std::string& 路径, const std::string& 什么) {
    throw std::runtime_error((路径.empty() ? std::string("scenario") : 路径) + ": " + 什么);
}

std::string 键名(const std::string& k) { return 截短(k, 40); }

// Walks value and tree together and throws at the first mismatch. 不对 does not return, so the code
// after each call can rely on the type.
void 查(const json& v, const 节点& n, const std::string& 路径) {
    const 形& f = n.值;
    auto 不对 = [&] { 错(路径, "expected " + 期望(f) + ", got " + 类型名(v)); };
    switch (v.type()) {
    case json::value_t::boolean:
        if (!(f.类型 & 形::布尔)) 不对();
        return;
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
    case json::value_t::number_float: {
        const bool 整 = !v.is_number_float();
        if (!(f.类型 & 形::实数) && !(整 && (f.类型 & 形::整数))) 不对();
        // The unsigned test comes first because is_number_integer is true for unsigned values too,
        // and one above the int64 range would change if read as signed.
        long double x = v.is_number_unsigned() ? static_cast<long double>(v.get<uint64_t>())
                        : v.is_number_integer() ? static_cast<long double>(v.get<int64_t>())
                                                : static_cast<long double>(v.get<double>());
        // Written as "not inside" so that a NaN would be refused as well.
        if (!(x >= f.最小 && x <= f.最大))
            错(路径, 截短(v.dump(), 40) + " is outside " + 数文(f.最小) + " to " + 数文(f.最大));
        return;
    }
    case json::value_t::string: {
        if (!(f.类型 & 形::文本)) 不对();
        const auto& s = v.get_ref<const std::string&>();
        if (!f.取值.empty()) {
            for (const auto& ok : f.取值)
                if (s == ok) return;
            错(路径, 截短(v.dump(), 60) + " is not " + 期望(f));
        }
        if (s.size() > f.最长)
            错(路径, "a text of " + std::to_string(s.size()) + " bytes, longer than " + std::to_string(f.最长));
        return;
    }
    case json::value_t::array: {
        // Declaring a list is not enough: without an entry node from a "[]" path even an empty
        // list is refused, which also guards the dereference below.
        if (!(f.类型 & 形::列表) || !n.项) 不对();
        if (v.size() > f.最多项)
            错(路径, std::to_string(v.size()) + " entries, more than " + std::to_string(f.最多项));
        for (size_t i = 0; i < v.size(); ++i) 查(v[i], *n.项, 路径 + "[" + std::to_string(i) + "]");
        return;
    }
    case json::value_t::object: {
        if (!(f.类型 & 形::对象)) 不对();
        for (const auto& [k, sub] : v.items()) {
            const std::string p = 路径.empty() ? 键名(k) : 路径 + "." + 键名(k);
            auto it = n.键们.find(k);
            if (it == n.键们.end()) 错(p, "unknown key");
            查(sub, it->second, p);
        }
        return;
    }
    // null ends here, as no shape has a bit for it; an optional key has to be left out instead.
    default: 不对();
    }
}

/// Where the parser is: the path of the value being read, and each open object's keys.
struct 位置 {
    struct 层 {
        bool 列表;
        // Starts at -1 so that the first 新值 makes it 0.
        long 序 = -1;
        std::string 键;
        std::set<std::string> 见过;
    };
    std::vector<层> 层们;

    // Joins the open layers: key splice, entry 2 and key row give "splice[2].row".
    std::string 路径() const {
        std::string p;
        for (const 层& l : 层们) {
            if (l.列表) {
                if (l.序 >= 0) p += "[" + std::to_string(l.序) + "]";
            } else if (!l.键.empty()) {
                p += (p.empty() ? "" : ".") + 键名(l.键);
            }
        }
        return p;
    }
    /// A value begins: in a list it is the next entry.
    void 新值() {
        // Runs before a new layer is pushed, so the index that moves is that of the enclosing
        // list.
        if (!层们.empty() && 层们.back().列表) ++层们.back().序;
    }
};

/// Thrown from inside the parser, so the reason survives it.
struct 格式错 : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace

void 检查(const json& 文档, const std::vector<const std::vector<键声明>*>& 声明) {
    const 节点 根 = 建树(声明);
    if (!文档.is_object()) 错("", "expected an object, got " + 类型名(文档));
    查(文档, 根, "");
}

int 最深(const std::vector<const std::vector<键声明>*>& 声明) { return 深度(建树(声明)); }

json 解析(const std::string& 文本, int 最深层) {
    位置 at;
    auto 回调 = [&](int depth, json::parse_event_t e, json& parsed) -> bool {
        switch (e) {
        case json::parse_event_t::object_start:
        case json::parse_event_t::array_start:
            // Counted before the depth test so that the message names this value. depth is 0 for
            // the outermost container, hence the + 1: with a limit of 3, a fourth nested level is
            // refused.
            at.新值();
            if (depth + 1 > 最深层)
                throw 格式错((at.路径().empty() ? std::string("scenario") : at.路径()) + ": nested deeper than " +
                             std::to_string(最深层) + " levels, more than any scenario key");
            at.层们.push_back({e == json::parse_event_t::array_start});
            break;
        case json::parse_event_t::object_end:
        case json::parse_event_t::array_end: at.层们.pop_back(); break;
        case json::parse_event_t::key: {
            auto& l = at.层们.back();
            l.键 = parsed.get<std::string>();
            // A parsed object holds one value per key, so a repeat can be noticed only during
            // parsing.
            if (!l.见过.insert(l.键).second) throw 格式错(at.路径() + ": duplicate key");
            break;
        }
        case json::parse_event_t::value: at.新值(); break;
        }
        return true;
    };
    // 格式错 is not a json::exception, so it passes this catch with its message intact.
    try {
        return json::parse(文本, 回调);
    } catch (const json::exception& e) {
        std::string why = e.what();
        // "[json.exception.parse_error.101] parse error at line 1, column 5: ..." without the tag
        if (auto close = why.find("] "); why.rfind("[json.exception.", 0) == 0 && close != std::string::npos)
            why.erase(0, close + 2);
        throw std::runtime_error("not valid JSON: " + why);
    }
}

std::string 读文件(const std::string& 路径, size_t 最大) {
    const std::string 名 = 截短(路径, 100);
    int fd = ::open(路径.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw std::runtime_error("cannot open " + 名 + ": " + std::strerror(errno));
    struct stat st {};
    // A directory can be opened read-only, so it gets its own test. If fstat fails, the read below
    // decides.
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        throw std::runtime_error(名 + " is a directory, not a file");
    }
    std::string out;
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Saved first because close may overwrite errno.
            int err = errno;
            ::close(fd);
            throw std::runtime_error("cannot read " + 名 + ": " + std::strerror(err));
        }
        if (n == 0) break;
        out.append(buf, static_cast<size_t>(n));
        // Tested after each block, so memory grows at most one 64 KiB buffer past the limit.
        // Exactly 最大 bytes still pass.
        if (out.size() > 最大) {
            ::close(fd);
            throw std::runtime_error(名 + " is larger than " + std::to_string(最大 >> 20) + " MiB");
        }
    }
    ::close(fd);
    return out;
}

} // namespace 跑测
