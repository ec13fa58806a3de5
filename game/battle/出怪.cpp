/*
 * Turns kind keys into enemies standing in a row of the lawn. A key is looked up as a template
 * path, _造 builds the enemy, a row is given or drawn, and _放入 places it in the scene. The two
 * schedule entries wrap this path: they ask a listener first and report the number added
 * afterwards, which the direct spawns do not do. The module works on the scene it is part of, so
 * the spawns do nothing when it is not a 父游戏场景.
 */
#include "game/battle/出怪.h"

#include <cstdio>
#include <map>

#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneTree.h"
#include "game/battle/mk.h"
#include "game/battle/父游戏场景.h"

namespace {
// Both paths lack the common prefix; an empty one means the key has no spawn of that sort.
struct 键模板 {
    const char* 固定;
    const char* 随机;
};

// Key -> templates (fixed spawn, random spawn), after the common prefix 资源/.
const std::map<std::string, 键模板>& 键表() {
    static const std::map<std::string, 键模板> t = [] {
        std::map<std::string, 键模板> m;
        auto same = [&](const char* key, const char* path) { m[key] = {path, path}; };
        same("普通僵尸", "僵尸/普通僵尸/普通僵尸");
        same("胡子僵尸", "僵尸/胡子僵尸/胡子僵尸");
        same("铁门僵尸", "僵尸/铁门僵尸/铁门僵尸");
        same("寒冰盾僵尸", "合成僵尸/寒冰盾僵尸/寒冰盾僵尸");
        same("坚果盾僵尸", "合成僵尸/坚果盾僵尸/坚果盾僵尸");
        same("撑杆僵尸", "僵尸/撑杆僵尸/撑杆僵尸");
        // The two spawns differ for this key: a fixed spawn gives 路障僵尸, a random one 庆典帽僵尸.
        m["路障僵尸"] = {"僵尸/路障僵尸/路障僵尸", "合成僵尸/庆典帽僵尸/庆典帽僵尸"};
        same("铁桶僵尸", "僵尸/铁桶僵尸/铁桶僵尸");
        same("旗帜僵尸", "僵尸/旗帜僵尸/旗帜僵尸");
        same("杨桃僵尸", "合成僵尸/杨桃僵尸/杨桃僵尸");
        same("豌豆僵尸", "合成僵尸/豌豆僵尸/豌豆僵尸");
        m["坚果僵尸"] = {"合成僵尸/坚果僵尸/坚果僵尸", "合成僵尸/庆典蛋糕僵尸/庆典蛋糕僵尸"};
        same("冰魔法僵尸", "合成僵尸/冰魔法僵尸/冰魔法僵尸");
        same("小鬼僵尸", "僵尸/小鬼僵尸/小鬼僵尸");
        same("小推车小鬼僵尸", "合成僵尸/小推车小鬼僵尸/小推车小鬼僵尸");
        same("特工小鬼僵尸", "合成僵尸/特工小鬼僵尸/特工小鬼僵尸");
        same("鸭子僵尸", "僵尸/鸭子僵尸/鸭子僵尸");
        same("读报僵尸", "僵尸/读报僵尸/读报僵尸");
        same("魔法尸", "合成僵尸/魔法尸/魔法尸");
        same("潜水艇僵尸", "合成僵尸/潜水艇僵尸/潜水艇僵尸");
        // With no random path, 随机模板 yields "" and _造 makes nothing, so this key works by fixed
        // spawn alone.
        m["野生寒冰菇"] = {"野生植物/野生寒冰菇/野生寒冰菇", ""};
        same("海豚僵尸", "僵尸/海豚僵尸/海豚僵尸");
        same("潜水僵尸", "僵尸/潜水僵尸/潜水僵尸");
        same("海豚潜水僵尸", "合成僵尸/海豚潜水僵尸/海豚潜水僵尸");
        same("海豚潜水僵尸潜水分身", "合成僵尸/海豚潜水僵尸/海豚潜水僵尸潜水分身");
        same("海豚", "合成僵尸/海豚潜水僵尸/海豚");
        same("印第安僵尸", "合成僵尸/印第安僵尸/印第安僵尸");
        same("小鬼鸡僵尸", "合成僵尸/小鬼鸡僵尸/小鬼鸡僵尸");
        same("庆典帽僵尸", "合成僵尸/庆典帽僵尸/庆典帽僵尸");
        same("庆典蛋糕僵尸", "合成僵尸/庆典蛋糕僵尸/庆典蛋糕僵尸");
        return m;
    }();
    return t;
}

// The kinds whose spawn calls the difficulty's multiplier repeats.
const std::set<std::string> k倍率种类{"普通僵尸", "路障僵尸", "铁门僵尸", "铁桶僵尸", "豌豆僵尸", "杨桃僵尸"};

// An empty path stays empty instead of becoming the bare prefix, because _造 tells an unknown key
// by the empty string.
std::string with_prefix(const char* p) { return p && *p ? std::string("资源/") + p : std::string(); }

// Null when the module is not the base of a battle scene; the callers that start a spawn test for
// it.
父游戏场景* scene_of(出怪模块* s) { return dynamic_cast<父游戏场景*>(s); }

/// Whole row numbers only ("4" and 4 are the same row).
std::optional<int> row_number(const std::string& t) {
    // Accepts exactly one character from 1 to 6, so "", "10" and "4.0" give none. Whether the lawn
    // has that row is left to 行纵坐标.
    if (t.size() != 1 || t[0] < '1' || t[0] > '6') return std::nullopt;
    return t[0] - '0';
}
} // namespace

