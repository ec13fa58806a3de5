// The planting section of the battle runner: `cards` presses library cards during card choice (one
// frame apart, as mouse presses; the battle starts once they have landed), `unlock` marks library
// cards unlocked before the level opens, `sow` presses a seed card and, the next frame, a cell's
// planting point; `tombstone_variant` runs a tombstone generator at the battle start;
// `tombstone_setting` and `obstacle_setting` are the difficulty sliders' positions. The outcome
// adds the bars' cards, each sowing, the tombstones placed, and each plant's column, maximum hit
// points and mini plant.
#include <stdexcept>

#include "engine/core/Control.h"
#include "engine/core/SceneTree.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "game/battle/mk.h"
#include "game/battle/tfmk.h"
#include "game/battle/父游戏场景.h"
#include "game/battle/父草地方格.h"
#include "game/battle/草坪几何.h"
#include "game/cards/父卡牌.h"
#include "game/cards/父库中卡牌.h"
#include "game/plants/父植物.h"
#include "game/plants/迷你植物.h"
#include "game/scenes/卡牌模板.h"
#include "tools/battle/跑测.h"

namespace 跑测 {

namespace {

// The suffix is two characters of three UTF-8 bytes each, hence the 6. "坚果卡牌" and "坚果" both come
// out as "坚果", so a scenario may use either form.
std::string 去卡牌(const std::string& 名) { return 名.ends_with("卡牌") ? 名.substr(0, 名.size() - 6) : 名; }

// One requested sowing together with its outcome. The reader fills the first part; 帧前 and 帧后 fill
// the rest while the battle runs.
struct 播种 {
    std::string 卡;
    int 行 = 1, 列 = 1;
    double 秒 = 0;
    // what happened
    uint64_t 帧 = 0;
    // An empty 结果 means the sowing has not been tried yet, and 写 leaves it out. An empty 提示 is
    // written as null.
    std::string 结果, 提示;
};

// Both bounds are included, and a real such as 2.0 is refused. Callers pass the scenario's own row
// count as the upper bound, which can be tighter than the declared 1..6.
int 整数(const nlohmann::json& j, const char* key, int lo, int hi) {
    if (!j.contains(key) || !j[key].is_number_integer()) throw std::runtime_error(std::string("需要整数字段 ") + key);
    int v = j[key].get<int>();
    if (v < lo || v > hi)
        throw std::runtime_error(std::string(key) + " 应在 " + std::to_string(lo) + ".." + std::to_string(hi));
    return v;
}

std::vector<std::string> 名单(const nlohmann::json& j, const char* key) {
    std::vector<std::string> out;
    if (!j.contains(key)) return out;
    if (!j[key].is_array()) throw std::runtime_error(std::string(key) + " 应是名字的列表");
    for (auto& v : j[key]) {
        if (!v.is_string()) throw std::runtime_error(std::string(key) + " 应是名字的列表");
        out.push_back(v.get<std::string>());
    }
    return out;
}

// A button at (100, 50) of size 40 by 60 gives (120, 80). A card without the button gives a
// default point.
eng::Vec2 按钮中点(eng::Node* 卡) {
    auto* b = 卡->get<eng::Control>("按钮");
    return b ? b->global_position() + b->size() * 0.5 : eng::Vec2{};
}

class 种植段 : public 段 {
public:
    std::vector<std::string> 选卡名, 解锁名;
    std::vector<播种> 播种们;
    // Left empty when the scenario lacks the key, so the game's own value stays as it is and no
    // generator runs.
    std::optional<int> 墓碑种类, 墓碑设定, 障碍设定;

    void 开场前(战斗&) override {
        Mk* m = mk();
        if (!m) return;
        for (const std::string& n : 解锁名) m->库中卡牌解锁数据[n] = true;
        if (墓碑设定) m->墓碑数量 = 墓碑设定;
        if (障碍设定) m->障碍物数量 = 障碍设定;
    }

    void 布置关卡(父游戏场景& root) override { 卡牌模板::摆放测试卡牌库(root); }

