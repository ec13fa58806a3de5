// The rounds section of the battle runner: `rounds` plays the endless level to its N-th round end,
// pressing start after each card choice; `from_round` sets the round counter first; `presets` run a
// test level's spawn presets at their seconds; `log_calls` lists every spawn call of the schedules.
// Every run adds the most enemies the lawn held at once and the audio buses' volumes; level runs add
// whether the mech cell is in use, and endless runs each round.
#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "engine/audio/AudioBus.h"
#include "engine/core/Camera.h"
#include "engine/core/SceneTree.h"
#include "engine/ui/Label.h"
#include "game/battle/mk.h"
#include "game/battle/父游戏场景.h"
#include "game/battle/草坪几何.h"
#include "game/levels/测试关卡.h"
#include "tools/battle/场景格式.h"
#include "tools/battle/跑测.h"

namespace 跑测 {

namespace {

/// Rounds a run may play or start from.
constexpr int k轮数最多 = 1000000;
/// After the pan back to card choice, the library's slide-in before start is pressed.
constexpr int k选卡等待帧 = 60;

// The reader fills in everything but 已调, which 帧前 sets so that a preset whose second has passed
// runs once.
struct 预设调用 {
    std::string 名, 种类;
    double 秒 = 0;
    bool 已调 = false;
};

// 行 is empty for a call that named no row, and x then goes unused. 个数 starts at 0 and is filled in
// later by the 出怪完成 hook, so a call with no completion keeps 0.
struct 出怪记录 {
    int 波次;
    double 秒;
    std::string 键;
    std::optional<std::string> 行;
    double x = 0;
    int 个数 = 0;
};

// 推进[w - 1] is the second at which wave w was left behind; 结束秒 stays empty until card choice is
// reached.
struct 一轮 {
    int 轮数;
    bool 白天;
    uint64_t 开始帧;
    int 出怪次数 = 0;
    std::vector<std::optional<double>> 推进;
    std::optional<double> 结束秒;
};

class 轮次段 : public 段 {
public:
    std::optional<int> 轮次, 起始轮;
    std::vector<预设调用> 预设;
    bool 记录出怪 = false;

    void 开场前(战斗&) override {
        // The buses outlive a battle; each run starts from full volume.
        eng::audio_buses().reset();
    }

    // The flag lets the setup run once: a second pass would wrap the listeners again and note one
    // spawn call twice.
    bool 选卡(战斗& b) override {
        if (已布置_) return true;
        已布置_ = true;
        父游戏场景* s = b.场景节点();
        if (!s) return true;
        if (起始轮) {
            s->轮数 = *起始轮;
            if (auto* l = s->get<eng::Label>("关卡名/无尽模式轮数/轮数")) l->set_text(std::to_string(s->轮数));
        }
        // A listener already in place still decides: it runs first and its answer is returned,
        // with no listener counting as true. The call is noted even when the answer is false.
        auto 之前 = s->出怪监听;
        s->出怪监听 = [this, &b, s, 之前](const std::string& k) {
            const bool ok = !之前 || 之前(k);
            记下(b, *s, k, std::nullopt, 0);
            return ok;
        };
        auto 之前定点 = s->定点出怪监听;
        s->定点出怪监听 = [this, &b, s, 之前定点](const std::string& k, const std::string& r, double x) {
            const bool ok = !之前定点 || 之前定点(k, r, x);
            记下(b, *s, k, r, x);
            return ok;
        };
        // The count goes to the newest record, so it must arrive before the next spawn call is
        // noted. With log_calls off the list is empty and nothing is stored.
        s->出怪完成 = [this](int n) {
            if (!出怪_.empty()) 出怪_.back().个数 = n;
        };
        return true;
    }

    void 开战(战斗& b) override {
        战场_ = b.场景节点() ? b.场景节点()->ref_as<父游戏场景>() : eng::Ref<父游戏场景>();
        if (auto* s = 战场_.get()) 开轮(b, *s);
    }

    void 帧前(战斗& b) override {
        auto* t = dynamic_cast<测试关卡*>(战场_.get());
        // The 1e-9 second of slack keeps rounding in the clock from delaying a preset by a frame.
        for (预设调用& p : 预设)
            if (!p.已调 && b.战斗秒数() + 1e-9 >= p.秒) {
                p.已调 = true;
                if (t) t->预设(p.名, p.种类);
            }
    }