// Six rows are packed closer than five: row 3 lies at 168 + 200 = 368 on a five-row lawn and at
// 168 + 170 = 338 on a six-row one. Any other row type has no heights, so nothing can be placed.
std::optional<double> 出怪模块::行纵坐标(const std::string& 行数类型, int 行) {
    if (行数类型 == "5" && 行 >= 1 && 行 <= 5) return 168 + 100.0 * (行 - 1);
    if (行数类型 == "6" && 行 >= 1 && 行 <= 6) return 168 + 85.0 * (行 - 1);
    return std::nullopt;
}

std::string 出怪模块::固定模板(const std::string& 僵尸名) {
    auto it = 键表().find(僵尸名);
    return it == 键表().end() ? std::string() : with_prefix(it->second.固定);
}

std::vector<std::string> 出怪模块::所有键() {
    std::vector<std::string> out;
    for (auto& [键, 模板] : 键表()) out.push_back(键);
    return out;
}

std::string 出怪模块::随机模板(const std::string& 僵尸名) {
    auto it = 键表().find(僵尸名);
    return it == 键表().end() ? std::string() : with_prefix(it->second.随机);
}

int 出怪模块::_僵尸出生横坐标随机() {
    auto* s = scene_of(this);
    // Without a tree there is no random source, so the low end of the range is used.
    if (!s || !s->tree()) return 出生横坐标最小;
    return static_cast<int>(s->tree()->rng().randi_range(出生横坐标最小, 出生横坐标最大));
}

int 出怪模块::出怪倍数(const std::string& 僵尸名) const {
    Mk* m = mk();
    // Until the difficulty screen has spoken, every key spawns once.
    return m && m->出怪倍率 && k倍率种类.count(僵尸名) ? *m->出怪倍率 : 1;
}

namespace {
/// Enemies in the scene's holder "僵尸" (those a call adds, counted around it).
size_t 敌人数(出怪模块* s) {
    auto* scene = scene_of(s);
    eng::Node* holder = scene ? scene->find_child_named("僵尸") : nullptr;
    return holder ? holder->child_count() : 0;
}
} // namespace

