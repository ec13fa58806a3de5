// The tools section of the battle runner: `plants[].hp` and `plants[].first_production` set a placed
// plant's hit points and a sun maker's first-production flag; `auto_collect` switches the automatic
// sun collection on; `graves` puts a tombstone into each listed cell at the battle start;
// `fused_shovel` puts that fused shovel into the shovel slot as the seed-bar restore does;
// `tools` presses a tool's key with the mouse over a cell and, the next frame, a left press on it;
// `swap_card` lays a swap card by the tool slots and `swaps` presses "3" and then both cells. The
// outcome adds the coins dropped, the suns made, the tips shown, the slots, each tool use and swap,
// and per plant its look, its arm cannon and whether it has grown.
#include <functional>
#include <stdexcept>

#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "game/battle/mk.h"
#include "game/battle/tfmk.h"
#include "game/battle/太阳.h"
#include "game/battle/父游戏场景.h"
#include "game/battle/父草地方格.h"
#include "game/battle/草坪几何.h"
#include "game/battle/道具.h"
#include "game/plants/功能植物.h"
#include "game/plants/坚果.h"
#include "game/plants/向日葵.h"
#include "game/plants/迷你太阳.h"
#include "game/scenes/道具模板.h"
#include "tools/battle/跑测.h"

namespace 跑测 {

namespace {

// Both bounds are allowed values: with lo 1 and hi 5, a row of 5 passes and 6 throws.
int 整数(const nlohmann::json& j, const char* key, int lo, int hi) {
    if (!j.contains(key) || !j[key].is_number_integer()) throw std::runtime_error(std::string("需要整数字段 ") + key);
    int v = j[key].get<int>();
    if (v < lo || v > hi)
        throw std::runtime_error(std::string(key) + " 应在 " + std::to_string(lo) + ".." + std::to_string(hi));
    return v;
}

// A missing second means 0, which makes the use due from the start.
double 秒数(const nlohmann::json& e, const char* 名) {
    if (!e.contains("second")) return 0;
    if (!e["second"].is_number() || e["second"].get<double>() < 0)
        throw std::runtime_error(std::string(名) + " 的 second 应是非负数");
    return e["second"].get<double>();
}

struct 格位 {
    int 行 = 1, 列 = 1;
};

// Takes both spellings: [2, 5] is row 2, column 5. Anything that is not a pair of integers falls
// through to the named fields, so an array of three ends in the error about the missing row.
格位 读格(const nlohmann::json& e, int 行数) {
    if (e.is_array() && e.size() == 2 && e[0].is_number_integer() && e[1].is_number_integer()) {
        格位 g{e[0].get<int>(), e[1].get<int>()};
        if (g.行 < 1 || g.行 > 行数 || g.列 < 1 || g.列 > 9) throw std::runtime_error("格子应在草地之内");
        return g;
    }
    return {整数(e, "row", 1, 行数), 整数(e, "column", 1, 9)};
}

/// The key and the dragged kind of a tool named by kind or key.
std::pair<std::string, std::string> 道具键(const std::string& 名) {
    if (名 == "铲子" || 名 == "1") return {"1", "铲子"};
    if (名 == "锤子" || 名 == "2") return {"2", "锤子"};
    if (名 == "水壶" || 名 == "4") return {"4", "水壶"};
    throw std::runtime_error("tools 的 tool 只能是 铲子, 锤子, 水壶 (或 1, 2, 4)");
}

// Looks the cell up by name at each call, and gives null without a Mk, a lawn or that child.
父草地方格* 格子(格位 g) {
    Mk* m = mk();
    eng::Node* 草地 = m ? m->草地.get() : nullptr;
    return 草地 ? dynamic_cast<父草地方格*>(草地->find_child_named(草坪几何::cell_name(g.行, g.列))) : nullptr;
}

eng::Vec2 点(格位 g) {
    auto* c = 格子(g);
    return c && c->种植位置() ? c->种植位置()->global_position() : eng::Vec2{};
}

std::string 拖着的类型() {
    Tfmk* t = tfmk();
    auto* f = dynamic_cast<战场对象*>(t ? t->pick_data.get() : nullptr);
    return f ? f->类型 : "";
}

/// One input sequence: a step a frame, from its second on.
struct 操作 {
    double 秒 = 0;
    std::vector<std::function<void(战斗&)>> 步;
};

class 道具段 : public 段 {
public:
    // Fields left unset keep the plant's own value.
    struct 植物设定 {
        格位 格;
        std::optional<int> 血量;
        std::optional<bool> 第一次生产;
    };
    std::vector<植物设定> 植物设定们;
    std::optional<bool> 自动收集;
    std::vector<格位> 墓碑们;
    std::string 新铲子;
    bool 换位卡 = false;
    std::vector<操作> 操作们;
    nlohmann::json 用道具 = nlohmann::json::array(), 换位们 = nlohmann::json::array();

