// The area-effects section of the battle runner: `ops` calls one of mk's area effects at a game
// second, at a point (`x`, `y`) or on a cell (`row`, `column`); `day_flips` turns day to night or
// night to day at each listed second; `pause` opens the pause menu at its first second and closes it
// at its second. The outcome adds every explosion that came (`explosions`), the flame segments and
// projectiles in the order they came (`events`; the sounds are in `sounds`), the camera and the
// flash colour at the end, and per plant the animation it plays and whether it had coffee, per
// enemy its camp and whether it is frozen or charmed.
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <stdexcept>

#include "engine/core/Camera.h"
#include "game/battle/mk.h"
#include "game/battle/按类转换.h"
#include "game/battle/父子弹.h"
#include "game/battle/父游戏场景.h"
#include "game/battle/父草地方格.h"
#include "game/battle/草坪几何.h"
#include "game/plants/日间睡眠头.h"
#include "game/plants/父猫尾草头.h"
#include "game/plants/爆炸载体.h"
#include "game/plants/父植物.h"
#include "game/zombies/父僵尸原版.h"
#include "tools/battle/跑测.h"

namespace 跑测 {

namespace {

double 圆(double v) { return std::round(v * 100) / 100; }

/// A node's name without the number the tree added to keep it unique ("土豆雷爆炸2").
std::string 本名(const std::string& n) {
    size_t end = n.size();
    while (end > 0 && n[end - 1] >= '0' && n[end - 1] <= '9') --end;
    return end > 0 ? n.substr(0, end) : n;
}

double 非负秒(const nlohmann::json& v, const std::string& 何处) {
    if (!v.is_number() || v.get<double>() < 0) throw std::runtime_error(何处 + " 应是非负的秒数");
    return v.get<double>();
}

int 整数(const nlohmann::json& j, const char* key, int lo, int hi) {
    if (!j.contains(key) || !j[key].is_number_integer()) throw std::runtime_error(std::string("ops 需要整数字段 ") + key);
    const int v = j[key].get<int>();
    if (v < lo || v > hi)
        throw std::runtime_error(std::string("ops 的 ") + key + " 应在 " + std::to_string(lo) + ".." + std::to_string(hi));
    return v;
}

父草地方格* 格子(int 行, int 列) {
    Mk* m = mk();
    eng::Node* 草地 = m ? m->草地.get() : nullptr;
    return 草地 ? dynamic_cast<父草地方格*>(草地->find_child_named(草坪几何::cell_name(行, 列))) : nullptr;
}

/// Where an operation acts: a point, or a cell (its planting point, and its plant).
struct 地点 {
    bool 有点 = false, 有格 = false;
    eng::Vec2 点;
    int 行 = 0, 列 = 0;
    eng::Vec2 位置() const {
        if (有点) return 点;
        auto* c = 格子(行, 列);
        return c && c->种植位置() ? c->种植位置()->global_position() : eng::Vec2{};
    }
};

/// mk's area effects the runner can call, and what each needs.
enum class 需要 { 无, 位置, 格子 };
struct 操作定义 {
    const char* 名;
    需要 要;
    std::function<void(Mk&, const 地点&)> 做;
};

const std::vector<操作定义>& 操作表() {
    static const std::vector<操作定义> t = {
        {"冻结所有植物5秒", 需要::无, [](Mk& m, const 地点&) { m.冻结所有植物5秒(); }},
        {"冻结所有僵尸", 需要::无, [](Mk& m, const 地点&) { m.冻结所有僵尸(); }},
        {"冻结或魅惑所有僵尸", 需要::无, [](Mk& m, const 地点&) { m.冻结或魅惑所有僵尸(); }},
        {"鞭炮地雷爆炸一圈", 需要::位置, [](Mk& m, const 地点& d) { m.鞭炮地雷爆炸一圈(d.位置()); }},
        {"返还阳光", 需要::格子,
         [](Mk& m, const 地点& d) {
             auto* c = 格子(d.行, d.列);
             eng::Node* 植 = c ? (c->首个("植物") ? c->首个("植物") : c->首个("荷叶")) : nullptr;
             if (植) m.返还阳光(植);
         }},
        {"浇水草地内植物并获得卡牌", 需要::格子, [](Mk& m, const 地点& d) { m.浇水草地内植物并获得卡牌(格子(d.行, d.列)); }},
        {"生成换位选择框", 需要::格子, [](Mk& m, const 地点& d) { m.生成换位选择框(格子(d.行, d.列)); }},
        {"向日葵生产阳光", 需要::位置, [](Mk& m, const 地点& d) { m.向日葵生产阳光(d.位置()); }},
        {"向日葵生产小阳光", 需要::位置, [](Mk& m, const 地点& d) { m.向日葵生产小阳光(d.位置()); }},
        {"镜头震动", 需要::无, [](Mk& m, const 地点&) { m.镜头震动(); }},
        {"爆炸白光动画", 需要::无, [](Mk& m, const 地点&) { m.爆炸白光动画(); }},
        {"爆炸紫光动画", 需要::无, [](Mk& m, const 地点&) { m.爆炸紫光动画(); }},
        {"爆炸蓝光动画", 需要::无, [](Mk& m, const 地点&) { m.爆炸蓝光动画(); }},
    };
    return t;
}

struct 操作项 {
    const 操作定义* 定义;
    double 秒;
    地点 在;
};

/// The animation a plant shows: its head's player, else its own.
std::string 当前动画(const 父植物& p) {
    eng::AnimationPlayer* ap = nullptr;
    eng::Node* 头 = p.植物头.get();
    if (auto* h = dynamic_cast<日间睡眠头*>(头)) ap = h->动画播放器();
    else if (auto* c = dynamic_cast<父猫尾草头*>(头)) ap = c->动画.get();
    if (!ap && 头) ap = 头->get<eng::AnimationPlayer>("AnimationPlayer");
    if (!ap) ap = p.get<eng::AnimationPlayer>("AnimationPlayer");
    return ap ? ap->assigned_animation() : "";
}

class 全场效果段 : public 段 {
public:
    std::vector<操作项> 操作们;
    std::vector<double> 昼夜们;
    std::optional<std::pair<double, double>> 暂停;