    void 帧后(战斗& b) override {
        父游戏场景* s = 战场_.get();
        if (!s || b.tree().current_scene() != s) return;
        if (eng::Node* holder = s->find_child_named("僵尸"))
            最多敌人_ = std::max(最多敌人_, static_cast<int>(holder->child_count()));
        if (s->模式类型 != "无尽模式" || 轮_.empty()) return;
        一轮& r = 轮_.back();
        const double sec = 轮秒(b, r);
        // A jump over several waves gives them the same second. From 波次_ 1 to wave 3 the list
        // grows to 2 entries, and both [0] and [1], for waves 1 and 2, get sec.
        if (s->波次 > 波次_) {
            if (r.推进.size() < size_t(s->波次 - 1)) r.推进.resize(s->波次 - 1);
            for (int w = 波次_; w < s->波次; ++w) r.推进[w - 1] = sec;
        }
        波次_ = s->波次;
        // Kept from the first frame back in card choice and rounded to whole seconds, while the
        // wave times keep milliseconds.
        if (!r.结束秒 && s->游戏进程 == "选卡") r.结束秒 = std::round(sec);
        if (s->轮数 != r.轮数 && !等开始_) {
            // The round end raised the counter: wait for card choice, then press start.
            ++已结束轮_;
            // 轮数 differs from r.轮数 until 开轮 adds the next round, so this flag is what stops the
            // same round end from being counted again on the next frame.
            等开始_ = true;
            选卡帧_ = 0;
        }
        if (!等开始_ || 结束(b)) return;
        auto* cam = s->镜头();
        // The increment stands last, so a frame counts only in card choice with the camera exactly
        // at the zombie view. Comparing with == presses start on the 60th such frame and not on
        // later ones.
        if (s->游戏进程 == "选卡" && cam && cam->position() == 草坪几何::kZombieViewCamera && ++选卡帧_ == k选卡等待帧)
            s->_on_一起摇滚吧_button_down();
        // The new entry takes over the raised counter, which ends the mismatch tested above and
        // lets the next round end be noticed.
        if (s->游戏进程 == "开始游戏") {
            等开始_ = false;
            开轮(b, *s);
        }
    }

    bool 结束(const 战斗&) const override { return 轮次 && 已结束轮_ >= *轮次; }

    void 写(const 战斗& b, nlohmann::json& out) const override {
        using nlohmann::json;
        out["max_enemies"] = 最多敌人_;
        json buses = json::object();
        const auto& bus = eng::audio_buses();
        for (int i = 0; i < bus.count(); ++i)
            buses[bus.name(i)] = bus.is_muted(i) ? 0.0 : eng::db_to_linear(bus.volume_db(i));
        out["buses"] = std::move(buses);
        if (记录出怪) {
            json log = json::array();
            for (const 出怪记录& c : 出怪_) {
                json e = {{"wave", c.波次}, {"second", c.秒}, {"key", c.键}, {"made", c.个数}};
                if (c.行) {
                    e["row"] = *c.行;
                    e["x"] = c.x;
                }
                log.push_back(std::move(e));
            }
            out["call_log"] = std::move(log);
        }
        if (!out.contains("level")) return;
        json& level = out["level"];
        Mk* m = mk();
        父游戏场景* s = 战场_.get();
        // True when the Mk's mech cell is the very node found under this scene's lawn; a missing
        // Mk, scene or cell gives false.
        level["mech_cell"] = m && s && m->机甲位置草地.get() && m->机甲位置草地.get() == s->get_node_or_null("草地/机甲位置");
        if (轮_.empty() || !s || s->模式类型 != "无尽模式") return;
        json rounds = json::array();
        for (const 一轮& r : 轮_) {
            // A wave with no time becomes null: a round opened at wave 3 that moves on to 4 gives
            // [null, null, sec].
            json adv = json::array();
            for (auto& a : r.推进) adv.push_back(a ? json(*a) : json(nullptr));
            rounds.push_back({{"round", r.轮数},
                              {"day", r.白天},
                              {"calls", r.出怪次数},
                              {"advanced_at", std::move(adv)},
                              {"end_second", r.结束秒 ? json(*r.结束秒) : json(nullptr)}});
        }
        level["rounds"] = std::move(rounds);
        if (结束(b)) level["outcome"] = "rounds";
    }

private:
    // Battle seconds since the round opened, scaled by 倍速 (at 2 a frame counts double) and rounded
    // to milliseconds, so 12.34567 becomes 12.346.
    static double 轮秒(const 战斗& b, const 一轮& r) {
        return std::round((b.战斗帧数() - r.开始帧) * eng::SceneTree::kFrameDt * b.场景数据().倍速 * 1000) / 1000;
    }