    // Called until it returns true. Each call first releases the previous press and then may press
    // the next card, so a release always comes before the next press. With no cards listed, the
    // first call already returns true.
    bool 选卡(战斗& b) override {
        auto& tree = b.tree();
        if (松开_) {
            tree.inject_action("sbzj", false, *松开_);
            松开_.reset();
        }
        // With 等_ set to 12, the next twelve calls only count down and the thirteenth goes on to
        // press the card.
        if (等_ > 0) {
            --等_;
            return false;
        }
        if (下一张_ < 选卡名.size()) {
            父库中卡牌* 卡 = 找库中卡牌(选卡名[下一张_]);
            // A new-plant card lies in the splice panel: slide it out and show the list first.
            if (父游戏场景* s = b.场景节点(); s && 卡->所在() == "已解锁新植物" && !卡->is_visible_in_tree() && !开过面板_) {
                // The panel is opened once at most. 下一张_ has not moved yet, so the same card is
                // looked up again after the wait and then pressed even if it is still not visible.
                开过面板_ = true;
                if (!s->配方按钮按下) s->_on_配方按钮_button_down();
                s->_on_解锁新植物按钮_button_down();
                等_ = 面板滑出帧;
                return false;
            }
            ++下一张_;
            // Half the card size is a point in the card's own space; to_global turns it into the
            // screen-side point the press needs, wherever its parents have moved it.
            eng::Vec2 at = 卡->to_global(卡牌模板::卡牌大小 * 0.5);
            tree.inject_action("sbzj", true, at);
            松开_ = at;
            按过_.push_back(卡->ref());
            return false;
        }
        if (松开_) return false;
        // A pressed card holds up the start for as long as its 卡牌 reference is valid. A reference
        // that has become null fails the cast and no longer counts.
        for (auto& r : 按过_)
            if (auto* 卡 = dynamic_cast<父库中卡牌*>(r.get()); 卡 && 卡->卡牌.is_valid()) return false;
        return true;
    }

    // The listeners are connected before the generator runs, so the tombstones it places are
    // logged too; those already standing are not. The listeners capture this section and the
    // battle by address, so both must outlive the signals.
    void 开战(战斗& b) override {
        Mk* m = mk();
        eng::Node* 草地 = m ? m->草地.get() : nullptr;
        if (!草地) return;
        // Every tombstone that comes into a cell from now on is noted with its frame.
        for (auto& c : 草地->children()) {
            eng::Node* holder = c->find_child_named("墓碑");
            // Cell names must start with a number, or stoi throws. The tens digit is the row
            // counted from 0 and the units digit the column: "23" is row 3, column 3.
            int cell = std::stoi(c->name());
            if (holder)
                holder->child_entered_tree.connect([this, &b, cell](eng::Node*) {
                    墓碑们_.push_back({{"row", cell / 10 + 1}, {"column", cell % 10}, {"frame", b.战斗帧数()}});
                }, holder);
        }
        // An empty optional equals none of these numbers, so without tombstone_variant nothing is
        // generated.
        if (墓碑种类 == 11) m->随机位置生成11个随机墓碑();
        else if (墓碑种类 == 35) m->随机位置生成35个随机墓碑();
        else if (墓碑种类 == 45) m->随机位置生成45个随机墓碑();
    }

