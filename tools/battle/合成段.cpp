// The crafting section of the battle runner: `craft` lays cards on the crafting table during card
// choice and takes or returns them, each step once the one before has settled; `lock` locks library
// cards before the level opens; `plants[].awake` wakes planted plants; `splice` opens a planted
// plant's splice panel at a battle second and presses the cell that adds a plant; `evolve` presses
// a plant's evolution cell. Each writes what a player would have seen after every step.
#include <algorithm>
#include <optional>
#include <stdexcept>
#include <variant>

#include "engine/core/Timer.h"
#include "game/battle/mk.h"
#include "game/battle/父游戏场景.h"
#include "game/battle/父草地方格.h"
#include "game/battle/草坪几何.h"
#include "game/cards/父卡牌.h"
#include "game/cards/父库中卡牌.h"
#include "game/cards/父枝合格子.h"
#include "game/cards/父进化格子.h"
#include "game/plants/父植物.h"
#include "tools/battle/跑测.h"

namespace 跑测 {

namespace {

using nlohmann::json;

/// Frames a crafting step may take to settle (a flight, the table's timer, another flight...).
constexpr int k步骤上限 = 600;
/// Frames the splice panel takes to slide out.
constexpr int k滑动帧 = static_cast<int>(父游戏场景::时长::配方槽滑动 * 60) + 1;

/// A library card's name to press, a table card to return, or the preview to take.
struct 取走 {};
using 合成步 = std::variant<std::string, int, 取走>;

// Rows and columns count from 1. An entry without a second keeps 0 and so is due the first time 帧前
// runs.
struct 格位 {
    int 行 = 1, 列 = 1;
    double 秒 = 0;
};
struct 枝合项 : 格位 {
    std::string 添加;
};
struct 进化项 : 格位 {
    int 次数 = 1;
};

// Yields null when mk() gives nothing, or when the grid or the named cell is absent. 现在植物 accepts
// that null, so callers chain the two without a check.
eng::Node* 格子之(int 行, int 列) {
    Mk* m = mk();
    eng::Node* grid = m ? m->草地.get() : nullptr;
    return grid ? grid->find_child_named(草坪几何::cell_name(行, 列)) : nullptr;
}

/// The plant standing in a cell's holder now (a freed one no longer counts).
父植物* 现在植物(eng::Node* 格, const std::string& 容器名) {
    eng::Node* holder = 格 ? 格->find_child_named(容器名) : nullptr;
    if (!holder) return nullptr;
    for (auto& c : holder->children())
        if (auto* p = dynamic_cast<父植物*>(c.get()); p && !p->is_queued_for_deletion()) return p;
    return nullptr;
}

json 名之(父植物* p) { return p ? json(p->名称.empty() ? p->name() : p->名称) : json(nullptr); }

/// The host a press on the cell opens: the plant in "植物", else the lily pad in "荷叶".
父植物* 本体之(eng::Node* 格) {
    父植物* p = 现在植物(格, "植物");
    return p ? p : 现在植物(格, "荷叶");
}

/// Opens the host's splice panel as a press on its cell with nothing dragged does.
void 打开面板(eng::Node* 格, 父植物* 本体) {
    auto* 面板 = 本体->get<eng::Node2D>("进化");
    if (auto* cell = dynamic_cast<父草地方格*>(格); cell && 面板 && !面板->visible()) cell->_放下();
}

// Collects live cells of one kind in child order, so front() in 看进化 is the first of them. A host
// without a panel container gives an empty list.
template <class T>
std::vector<T*> 面板里的(父植物* 本体) {
    std::vector<T*> out;
    if (eng::Node* c = 进化面板容器(本体))
        for (auto& n : c->children())
            if (auto* g = dynamic_cast<T*>(n.get()); g && !g->is_queued_for_deletion()) out.push_back(g);
    return out;
}

std::vector<std::string> 名字们(eng::Node* 容器, bool 只要亮的) {
    std::vector<std::string> out;
    if (!容器) return out;
    for (auto& c : 容器->children()) {
        auto* 卡 = dynamic_cast<父库中卡牌*>(c.get());
        // With 只要亮的 set, only library cards that are visible and not yet taken count; otherwise
        // any child not queued for deletion does, whatever its type.
        if (只要亮的 ? 卡 && 卡->visible() && !卡->已选取 : !c->is_queued_for_deletion()) out.push_back(c->name());
    }
    return out;
}

// The public members are requests filled by 读合成段; the private ones hold progress and the records
// that 写 hands out. An empty optional means the key was absent, while a list given without entries
// still gets an empty list written.
class 合成段 : public 段 {
public:
    std::optional<std::vector<合成步>> 合成;
    std::vector<std::string> 锁定;
    std::vector<std::pair<int, int>> 醒着;
    std::optional<std::vector<枝合项>> 枝合;
    std::optional<std::vector<进化项>> 进化;

