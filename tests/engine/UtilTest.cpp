/*
 * Checks the engine's random numbers, text search and resource loading, including builds on a
 * loader thread. The random tests pin exact values for fixed seeds, so a changed mapping or draw
 * order fails at once. The resource tests register builder functions under paths, then instantiate
 * them directly or through a load handle that is polled, waited on and emptied with take().
 * Atomics shared with the builders let the main thread control or observe a build. Error cases
 * count captured log lines as well as checking the returned values.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <stdexcept>
#include <thread>

#include "engine/backend/headless/Headless.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/TextSearch.h"

using namespace eng;

namespace {

// Captures console lines for one scope.
struct LogCapture {
    std::vector<std::string> lines;
    std::function<void(const std::string&)> old;
    // The sink keeps a pointer to this object, so a capture must stay where it was built and must
    // not be copied. The previous sink is put back at scope end, so nested captures unwind in
    // order.
    LogCapture() { old = set_log_sink([this](const std::string& s) { lines.push_back(s); }); }
    ~LogCapture() { set_log_sink(old); }
};

TEST(Random, SameSeedSameSequenceOnEveryMachine) {
    // The three kinds of draw are interleaved, so a call that consumed a different amount of the
    // stream in one generator would put all later values out of step.
    Random a(42), b(42);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(a.randi(), b.randi());
        ASSERT_EQ(a.randi_range(-5, 5), b.randi_range(-5, 5));
        ASSERT_EQ(a.randf(), b.randf());
    }
    // Fixed values: mt19937_64's stream is defined by the standard (its 10000th output from the
    // default seed is 9981545732273789042) and our mappings are plain integer arithmetic, so these
    // hold on every machine. A change here means saved seeds replay differently.
    Random c(5489);
    for (int i = 0; i < 9999; ++i) c.randi();
    EXPECT_EQ(c.randi(), static_cast<uint32_t>(9981545732273789042ull >> 32));
    // These values depend on the order of the calls: the two floats continue the stream after six
    // integer draws.
    Random d(42);
    std::vector<int64_t> got;
    for (int i = 0; i < 6; ++i) got.push_back(d.randi_range(1, 6));
    EXPECT_EQ(got, (std::vector<int64_t>{1, 3, 5, 1, 6, 3}));
    EXPECT_EQ(d.randf(), 0.57457030410826393);
    EXPECT_EQ(d.randf_range(-1, 1), -0.25422460108763034);
    got.clear();
    Random d2(5489);
    for (int i = 0; i < 5; ++i) got.push_back(d2.randi_range(1, 6));
    Random e(5489);
    std::vector<int64_t> again;
    for (int i = 0; i < 5; ++i) again.push_back(e.randi_range(6, 1));
    EXPECT_EQ(got, again) << "the ends may come in either order";
    Random s(7);
    s.randf();
    // The state is saved in mid-stream and the generator reseeded before restoring, so the match
    // can only come from the saved text.
    const std::string st = s.state();
    double next = s.randf();
    s.seed(99);
    ASSERT_TRUE(s.set_state(st));
    EXPECT_EQ(s.randf(), next);
    EXPECT_FALSE(s.set_state("not a state"));
}

TEST(Random, RangesHoldTheirBoundsAndCoverThem) {
    Random r(3);
    std::map<int64_t, int> seen;
    for (int i = 0; i < 6000; ++i) {
        int64_t v = r.randi_range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LE(v, 3);
        ++seen[v];
        double f = r.randf();
        ASSERT_GE(f, 0.0);
        ASSERT_LT(f, 1.0);
        double g = r.randf_range(-1.5, 2.5);
        ASSERT_GE(g, -1.5);
        ASSERT_LT(g, 2.5);
    }
    EXPECT_EQ(seen.size(), 6u);
    // With 6000 draws over six values the spread is about 29, so 800 lies nearly seven deviations
    // below the mean. The fixed seed makes the result repeatable anyway.
    for (auto& [v, n] : seen) EXPECT_GT(n, 800) << v;  // ~1000 each
    EXPECT_EQ(r.randi_range(7, 7), 7);
    // This range holds 2^64 values, one more than uint64_t can count, so a span computed as high -
    // low + 1 wraps to 0 and needs its own handling.
    int64_t wide = r.randi_range(INT64_MIN, INT64_MAX);
    (void)wide;  // must not hang or overflow

    std::vector<int> v{1, 2, 3, 4, 5, 6, 7, 8};
    auto sorted = v;
    r.shuffle(v);
    EXPECT_NE(v, sorted);
    // Sorting back to the original shows that the shuffle neither lost nor duplicated an element.
    std::sort(v.begin(), v.end());
    EXPECT_EQ(v, sorted);
    std::map<std::string, int> picks;
    std::vector<std::string> names{"普通", "路障", "铁桶"};
    for (int i = 0; i < 3000; ++i) ++picks[r.pick(names)];
    for (auto& n : names) EXPECT_GT(picks[n], 800) << n;
    LogCapture log;
    // With nothing to pick from, the result is a default-constructed value and one log line.
    EXPECT_EQ(r.pick(std::vector<int>{}), 0);
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(TextSearch, SubstringAndRegex) {
    EXPECT_TRUE(text_contains("豌豆射手卡牌", "射手"));
    EXPECT_FALSE(text_contains("豌豆射手", "卡牌"));
    // Offsets are in bytes: three characters of three UTF-8 bytes each come before the match.
    EXPECT_EQ(text_find("小游戏关卡_坚果保龄球", "关卡", 0), 9u);
    EXPECT_EQ(text_find("abc", "a", 10), std::string::npos);

    EXPECT_TRUE(regex_found("植物机甲场景", "植物机甲"));
    EXPECT_FALSE(regex_found("普通场景", "植物机甲"));
    EXPECT_TRUE(regex_found("测试关卡按钮3", "按钮[0-9]+$"));
    EXPECT_FALSE(regex_found("测试关卡按钮", "^按钮"));
    auto m = regex_search("wave 12 of 20", R"((\d+) of (\d+))");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->start, 5u);
    // Group 0 is the whole match and the captures follow it.
    EXPECT_EQ(m->groups, (std::vector<std::string>{"12 of 20", "12", "20"}));
    Regex digits("[0-9]+");
    auto all = digits.search_all("a1b22c333");
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[2].text(), "333");
    // The pattern matches the empty string at 0, 1 and the end, 2. A search that did not step
    // forward after an empty match would loop forever.
    EXPECT_EQ(Regex("x*").search_all("ab").size(), 3u) << "empty matches still advance";
}

TEST(TextSearch, InvalidPatternPrintsOneLineAndMatchesNothing) {
    LogCapture log;
    // An unclosed group, reversed repeat bounds, a repeat with nothing before it and a truncated
    // group opener.
    for (const char* bad : {"([", "a{2,1}", "*x", "(?<"}) {
        log.lines.clear();
        EXPECT_FALSE(regex_found("anything ([ *x", bad)) << bad;
        EXPECT_EQ(log.lines.size(), 1u) << bad;
        log.lines.clear();
        Regex r(bad);
        EXPECT_FALSE(r.valid());
        EXPECT_FALSE(r.search("([").has_value());
        EXPECT_TRUE(r.search_all("([").empty());
        // The one line comes from constructing the pattern; searching with it afterwards stays
        // silent.
        EXPECT_EQ(log.lines.size(), 1u) << bad;
    }
}

// Each child has its own leaf, so paths such as c1/leaf reach two levels down.
std::unique_ptr<Node> make_scene(const std::string& name, int children) {
    auto n = std::make_unique<Node>(name);
    for (int i = 0; i < children; ++i) n->make_child<Node>("c" + std::to_string(i))->make_child<Node>("leaf");
    return n;
}

TEST(Resources, InstantiateOwnsDescendantsAndUnknownPathIsNull) {
    ResourceRegistry reg;
    reg.add("资源/关卡/关卡1", [] { return make_scene("关卡1", 2); });
    reg.add("资源/UI/主菜单界面", [] { return make_scene("主菜单界面", 0); });
    // Paths come back sorted by bytes, not in the order they were added: ASCII letters sort before
    // the lead bytes of CJK characters.
    EXPECT_EQ(reg.paths(), (std::vector<std::string>{"资源/UI/主菜单界面", "资源/关卡/关卡1"}));
    auto a = reg.instantiate("资源/关卡/关卡1");
    auto b = reg.instantiate("资源/关卡/关卡1");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a.get(), b.get());
    // Instantiating makes the scene root the owner of nodes at deeper levels too, while the root
    // itself has no owner.
    EXPECT_EQ(a->get_node_or_null("c1/leaf")->owner(), a.get());
    EXPECT_EQ(a->owner(), nullptr);
    LogCapture log;
    EXPECT_EQ(reg.instantiate("资源/none"), nullptr);
    EXPECT_EQ(reg.load_threaded("资源/none"), nullptr);
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST(Resources, ThreadedLoadReportsProgressAndHandsOverTheTree) {
    ResourceRegistry reg;
    // The main thread raises the gate to let the builder do one part at a time. Part i is built
    // once the gate reaches i, and the builder returns only at 5, so the checks between do not
    // depend on timing.
    std::atomic<int> gate{0};
    reg.add("slow", [&] {
        auto n = std::make_unique<Node>("slow");
        for (int i = 1; i <= 4; ++i) {
            while (gate.load() < i) std::this_thread::yield();
            n->make_child<Node>("part")->make_child<Node>("leaf");
            report_load_progress(i / 4.0);  // 1.0 here must not read as finished yet
        }
        report_load_progress(0.1);  // never goes back
        while (gate.load() < 5) std::this_thread::yield();
        return n;
    });
    reg.add("quiet", [] { return make_scene("quiet", 1); });

    HeadlessFixture f;
    f.tree->set_resources(&reg);
    auto load = reg.load_threaded("slow");
    ASSERT_TRUE(load);
    EXPECT_EQ(load->path(), "slow");
    EXPECT_EQ(load->status(), ThreadedLoad::Status::InProgress);
    EXPECT_EQ(load->progress(), 0.0);
    EXPECT_EQ(load->take(), nullptr);
    double last = 0;
    // Each round waits for progress to rise above the last value seen. The fourth report must
    // therefore show more than the third yet stay below 1.0, which is kept for a finished load.
    for (int g = 1; g <= 4; ++g) {
        gate = g;
        while (load->progress() <= last) std::this_thread::yield();
        last = load->progress();
        EXPECT_LT(last, 1.0);
    }
    EXPECT_EQ(load->status(), ThreadedLoad::Status::InProgress);
    gate = 5;
    // The main loop polls once a frame, as a loading screen would.
    int frames = 0;
    // The frame limit turns a load that never finishes into a failed assertion instead of a hang.
    while (load->progress() < 1.0 && frames < 60 * 60) {
        f.step();
        ++frames;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(load->progress(), 1.0);
    EXPECT_EQ(load->status(), ThreadedLoad::Status::Loaded);
    auto scene = load->take();
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->child_count(), 4u);
    EXPECT_EQ(scene->get_node_or_null("part/leaf")->owner(), scene.get());
    EXPECT_EQ(load->take(), nullptr) << "handed over once";
    // Ownership moves into the tree below, so a raw pointer is kept for the comparison.
    Node* s = scene.get();
    f.tree->set_current_scene(std::move(scene));
    f.step();
    EXPECT_EQ(f.tree->current_scene(), s);
    EXPECT_TRUE(s->is_ready());

    // Without progress reports it jumps from 0 to 1 at the end.
    auto quiet = reg.load_threaded("quiet");
    quiet->wait();
    EXPECT_EQ(quiet->progress(), 1.0);
    EXPECT_TRUE(quiet->take());
    report_load_progress(0.5);  // on the main thread: no effect, no crash
}

TEST(Resources, FailedBuildReportsFailedAndKeepsItsProgress) {
    ResourceRegistry reg;
    reg.add("null", [] { return std::unique_ptr<Node>(); });
    reg.add("throws", []() -> std::unique_ptr<Node> {
        report_load_progress(0.3);
        throw std::runtime_error("no such layout");
    });
    LogCapture log;
    for (const char* p : {"null", "throws"}) {
        auto load = reg.load_threaded(p);
        load->wait();
        EXPECT_EQ(load->status(), ThreadedLoad::Status::Failed) << p;
        // A failed load never reaches 1.0, so a loop that polls progress alone would not end; it
        // has to look at the status too.
        EXPECT_LT(load->progress(), 1.0) << p;
        EXPECT_EQ(load->take(), nullptr) << p;
    }
    EXPECT_GE(log.lines.size(), 2u);
    // A load dropped while still building waits for its thread instead of leaving it running.
    std::atomic<bool> done{false};
    reg.add("dropped", [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        done = true;
        return make_scene("d", 0);
    });
    // Dropping the only handle blocks until the builder returns. The builder writes to done by
    // reference, so that wait also keeps it from outliving the variable.
    reg.load_threaded("dropped").reset();
    EXPECT_TRUE(done.load());
}

TEST(Resources, ChangeSceneReplacesSceneKeepsGlobalsIgnoresUnknownPath) {
    HeadlessFixture f;
    ResourceRegistry reg;
    reg.add("资源/UI/主菜单界面", [] { return make_scene("主菜单界面", 1); });
    reg.add("启动场景", [] { return make_scene("启动场景", 0); });
    f.tree->set_resources(&reg);
    Node* mk = f.tree->add_global(std::make_unique<Node>("mk"));
    f.tree->set_current_scene(reg.instantiate("启动场景"));
    // A Ref can still be asked whether its node exists after the node is freed, which a raw
    // pointer cannot.
    Ref<Node> start = f.tree->current_scene()->ref();
    f.step();

    LogCapture log;
    // An unknown path is refused at once with one log line, and nothing is queued: the scene is
    // the same a frame later.
    EXPECT_FALSE(f.tree->change_scene("资源/none"));
    EXPECT_EQ(log.lines.size(), 1u);
    f.step();
    EXPECT_EQ(f.tree->current_scene(), start.get());

    ASSERT_TRUE(f.tree->change_scene("资源/UI/主菜单界面"));
    EXPECT_EQ(f.tree->current_scene(), start.get()) << "deferred to the end of the frame";
    f.step();
    Node* menu = f.tree->current_scene();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->name(), "主菜单界面");
    EXPECT_FALSE(start.is_valid());
    EXPECT_EQ(f.root()->get_node_or_null("mk"), mk);
    EXPECT_EQ(f.root()->get_node_or_null("主菜单界面/c0/leaf")->owner(), menu);
    EXPECT_EQ(f.root()->find_child_named("启动场景"), nullptr);

    // A tree built elsewhere (a loader's) replaces the scene the same way, at the end of the frame.
    f.tree->change_scene_to(make_scene("启动场景", 0), "启动场景");
    EXPECT_EQ(f.tree->current_scene(), menu);
    f.step();
    EXPECT_EQ(f.tree->current_scene()->name(), "启动场景");
    EXPECT_EQ(f.tree->current_scene_path(), "启动场景");
}

TEST(Resources, WaitingForLoadsMakesTheirFramesTheSameWhateverTheyTake) {
    ResourceRegistry reg;
    std::atomic<bool> built{false};
    reg.add("slow", [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        built = true;
        return make_scene("slow", 0);
    });
    auto load = reg.load_threaded("slow");
    // Blocks until the builder has finished, so the status is already Loaded without a frame being
    // stepped.
    reg.wait_for_loads();
    EXPECT_TRUE(built.load());
    EXPECT_EQ(load->status(), ThreadedLoad::Status::Loaded);
    load.reset();
    reg.wait_for_loads();  // a dropped load is forgotten
}

} // namespace

namespace {

// A loading screen keeps the tree stepping, with nodes coming and going, while the loader thread
// builds (and throws away) nodes of its own. Meant for the thread sanitizer as much as for the result.
TEST(Resources, TreeStepsWhileALoaderBuildsAndDropsNodes) {
    ResourceRegistry reg;
    reg.add("busy", [] {
        auto n = std::make_unique<Node>("busy");
        for (int i = 0; i < 2000; ++i) {
            auto scratch = std::make_unique<Node>("scratch");
            scratch->set_process(false);
            scratch->set_process_mode(ProcessMode::Always);
            n->add_child(std::move(scratch));
            // Odd rounds remove the oldest child, so each pair of rounds adds two and keeps one:
            // 2000 rounds leave 1000 children.
            if (i % 2) n->remove_child(n->child(0));  // dropped right here, on the loader thread
        }
        return n;
    });
    HeadlessFixture f;
    f.tree->set_resources(&reg);
    auto load = reg.load_threaded("busy");
    ASSERT_TRUE(load);
    int frames = 0;
    while (load->progress() < 1.0 && frames < 60 * 60) {
        // The node is created and queued for freeing in the same frame, so the main thread is
        // making and destroying nodes while the loader does too.
        f.root()->make_child<Node>("churn")->queue_free();
        f.step();
        ++frames;
    }
    // If the frame limit ended the loop first, this still lets the build finish before its tree is
    // taken.
    load->wait();
    auto scene = load->take();
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->child_count(), 1000u);
}

} // namespace
