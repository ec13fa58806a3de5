// The level section of the battle runner: `level` plays an adventure level opened as its button
// would (its waves, the win or the loss, leaving for the selection screen), `mowers` keeps or clears
// the row mowers, `spawn` lets the wave schedules' calls make enemies, count them only, or make them
// and take them off at once. Every run also logs its sound plays and the coin total.
#include <cmath>
#include <optional>
#include <stdexcept>

#include "engine/audio/AudioOut.h"
#include "engine/audio/Sound.h"
#include "engine/core/Control.h"
#include "engine/core/SceneTree.h"
#include "engine/ui/Label.h"
#include "game/battle/mk.h"
#include "game/battle/关卡进度条.h"
#include "game/battle/父游戏场景.h"
#include "game/levels/关卡表.h"
#include "game/scenes/选关界面模板.h"
#include "game/levels/无尽关卡.h"
#include "game/screens/父关卡按钮.h"
#include "game/screens/父选择框.h"
#include "tools/battle/跑测.h"

namespace 跑测 {

namespace {

// Time limit in seconds for a run that names a level but gives no `seconds` of its own.
constexpr double k关卡秒数 = 900;

/// Hears every sound that starts, by the name of the sound, at the battle frame it starts in.
class 录音 : public eng::AudioOut {
public:
    struct 项 {
        uint64_t 帧;
        // Shared ownership keeps the sound alive until 写 reads its name, even after the scene that
        // played it is gone.
        std::shared_ptr<const eng::Sound> 声;
    };
    std::vector<项> 记录;
    uint64_t 当前帧 = 0;

    // Nothing is played: a null sound is skipped, each voice gets the id 0, and is_active reports
    // it as finished at once.
    VoiceId start(std::shared_ptr<const eng::Sound> sound, double, double, double, int, bool) override {
        if (sound) 记录.push_back({当前帧, std::move(sound)});
        return 0;
    }
    void stop(VoiceId) override {}
    void set_pitch(VoiceId, double) override {}
    void set_volume_db(VoiceId, double) override {}
    bool is_active(VoiceId) const override { return false; }
};

// 出 lets a call make its enemy, 只数 refuses it but still counts the call, and 出即移除 lets it be made
// and queues it for deletion as it enters.
enum class 出怪方式 { 出, 只数, 出即移除 };

/// Where a `level` run opens its level: the selection screen whose button leads to the scene (a
/// demo, which no control opens: by its path).
struct 关卡入口 {
    // An empty 界面 means there is no button to press, and the scene is opened directly by its path.
    std::string 名称, 界面, 场景路径;
};

// Gives nullopt for an unknown name, which 读关卡段 turns into an error. "endless" and the test scenes
// are matched first, since they are not looked up through 查关卡.
std::optional<关卡入口> 查入口(const std::string& 名) {
    if (名 == "endless") return 关卡入口{名, 选关界面模板::选关界面无尽模式, 无尽关卡记录().场景路径};
    for (const char* t : {"测试关卡", "测试关卡夜晚", "整活动画关卡"})
        if (名 == t)
            return 关卡入口{名, 名 == "整活动画关卡" ? 选关界面模板::选关界面整活 : 选关界面模板::选关界面测试,
                            "资源/关卡/" + 名};
    const 关卡记录* r = 查关卡(名);
    if (!r) return std::nullopt;
    // Compared by address, not by name: the table that holds the very record 查关卡 returned decides
    // the screen. A record in neither table is taken as an adventure level.
    for (const 关卡记录& d : 演示关卡表())
        if (&d == r) return 关卡入口{名, "", r->场景路径};
    for (const 关卡记录& g : 小游戏关卡())
        if (&g == r) return 关卡入口{名, 父游戏场景::选关界面小游戏, r->场景路径};
    return 关卡入口{名, 父游戏场景::选关界面冒险模式, r->场景路径};
}

// 看 copies what the outcome needs out of the battle after each frame, because the scene may be
// gone by the time 写 runs. Without a level the section still sets mowers and spawning, and reports
// sounds and coins.
class 关卡段 : public 段 {
public:
    std::optional<关卡入口> 关卡;
    bool 小推车 = false;
    出怪方式 出怪 = 出怪方式::出;