    void 开场前(战斗&) override {
        if (Mk* m = mk())
            for (auto& n : 锁定) m->库中卡牌解锁数据[n] = false;
    }

    // Has to be called until it returns true. One call presses a step, later calls wait, and the
    // call that finds it settled records it and presses the next one straight away.
    bool 选卡(战斗&) override {
        if (!合成) return true;
        Mk* m = mk();
        if (!m) return true;
        while (步_ < 合成->size()) {
            if (!在等_) {
                按(*m, (*合成)[步_]);
                在等_ = true;
                等帧_ = 0;
                return false;  // a step settles over the frames to come
            }
            // Lets go of the click injected by the previous call. Placed after the press below, it
            // would release within the same call and the action would never stay down for a frame.
            if (待松开_) {
                m->tree()->inject_action("sbzj", false);
                待松开_ = false;
            }
            // The shovel's position is read at the moment of the click, so the click waits until
            // the panel has had k滑动帧 frames to slide out. Clearing 待按铲子_ keeps it to a single
            // click.
            if (auto* 铲 = dynamic_cast<eng::Node2D*>(待按铲子_.get()); 铲 && 等帧_ >= k滑动帧) {
                m->tree()->inject_action("sbzj", true, 铲->global_position());
                待按铲子_.reset();
                待松开_ = true;
            }
            // The counter grows only while the step is unsettled. At 600 the step is recorded as
            // it stands and the run goes on, so a stuck card cannot hold it up forever. 最少帧_
            // covers the shovel, whose flight 已停 does not follow.
            if ((等帧_ < 最少帧_ || !已停(*m)) && 等帧_++ < k步骤上限) return false;
            记合成(*m);
            在等_ = false;
            ++步_;
        }
        return true;
    }

    void 开战(战斗&) override {
        for (auto [行, 列] : 醒着)
            if (父植物* p = 本体之(格子之(行, 列))) {
                // The plant and its head each carry this flag, so both are set. A cell with
                // neither plant nor lily pad is skipped.
                p->吃过咖啡 = true;
                if (auto* 头 = p->植物头.get()) 头->吃过咖啡 = true;
            }
    }

    void 帧前(战斗& b) override {
        // The added 1e-9 absorbs floating-point rounding: a clock at 2.9999999995 already counts
        // as second 3 instead of putting the action off by a frame.
        const double now = b.战斗秒数() + 1e-9;
        // The cursor only moves forward, which relies on the list being sorted by second. Entries
        // due together are pressed in the same frame.
        if (枝合)
            while (下个枝合_ < 枝合->size() && (*枝合)[下个枝合_].秒 <= now) 按枝合(b, (*枝合)[下个枝合_++]);
        // Each evolve entry repeats on a schedule of its own, so no shared cursor would do and all
        // are looked at every time.
        if (进化)
            for (size_t i = 0; i < 进化->size(); ++i) 看进化(b, i, now);
    }

    void 写(const 战斗&, json& out) const override {
        if (合成) out["crafting"] = 合成记录_;
        if (枝合) out["splices"] = 枝合记录_;
        if (进化) out["evolutions"] = 进化记录_;
    }

private:
    // --- crafting ---

    void 按(Mk& m, const 合成步& s) {
        // Clears what the previous step left. A step that then finds nothing to press waits for
        // the table's timer alone and is still recorded.
        移动_.reset();
        最少帧_ = 0;
        if (auto* 名 = std::get_if<std::string>(&s)) {
            eng::Node* 库 = m.枝合卡牌库.get();
            auto* 卡 = dynamic_cast<父库中卡牌*>(库 ? 库->find_child_named(去掉卡牌字样(*名)) : nullptr);
            if (!卡) return;
            卡->_按下();
            移动_ = 卡->卡牌;
        } else if (auto* i = std::get_if<int>(&s)) {
            eng::Node* 台 = m.合成台.get();
            if (auto* 卡 = dynamic_cast<父卡牌*>(台 ? 台->child(static_cast<size_t>(*i)) : nullptr)) {
                卡->_按下();
                移动_ = 卡->ref();
            }
        } else if (eng::Node* 预览 = m.合成台预览.get()) {
            if (auto* 卡 = dynamic_cast<父卡牌*>(预览->child(0))) {
                卡->_按下();
                移动_ = 卡->ref();
            } else if (auto* 铲 = dynamic_cast<eng::Node2D*>(预览->child(0)); 铲 && m.tree()) {
                // A fused shovel takes a click where it lies (the splice panel slides out first, as
                // the recipe button does it) and flies to the shovel slot.
                auto* s = dynamic_cast<父游戏场景*>(m.场景.get());
                if (s && !铲->is_visible_in_tree()) s->_on_配方按钮_button_down();
                // Only noted here; 选卡 makes the click after the slide. The minimum wait adds the
                // slide, the flight at 60 frames a second and 3 spare frames: a flight of 0.5 s
                // would give k滑动帧 + 33.
                待按铲子_ = 铲->ref();
                最少帧_ = k滑动帧 + static_cast<int>(父卡牌::飞行时长 * 60) + 3;
            }
        }
    }