    // Drives one sowing at a time, sharing 步_ with 帧后, which must run after each frame's input is
    // handled. Frame 1 presses the card, frame 2 releases it and presses the cell, frame 3
    // releases the cell. A second sowing due at the same time therefore starts three frames after
    // the first.
    void 帧前(战斗& b) override {
        if (当前_ >= 播种们.size()) return;
        播种& s = 播种们[当前_];
        auto& tree = b.tree();
        Tfmk* t = tfmk();
        switch (步_) {
        case 0: {
            // The small margin absorbs rounding in the clock: a sowing at 1.5 is due when the
            // clock reads 1.4999999999.
            if (b.战斗秒数() < s.秒 - 1e-9) return;
            父卡牌* 卡 = 找种子卡(s.卡);
            拖前_ = t ? t->pick_data.get() : nullptr;
            卡点_ = 卡 ? 按钮中点(卡) : eng::Vec2{};
            if (卡) tree.inject_action("sbzj", true, 卡点_);
            // A missing card skips step 1, so 没拿到_ stays true and the sowing ends as "not taken",
            // after the same number of frames.
            步_ = 卡 ? 1 : 2;
            没拿到_ = !卡;
            break;
        }
        // Steps 1 and 3 are moved on by 帧后, once the game has reacted to the press.
        case 1: break;
        case 2: {
            tree.inject_action("sbzj", false, 卡点_);
            auto* 格 = 格子(s.行, s.列);
            格点_ = 格 && 格->种植位置() ? 格->种植位置()->global_position() : eng::Vec2{};
            tree.inject_action("sbzj", true, 格点_);
            eng::Node* H = 格 ? 格->首个("植物") : nullptr;
            auto* host = dynamic_cast<父植物*>(H);
            // The plant, its mini count and the tip are noted as they were before the press takes
            // effect, because 帧后 judges the outcome by what changed.
            迷你前_ = host && host->附属植物() ? host->附属植物()->child_count() : 0;
            宿主_ = host ? host->ref() : eng::Ref<eng::Node>();
            提示前_ = 提示文字();
            步_ = 3;
            break;
        }
        case 3: break;
        case 4:
            tree.inject_action("sbzj", false, 格点_);
            步_ = 0;
            ++当前_;
            break;
        }
    }

    // Reads what the frame made of the press: after step 1, whether a card was picked up; after
    // step 3, how the sowing ended.
    void 帧后(战斗& b) override {
        if (当前_ >= 播种们.size()) return;
        播种& s = 播种们[当前_];
        Tfmk* t = tfmk();
        if (步_ == 1) {
            eng::Node* now = t ? t->pick_data.get() : nullptr;
            // Something already in hand before the press does not count as taken, so the object
            // must be a different one.
            没拿到_ = !now || now == 拖前_;
            拖着_ = now && !没拿到_ ? now->ref() : eng::Ref<eng::Node>();
            步_ = 2;
        } else if (步_ == 3) {
            s.帧 = b.战斗帧数();
            eng::Node* P = 拖着_.get();
            auto* host = dynamic_cast<父植物*>(宿主_.get());
            size_t 迷你后 = host && host->附属植物() ? host->附属植物()->child_count() : 0;
            // The order decides the result. A failed pick-up comes first; then a plant whose
            // grandparent is a cell was planted; then a mini count that grew, say from 0 to 1,
            // means it was attached to the plant there. Anything else was refused.
            if (没拿到_) s.结果 = "not taken";
            else if (P && !P->is_queued_for_deletion() && P->parent() && dynamic_cast<父草地方格*>(P->parent()->parent()))
                s.结果 = "planted";
            else if (迷你后 > 迷你前_) s.结果 = "attached";
            else s.结果 = "refused";
            std::string now = 提示文字();
            // A tip still showing from before the press is not credited to this sowing.
            if (!now.empty() && now != 提示前_) s.提示 = now;
            步_ = 4;
        }
    }

    void 写(const 战斗&, nlohmann::json& out) const override {
        using nlohmann::json;
        json cards = json::array();
        Mk* m = mk();
        // Either bar may be absent; its cards are then simply not listed.
        for (eng::Node* bar : {m ? m->卡牌槽.get() : nullptr, m ? m->卡牌槽新植物.get() : nullptr}) {
            if (!bar) continue;
            for (auto& c : bar->children()) {
                auto* 卡 = dynamic_cast<父卡牌*>(c.get());
                if (!卡 || 卡->is_queued_for_deletion()) continue;
                auto* 条 = 卡->冷却进度条();
                cards.push_back({{"name", 卡->name()},
                                 {"price", 卡->卡牌价格},
                                 {"ready", 卡->冷却完成},
                                 {"cooldown", 条 ? static_cast<int>(条->value()) : 0},
                                 {"can_pick", 卡->可以选卡}});
            }
        }
        out["cards"] = cards;
        json sowings = json::array();
        for (const 播种& s : 播种们) {
            if (s.结果.empty()) continue;
            sowings.push_back({{"card", s.卡},
                               {"row", s.行},
                               {"column", s.列},
                               {"frame", s.帧},
                               {"result", s.结果},
                               {"tip", s.提示.empty() ? json(nullptr) : json(s.提示)}});
        }
        out["sowings"] = sowings;
        out["tombstones"] = 墓碑们_;
    }