    void 开轮(战斗& b, 父游戏场景& s) {
        轮_.push_back({s.轮数, s.白天, b.战斗帧数()});
        波次_ = s.波次;
    }

    void 记下(const 战斗& b, const 父游戏场景& s, const std::string& k, std::optional<std::string> r, double x) {
        // Only calls without a row raise the round's count; calls with a row can still go to the
        // log.
        if (!轮_.empty() && !r) ++轮_.back().出怪次数;
        // The battle's second: in the endless level, of the round's battle.
        const double sec = 轮_.empty() ? b.战斗秒数() : 轮秒(b, 轮_.back());
        if (记录出怪) 出怪_.push_back({s.波次, std::round(sec), k, std::move(r), x, 0});
    }

    bool 已布置_ = false;
    eng::Ref<父游戏场景> 战场_;
    std::vector<一轮> 轮_;
    std::vector<出怪记录> 出怪_;
    int 波次_ = 1;
    int 最多敌人_ = 0;
    int 已结束轮_ = 0;
    bool 等开始_ = false;
    int 选卡帧_ = 0;
};

std::unique_ptr<段> 读轮次段(const nlohmann::json& j, 场景& s) {
    auto sec = std::make_unique<轮次段>();
    const std::string level = j.contains("level") && j["level"].is_string() ? j["level"].get<std::string>() : "";
    auto 整数 = [&](const char* key) {
        if (level != "endless") throw std::runtime_error(std::string(key) + " 只用于 \"level\": \"endless\"");
        return j[key].get<int>();
    };
    if (j.contains("rounds")) {
        sec->轮次 = 整数("rounds");
        // Without seconds of its own the scenario gets the longest time, leaving the rounds room
        // to finish.
        if (!j.contains("seconds")) s.秒数 = k秒数最多;
    }
    if (j.contains("from_round")) sec->起始轮 = 整数("from_round");
    sec->记录出怪 = j.value("log_calls", false);
    if (j.contains("presets")) {
        std::optional<测试关卡::种类> 种;
        for (auto k : {测试关卡::种类::整活, 测试关卡::种类::白天, 测试关卡::种类::夜晚})
            if (level == 测试关卡::根名(k)) 种 = k;
        if (!种) throw std::runtime_error("presets 只用于测试关卡、测试关卡夜晚和整活动画关卡");
        const auto 有 = 测试关卡::预设名(*种);
        for (const auto& p : j["presets"]) {
            if (!p.contains("name")) throw std::runtime_error("每个 preset 需要 name");
            预设调用 c;
            c.名 = p["name"].get<std::string>();
            // Names are checked while reading, so a misspelt preset fails before the battle starts
            // and not at its second.
            if (std::find(有.begin(), 有.end(), c.名) == 有.end())
                throw std::runtime_error(level + " 没有预设 " + c.名);
            c.种类 = p.value("kind", "");
            c.秒 = p.value("second", 0.0);
            sec->预设.push_back(std::move(c));
        }
    }
    return sec;
}

} // namespace

const 段定义& 轮次段定义() {
    static const 段定义 d{"轮次",
                          {{"rounds", 是整数(1, k轮数最多)},
                           {"from_round", 是整数(0, k轮数最多)},
                           {"log_calls", 是布尔()},
                           {"presets", 是列表()},
                           {"presets[].name", 是文本()},
                           {"presets[].kind", 是文本()},
                           {"presets[].second", 是数(0, k秒数最多)}},
                          读轮次段};
    return d;
}

} // namespace 跑测