    // With auto_collect absent the Mk keeps the state it had.
    void 开场前(战斗&) override {
        if (Mk* m = mk(); m && 自动收集) m->自动收集阳光状态 = 自动收集;
    }

    void 布置关卡(父游戏场景& root) override {
        if (换位卡) 道具模板::加换位卡牌(&root);
    }

    void 开战(战斗& b) override {
        Mk* m = mk();
        父游戏场景* s = b.场景节点();
        if (!m || !s) return;
        for (const 植物设定& p : 植物设定们) {
            auto* 格 = 格子(p.格);
            // The main plant wins over a lily pad in the same cell; the pad is set when no plant
            // stands there. A cell with neither is passed over without an error.
            auto* 植 = dynamic_cast<父植物*>(格 ? (格->首个("植物") ? 格->首个("植物") : 格->首个("荷叶")) : nullptr);
            if (!植) continue;
            if (p.血量) 植->血量 = *p.血量;
            if (auto* 葵 = dynamic_cast<父向日葵*>(植); 葵 && p.第一次生产) 葵->第一次生产 = *p.第一次生产;
        }
        for (格位 g : 墓碑们) m->固定位置生成1个随机墓碑(格子(g));
        // A name the Mk does not take stops the run with an error instead of playing on without
        // the shovel.
        if (!新铲子.empty() && !m->放入新铲子(新铲子)) throw std::runtime_error("没有融合铲子 " + 新铲子);
        // Every sun and coin that comes from now on is noted with its frame.
        s->child_entered_tree.connect([this, &b, s](eng::Node* n) {
            auto* 阳 = dynamic_cast<太阳基础*>(n);
            // 掉落太阳 nodes are left out of both counts and the log.
            if (!阳 || dynamic_cast<掉落太阳*>(n)) return;
            const bool 迷你 = dynamic_cast<迷你太阳模块*>(n) != nullptr;
            (迷你 ? 小太阳数_ : 太阳数_) += 1;
            // The frame is taken now, but value and position when the deferred call runs, so
            // settings made after the node was added are seen. The Ref lets a sun freed in between
            // be skipped in the log, though it is already counted.
            b.tree().call_deferred([this, &b, r = 阳->ref_as<太阳基础>(), 迷你, 帧 = b.战斗帧数()] {
                if (auto* x = r.get())
                    太阳记_.push_back({{"frame", 帧}, {"kind", 迷你 ? "mini" : "normal"}, {"value", x->价值()},
                                       {"x", std::round(x->global_position().x * 100) / 100},
                                       {"y", std::round(x->global_position().y * 100) / 100}});
            }, s);
        }, s);
        if (eng::Node* 掉落 = s->find_child_named("掉落物品"))
            掉落->child_entered_tree.connect([this, &b, 掉落](eng::Node* n) {
                b.tree().call_deferred([this, r = n->ref(), 帧 = b.战斗帧数()] {
                    auto* c = dynamic_cast<eng::Node2D*>(r.get());
                    // Null when the drop is gone by now or is no Node2D.
                    if (!c) return;
                    钱币_.push_back({{"frame", 帧}, {"name", c->name()},
                                     {"x", std::round(c->global_position().x * 100) / 100},
                                     {"y", std::round(c->global_position().y * 100) / 100}});
                }, 掉落);
            }, 掉落);
    }