    /// Nothing moves and the table's timer has fired.
    bool 已停(Mk& m) const {
        // With no card to follow, the cast gives null and the timer alone decides; if there is no
        // timer either, the step counts as settled.
        auto* 卡 = dynamic_cast<父卡牌*>(移动_.get());
        if (卡 && 卡->飞行中()) return false;
        auto* 台 = m.合成台.get();
        auto* 计时 = 台 && 台->parent() ? 台->parent()->get<eng::Timer>("合成台计时") : nullptr;
        return !计时 || 计时->is_stopped();
    }

    void 记合成(Mk& m) {
        json table = json::array();
        if (eng::Node* 台 = m.合成台.get())
            for (auto& c : 台->children())
                if (auto* 卡 = dynamic_cast<父卡牌*>(c.get()); 卡 && !c->is_queued_for_deletion()) table.push_back(卡->初始名称);
        eng::Node* 预览 = m.合成台预览.get();
        eng::Node* 结果 = 预览 ? 预览->child(0) : nullptr;
        // The result need not be a card, so its kind is read through 战场对象 and stays null for a
        // node that is not one.
        auto* 结果字段 = dynamic_cast<战场对象*>(结果);
        json revealed = json::array();
        if (eng::Node* 新 = m.已解锁新植物.get())
            for (auto& c : 新->children())
                if (auto* 卡 = dynamic_cast<父库中卡牌*>(c.get()); 卡 && 卡->visible()) revealed.push_back(c->name());
        合成记录_.push_back({{"table", std::move(table)},
                            {"preview", 结果 ? json(结果->name()) : json(nullptr)},
                            {"preview_kind", 结果字段 ? json(结果字段->类型) : json(nullptr)},
                            {"bright", 名字们(m.枝合卡牌库.get(), true)},
                            {"revealed", std::move(revealed)},
                            {"new_plant_bar", 名字们(m.卡牌槽新植物.get(), false)}});
    }

    // --- splice and evolution cells ---

    void 按枝合(战斗& b, const 枝合项& e) {
        Mk* m = mk();
        eng::Node* 格 = 格子之(e.行, e.列);
        父植物* 本体 = 本体之(格);
        // Built before anything is pressed, so an entry that finds no host still leaves one
        // record, with the sun unchanged and the result "not offered".
        json rec = {{"frame", b.战斗帧数()}, {"offers", json::array()}, {"result", "not offered"},
                    {"sun_before", m ? m->阳光值 : 0}, {"sun_after", m ? m->阳光值 : 0}, {"plant", 名之(本体)}};
        if (!m || !本体) {
            枝合记录_.push_back(std::move(rec));
            return;
        }
        打开面板(格, 本体);
        父枝合格子* 要按 = nullptr;
        for (auto* g : 面板里的<父枝合格子>(本体)) {
            rec["offers"].push_back({{"name", g->格子植物名}, {"price", g->价格}});
            if (g->格子植物名 == 去掉卡牌字样(e.添加)) 要按 = g;
        }
        if (要按) {
            // Holder name, price and a handle to the host are taken before the press, because the
            // press may replace the host and its panel with it. The holder name then finds the
            // successor in the same place, 植物 or 荷叶.
            const std::string 容器名 = 本体->parent()->name();
            const int 价格 = 要按->价格;
            eng::Ref<父植物> 原 = 本体->ref_as<父植物>();
            要按->_on_进化格子按钮_pressed();
            const bool 换了 = !原.is_valid() || 原->is_queued_for_deletion();
            // A host that is gone or going means the splice took place. Otherwise the price
            // decides: 150 against 100 sun reads "refused", 100 against 150 reads "no result".
            rec["result"] = 换了 ? "spliced" : 价格 > m->阳光值 ? "refused" : "no result";
            rec["sun_after"] = m->阳光值;
            rec["plant"] = 名之(现在植物(格, 容器名));
            // The old host may no longer exist, so this path must leave before the panel is closed
            // through 本体 below.
            if (换了) {
                枝合记录_.push_back(std::move(rec));
                return;
            }
        }
        // The panel closes again, as the press's own close would a second later.
        关闭枝合面板(本体);
        枝合记录_.push_back(std::move(rec));
    }

