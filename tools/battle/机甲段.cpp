// The mech and riders section of the battle runner: `mech` true plays on a lawn whose level name
// holds "植物机甲" (its mech cell shows, its library offers the mech card); `plants[].mini` drops a
// card's plant on a planted plant at the battle start, as a card of no price would (a mini rides on
// it), `plants[].petals` drops each listed card's plant on a spliced sunflower the same way (a petal
// each); `plants[].parts` and `plants[].motion` set a composite plant's part names and its muzzle's
// motion; `clicks` left-clicks a cell's plant or the mech at a battle second. The outcome adds the
// standing mech, the projectiles made by scene, the cards the battle made itself and, per plant,
// its petals.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <stdexcept>

#include "engine/core/SceneTree.h"
#include "engine/ui/ProgressBar.h"
#include "game/battle/mk.h"
#include "game/battle/tfmk.h"
#include "game/battle/父子弹.h"
#include "game/battle/父游戏场景.h"
#include "game/battle/父草地方格.h"
#include "game/battle/草坪几何.h"
#include "game/cards/父卡牌.h"
#include "game/plants/万能炮口.h"
#include "game/plants/枝合向日葵.h"
#include "game/plants/父植物机甲头.h"
#include "game/plants/迷你植物.h"
#include "game/scenes/卡牌模板.h"
#include "tools/battle/场景格式.h"
#include "tools/battle/跑测.h"

namespace 跑测 {

namespace {

std::vector<std::string> 名单(const nlohmann::json& v, const char* key, size_t 最多) {
    if (!v.is_array() || v.size() > 最多) throw std::runtime_error(std::string(key) + " 应是最多 " + std::to_string(最多) + " 个名字的列表");
    std::vector<std::string> out;
    for (auto& x : v) {
        if (!x.is_string()) throw std::runtime_error(std::string(key) + " 应是名字的列表");
        out.push_back(x.get<std::string>());
    }
    return out;
}

父草地方格* 格子(int 行, int 列) {
    Mk* m = mk();
    eng::Node* 草地 = m ? m->草地.get() : nullptr;
    return 草地 ? dynamic_cast<父草地方格*>(草地->find_child_named(草坪几何::cell_name(行, 列))) : nullptr;
}

父植物* 格中植物(int 行, int 列) {
    auto* 格 = 格子(行, 列);
    return 格 ? dynamic_cast<父植物*>(格->首个("植物")) : nullptr;
}

父植物* 机甲() {
    Mk* m = mk();
    auto* 格 = dynamic_cast<父草地方格*>(m ? m->机甲位置草地.get() : nullptr);
    return 格 ? dynamic_cast<父植物*>(格->首个("植物")) : nullptr;
}

/// A name as its scene gave it: the number a holder adds to a second one of a name is dropped.
std::string 场景名(const std::string& n) {
    size_t end = n.size();
    while (end > 0 && std::isdigit(static_cast<unsigned char>(n[end - 1]))) --end;
    return end ? n.substr(0, end) : n;
}

const char* 色名(const 花瓣色& c) {
    if (c == 花瓣色::绿) return "LAWN_GREEN";
    if (c == 花瓣色::黄) return "YELLOW";
    if (c == 花瓣色::土黄) return "SANDY_BROWN";
    if (c == 花瓣色::橘黄) return "PEACH_PUFF";
    if (c == 花瓣色::红) return "RED";
    if (c == 花瓣色::白) return "WHITE";
    return "OTHER";
}

struct 植物设定 {
    int 行 = 1, 列 = 1;
    std::string 迷你;
    std::vector<std::string> 花瓣们;
    std::optional<std::vector<std::string>> 部位;
    std::optional<std::string> 轨迹;
};

struct 点击 {
    bool 点机甲 = false;
    int 行 = 1, 列 = 1;
    double 秒 = 0;
};

class 机甲段 : public 段 {
public:
    bool 机甲关 = false;
    std::vector<植物设定> 设定们;
    std::vector<点击> 点击们;

    void 布置关卡(父游戏场景& root) override {
        if (!机甲关) return;
        root.set_name(root.name() + "植物机甲");
        卡牌模板::摆放机甲卡牌(root);
    }

    void 开战(战斗& b) override {
        for (const 植物设定& p : 设定们) {
            父植物* 植 = 格中植物(p.行, p.列);
            if (!植) throw std::runtime_error("第 " + std::to_string(p.行) + " 行第 " + std::to_string(p.列) + " 列没有植物");
            if (!p.迷你.empty()) 放下(p.行, p.列, p.迷你);
            for (const std::string& c : p.花瓣们) 放下(p.行, p.列, c);
            if (p.部位 || p.轨迹) 设组合(*植, p);
        }
        // Every projectile and every card the battle lays out from now on is counted.
        Mk* m = mk();
        父游戏场景* s = b.场景节点();
        if (!m || !s) return;
        auto 看 = [this, &b](eng::Node* n) {
            if (dynamic_cast<父子弹*>(n) || dynamic_cast<土豆子弹*>(n)) ++弹数_[场景名(n->name())];
            else
                b.tree().call_deferred([this, &b, r = n->ref()] { 记卡(b, r.get()); }, n);
        };
        s->child_entered_tree.connect(看, s);
        if (eng::Node* 子弹 = m->子弹.get(); 子弹 && 子弹 != s) 子弹->child_entered_tree.connect(看, 子弹);
    }