    // Runs one step a frame and one sequence at a time. Two tool uses both due at second 5 do not
    // overlap: the first takes four frames, and the second starts on the fifth.
    void 帧前(战斗& b) override {
        if (进行中_ < 0) {
            // Just the next sequence in the list is looked at, which is why the sequences must lie
            // in order of time.
            if (下一个_ >= 操作们.size() || b.战斗秒数() < 操作们[下一个_].秒 - 1e-9) return;
            进行中_ = static_cast<int>(下一个_++);
            步_ = 0;
        }
        // o refers into 操作们, so a step must not add sequences: growth could move the vector's
        // elements under it.
        操作& o = 操作们[进行中_];
        o.步[步_++](b);
        if (步_ >= o.步.size()) 进行中_ = -1;
    }

    void 帧后(战斗& b) override {
        Mk* m = mk();
        eng::Node* s = m ? m->场景.get() : nullptr;
        auto* banner = s ? s->get<eng::Node2D>("提示") : nullptr;
        auto* text = s ? s->get<eng::Label>("提示/内容") : nullptr;
        // A hidden banner reads as empty text, so the same tip shown again after a pause is logged
        // again, while one that stays up is logged once.
        const std::string now = banner && text && banner->visible() ? text->text() : "";
        if (!now.empty() && now != 上条提示_) 提示_.push_back({{"frame", b.战斗帧数()}, {"text", now}});
        上条提示_ = now;
    }

    void 写(const 战斗&, nlohmann::json& out) const override {
        using nlohmann::json;
        out["coin_drops"] = 钱币_;
        out["suns_made"] = {{"normal", 太阳数_}, {"mini", 小太阳数_}, {"log", 太阳记_}};
        out["tips"] = 提示_;
        json slots = json::array();
        Mk* m = mk();
        // A missing Mk or slot gives null, which the cast passes on and the loop skips.
        for (eng::Node* n : {m ? m->铲子槽.get() : nullptr, m ? m->锤子槽.get() : nullptr, m ? m->水壶槽.get() : nullptr}) {
            auto* 槽 = dynamic_cast<父道具槽高级*>(n);
            if (!槽) continue;
            auto* bar = 槽->进度条();
            eng::Node2D* 新 = 槽->新道具();
            slots.push_back({{"name", 槽->name()},
                             {"ready", 槽->冷却完成},
                             {"bar", bar ? static_cast<int>(bar->value()) : 0},
                             {"max", bar ? static_cast<int>(bar->max_value()) : 0},
                             {"fused", 新 ? json(新->name()) : json(nullptr)}});
        }
        out["slots"] = slots;
        out["tool_uses"] = 用道具;
        out["swaps"] = 换位们;
    }

    void 写植物(const 战斗&, const 父植物& p, nlohmann::json& entry) const override {
        using nlohmann::json;
        auto* 坚 = dynamic_cast<const 父坚果*>(&p);
        auto* 炮 = dynamic_cast<const 手炮坚果*>(&p);
        auto* 荷 = dynamic_cast<const 父荷叶头*>(p.植物头.get());
        entry["look"] = 坚 ? json(坚->当前贴图) : json(nullptr);
        entry["arm"] = 炮 ? json(炮->有手炮()) : json(nullptr);
        entry["grown"] = 荷 ? json(荷->已长大) : json(nullptr);
    }