    struct 进化进度 {
        int 已按 = 0;
        double 下次 = 0;
        eng::Ref<父进化格子> 格子;
    };

    // Makes at most one press for an entry per call. The first is due at e.秒, later ones at the
    // last press plus the cell's timer period: second 5, 3 presses and a period of 2 give about 5,
    // 7 and 9.
    void 看进化(战斗& b, size_t i, double now) {
        const 进化项& e = (*进化)[i];
        if (进化进度_.size() < 进化->size()) 进化进度_.resize(进化->size());
        进化进度& p = 进化进度_[i];
        if (p.已按 >= e.次数 || (p.已按 == 0 ? e.秒 : p.下次) > now) return;
        Mk* m = mk();
        eng::Node* 格 = 格子之(e.行, e.列);
        // The cell is looked up for the first press only; later ones reuse the handle. If none was
        // found, presses are still counted, one per call since 周期 stays 0, and each leaves a
        // record with null level and price.
        if (p.已按 == 0)
            if (父植物* 本体 = 本体之(格)) {
                打开面板(格, 本体);
                auto cells = 面板里的<父进化格子>(本体);
                if (!cells.empty()) p.格子 = cells.front()->ref_as<父进化格子>();
            }
        父进化格子* g = p.格子.get();
        double 周期 = 0;
        if (g) {
            if (auto* t = g->get<eng::Timer>("价格时钟")) 周期 = t->wait_time();
            g->_on_进化格子按钮_pressed();
        }
        ++p.已按;
        p.下次 = now + 周期;
        // A cell whose host was replaced goes with it.
        if (g && (!g->本体植物.get() || g->本体植物->is_queued_for_deletion())) g = nullptr;
        json rec = {{"frame", b.战斗帧数()}, {"level", nullptr}, {"price", nullptr}, {"tip", nullptr},
                    {"stars", nullptr},      {"sun", m ? m->阳光值 : 0}, {"plant", 名之(本体之(格))}};
        if (g) {
            // Gives 0 to 2. is_visible_in_tree also needs the parents shown, so a hidden star row
            // counts none.
            int stars = 0;
            for (const char* s : {"进化格子按钮/星级/星1", "进化格子按钮/星级/星2"})
                if (auto* n = g->get<eng::Node2D>(s); n && n->is_visible_in_tree()) ++stars;
            rec["level"] = g->格子等级;
            rec["price"] = g->价格;
            rec["tip"] = g->技能介绍;
            rec["stars"] = stars;
        }
        进化记录_.push_back(std::move(rec));
        // The panel stays open between the presses of an entry and is closed after the last,
        // provided the cell still has its host.
        if (p.已按 >= e.次数 && g)
            if (父植物* 本体 = 本体之(格)) 关闭枝合面板(本体);
    }