    bool 打开关卡(战斗& b) override {
        if (!关卡) return false;
        auto& tree = b.tree();
        if (关卡->界面.empty()) {
            tree.change_scene(关卡->场景路径);
            return true;
        }
        // As the player would: the selection screen, then a release on the button that leads there.
        tree.change_scene(关卡->界面);
        // The buttons can be looked up only once the selection screen is the current scene, hence
        // one step first.
        tree.step();
        父关卡按钮* button = nullptr;
        eng::Node* holder = tree.current_scene() ? tree.current_scene()->get_node_or_null("关卡按钮") : nullptr;
        if (holder)
            for (auto& c : holder->children())
                if (auto* lb = dynamic_cast<父关卡按钮*>(c.get()); lb && lb->关卡场景 == 关卡->场景路径) button = lb;
        if (!button) throw std::runtime_error("选关界面没有通往 " + 关卡->场景路径 + " 的按钮");
        // Kept because 已过关 looks up the clear in mk by this name.
        按钮名_ = button->name();
        // A player who reaches this level has cleared the ones before it, and has their cards.
        if (Mk* m = mk())
            for (auto& c : holder->children()) {
                // The walk stops at the chosen button, so its own cards are not handed out here;
                // its release does that.
                if (c.get() == button) break;
                if (auto* before = dynamic_cast<父关卡按钮*>(c.get()))
                    for (const std::string* card : {&before->解锁卡牌1, &before->解锁卡牌2, &before->解锁卡牌3})
                        if (!card->empty()) m->库中卡牌解锁数据[*card] = true;
            }
        // A locked button ignores the press, so it is unlocked by hand before the press and
        // release.
        button->已解锁 = true;
        button->_on_关卡按钮_button_down();
        button->_on_关卡按钮_button_up();
        return true;
    }

    bool 选卡(战斗& b) override {
        // The set-up is done once; a second pass would connect the removal handler to the enemy
        // holder again.
        if (已布置_) return true;
        已布置_ = true;
        父游戏场景* s = b.场景节点();
        if (!s) return true;
        // No mowers: the pause menu's clear-mowers box is ticked, so the battle start clears them.
        if (!小推车)
            if (auto* box = s->get<父选择框>("菜单/清空小推车选择框")) box->设为(true);
        // Called for each spawn call of the schedules. Calls in wave 2 are counted in calls_[1],
        // and waves skipped on the way are filled with 0. Returning false keeps the enemy from
        // being made.
        s->出怪监听 = [this, s](const std::string&) {
            int w = s->波次;
            if (w >= 1) {
                if (calls_.size() < size_t(w)) calls_.resize(w, 0);
                ++calls_[w - 1];
            }
            return 出怪 != 出怪方式::只数;
        };
        // Spawns at a fixed point follow the same switch but are not added to calls_.
        s->定点出怪监听 = [this](const std::string&, const std::string&, double) { return 出怪 != 出怪方式::只数; };
        if (出怪 == 出怪方式::出即移除)
            if (eng::Node* holder = s->find_child_named("僵尸"))
                holder->child_entered_tree.connect([](eng::Node* n) { n->queue_free(); }, holder);
        return true;
    }

    void 开战(战斗& b) override {
        // Held as a Ref, so 看 sees null once the scene is freed instead of a dangling pointer.
        战场_ = b.场景节点() ? b.场景节点()->ref_as<父游戏场景>() : eng::Ref<父游戏场景>();
        if (auto* s = 战场_.get()) 钱币数_ = eng::Ref<eng::Label>(s->get<eng::Label>("钱币槽/钱币数"));
        // The tree gets a pointer to a member, so this section has to live as long as the tree may
        // play sounds.
        if (b.场景数据().记录日志) b.tree().set_audio(&录音_);
        // Takes the state before the first frame, so the outcome has values even if no frame
        // follows.
        看(b);
    }