    /// A tool's use: its key over the cell, then a left press there.
    void 加道具(const std::string& 名, 格位 g, double 秒) {
        auto [键, 类] = 道具键(名);
        操作 o{秒, {}};
        // Shared by the third and fourth steps, which run on different frames after this method
        // has returned; a local held by reference would be gone.
        auto 记 = std::make_shared<nlohmann::json>();
        // The mouse moves before the key goes down, so the key already finds it over the cell.
        o.步.push_back([键 = 键, g](战斗& b) {
            b.tree().inject_mouse_move(点(g));
            b.tree().inject_action(键, true);
        });
        o.步.push_back([键 = 键](战斗& b) { b.tree().inject_action(键, false); });
        // picked is read before the press, since the press itself may use up the drag.
        o.步.push_back([this, 类 = 类, 名, g, 记](战斗& b) {
            *记 = {{"tool", 名}, {"row", g.行}, {"column", g.列}, {"frame", b.战斗帧数()}, {"picked", 拖着的类型() == 类}};
            b.tree().inject_action("sbzj", true, 点(g));
        });
        // The use is listed on release, so a run that stops one frame earlier leaves it out.
        o.步.push_back([this, g, 记](战斗& b) {
            b.tree().inject_action("sbzj", false, 点(g));
            用道具.push_back(*记);
        });
        操作们.push_back(std::move(o));
    }