void 出怪模块::_出怪(const std::string& 僵尸名) {
    // A refused call returns before the count, so 出怪完成 hears nothing about it.
    if (出怪监听 && !出怪监听(僵尸名)) return;
    // The holder is counted before and after, so spawns that failed are left out: 4 enemies before
    // and 6 after report 2, however many were tried. The count is skipped when nobody listens.
    const size_t before = 出怪完成 ? 敌人数(this) : 0;
    const int n = 出怪倍数(僵尸名);
    for (int i = 0; i < n; ++i) _出怪单个(僵尸名);
    if (出怪完成) 出怪完成(static_cast<int>(敌人数(this) - before));
}

// Unlike _出怪 this makes one attempt, as the multiplier does not apply to fixed spawns.
void 出怪模块::_排程出怪固定位置(const std::string& 僵尸名, const std::string& 行数, double 横坐标) {
    if (定点出怪监听 && !定点出怪监听(僵尸名, 行数, 横坐标)) return;
    const size_t before = 出怪完成 ? 敌人数(this) : 0;
    _出怪固定位置(僵尸名, 行数, 横坐标);
    if (出怪完成) 出怪完成(static_cast<int>(敌人数(this) - before));
}

std::unique_ptr<eng::Node> 出怪模块::_造(const std::string& 僵尸名, const std::string& 模板,
                                        std::unique_ptr<eng::Node>& 警示牌) {
    auto* s = scene_of(this);
    if (!s || !s->tree()) return nullptr;
    if (模板.empty()) {
        // Both messages share one set, so a key is reported once in all, whichever reason comes
        // first.
        if (已报未建_.insert(僵尸名).second) std::printf("出怪: 没有 %s 这种僵尸，不出怪\n", 僵尸名.c_str());
        return nullptr;
    }
    auto& res = s->tree()->resources();
    if (!res.has(模板)) {
        if (已报未建_.insert(僵尸名).second) std::printf("出怪: %s 还没有场景 (%s)，不出怪\n", 僵尸名.c_str(), 模板.c_str());
        return nullptr;
    }
    auto made = res.instantiate(模板);
    // The sign is tied to the key, so _出怪模板, which passes a path as the name, brings no sign.
    if (made && 僵尸名 == "小推车小鬼僵尸" && res.has(小推车小鬼警示牌)) 警示牌 = res.instantiate(小推车小鬼警示牌);
    return made;
}

// The caller must have checked that a scene exists. Ownership of both nodes passes in here, so an
// early return destroys an enemy that cannot be placed, along with its sign.
void 出怪模块::_放入(std::unique_ptr<eng::Node> 敌人, std::unique_ptr<eng::Node> 警示牌, int r, double x) {
    auto* s = scene_of(this);
    auto y = 行纵坐标(s->行数类型, r);
    eng::Node* holder = s->find_child_named("僵尸");
    auto* e2 = dynamic_cast<eng::Node2D*>(敌人.get());
    if (!y || !holder || !e2) return;
    if (auto* sign = dynamic_cast<eng::Node2D*>(警示牌.get())) {
        s->add_child(std::move(警示牌));
        sign->set_global_position({警示牌横坐标, *y});
    }
    // Position and row are set before entering, so its setup sees its row.
    eng::Vec2 at{x, *y};
    // Row heights are global, while a node's position is relative to its parent, so the point is
    // converted in case the holder is moved or scaled.
    if (auto* h2 = dynamic_cast<eng::Node2D*>(holder); h2 && h2->is_inside_tree()) at = h2->to_local(at);
    e2->set_position(at);
    if (auto* f = dynamic_cast<战场对象*>(e2)) f->行数 = std::to_string(r);
    holder->add_child(std::move(敌人));
    // Added to the position the enemy has after entering, so a shift made by its own setup is
    // kept. With the holder at the origin, row 2 of five and an offset of -10 end at y 268 - 10 =
    // 258.
    if (auto* z = dynamic_cast<出怪字段*>(e2)) e2->set_position(e2->position() + eng::Vec2{0, double(z->纵坐标偏移)});
    新僵尸 = e2->ref();
}