    void 开战(战斗& b) override {
        Mk* m = mk();
        auto* s = b.场景节点();
        if (!m || !s || !b.场景数据().记录日志) return;
        auto 记 = [this, &b](eng::Node* n) { 新来_.push_back({n->ref(), b.战斗帧数()}); };
        s->child_entered_tree.connect(记, s);
        if (eng::Node* 子弹 = m->子弹.get(); 子弹 && 子弹 != s) 子弹->child_entered_tree.connect(记, 子弹);
    }

    void 帧前(战斗& b) override {
        Mk* m = mk();
        auto* s = b.场景节点();
        if (!m || !s) return;
        const double now = b.战斗秒数() + 1e-9;
        while (下个操作_ < 操作们.size() && 操作们[下个操作_].秒 <= now) {
            const 操作项& o = 操作们[下个操作_++];
            o.定义->做(*m, o.在);
        }
        while (下个昼夜_ < 昼夜们.size() && 昼夜们[下个昼夜_] <= now) {
            ++下个昼夜_;
            s->白天 = !s->白天;
            if (auto* anim = s->get<eng::AnimationPlayer>("AnimationPlayer"))
                anim->play(s->白天 ? "夜晚过渡白天" : "白天过渡夜晚");
        }
        if (暂停 && 暂停步_ < 2 && (暂停步_ == 0 ? 暂停->first : 暂停->second) <= now) {
            ++暂停步_;
            s->_暂停和继续();
        }
    }

    void 帧后(战斗& b) override {
        for (auto& [r, 帧] : 新来_)
            if (eng::Node* n = r.get()) 记下(b, n, 帧);
        新来_.clear();
    }