    void 写植物(const 战斗&, const 父植物& p, nlohmann::json& entry) const override {
        using nlohmann::json;
        eng::Node* holder = p.parent();
        auto* cell = holder ? dynamic_cast<父草地方格*>(holder->parent()) : nullptr;
        // The digit test keeps stoi from throwing on a cell whose name is not a number, and the
        // cast is needed because bytes of a Chinese name may be negative as char. A plant outside
        // any cell gets null.
        entry["column"] = cell && !cell->name().empty() && std::isdigit(static_cast<unsigned char>(cell->name()[0]))
                              ? json(std::stoi(cell->name()) % 10)
                              : json(nullptr);
        entry["max_hp"] = p.最大血量;
        eng::Node* minis = p.附属植物();
        // Only the first mini is reported.
        eng::Node* mini = minis ? minis->child(0) : nullptr;
        if (!mini) {
            entry["mini"] = nullptr;
        } else {
            auto* f = dynamic_cast<战场对象*>(mini);
            // Only the mini potato mine has a state (under ground, coming out, out).
            auto* 雷 = dynamic_cast<父迷你土豆雷头*>(mini);
            entry["mini"] = {{"name", f && !f->名称.empty() ? f->名称 : mini->name()},
                             {"状态", 雷 ? json(雷->状态) : json(nullptr)}};
        }
    }

private:
    // The two containers name their cards differently: the first without the suffix, the second
    // with it. Never returns null, which 选卡 relies on; an unknown name throws and ends the run
    // with its reason.
    父库中卡牌* 找库中卡牌(const std::string& 名) {
        Mk* m = mk();
        for (auto [容器, 键] : {std::pair{m ? m->卡牌库.get() : nullptr, 去卡牌(名)},
                               std::pair{m ? m->已解锁新植物.get() : nullptr, 去卡牌(名) + "卡牌"}}) {
            if (!容器) continue;
            if (auto* 卡 = dynamic_cast<父库中卡牌*>(容器->find_child_named(键))) return 卡;
        }
        throw std::runtime_error("卡牌库里没有 " + 名);
    }

    // Returns the first match, or null when neither bar has the card. 初始名称 also finds a card whose
    // node name is no longer the plain one.
    父卡牌* 找种子卡(const std::string& 名) {
        Mk* m = mk();
        const std::string 卡名 = 去卡牌(名) + "卡牌";
        for (eng::Node* bar : {m ? m->卡牌槽.get() : nullptr, m ? m->卡牌槽新植物.get() : nullptr}) {
            if (!bar) continue;
            for (auto& c : bar->children())
                if (auto* 卡 = dynamic_cast<父卡牌*>(c.get()); 卡 && (卡->name() == 卡名 || 卡->初始名称 == 卡名))
                    return 卡;
        }
        return nullptr;
    }

    父草地方格* 格子(int 行, int 列) {
        Mk* m = mk();
        eng::Node* 草地 = m ? m->草地.get() : nullptr;
        return 草地 ? dynamic_cast<父草地方格*>(草地->find_child_named(草坪几何::cell_name(行, 列))) : nullptr;
    }

    // Empty while the banner is hidden, so text left in a hidden label is not taken for a tip.
    std::string 提示文字() const {
        Mk* m = mk();
        eng::Node* s = m ? m->场景.get() : nullptr;
        auto* banner = s ? s->get<eng::Node2D>("提示") : nullptr;
        auto* text = s ? s->get<eng::Label>("提示/内容") : nullptr;
        return banner && text && banner->visible() ? text->text() : "";
    }