    /// A swap: key "3", then presses on both cells.
    void 加换位(格位 从, 格位 到, double 秒) {
        操作 o{秒, {}};
        auto 拿到 = std::make_shared<bool>(false);
        o.步.push_back([](战斗& b) { b.tree().inject_action("3", true); });
        o.步.push_back([](战斗& b) { b.tree().inject_action("3", false); });
        for (格位 g : {从, 到}) {
            // Checked before both presses and kept once true, so a card held before either the
            // first or the second press counts as taken.
            o.步.push_back([g, 拿到](战斗& b) {
                if (!*拿到) *拿到 = 拖着的类型() == "道具";
                b.tree().inject_action("sbzj", true, 点(g));
            });
            o.步.push_back([g](战斗& b) { b.tree().inject_action("sbzj", false, 点(g)); });
        }
        // This frame is the one after the last release, six frames after the key went down, unlike
        // a tool's, which is its press frame.
        o.步.push_back([this, 从, 到, 拿到](战斗& b) {
            换位们.push_back({{"from", {从.行, 从.列}}, {"to", {到.行, 到.列}}, {"frame", b.战斗帧数()}, {"taken", *拿到}});
        });
        操作们.push_back(std::move(o));
    }

private:
    // Index of the running sequence, or -1 while none runs; 步_ is the next step within it.
    int 进行中_ = -1;
    size_t 下一个_ = 0, 步_ = 0;
    int 太阳数_ = 0, 小太阳数_ = 0;
    nlohmann::json 太阳记_ = nlohmann::json::array(), 钱币_ = nlohmann::json::array(), 提示_ = nlohmann::json::array();
    std::string 上条提示_;
};

std::unique_ptr<段> 读道具段(const nlohmann::json& j, 场景& s) {
    auto sec = std::make_unique<道具段>();
    for (auto& p : 列表(j, "plants")) {
        // A plant entry with neither key has nothing to set here and is passed over before its
        // cell is checked.
        if (!p.is_object() || (!p.contains("hp") && !p.contains("first_production"))) continue;
        道具段::植物设定 v{{整数(p, "row", 1, s.行数), 整数(p, "column", 1, 9)}, {}, {}};
        if (p.contains("hp")) v.血量 = 整数(p, "hp", 1, 1000000);
        if (p.contains("first_production")) {
            if (!p["first_production"].is_boolean()) throw std::runtime_error("first_production 应是 true 或 false");
            v.第一次生产 = p["first_production"].get<bool>();
        }
        sec->植物设定们.push_back(v);
    }
    if (j.contains("auto_collect")) {
        if (!j["auto_collect"].is_boolean()) throw std::runtime_error("auto_collect 应是 true 或 false");
        sec->自动收集 = j["auto_collect"].get<bool>();
    }
    if (j.contains("swap_card")) {
        if (!j["swap_card"].is_boolean()) throw std::runtime_error("swap_card 应是 true 或 false");
        sec->换位卡 = j["swap_card"].get<bool>();
    }
    if (j.contains("fused_shovel")) {
        if (!j["fused_shovel"].is_string()) throw std::runtime_error("fused_shovel 应是铲子的名字");
        sec->新铲子 = j["fused_shovel"].get<std::string>();
        if (sec->新铲子 != "火爆熔岩铲子" && sec->新铲子 != "豌豆铲" && sec->新铲子 != "阳光铲")
            throw std::runtime_error("fused_shovel 只能是 火爆熔岩铲子, 豌豆铲 或 阳光铲");
    }
    for (auto& g : 列表(j, "graves")) sec->墓碑们.push_back(读格(g, s.行数));
    // Tools and swaps come from two lists but share one queue, so they are gathered here with
    // their seconds and added to the section after sorting.
    struct 排 {
        double 秒;
        std::function<void()> 加;
    };
    std::vector<排> 待;
    for (auto& e : 列表(j, "tools")) {
        if (!e.is_object() || !e.contains("tool") || !e["tool"].is_string()) throw std::runtime_error("每次 tools 需要 tool");
        std::string 名 = e["tool"].get<std::string>();
        // Called for its check alone: an unknown tool throws here, before its cell is read.
        道具键(名);
        格位 g = 读格(e, s.行数);
        double 秒 = 秒数(e, "tools");
        // The raw pointer is good for as long as sec holds the section, and 加 is run below before
        // sec is returned.
        待.push_back({秒, [p = sec.get(), 名, g, 秒] { p->加道具(名, g, 秒); }});
    }
    for (auto& e : 列表(j, "swaps")) {
        if (!e.is_object() || !e.contains("from") || !e.contains("to")) throw std::runtime_error("每次 swaps 需要 from 和 to");
        格位 a = 读格(e["from"], s.行数), b = 读格(e["to"], s.行数);
        double 秒 = 秒数(e, "swaps");
        待.push_back({秒, [p = sec.get(), a, b, 秒] { p->加换位(a, b, 秒); }});
    }
    // Needed because 帧前 waits on the next sequence in the list: a swap at 2 would otherwise start
    // after a tool at 5. The stable sort keeps equal seconds in file order, tools ahead of swaps.
    std::stable_sort(待.begin(), 待.end(), [](const 排& x, const 排& y) { return x.秒 < y.秒; });
    for (auto& x : 待) x.加();
    return sec;
}

} // namespace

const 段定义& 道具段定义() {
    // A cell is {"row", "column"} or [row, column].
    auto 格 = [](const std::string& p) {
        return std::vector<键声明>{{p, 是对象() | 是列表(2)},
                                   {p + ".row", 是整数(1, 6)},
                                   {p + ".column", 是整数(1, 9)},
                                   {p + "[]", 是整数(1, 9)}};
    };
    // Built on the first call and then reused; the lambda lets the loop below add the cell keys
    // for three different paths to the list.
    static const 段定义 d = [&] {
        std::vector<键声明> 键{{"plants[].hp", 是整数(1, 1000000)},
                               {"plants[].first_production", 是布尔()},
                               {"auto_collect", 是布尔()},
                               {"graves", 是列表()},
                               {"fused_shovel", 是之一({"火爆熔岩铲子", "豌豆铲", "阳光铲"})},
                               {"tools", 是列表()},
                               {"tools[].tool", 是之一({"铲子", "锤子", "水壶", "1", "2", "4"})},
                               {"tools[].row", 是整数(1, 6)},
                               {"tools[].column", 是整数(1, 9)},
                               {"tools[].second", 是数(0, k秒数最多)},
                               {"swap_card", 是布尔()},
                               {"swaps", 是列表()},
                               {"swaps[].second", 是数(0, k秒数最多)}};
        for (const char* p : {"graves[]", "swaps[].from", "swaps[].to"})
            for (auto& k : 格(p)) 键.push_back(k);
        return 段定义{"道具", std::move(键), 读道具段};
    }();
    return d;
}

} // namespace 跑测