    void 写(const 战斗& b, nlohmann::json& out) const override {
        using nlohmann::json;
        if (b.场景数据().记录日志) {
            out["explosions"] = 爆炸_;
            json events = json::array();
            for (const 事件& e : 事件_) {
                if (e.射击)
                    events.push_back({{"frame", e.帧}, {"kind", "shot"}, {"name", e.名},
                                      {"shooter", e.有射手 ? json(e.射手) : json(nullptr)}, {"angle", e.值},
                                      {"x", e.x}, {"y", e.y}});
                else
                    events.push_back({{"frame", e.帧}, {"kind", "flame"}, {"name", e.名}, {"speed", e.值}, {"x", e.x},
                                      {"y", e.y}});
            }
            out["events"] = std::move(events);
        }
        Mk* m = mk();
        auto* 镜头 = m ? m->镜头.get() : nullptr;
        out["camera"] = 镜头 ? json::array({圆(镜头->position().x), 圆(镜头->position().y)}) : json(nullptr);
        auto* 光 = m ? m->爆炸白光.get() : nullptr;
        if (光) {
            const eng::Color c = 光->modulate();
            out["flash"] = json::array({圆(c.r), 圆(c.g), 圆(c.b), 圆(c.a)});
        } else {
            out["flash"] = nullptr;
        }
    }

    void 写植物(const 战斗&, const 父植物& p, nlohmann::json& entry) const override {
        entry["animation"] = 当前动画(p);
        entry["吃过咖啡"] = p.吃过咖啡;
    }

    void 写僵尸(const 战斗&, const 父僵尸原版& z, nlohmann::json& entry) const override {
        entry["camp"] = z.僵尸阵营 ? "zombie" : "plant";
        entry["frozen"] = z.寒冰冻结状态;
        entry["charmed"] = z.魅惑状态;
    }

private:
    void 记下(战斗& b, eng::Node* n, uint64_t 帧) {
        using nlohmann::json;
        // Every node that comes onto the lawn passes here (hit bursts, sounds, shots): casts by class.
        auto* n2 = 按类转换<eng::Node2D>(n);
        if (!n2) return;
        const eng::Vec2 在 = n2->global_position();
        if (auto* 灰 = 按类转换<父灰烬>(n)) {
            爆炸_.push_back({{"frame", 帧}, {"name", 本名(n->name())}, {"类型", 灰->类型}, {"伤害", 灰->伤害},
                             {"x", 圆(在.x)}, {"y", 圆(在.y)}});
            // A row fire's segments came with it.
            记子火焰(n, 帧);
        } else if (auto* 火 = 按类转换<父火爆辣椒爆炸>(n)) {
            记火焰(火, 帧);
        } else if (auto* 弹 = 按类转换<父子弹>(n)) {
            事件 e{帧, true, 本名(n->name()), {}, false, 圆(弹->角度 * 180 / std::numbers::pi), 圆(在.x), 圆(在.y)};
            if (const 父植物* p = 射手(b, 在)) {
                e.有射手 = true;
                e.射手 = p->名称.empty() ? p->name() : p->名称;
            }
            事件_.push_back(std::move(e));
        }
    }

    void 记子火焰(eng::Node* n, uint64_t 帧) {
        for (auto& c : n->children()) {
            if (auto* 段 = dynamic_cast<父火爆辣椒爆炸*>(c.get())) 记火焰(段, 帧);
            记子火焰(c.get(), 帧);
        }
    }

    void 记火焰(父火爆辣椒爆炸* 段, uint64_t 帧) {
        const eng::Vec2 在 = 段->global_position();
        auto* ap = 段->动画();
        事件_.push_back({帧, false, 本名(段->name()), {}, false, 圆(ap ? ap->playing_speed() : 0), 圆(在.x), 圆(在.y)});
    }

    /// The plant standing nearest to where a projectile appeared (within two cells), by name.
    static const 父植物* 射手(战斗& b, eng::Vec2 在) {
        const 父植物* best = nullptr;
        double d2 = 160.0 * 160.0;
        for (eng::Node* n : b.tree().get_nodes_in_group("植物")) {
            auto* p = dynamic_cast<父植物*>(n);
            if (!p || p->is_queued_for_deletion()) continue;
            const eng::Vec2 d = p->global_position() - 在;
            if (d.x * d.x + d.y * d.y < d2) {
                d2 = d.x * d.x + d.y * d.y;
                best = p;
            }
        }
        return best;
    }