    void 帧前(战斗& b) override {
        if (松开_) {
            b.tree().inject_action("sbzj", false, *松开_);
            松开_.reset();
            return;
        }
        if (下一个_ >= 点击们.size() || b.战斗秒数() < 点击们[下一个_].秒 - 1e-9) return;
        const 点击& c = 点击们[下一个_++];
        父植物* 植 = c.点机甲 ? 机甲() : 格中植物(c.行, c.列);
        eng::Vec2 在;
        if (auto* 区 = 植 ? 植->碰撞区域() : nullptr) 在 = 区->global_position();
        else if (auto* 格 = c.点机甲 ? nullptr : 格子(c.行, c.列); 格 && 格->种植位置()) 在 = 格->种植位置()->global_position();
        else return;  // no mech to click
        b.tree().inject_action("sbzj", true, 在);
        松开_ = 在;
    }

    void 写(const 战斗&, nlohmann::json& out) const override {
        using nlohmann::json;
        父植物* 甲 = 机甲();
        auto* 头 = 甲 ? dynamic_cast<父植物机甲头*>(甲->植物头.get()) : nullptr;
        if (!头) {
            out["mech"] = nullptr;
        } else {
            auto* bar = 头->冷却进度条();
            out["mech"] = {{"row", std::stoi(甲->行数.empty() ? "0" : 甲->行数)},
                           {"ready", 头->冷却完成},
                           {"bar", bar ? static_cast<int>(bar->value()) : 0}};
        }
        out["shots"] = 弹数_;
        out["free_cards"] = 卡们_;
    }

    void 写植物(const 战斗&, const 父植物& p, nlohmann::json& entry) const override {
        using nlohmann::json;
        auto* 头 = dynamic_cast<枝合向日葵头*>(p.植物头.get());
        if (!头) {
            entry["petals"] = nullptr;
            return;
        }
        json petals = json::array();
        for (int i = 1; i <= 枝合向日葵头::花瓣数; ++i)
            if (花瓣* x = 头->第(i)) petals.push_back(色名(花瓣色::之(x->modulate())));
        entry["petals"] = petals;
    }

private:
    /// A card's plant dropped on the cell at no price: a stand-in that bears the plant's name, as the
    /// cell reads it.
    static void 放下(int 行, int 列, const std::string& 植物名) {
        Mk* m = mk();
        Tfmk* t = tfmk();
        auto* 格 = 格子(行, 列);
        eng::Node* 场景 = m ? m->场景.get() : nullptr;
        if (!m || !t || !格 || !场景) return;
        // In a holder of its own, so it keeps the plant's name whatever else stands in the scene.
        auto* 手 = 场景->make_child<eng::Node>("跑测手上");
        auto 手上 = std::make_unique<父植物>(植物名);
        手上->名称 = 植物名;
        手上->价格 = 0;
        auto* P = 手->add_child(std::move(手上));
        P->set_process_mode(eng::ProcessMode::Disabled);
        m->当前卡牌 = eng::Ref<父卡牌>();
        t->start_pick(P);
        格->_放下();
        // A drop the cell refused leaves the stand-in in hand.
        if (t->pick_data.get() == P) t->_复原();
        手->queue_free();
    }

    static void 设组合(父植物& 植, const 植物设定& p) {
        auto* 组 = dynamic_cast<父组合植物*>(&植);
        auto* 口 = dynamic_cast<万能炮口*>(植.万能炮口.get());
        if (!组 || !口) throw std::runtime_error("parts 和 motion 只用于组合植物 (资源/植物/测试组合植物/测试组合植物)");
        if (p.部位) {
            std::vector<std::string> v = *p.部位;
            v.resize(6);
            组->本体植物 = v[0];
            组->尾巴植物 = v[1];
            组->底座植物 = v[2];
            组->轮廓植物 = v[3];
            组->头发植物 = v[4];
            组->嘴里植物 = v[5];
            口->_判断有哪些子弹();
        }
        if (p.轨迹) 口->运动轨迹 = *p.轨迹;
    }