    // card choice
    static constexpr int 面板滑出帧 = 12;
    size_t 下一张_ = 0;
    int 等_ = 0;
    bool 开过面板_ = false;
    // Where the mouse button was pressed and not yet released; empty while it is up.
    std::optional<eng::Vec2> 松开_;
    std::vector<eng::Ref<eng::Node>> 按过_;
    // sowing: 0 waiting, 1 card pressed, 2 cell to press, 3 cell pressed, 4 release
    size_t 当前_ = 0;
    int 步_ = 0;
    // Only compared with the object in hand, never dereferenced, so a plain pointer is enough.
    eng::Node* 拖前_ = nullptr;
    eng::Ref<eng::Node> 拖着_, 宿主_;
    bool 没拿到_ = false;
    size_t 迷你前_ = 0;
    eng::Vec2 卡点_, 格点_;
    std::string 提示前_;
    nlohmann::json 墓碑们_ = nlohmann::json::array();
};

std::unique_ptr<段> 读种植段(const nlohmann::json& j, 场景& s) {
    auto sec = std::make_unique<种植段>();
    sec->选卡名 = 名单(j, "cards");
    sec->解锁名 = 名单(j, "unlock");
    if (j.contains("sow")) {
        if (!j["sow"].is_array()) throw std::runtime_error("sow 应是列表");
        for (auto& e : j["sow"]) {
            if (!e.is_object() || !e.contains("card") || !e["card"].is_string())
                throw std::runtime_error("每次 sow 需要 card");
            播种 p;
            p.卡 = e["card"].get<std::string>();
            p.行 = 整数(e, "row", 1, s.行数);
            p.列 = 整数(e, "column", 1, 9);
            if (e.contains("second")) {
                if (!e["second"].is_number() || e["second"].get<double>() < 0) throw std::runtime_error("sow 的 second 应是非负数");
                p.秒 = e["second"].get<double>();
            }
            sec->播种们.push_back(p);
        }
        // 帧前 looks only at the current entry, so a late one placed first would hold up the earlier
        // ones. The stable sort keeps the scenario's order for equal seconds; an entry without a
        // second counts as 0.
        std::stable_sort(sec->播种们.begin(), sec->播种们.end(), [](const 播种& a, const 播种& b) { return a.秒 < b.秒; });
    }
    if (j.contains("tombstone_variant")) {
        // The range is only a first sieve: 20 passes it and is refused by the next line.
        int v = 整数(j, "tombstone_variant", 11, 45);
        if (v != 11 && v != 35 && v != 45) throw std::runtime_error("tombstone_variant 只能是 11, 35 或 45");
        sec->墓碑种类 = v;
    }
    if (j.contains("tombstone_setting")) sec->墓碑设定 = 整数(j, "tombstone_setting", 1, 4);
    if (j.contains("obstacle_setting")) sec->障碍设定 = 整数(j, "obstacle_setting", 1, 4);
    return sec;
}

} // namespace

// Built once, on first use. The declared row limit is the widest lawn's: row 6 passes here but
// 读种植段 refuses it in a scenario of five rows.
const 段定义& 种植段定义() {
    static const 段定义 d{"种植",
                          {{"cards", 是列表()},
                           {"cards[]", 是文本()},
                           {"unlock", 是列表()},
                           {"unlock[]", 是文本()},
                           {"sow", 是列表()},
                           {"sow[].card", 是文本()},
                           {"sow[].row", 是整数(1, 6)},
                           {"sow[].column", 是整数(1, 9)},
                           {"sow[].second", 是数(0, k秒数最多)},
                           {"tombstone_variant", 是整数(11, 45)},
                           {"tombstone_setting", 是整数(1, 4)},
                           {"obstacle_setting", 是整数(1, 4)}},
                          读种植段};
    return d;
}

} // namespace 跑测
