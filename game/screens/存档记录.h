#pragma once
// The player's files: one typed record per file, named after the object that keeps it (its node
// name is the file key), so objects of equal node name share one file wherever they stand. Each
// record below knows its kind and fields; `存档::读` and `存档::写` move it through the record store
// (engine/core/Records.h: written whole through a rename, an unreadable file moved aside).
//
// | file key                      | record          | written                            | read                        |
// | "savegame"                    | SavedGame       | start button (mk.保存卡牌槽原版)     | battle setup (mk.读取卡牌槽原版) |
// | a level button's name         | Saved关卡按钮    | the button leaving; mk at quit     | the button entering; a win; a badge |
// | a library card's name         | Saved库中卡牌    | the card leaving                   | the card entering           |
// | a check box's name            | Saved选择框      | release of its button              | its button entering         |
// | a volume or difficulty slider | Saved滑块        | end of a drag                      | the slider entering         |
// | "钱币槽"                       | Saved钱币槽      | the counter leaving; each coin     | the counter entering        |
// | the main menu's root name     | Saved用户名      | new-user OK; the menu leaving      | the menu's setup            |
// | "请输入你的指令"                 | Saved指令        | the command OK                     | the menu's setup            |
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Records.h"

/// One card of a saved bar.
struct Saved卡牌 {
    /// Node name of the card ("豌豆射手卡牌").
    std::string 卡牌名;
    /// Where its library card stood; (0, 0) in new-plant entries.
    eng::Vec2 卡牌库位置;
};

struct Saved铲子 {
    /// Node name of the fused shovel ("豌豆铲").
    std::string 铲子名;
};

/// The seed-bar file: the seed bar, the new-plant bar and the fused shovel when card choice ended.
struct SavedGame {
    static constexpr const char* 类型 = "SavedGame";
    /// mk's player name when written ("" when none was chosen); nothing reads it back.
    std::string 玩家名;
    std::vector<Saved卡牌> 原版卡牌;
    std::vector<Saved卡牌> 新植物卡牌;
    std::vector<Saved铲子> 新铲子;
    eng::Record 记录() const;
    static std::optional<SavedGame> 从记录(const eng::Record& r);
};

struct Saved关卡按钮 {
    static constexpr const char* 类型 = "Saved关卡按钮";
    bool 已解锁 = false;
    bool 已过关 = false;
    eng::Record 记录() const;
    static std::optional<Saved关卡按钮> 从记录(const eng::Record& r);
};

struct Saved库中卡牌 {
    static constexpr const char* 类型 = "Saved库中卡牌";
    bool 已解锁 = false;
    eng::Record 记录() const;
    static std::optional<Saved库中卡牌> 从记录(const eng::Record& r);
};

struct Saved选择框 {
    static constexpr const char* 类型 = "Saved选择框";
    bool button_pressed = false;
    eng::Record 记录() const;
    static std::optional<Saved选择框> 从记录(const eng::Record& r);
};

struct Saved滑块 {
    static constexpr const char* 类型 = "Saved滑块";
    double 滑块值 = 0;
    eng::Record 记录() const;
    static std::optional<Saved滑块> 从记录(const eng::Record& r);
};

struct Saved钱币槽 {
    static constexpr const char* 类型 = "Saved钱币槽";
    /// The counter's label text, the coin count as shown.
    std::string 钱币值;
    eng::Record 记录() const;
    static std::optional<Saved钱币槽> 从记录(const eng::Record& r);
};

struct Saved用户名 {
    static constexpr const char* 类型 = "Saved用户名";
    std::string 用户名;
    eng::Record 记录() const;
    static std::optional<Saved用户名> 从记录(const eng::Record& r);
};

struct Saved指令 {
    static constexpr const char* 类型 = "Saved指令";
    std::string 指令值;
    eng::Record 记录() const;
    static std::optional<Saved指令> 从记录(const eng::Record& r);
};

namespace 存档 {

// --- the file keys the game itself fixes (the others are node names, scene data) ---
inline constexpr const char* 卡牌槽文件 = "savegame";
inline constexpr const char* 钱币槽文件 = "钱币槽";
inline constexpr const char* 指令文件 = "请输入你的指令";
inline constexpr const char* 全屏选择框 = "全屏选择框";
inline constexpr const char* 清空小推车选择框 = "清空小推车选择框";
inline constexpr const char* 音乐滑块 = "音乐滑块";

/// The fields of a record of R's kind read from the file of `文件键`; when one is missing or of the
/// wrong type the file is moved aside like an unreadable one (the object would save its defaults
/// over it), with a line saying where.
template <class R>
std::optional<R> 解读(const std::string& 文件键, const eng::Record& r) {
    auto v = R::从记录(r);
    if (!v) eng::log_line("load " + 文件键 + ": " + eng::RecordStore().set_aside(文件键));
    return v;
}

/// The record of that file, or nothing: no file, an unreadable one (moved aside, one line), one of
/// another kind (left alone), or one lacking a field of the record (moved aside, a line for the
/// field and one for the file).
template <class R>
std::optional<R> 读(const std::string& 文件键) {
    auto r = eng::RecordStore().load(文件键, R::类型);
    if (!r) return std::nullopt;
    return 解读<R>(文件键, *r);
}

/// Writes the record whole under the file key, replacing the earlier file; false, with a line,
/// when it could not be written (the earlier file then stays as it was).
template <class R>
bool 写(const std::string& 文件键, const R& 记录) {
    return eng::RecordStore().save(文件键, 记录.记录());
}

} // namespace 存档