    void 记卡(战斗& b, eng::Node* n) {
        if (!n) return;
        auto* 盒 = dynamic_cast<eng::Node2D*>(n);
        for (auto& c : n->children())
            if (auto* 卡 = dynamic_cast<父卡牌*>(c.get())) {
                eng::Vec2 在 = 盒 ? 盒->global_position() : eng::Vec2{};
                卡们_.push_back({{"frame", b.战斗帧数()},
                                 {"name", 卡->name()},
                                 {"price", 卡->卡牌价格},
                                 {"x", std::round(在.x * 100) / 100},
                                 {"y", std::round(在.y * 100) / 100}});
            }
    }

    size_t 下一个_ = 0;
    std::optional<eng::Vec2> 松开_;
    std::map<std::string, int> 弹数_;
    nlohmann::json 卡们_ = nlohmann::json::array();
};

const std::vector<std::string> k轨迹 = {"无", "平射", "抛物线", "追踪", "辣椒爆炸", "向日葵生产", "土豆雷斜射", "吸金磁斜射"};

std::unique_ptr<段> 读机甲段(const nlohmann::json& j, 场景& s) {
    auto sec = std::make_unique<机甲段>();
    if (j.contains("mech")) {
        if (!j["mech"].is_boolean()) throw std::runtime_error("mech 应是 true 或 false");
        sec->机甲关 = j["mech"].get<bool>();
    }
    for (auto& p : j.value("plants", nlohmann::json::array())) {
        if (!p.is_object() || !(p.contains("mini") || p.contains("petals") || p.contains("parts") || p.contains("motion")))
            continue;
        植物设定 v{整数字段(p, "row", 1, s.行数), 整数字段(p, "column", 1, 9), {}, {}, {}, {}};
        if (p.contains("mini")) {
            const std::string* 模板 = p["mini"].is_string() ? 父草地方格::附属植物模板(p["mini"].get<std::string>()) : nullptr;
            if (!模板 || 模板->empty())
                throw std::runtime_error("mini 应是能骑在植物上的卡牌的植物名 (豌豆射手, 坚果, 土豆雷...)");
            v.迷你 = p["mini"].get<std::string>();
        }
        if (p.contains("petals")) v.花瓣们 = 名单(p["petals"], "petals", 10);
        if (p.contains("parts")) v.部位 = 名单(p["parts"], "parts", 6);
        if (p.contains("motion")) {
            if (!p["motion"].is_string() || std::find(k轨迹.begin(), k轨迹.end(), p["motion"].get<std::string>()) == k轨迹.end())
                throw std::runtime_error("motion 只能是 无, 平射, 抛物线, 追踪, 辣椒爆炸, 向日葵生产, 土豆雷斜射 或 吸金磁斜射");
            v.轨迹 = p["motion"].get<std::string>();
        }
        sec->设定们.push_back(std::move(v));
    }
    if (j.contains("clicks")) {
        if (!j["clicks"].is_array()) throw std::runtime_error("clicks 应是列表");
        for (auto& e : j["clicks"]) {
            if (!e.is_object()) throw std::runtime_error("每次 clicks 是 {row, column, second} 或 {mech, second}");
            点击 c;
            if (e.contains("mech")) {
                if (!e["mech"].is_boolean() || !e["mech"].get<bool>()) throw std::runtime_error("clicks 的 mech 应是 true");
                c.点机甲 = true;
            } else {
                c.行 = 整数字段(e, "row", 1, s.行数);
                c.列 = 整数字段(e, "column", 1, 9);
            }
            c.秒 = 秒字段(e, "clicks");
            sec->点击们.push_back(c);
        }
        std::stable_sort(sec->点击们.begin(), sec->点击们.end(), [](const 点击& a, const 点击& b) { return a.秒 < b.秒; });
    }
    return sec;
}

} // namespace

const 段定义& 机甲段定义() {
    static const 段定义 d{"机甲",
                          {{"mech", 是布尔()},
                           {"clicks", 是列表()},
                           {"clicks[].mech", 是布尔()},
                           {"clicks[].row", 是整数(1, 6)},
                           {"clicks[].column", 是整数(1, 9)},
                           {"clicks[].second", 是数(0, k秒数最多)},
                           {"plants[].mini", 是之一({"豌豆射手", "寒冰射手", "小喷菇", "猫尾草", "向日葵", "阳光菇",
                                                     "土豆雷", "坚果", "火爆辣椒"})},
                           {"plants[].petals", 是列表(10)},
                           {"plants[].petals[]", 是之一({"豌豆射手", "坚果", "土豆雷", "向日葵", "樱桃炸弹", "庆典盲盒"})},
                           {"plants[].parts", 是列表(6)},
                           {"plants[].parts[]", 是文本()},
                           {"plants[].motion", 是之一({"无", "平射", "抛物线", "追踪", "辣椒爆炸", "向日葵生产",
                                                       "土豆雷斜射", "吸金磁斜射"})}},
                          读机甲段};
    return d;
}

} // namespace 跑测