    // The frame about to run is not counted yet: with 41 frames done, a sound that starts in the
    // next one is logged under 42.
    void 帧前(战斗& b) override { 录音_.当前帧 = b.战斗帧数() + 1; }

    void 帧后(战斗& b) override { 看(b); }

    // A loss ends the run at once. A win does not: the run goes on until the battle has left for
    // another scene.
    bool 结束(const 战斗&) const override { return 关卡 && (离开_ || 输秒_); }

    void 写(const 战斗& b, nlohmann::json& out) const override {
        using nlohmann::json;
        if (b.场景数据().记录日志) {
            json sounds = json::array();
            for (auto& s : 录音_.记录) sounds.push_back({{"frame", s.帧}, {"name", s.声->name}});
            out["sounds"] = std::move(sounds);
        }
        out["coins"] = 钱币_;
        if (!关卡) return;
        json waves = json::array();
        // The two lists grow separately, so the longer one sets the length. With calls in three
        // waves and two advances, the third entry keeps `advanced_at` null.
        for (size_t i = 0; i < std::max(calls_.size(), advanced_.size()); ++i) {
            json w = {{"calls", i < calls_.size() ? calls_[i] : 0}, {"advanced_at", nullptr}};
            if (i < advanced_.size() && advanced_[i]) w["advanced_at"] = *advanced_[i];
            waves.push_back(std::move(w));
        }
        json bar = json::array();
        for (auto& [sec, v] : 进度_) bar.push_back({{"second", sec}, {"value", v}});
        json level = {{"name", 关卡->名称},
                      {"outcome", 输秒_ ? "loss" : 赢帧_ ? "win" : "none"},
                      {"win_second", nullptr},
                      {"win_frame", nullptr},
                      {"loss_second", nullptr},
                      {"left_to", 离开_ ? json(去向_) : json(nullptr)},
                      {"cleared", 已过关(b)},
                      {"wave", 波次_},
                      {"waves", std::move(waves)},
                      {"bar", std::move(bar)},
                      {"day", 白天_},
                      {"stage", 进程_},
                      {"mech_cell", 机甲格_}};
        // 看 sets 赢帧_ and 赢秒_ together, so testing one covers both.
        if (赢帧_) {
            level["win_frame"] = *赢帧_;
            level["win_second"] = *赢秒_;
        }
        if (输秒_) level["loss_second"] = *输秒_;
        out["level"] = std::move(level);
    }

private:
    /// The tick a frame belongs to: battle seconds, whole.
    static double 秒(const 战斗& b) { return std::round(b.战斗秒数() * 1000) / 1000; }

    bool 已过关(const 战斗&) const {
        Mk* m = mk();
        if (!m || !关卡) return false;
        // find leaves mk's map as it was, where [] would add an entry. A level opened by its path
        // has an empty 按钮名_.
        auto e = m->关卡按钮解锁数据.find(按钮名_);
        return e != m->关卡按钮解锁数据.end() && e->second;
    }

    void 看(战斗& b) {
        Mk* m = mk();
        父游戏场景* s = 战场_.get();
        eng::Node* now = b.tree().current_scene();
        // Covers both a freed scene and one that is no longer current. While there is no current
        // scene at all, 离开_ stays false, and the first scene that appears gives 去向_.
        if (!s || now != s) {
            // The battle is over: the scene it left for.
            if (!离开_ && now) {
                离开_ = true;
                去向_ = now->name();
            }
            // The coin label went with the scene, so the total now comes from mk.
            if (m) 钱币_ = m->钱币数;
            return;
        }
        // Must run before 波次_ is updated below. A jump from wave 1 to 3 within one frame gives
        // both advanced_[0] and advanced_[1] this second.
        if (s->波次 > 波次_) {
            if (advanced_.size() < size_t(s->波次 - 1)) advanced_.resize(s->波次 - 1);
            for (int w = 波次_; w < s->波次; ++w) advanced_[w - 1] = 秒(b);
        }
        波次_ = s->波次;
        白天_ = s->白天;
        进程_ = s->游戏进程;
        机甲格_ = m && m->机甲位置草地.get() != nullptr;
        // Only the first frame in this stage counts. The win second is rounded to whole seconds,
        // unlike the other times.
        if (进程_ == "过关" && !赢帧_) {
            赢帧_ = b.战斗帧数();
            赢秒_ = std::round(b.战斗秒数());
        }
        if (s->已进家() && !输秒_) 输秒_ = 秒(b);
        // One entry per change of the target, not per frame. 目标_ starts at 0, so a bar resting at
        // 0 adds nothing.
        if (auto* bar = s->关卡进度条.get(); bar && bar->目标值() != 目标_) {
            目标_ = bar->目标值();
            进度_.push_back({秒(b), 目标_});
        }
        // The label's number comes first while the battle stands; mk's total is used when the
        // scene has no such label.
        if (auto* l = 钱币数_.get()) 钱币_ = 读整数(l->text());
        else if (m) 钱币_ = m->钱币数;
    }