    size_t 步_ = 0;
    bool 在等_ = false;
    int 等帧_ = 0, 最少帧_ = 0;
    bool 待松开_ = false;
    eng::Ref<eng::Node> 待按铲子_;
    eng::Ref<eng::Node> 移动_;
    size_t 下个枝合_ = 0;
    // Runs parallel to 进化 by index and is sized by 看进化 on first use.
    std::vector<进化进度> 进化进度_;
    json 合成记录_ = json::array(), 枝合记录_ = json::array(), 进化记录_ = json::array();
};

// Both bounds are inclusive. 缺省 is returned unchecked when the key is absent, so 读格位 can pass -1,
// outside the range, to notice a missing row or column.
int 整数(const json& j, const char* key, int lo, int hi, int 缺省) {
    if (!j.contains(key)) return 缺省;
    if (!j[key].is_number_integer() || j[key].get<int>() < lo || j[key].get<int>() > hi)
        throw std::runtime_error(std::string(key) + " 应是 " + std::to_string(lo) + ".." + std::to_string(hi) + " 的整数");
    return j[key].get<int>();
}

格位 读格位(const json& e, const 场景& s, const char* 字段) {
    if (!e.is_object()) throw std::runtime_error(std::string(字段) + " 的每一项应是对象");
    格位 g;
    // The declared shape allows rows 1 to 6, and this narrows it to the scene: with 行数 at 5, row 6
    // is refused here. 行数 must therefore be set before this section is read.
    g.行 = 整数(e, "row", 1, s.行数, -1);
    g.列 = 整数(e, "column", 1, 9, -1);
    if (g.行 < 0 || g.列 < 0) throw std::runtime_error(std::string(字段) + " 的每一项需要 row 和 column");
    if (e.contains("second")) {
        if (!e["second"].is_number() || e["second"].get<double>() < 0)
            throw std::runtime_error(std::string(字段) + " 的 second 应是非负数");
        g.秒 = e["second"].get<double>();
    }
    return g;
}

// Callers check that the key exists first, since operator[] on a const json is undefined for a
// missing one. The reference points into j and must not outlive it.
const json& 数组(const json& j, const char* key) {
    if (!j[key].is_array()) throw std::runtime_error(std::string(key) + " 应是数组");
    return j[key];
}

std::unique_ptr<段> 读合成段(const json& j, 场景& s) {
    auto sec = std::make_unique<合成段>();
    if (j.contains("craft")) {
        sec->合成.emplace();
        for (auto& st : 数组(j, "craft")) {
            // "take" is tested first, so it never reaches the card-name branch. An empty text
            // matches no branch and is refused.
            if (st.is_string() && st.get<std::string>() == "take") sec->合成->push_back(取走{});
            else if (st.is_string() && !st.get<std::string>().empty()) sec->合成->push_back(st.get<std::string>());
            else if (st.is_object() && st.contains("return")) sec->合成->push_back(整数(st, "return", 0, 2, 0));
            else throw std::runtime_error("craft 的每一步应是卡牌名、\"take\" 或 {\"return\": 0..2}");
        }
    }
    if (j.contains("lock"))
        for (auto& n : 数组(j, "lock")) {
            if (!n.is_string()) throw std::runtime_error("lock 应是卡牌名的数组");
            sec->锁定.push_back(n.get<std::string>());
        }
    if (j.contains("plants") && j["plants"].is_array())
        for (auto& p : j["plants"]) {
            if (!p.is_object() || !p.contains("awake")) continue;
            if (!p["awake"].is_boolean()) throw std::runtime_error("plants 的 awake 应是 true 或 false");
            if (p["awake"].get<bool>()) sec->醒着.emplace_back(p["row"].get<int>(), p["column"].get<int>());
        }
    if (j.contains("splice")) {
        sec->枝合.emplace();
        for (auto& e : 数组(j, "splice")) {
            枝合项 v{读格位(e, s, "splice"), ""};
            if (!e.contains("add") || !e["add"].is_string()) throw std::runtime_error("splice 的每一项需要 add");
            v.添加 = e["add"].get<std::string>();
            sec->枝合->push_back(v);
        }
        // 帧前 needs ascending seconds. The stable sort keeps file order among equals, so 8, 3, 3
        // becomes the two 3s as written, then 8.
        std::stable_sort(sec->枝合->begin(), sec->枝合->end(), [](auto& a, auto& b) { return a.秒 < b.秒; });
    }
    if (j.contains("evolve")) {
        sec->进化.emplace();
        for (auto& e : 数组(j, "evolve"))
            sec->进化->push_back({读格位(e, s, "evolve"), 整数(e, "presses", 1, 100, 1)});
    }
    return sec;
}

} // namespace

// `plants[].awake` adds one key under a list that this table does not declare itself. The static
// is built on the first call, so the returned reference stays valid afterwards.
const 段定义& 合成段定义() {
    static const 段定义 d{"合成",
                          {{"craft", 是列表()},
                           {"craft[]", 是文本() | 是对象()},
                           {"craft[].return", 是整数(0, 2)},
                           {"lock", 是列表()},
                           {"lock[]", 是文本()},
                           {"plants[].awake", 是布尔()},
                           {"splice", 是列表()},
                           {"splice[].row", 是整数(1, 6)},
                           {"splice[].column", 是整数(1, 9)},
                           {"splice[].second", 是数(0, k秒数最多)},
                           {"splice[].add", 是文本()},
                           {"evolve", 是列表()},
                           {"evolve[].row", 是整数(1, 6)},
                           {"evolve[].column", 是整数(1, 9)},
                           {"evolve[].second", 是数(0, k秒数最多)},
                           {"evolve[].presses", 是整数(1, 100)}},
                          读合成段};
    return d;
}

} // namespace 跑测