void 出怪模块::_出怪单个(const std::string& 僵尸名) {
    auto* s = scene_of(this);
    if (!s) return;
    std::unique_ptr<eng::Node> 牌;
    auto 敌人 = _造(僵尸名, 随机模板(僵尸名), 牌);
    if (!敌人) return;
    double x = 僵尸名 == "小推车小鬼僵尸" ? 小推车小鬼横坐标 : _僵尸出生横坐标随机();
    // Row 0 means no lane fits; the enemy is then dropped without entering the scene.
    if (int r = _随机行(敌人.get())) _放入(std::move(敌人), std::move(牌), r, x);
}

int 出怪模块::_随机行(eng::Node* 敌人) {
    auto* s = scene_of(this);
    auto* z = dynamic_cast<出怪字段*>(敌人);
    // An enemy without 出怪字段 counts as a land one.
    const bool 水路 = z && z->出路类型 == "水路";
    // Only the lanes the lawn has: a five-row level lists row 6 too, which has no spawn height.
    std::vector<int> 行;
    for (int r : 水路 ? s->水路array : s->陆路array)
        if (行纵坐标(s->行数类型, r)) 行.push_back(r);
    // Rows start at 1, which leaves 0 free to mean none. A row listed twice would be drawn twice
    // as often.
    return 行.empty() ? 0 : 行[s->tree()->rng().index(行.size())];
}

void 出怪模块::_出怪模板(const std::string& 模板, int 行数, std::optional<double> 横坐标) {
    auto* s = scene_of(this);
    if (!s) return;
    std::unique_ptr<eng::Node> 牌;
    // The path also stands in as the name, so a missing template is reported under its path.
    auto 敌人 = _造(模板, 模板, 牌);
    if (!敌人) return;
    const int r = 行数 ? 行数 : _随机行(敌人.get());
    // A row given by the caller is checked as well: row 6 on a five-row lawn has no height, and
    // the enemy is discarded.
    if (r && 行纵坐标(s->行数类型, r)) _放入(std::move(敌人), std::move(牌), r, 横坐标 ? *横坐标 : _僵尸出生横坐标随机());
}

void 出怪模块::_出怪固定位置(const std::string& 僵尸名, const std::string& 行数, double 横坐标) {
    auto* s = scene_of(this);
    if (!s) return;
    auto r = row_number(行数);
    // The row is checked before anything is built, so a bad row costs no instance and prints no
    // message.
    if (!r || !行纵坐标(s->行数类型, *r)) return;
    std::unique_ptr<eng::Node> 牌;
    auto 敌人 = _造(僵尸名, 固定模板(僵尸名), 牌);
    if (!敌人) return;
    _放入(std::move(敌人), std::move(牌), *r, 横坐标);
}

void 出怪模块::_出障碍物(const std::string& 障碍物名, eng::Node* 格子) {
    auto* s = scene_of(this);
    if (障碍物名 != "小丑盒障碍物" || !格子 || !s || !s->tree()) return;
    eng::Node* holder = 格子->find_child_named("障碍物");
    if (!holder || !s->tree()->resources().has(小丑盒障碍物)) return;
    auto made = s->tree()->resources().instantiate(小丑盒障碍物);
    auto* box = dynamic_cast<eng::Node2D*>(made.get());
    if (!box) return;
    // The box enters its holder first and gets its global position afterwards, so the holder's own
    // place does not shift it.
    holder->add_child(std::move(made));
    eng::Vec2 at{};
    // The planting point is preferred, then the cell itself; a cell that has neither leaves the
    // box at the origin.
    if (auto* p = 格子->get<eng::Node2D>("种植位置")) at = p->global_position();
    else if (auto* c = dynamic_cast<eng::Node2D*>(格子)) at = c->global_position();
    box->set_global_position(at);
    auto* cell = dynamic_cast<战场对象*>(格子);
    if (auto* f = dynamic_cast<战场对象*>(box); f && cell) f->行数 = cell->行数;
}