    // The whole text must be one number: "150" gives 150, while "12a", an empty text or a number
    // too large for int gives 0.
    static int 读整数(const std::string& t) {
        try {
            size_t used = 0;
            int v = std::stoi(t, &used);
            return used == t.size() ? v : 0;
        } catch (...) {
            return 0;
        }
    }

    bool 已布置_ = false;
    std::string 按钮名_;
    eng::Ref<父游戏场景> 战场_;
    eng::Ref<eng::Label> 钱币数_;
    录音 录音_;
    std::vector<int> calls_;
    std::vector<std::optional<double>> advanced_;
    std::vector<std::pair<double, double>> 进度_;
    double 目标_ = 0;
    // Waves count from 1, and 看 writes advanced_[w - 1] starting from this value.
    int 波次_ = 1;
    bool 白天_ = true;
    std::string 进程_;
    bool 机甲格_ = false;
    std::optional<uint64_t> 赢帧_;
    std::optional<double> 赢秒_, 输秒_;
    bool 离开_ = false;
    std::string 去向_;
    int 钱币_ = 0;
};

std::unique_ptr<段> 读关卡段(const nlohmann::json& j, 场景& s) {
    auto sec = std::make_unique<关卡段>();
    if (j.contains("level")) {
        // The type is tested first, so a value that is not a string never reaches get. The
        // assignment inside the condition also stores the entry.
        if (!j["level"].is_string() || !(sec->关卡 = 查入口(j["level"].get<std::string>())))
            throw std::runtime_error(
                "level 应是 \"1-1\" … \"2-5\"、\"endless\"、小游戏名 (\"尸潮\")、演示关卡或测试关卡的根名");
        // These defaults replace the scenario's only where it left the field out; an explicit
        // `seconds` or `sun` stands.
        if (!j.contains("seconds")) s.秒数 = k关卡秒数;
        if (!j.contains("sun")) s.定阳光 = false;
    }
    // Mowers stay by default in a level run and are cleared otherwise; an explicit `mowers` below
    // overrides this, so the order matters.
    sec->小推车 = sec->关卡.has_value();
    if (j.contains("mowers")) {
        if (!j["mowers"].is_boolean()) throw std::runtime_error("mowers 应是 true 或 false");
        sec->小推车 = j["mowers"].get<bool>();
    }
    if (j.contains("spawn")) {
        const auto& v = j["spawn"];
        // false does not silence the schedules: their calls are still counted, but make nothing.
        if (v.is_boolean()) sec->出怪 = v.get<bool>() ? 出怪方式::出 : 出怪方式::只数;
        else if (v.is_string() && v.get<std::string>() == "remove") sec->出怪 = 出怪方式::出即移除;
        else throw std::runtime_error("spawn 应是 true、false 或 \"remove\"");
    }
    return sec;
}

} // namespace

const 段定义& 关卡段定义() {
    // Checks only the kinds of the fields; whether a level of that name exists is decided in 读关卡段.
    static const 段定义 d{"关卡",
                          {{"level", 是文本()}, {"mowers", 是布尔()}, {"spawn", 是布尔() | 是之一({"remove"})}},
                          读关卡段};
    return d;
}

} // namespace 跑测