    struct 新来 {
        eng::Ref<eng::Node> 节点;
        uint64_t 帧;
    };
    std::vector<新来> 新来_;
    nlohmann::json 爆炸_ = nlohmann::json::array();
    // Shots come every frame of a battle: they are kept plain and written out as JSON at the end.
    struct 事件 {
        uint64_t 帧;
        bool 射击;  // else a flame segment
        std::string 名, 射手;
        bool 有射手;
        double 值;  // a shot's angle, a flame's speed
        double x, y;
    };
    std::vector<事件> 事件_;
    size_t 下个操作_ = 0, 下个昼夜_ = 0;
    int 暂停步_ = 0;
};

std::unique_ptr<段> 读全场效果段(const nlohmann::json& j, 场景& s) {
    auto sec = std::make_unique<全场效果段>();
    for (auto& o : 列表(j, "ops")) {
        if (!o.is_object() || !o.contains("op") || !o["op"].is_string()) throw std::runtime_error("ops 的每一项需要 op");
        const std::string 名 = o["op"].get<std::string>();
        const 操作定义* 定义 = nullptr;
        for (auto& d : 操作表())
            if (名 == d.名) 定义 = &d;
        if (!定义) throw std::runtime_error("ops 没有 " + 名 + " 这种操作");
        操作项 v{定义, o.contains("second") ? 非负秒(o["second"], "ops 的 second") : 0, {}};
        const bool 有点 = o.contains("x") || o.contains("y"), 有格 = o.contains("row") || o.contains("column");
        if (有点) {
            if (!o.contains("x") || !o.contains("y") || !o["x"].is_number() || !o["y"].is_number() ||
                !std::isfinite(o["x"].get<double>()) || !std::isfinite(o["y"].get<double>()))
                throw std::runtime_error(名 + " 的 x, y 应是两个数");
            v.在.有点 = true;
            v.在.点 = {o["x"].get<double>(), o["y"].get<double>()};
        } else if (有格) {
            v.在.有格 = true;
            v.在.行 = 整数(o, "row", 1, s.行数);
            v.在.列 = 整数(o, "column", 1, 9);
        }
        if (定义->要 == 需要::格子 && !v.在.有格) throw std::runtime_error(名 + " 需要 row 和 column");
        if (定义->要 == 需要::位置 && !v.在.有点 && !v.在.有格) throw std::runtime_error(名 + " 需要 x, y 或 row, column");
        sec->操作们.push_back(v);
    }
    std::stable_sort(sec->操作们.begin(), sec->操作们.end(), [](const 操作项& a, const 操作项& b) { return a.秒 < b.秒; });
    for (auto& t : 列表(j, "day_flips")) sec->昼夜们.push_back(非负秒(t, "day_flips 的每一项"));
    std::sort(sec->昼夜们.begin(), sec->昼夜们.end());
    if (j.contains("pause")) {
        const auto& p = j["pause"];
        if (!p.is_array() || p.size() != 2) throw std::runtime_error("pause 应是 [从, 到] 两个秒数");
        const double 从 = 非负秒(p[0], "pause 的秒数"), 到 = 非负秒(p[1], "pause 的秒数");
        if (到 < 从) throw std::runtime_error("pause 的结束不能早于开始");
        sec->暂停 = std::pair{从, 到};
    }
    return sec;
}

} // namespace

const 段定义& 全场效果段定义() {
    static const 段定义 d{"全场效果",
                          {{"ops", 是列表()},
                           {"ops[].op", 是文本()},
                           {"ops[].second", 是数(0, k秒数最多)},
                           {"ops[].x", 是数(k横坐标最小, k横坐标最大)},
                           {"ops[].y", 是数(k横坐标最小, k横坐标最大)},
                           {"ops[].row", 是整数(1, 6)},
                           {"ops[].column", 是整数(1, 9)},
                           {"day_flips", 是列表()},
                           {"day_flips[]", 是数(0, k秒数最多)},
                           {"pause", 是列表(2)},
                           {"pause[]", 是数(0, k秒数最多)}},
                          读全场效果段};
    return d;
}

} // namespace 跑测
