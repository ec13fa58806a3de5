/*
 * Turns the save structs into records and back. Writing sets each field under the name that
 * reading asks for. Reading goes through one helper whose flag drops at a field it cannot read,
 * and the struct is then refused as a whole, so a caller gets a complete value or nothing. Entries
 * inside the card and shovel lists are treated more mildly: a bad one is kept with default values.
 */
#include "game/screens/存档记录.h"

#include "engine/core/Log.h"

namespace {

/// Reads the named fields of a record, noting the first one it lacks (a wrong type is noted by the
/// record itself).
struct 读字段 {
    const eng::Record& r;
    // Never returns to true, so one unreadable field spoils the whole record.
    bool ok = true;

    // `get` points to one of the record's typed getters, so one body serves every field type. A
    // failure yields T{} and reading goes on, which lets callers fill their struct unchecked and
    // ask 若完整 once at the end.
    template <class T, class Get>
    T 取(const std::string& 字段, Get get) {
        auto v = (r.*get)(字段);
        if (!v) {
            // Logs only while ok still holds: with two fields absent, the first is named and the
            // second passes silently.
            if (ok && !r.has(字段)) eng::log_line("record " + r.kind() + ": no field \"" + 字段 + "\"; read as absent");
            ok = false;
            return T{};
        }
        return *v;
    }
    bool 真假(const std::string& 字段) { return 取<bool>(字段, &eng::Record::get_bool); }
    std::string 文字(const std::string& 字段) { return 取<std::string>(字段, &eng::Record::get_text); }
    eng::RecordList 列表(const std::string& 字段) { return 取<eng::RecordList>(字段, &eng::Record::get_list); }
};

// Call it after the last field is read, since it looks only at the flag.
template <class T>
std::optional<T> 若完整(const 读字段& f, T v) {
    return f.ok ? std::optional<T>(std::move(v)) : std::nullopt;
}

eng::Record 卡牌记录(const Saved卡牌& c) {
    return eng::Record("Saved卡牌").set("卡牌名", c.卡牌名).set("卡牌库位置", c.卡牌库位置);
}

/// A list entry that cannot be read still stands in the list, with an empty name that no catalogue
/// knows, so entries keep their places and count.
std::vector<Saved卡牌> 卡牌列表(const eng::RecordList& l) {
    std::vector<Saved卡牌> out;
    for (const eng::Record& e : l)
        out.push_back({e.get_text("卡牌名").value_or(""), e.get_vec2("卡牌库位置").value_or(eng::Vec2{})});
    return out;
}

} // namespace

eng::Record SavedGame::记录() const {
    eng::Record r(类型);
    r.set("玩家名", 玩家名);
    eng::RecordList bar, fused, shovels;
    for (const Saved卡牌& c : 原版卡牌) bar.push_back(卡牌记录(c));
    for (const Saved卡牌& c : 新植物卡牌) fused.push_back(卡牌记录(c));
    for (const Saved铲子& s : 新铲子) shovels.push_back(eng::Record("Saved铲子").set("铲子名", s.铲子名));
    // The lists are set even when empty, because 从记录 refuses a record that lacks one.
    r.set("原版卡牌", std::move(bar)).set("新植物卡牌", std::move(fused)).set("新铲子", std::move(shovels));
    return r;
}

std::optional<SavedGame> SavedGame::从记录(const eng::Record& r) {
    读字段 f{r};
    SavedGame g;
    g.玩家名 = f.文字("玩家名");
    g.原版卡牌 = 卡牌列表(f.列表("原版卡牌"));
    g.新植物卡牌 = 卡牌列表(f.列表("新植物卡牌"));
    // A shovel entry without a readable name stays in the list as "", and does not make the record
    // fail.
    for (const eng::Record& e : f.列表("新铲子")) g.新铲子.push_back({e.get_text("铲子名").value_or("")});
    return 若完整(f, std::move(g));
}

eng::Record Saved关卡按钮::记录() const { return eng::Record(类型).set("已解锁", 已解锁).set("已过关", 已过关); }

std::optional<Saved关卡按钮> Saved关卡按钮::从记录(const eng::Record& r) {
    读字段 f{r};
    Saved关卡按钮 v;
    v.已解锁 = f.真假("已解锁");
    v.已过关 = f.真假("已过关");
    return 若完整(f, v);
}

namespace {
/// A record of one field: `成员` of R, read by `get`.
template <class R, class T, class Get>
std::optional<R> 单字段(const eng::Record& r, const char* 字段, T R::*成员, Get get) {
    // The member pointer fixes T, and the getter's value must convert to it.
    读字段 f{r};
    R v;
    v.*成员 = f.template 取<T>(字段, get);
    return 若完整(f, v);
}
} // namespace

eng::Record Saved库中卡牌::记录() const { return eng::Record(类型).set("已解锁", 已解锁); }
std::optional<Saved库中卡牌> Saved库中卡牌::从记录(const eng::Record& r) {
    // A record with 已解锁 = true gives a struct holding true; one without the field logs a line and
    // gives nullopt, not false.
    return 单字段(r, "已解锁", &Saved库中卡牌::已解锁, &eng::Record::get_bool);
}

eng::Record Saved选择框::记录() const { return eng::Record(类型).set("button_pressed", button_pressed); }
std::optional<Saved选择框> Saved选择框::从记录(const eng::Record& r) {
    return 单字段(r, "button_pressed", &Saved选择框::button_pressed, &eng::Record::get_bool);
}

eng::Record Saved滑块::记录() const { return eng::Record(类型).set("滑块值", 滑块值); }
std::optional<Saved滑块> Saved滑块::从记录(const eng::Record& r) {
    return 单字段(r, "滑块值", &Saved滑块::滑块值, &eng::Record::get_real);
}

eng::Record Saved钱币槽::记录() const { return eng::Record(类型).set("钱币值", 钱币值); }
std::optional<Saved钱币槽> Saved钱币槽::从记录(const eng::Record& r) {
    return 单字段(r, "钱币值", &Saved钱币槽::钱币值, &eng::Record::get_text);
}

eng::Record Saved用户名::记录() const { return eng::Record(类型).set("用户名", 用户名); }
std::optional<Saved用户名> Saved用户名::从记录(const eng::Record& r) {
    return 单字段(r, "用户名", &Saved用户名::用户名, &eng::Record::get_text);
}

eng::Record Saved指令::记录() const { return eng::Record(类型).set("指令值", 指令值); }
std::optional<Saved指令> Saved指令::从记录(const eng::Record& r) {
    return 单字段(r, "指令值", &Saved指令::指令值, &eng::Record::get_text);
}
