#include "tools/battle/跑测.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <stdlib.h>
#include <unistd.h>

#include "engine/core/Area.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneTree.h"
#include "game/GameSetup.h"
#include "game/battle/mk.h"
#include "game/battle/出怪.h"
#include "game/cards/Mk卡牌目录.h"
#include "game/battle/父游戏场景.h"
#include "game/battle/草坪几何.h"
#include "game/plants/父植物.h"
#include "game/scenes/僵尸种类模板.h"
#include "game/scenes/功能植物模板.h"
#include "game/scenes/射手模板.h"
#include "game/scenes/战斗场景.h"
#include "game/scenes/静默部件.h"
#include "game/zombies/父僵尸原版.h"
#include "game/zombies/父障碍物.h"

namespace 跑测 {

namespace {
/// A fresh folder of player files for one run, inside LAWNGUARD_DATA_DIR as it was when the first
/// run started (else the memory-backed /dev/shm where there is one, then the system's temporary
/// folder): a run never touches the player's own files nor sees an earlier run's, and the files it
/// throws away at its end never wait for a disk.
std::filesystem::path 新数据目录() {
    static const std::filesystem::path base = [] {
        const char* env = std::getenv("LAWNGUARD_DATA_DIR");
        if (env && *env) return std::filesystem::path(env);
        std::error_code ec;
        if (std::filesystem::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0)
            return std::filesystem::path("/dev/shm") / "lawnguard-battle";
        return std::filesystem::temp_directory_path() / "lawnguard-battle";
    }();
    std::error_code ec;
    std::filesystem::create_directories(base, ec);
    std::string pattern = (base / "run-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("建不了存档目录 " + pattern);
    ::setenv("LAWNGUARD_DATA_DIR", pattern.c_str(), 1);
    return pattern;
}

/// Stands in a preview holder (a display copy that only idles).
bool 在预览里(const eng::Node* n) {
    for (const eng::Node* p = n->parent(); p; p = p->parent())
        if (p->name() == "僵尸预览" || p->name() == "植物预览") return true;
    return false;
}

/// The runner's level: the base's behaviour with no wave schedule of its own.
class 跑测关卡 : public 父游戏场景 {
    ENG_NODE(跑测关卡)
public:
    跑测关卡() : 父游戏场景("跑测关卡") {}

protected:
    跑测关卡(const 跑测关卡&) = default;
};

constexpr const char* k关卡路径 = "资源/关卡/跑测关卡";
/// Game seconds the intro may take before the battle has certainly started.
constexpr double kIntroLimit = 30;

/// The plant a base or fused card of that plant's name plants: the card's scene less "卡牌".
std::string 卡牌植物路径(const std::string& 名称) {
    const std::string 卡 = 名称 + "卡牌";
    for (const auto* t : {&Mk卡牌目录::原版卡牌表(), &Mk卡牌目录::合成卡牌表()})
        for (const auto& [k, v] : *t)
            if (k == 卡 && v.size() > 卡.size() && v.compare(v.size() - std::string("卡牌").size(), std::string::npos, "卡牌") == 0)
                return v.substr(0, v.size() - std::string("卡牌").size());
    return "";
}

int need_int(const nlohmann::json& j, const char* key, int lo, int hi) {
    if (!j.contains(key) || !j[key].is_number_integer()) throw std::runtime_error(std::string("需要整数字段 ") + key);
    int v = j[key].get<int>();
    if (v < lo || v > hi)
        throw std::runtime_error(std::string(key) + " 应在 " + std::to_string(lo) + ".." + std::to_string(hi));
    return v;
}

/// Every declaration: the core's and each section's.
const std::vector<const std::vector<键声明>*>& 所有键() {
    static const std::vector<const std::vector<键声明>*> all = [] {
        std::vector<const std::vector<键声明>*> v{&核心键()};
        for (const 段定义& d : 所有段()) v.push_back(&d.键);
        return v;
    }();
    return all;
}

/// A position rounded to hundredths, as long as that stays a finite number.
double 两位(double x) {
    double r = std::round(x * 100) / 100;
    return std::isfinite(r) ? r : x;
}
} // namespace

int 整数字段(const nlohmann::json& j, const char* key, int lo, int hi) { return need_int(j, key, lo, hi); }

double 秒字段(const nlohmann::json& e, const char* 名) {
    if (!e.contains("second")) return 0;
    if (!e["second"].is_number() || e["second"].get<double>() < 0)
        throw std::runtime_error(std::string(名) + " 的 second 应是非负数");
    return e["second"].get<double>();
}

场景 读场景(const nlohmann::json& j) {
    检查(j, 所有键());
    场景 s;
    s.名称 = j.value("name", s.名称);
    if (j.contains("rows")) s.行数 = need_int(j, "rows", 5, 6);
    s.白天 = j.value("day", true);
    if (j.contains("sun")) s.阳光 = need_int(j, "sun", 0, 1000000);
    if (j.contains("seed")) s.种子 = j["seed"].get<uint64_t>();
    if (j.contains("seconds")) {
        if (j["seconds"].get<double>() <= 0) throw std::runtime_error("seconds 应是正数");
        s.秒数 = j["seconds"].get<double>();
    }
    if (j.contains("time_scale")) {
        double v = j["time_scale"].get<double>();
        if (v != 1 && v != 2) throw std::runtime_error("time_scale 只能是 1 或 2");
        s.倍速 = v;
    }
    s.记录日志 = j.value("logs", true);
    if (j.contains("multiplier")) s.出怪倍率 = need_int(j, "multiplier", 0, 100);
    if (j.contains("stop_at_house")) {
        const auto& v = j["stop_at_house"];
        if (v.is_boolean()) s.进家即停 = v.get<bool>();
        else s.进家即停 = false, s.进家移除 = true;  // "remove"
    }
    for (auto& l : 列表(j, "lanes")) s.行类型.push_back(l.get<std::string>());
    for (auto& p : 列表(j, "plants")) {
        植物项 v;
        if (!p.contains("name")) throw std::runtime_error("每株植物需要 name");
        v.名称 = p["name"].get<std::string>();
        v.行 = need_int(p, "row", 1, s.行数);
        v.列 = need_int(p, "column", 1, 9);
        if (p.contains("second")) v.秒 = p["second"].get<double>();
        s.植物.push_back(v);
    }
    std::stable_sort(s.植物.begin(), s.植物.end(), [](const 植物项& a, const 植物项& b) { return a.秒 < b.秒; });
    const std::vector<std::string> 种类 = 出怪模块::所有键();
    size_t 总数 = 0;
    const auto& 敌人们 = 列表(j, "enemies");
    for (size_t i = 0; i < 敌人们.size(); ++i) {
        const auto& e = 敌人们[i];
        敌人项 v;
        if (!e.contains("kind")) throw std::runtime_error("每个敌人需要 kind");
        v.种类 = e["kind"].get<std::string>();
        // A kind is a spawn key; a scene path is checked against the registry when the battle is built.
        if (v.种类.rfind("资源/", 0) != 0 && std::find(种类.begin(), 种类.end(), v.种类) == 种类.end())
            throw std::runtime_error("enemies[" + std::to_string(i) + "].kind: unknown kind " +
                                     截短(e["kind"].dump(), 60));
        if (e.contains("row")) v.行 = need_int(e, "row", 0, s.行数);
        if (e.contains("second")) v.秒 = e["second"].get<double>();
        if (e.contains("x")) v.横坐标 = e["x"].get<double>();
        const int count = e.contains("count") ? e["count"].get<int>() : 1;
        if ((总数 += static_cast<size_t>(count)) > k敌人最多)
            throw std::runtime_error("enemies 合计超过 " + std::to_string(k敌人最多) + " 个");
        for (int i = 0; i < count; ++i) s.敌人.push_back(v);
    }
    std::stable_sort(s.敌人.begin(), s.敌人.end(), [](const 敌人项& a, const 敌人项& b) { return a.秒 < b.秒; });
    s.原文 = j;
    // Each section checks its own keys now, so a bad value is refused before anything runs.
    for (const 段定义& d : 所有段()) d.读(s.原文, s);
    return s;
}

const std::vector<键声明>& 核心键() {
    static const std::vector<键声明> 键 = {
        {"name", 是文本()},
        {"rows", 是整数(5, 6)},
        {"day", 是布尔()},
        {"lanes", 是列表(6)},
        {"lanes[]", 是之一({"陆路", "水路"})},
        {"sun", 是整数(0, 1000000)},
        {"seed", 是整数(0, 18446744073709551615.0L)},
        {"seconds", 是数(0, k秒数最多)},
        {"time_scale", 是数(1, 2)},
        {"multiplier", 是整数(0, 100)},
        {"logs", 是布尔()},
        {"stop_at_house", 是布尔() | 是之一({"remove"})},
        {"plants", 是列表(k植物最多)},
        {"plants[].name", 是文本()},
        {"plants[].row", 是整数(1, 6)},
        {"plants[].column", 是整数(1, 9)},
        {"plants[].second", 是数(0, k秒数最多)},
        {"enemies", 是列表(k敌人最多)},
        {"enemies[].kind", 是文本()},
        {"enemies[].row", 是整数(0, 6)},
        {"enemies[].second", 是数(0, k秒数最多)},
        {"enemies[].x", 是数(k横坐标最小, k横坐标最大)},
        {"enemies[].count", 是整数(1, k敌人最多)},
    };
    return 键;
}

场景 读场景文本(const std::string& 文本) {
    static const int 层数 = 最深(所有键());
    nlohmann::json j = 解析(文本, 层数);
    try {
        return 读场景(j);
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error("场景文件字段类型不对: " + std::string(e.what()));
    }
}

场景 读场景文件(const std::string& 路径) { return 读场景文本(读文件(路径)); }

战斗::战斗(const 场景& s) : s_(s) {
    for (const 段定义& d : 所有段()) 段_.push_back(d.读(s_.原文, s_));
    数据目录_ = 新数据目录();
    auto& tree = *f_.tree;
    tree.rng().seed(s_.种子);
    lawnguard_register(tree.resources(), tree);
    for (const 敌人项& e : s_.敌人)
        if (e.种类.rfind("资源/", 0) == 0 && !tree.resources().has(e.种类))
            throw std::runtime_error("enemy kind " + 截短(nlohmann::json(e.种类).dump(), 80) + " is no registered scene");
    场景 copy = s_;
    std::vector<段*> sections;
    for (auto& sec : 段_) sections.push_back(sec.get());
    tree.resources().add(k关卡路径, [copy, sections] {
        auto root = std::make_unique<跑测关卡>();
        root->行数类型 = std::to_string(copy.行数);
        root->白天 = copy.白天;
        root->阳光值初始 = copy.阳光;
        for (int r = 1; r <= 6; ++r)
            if (size_t(r) <= copy.行类型.size()) {
                const std::string& t = copy.行类型[r - 1];
                switch (r) {
                case 1: root->行1类型 = t; break;
                case 2: root->行2类型 = t; break;
                case 3: root->行3类型 = t; break;
                case 4: root->行4类型 = t; break;
                case 5: root->行5类型 = t; break;
                default: root->行6类型 = t; break;
                }
            }
        搭建战斗场景(*root, {copy.名称, true});
        for (auto& sec : sections) sec->布置关卡(*root);
        return std::unique_ptr<eng::Node>(root.release());
    });
    if (Mk* m = mk()) m->出怪倍率 = s_.出怪倍率;
    进入战斗();
}

战斗::~战斗() {
    // The tree goes first: its nodes save their records on leaving it.
    f_.tree.reset();
    std::error_code ec;
    if (!数据目录_.empty()) std::filesystem::remove_all(数据目录_, ec);
}

父游戏场景* 战斗::场景节点() const { return dynamic_cast<父游戏场景*>(f_.tree->current_scene()); }

void 战斗::进入战斗() {
    auto& tree = *f_.tree;
    for (auto& sec : 段_) sec->开场前(*this);
    bool opened = false;
    for (auto& sec : 段_)
        if (!opened && sec->打开关卡(*this)) opened = true;
    if (!opened) tree.change_scene(k关卡路径);
    tree.step();
    auto* s = 场景节点();
    if (!s) throw std::runtime_error("战斗场景没有建成");
    // The intro runs as in the game: the pan out, card choice, the start button, the pan back.
    const int limit = static_cast<int>(kIntroLimit * 60);
    for (int i = 0; i < limit && s->游戏进程 != "选卡"; ++i) tree.step();
    for (int i = 0; i < limit; ++i) {
        // A section's card choice begins once the sections before it are done (cards, then craft).
        bool done = true;
        for (auto& sec : 段_)
            if (!(done = sec->选卡(*this))) break;
        if (done) break;
        tree.step();
    }
    s->_on_一起摇滚吧_button_down();
    for (int i = 0; i < limit && s->游戏进程 != "开始游戏"; ++i) tree.step();
    if (s->游戏进程 != "开始游戏") throw std::runtime_error("战斗没有开始");
    // Every enemy that enters the holder counts as spawned (a key not built yet adds none).
    if (eng::Node* holder = s->find_child_named("僵尸"))
        holder->child_entered_tree.connect([this](eng::Node* n) {
            if (dynamic_cast<战场对象*>(n)) ++spawned_;
        }, holder);
    // The lawn's cells, holders and pictures never run a frame step: off the per-frame lists.
    静默部件::静默(s);
    if (!s_.进家即停) {
        // Enemies walk on past the house: the battle has no loss.
        if (auto* t = s->时钟("僵尸进家判断时钟")) t->stop();
        if (auto* end = s->get<eng::Area>("Area终点")) end->monitoring = false;
    }
    tree.set_time_scale(s_.倍速);
    if (Mk* m = mk(); m && s_.定阳光) m->阳光值 = s_.阳光;
    种到时的植物();
    for (auto& sec : 段_) sec->开战(*this);
}

void 战斗::种到时的植物() {
    for (; next_plant_ < s_.植物.size() && s_.植物[next_plant_].秒 <= 战斗秒数() + 1e-9; ++next_plant_) {
        const 植物项& p = s_.植物[next_plant_];
        if (!种植(p))
            throw std::runtime_error("植物 " + p.名称 + " 种不到第 " + std::to_string(p.行) + " 行第 " +
                                     std::to_string(p.列) + " 列 (名称未知或格子已占)");
    }
}

bool 战斗::种植(const 植物项& p) {
    Mk* m = mk();
    eng::Node* grid = m ? m->草地.get() : nullptr;
    if (!grid) return false;
    eng::Node* cell = grid->find_child_named(草坪几何::cell_name(p.行, p.列));
    if (!cell) return false;
    std::string path = p.名称.rfind("资源/", 0) == 0 ? p.名称 : 射手模板::路径(p.名称);
    if (path.empty()) path = 功能植物模板::路径(p.名称.c_str());
    if (path.empty()) path = 卡牌植物路径(p.名称);
    if (path.empty() || !f_.tree->resources().has(path)) return false;
    // A lily pad lies in the cell's own holder, under whatever is planted on it.
    const bool 荷叶 = path.find("/荷叶/") != std::string::npos;
    eng::Node* holder = cell->find_child_named(荷叶 ? "荷叶" : "植物");
    size_t before = holder ? holder->child_count() : 0;
    if (!荷叶) {
        m->生成植物(cell, {path});
    } else if (holder && before == 0) {
        auto* 植 = dynamic_cast<父植物*>(holder->add_child(f_.tree->resources().instantiate(path)));
        auto* 点 = cell->get<eng::Node2D>("种植位置");
        if (植 && 点) {
            植->set_global_position(点->global_position());
            植->行数 = std::to_string(p.行);
            植->_动画播放摇摆();
        }
    }
    return holder && holder->child_count() > before;
}

void 战斗::出怪(const 敌人项& e) {
    auto* s = 场景节点();
    if (!s) return;
    // A template path brings a kind no key names (the cannon imp).
    if (e.种类.rfind("资源/", 0) == 0) s->_出怪模板(e.种类, e.行, e.横坐标);
    else if (e.行 == 0) s->_出怪(e.种类);
    else s->_出怪固定位置(e.种类, e.行, e.横坐标 ? *e.横坐标 : s->_僵尸出生横坐标随机());
}

bool 战斗::有僵尸进家() const {
    Mk* m = mk();
    auto* s = 场景节点();
    return (m && m->判断有没有僵尸进家()) || (s && s->已进家());
}

void 战斗::移除进家敌人() {
    auto* s = 场景节点();
    eng::Node* holder = s ? s->find_child_named("僵尸") : nullptr;
    if (!holder) return;
    for (auto& c : holder->children()) {
        auto* e = dynamic_cast<eng::Node2D*>(c.get());
        if (!e || e->is_queued_for_deletion() || !dynamic_cast<战场对象*>(e)) continue;
        if (e->global_position().x > 草坪几何::kHouseLineX) continue;
        e->queue_free();
        ++removed_;
    }
}

double 战斗::战斗秒数() const { return frames_ * eng::SceneTree::kFrameDt * s_.倍速; }

bool 战斗::已结束() const {
    if (house_ && s_.进家即停) return true;
    for (auto& sec : 段_)
        if (sec->结束(*this)) return true;
    return 战斗秒数() >= s_.秒数 - 1e-9;
}

bool 战斗::步(int frames) {
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < frames && !已结束(); ++i) {
        double now = 战斗秒数();
        while (next_enemy_ < s_.敌人.size() && s_.敌人[next_enemy_].秒 <= now + 1e-9) 出怪(s_.敌人[next_enemy_++]);
        种到时的植物();
        for (auto& sec : 段_) sec->帧前(*this);
        f_.tree->step();
        ++frames_;
        if (s_.进家移除) 移除进家敌人();
        for (auto& sec : 段_) sec->帧后(*this);
        // Taken off at the house, an enemy never reaches it.
        if (!house_ && !s_.进家移除 && 有僵尸进家()) house_ = true;
    }
    wall_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    return !已结束();
}

void 战斗::跑完() {
    while (步(600)) {
    }
}

nlohmann::json 战斗::结果() const {
    using nlohmann::json;
    json plants = json::array(), zombies = json::array();
    auto& tree = *f_.tree;
    for (eng::Node* n : tree.get_nodes_in_group("植物")) {
        auto* p = dynamic_cast<父植物*>(n);
        // A plant of the enemy side (the wild ice-shroom) is listed with the enemies.
        if (!p || p->is_queued_for_deletion() || !p->is_inside_tree() || p->is_in_group("敌人")) continue;
        json entry = {{"name", p->名称.empty() ? p->name() : p->名称},
                      {"row", p->行数},
                      {"x", 两位(p->global_position().x)},
                      {"hp", p->血量}};
        for (auto& sec : 段_) sec->写植物(*this, *p, entry);
        plants.push_back(std::move(entry));
    }
    // Every enemy: zombies, obstacles, obstacle-bodied enemies and enemy plants, none in a preview.
    for (eng::Node* n : tree.get_nodes_in_group("敌人")) {
        auto* f = dynamic_cast<战场对象*>(n);
        auto* n2 = dynamic_cast<eng::Node2D*>(n);
        if (!f || !n2 || n->is_queued_for_deletion() || !n->is_inside_tree() || 在预览里(n)) continue;
        json entry = {{"name", f->名称}, {"row", f->行数}, {"x", 两位(n2->global_position().x)}};
        if (auto* z = dynamic_cast<父僵尸原版*>(n)) {
            entry["hp"] = z->血量;
            entry["armor"] = z->饰品1血量 + z->饰品2血量;
            for (auto& sec : 段_) sec->写僵尸(*this, *z, entry);
        } else if (auto* o = dynamic_cast<父障碍物*>(n)) {
            if (o->已销毁()) continue;
            entry["hp"] = 两位(o->血量);
        } else if (auto* p = dynamic_cast<父植物*>(n)) {
            entry["hp"] = p->血量;
        }
        for (auto& sec : 段_) sec->写敌人(*this, *n, entry);
        zombies.push_back(std::move(entry));
    }
    Mk* m = mk();
    json out = {{"scenario", s_.名称},
                {"seed", s_.种子},
                {"frames", frames_},
                {"seconds", std::round(战斗秒数() * 1000) / 1000},
                {"sun", m ? m->阳光值 : 0},
                {"house_reached", house_},
                {"zombies_spawned", spawned_},
                {"plants", plants},
                {"zombies", zombies}};
    if (s_.进家移除) out["removed_at_house"] = removed_;
    for (auto& sec : 段_) sec->写(*this, out);
    out["wall_time_s"] = wall_;
    return out;
}


nlohmann::json 跑(const 场景& s) {
    战斗 b(s);
    b.跑完();
    return b.结果();
}

void 战斗::删掉存档() {
    std::error_code ec;
    if (!数据目录_.empty()) std::filesystem::remove_all(数据目录_, ec);
    数据目录_.clear();
}

nlohmann::json 跑了就退(const 场景& s) {
    auto b = std::make_unique<战斗>(s);
    b->跑完();
    nlohmann::json out = b->结果();
    b->删掉存档();
    (void)b.release();
    return out;
}

} // namespace 跑测
