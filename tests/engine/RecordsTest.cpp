/*
 * Tests the store that keeps typed records as one JSON file per name. Records are built in memory,
 * saved, and read back through a new store object, so the checks rest on what reached the disk.
 * Other tests put damaged bytes, a folder or a pipe where a record belongs and expect an absent
 * result with one log line. The rest cover how names become file names and how the data folder is
 * chosen from the environment. The fixture gives each test its own folder and collects log lines,
 * which several tests count.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Records.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

// A fresh data folder per test, and the console lines it printed.
class RecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id plus test name keeps test processes running side by side out of each other's
        // folders.
        base_ = fs::temp_directory_path() /
                ("lg-records-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run with the same process id may have left. The data folder
        // itself is not created, so saving has to make it.
        fs::remove_all(base_);
        dir_ = base_ / "data";
        old_sink_ = set_log_sink([this](const std::string& s) { lines_.push_back(s); });
    }
    void TearDown() override {
        // The sink captures this, so it must be replaced before the fixture is destroyed.
        set_log_sink(old_sink_);
        fs::remove_all(base_);
    }
    void write_raw(const std::string& name, const std::string& bytes) {
        fs::create_directories(dir_);
        // Goes around save to plant arbitrary bytes at the record's path. The temporary stream
        // closes at the end of the statement, so a load that follows sees the whole content.
        std::ofstream(store().file_for(name), std::ios::binary) << bytes;
    }
    RecordStore store() const { return RecordStore(dir_); }

    fs::path base_, dir_;
    std::vector<std::string> lines_;
    std::function<void(const std::string&)> old_sink_;
};

// A record that uses text, points, an empty list, a list of two and a list inside a list.
// Appending twice to one field makes the two-item list.
Record sample_game() {
    Record g("SavedGame");
    static const char kText[] = "引号\"换行\n反斜杠\\制表\t\x01 NUL:\0:end";
    // The explicit length keeps the NUL inside the text, where a plain C string would end. Minus
    // one drops the literal's own terminator, leaving 42 bytes.
    g.set("玩家名", std::string(kText, sizeof kText - 1));
    Record card("Saved卡牌");
    card.set("卡牌名", "豌豆射手卡牌").set("卡牌库位置", Vec2{-12.25, 1e-300});
    g.append("原版卡牌", card);
    g.append("原版卡牌", Record("Saved卡牌").set("卡牌名", "向日葵卡牌").set("卡牌库位置", Vec2{}));
    g.set("新植物卡牌", RecordList{});
    Record nested("Saved铲子");
    // This integer is -(2^53 + 1), which a double cannot hold, so it comes back exact only if
    // integers are not passed through a real.
    nested.append("inner", Record("Leaf").set("n", int64_t{-9007199254740993}));
    g.append("新铲子", nested);
    return g;
}

TEST_F(RecordsTest, RoundTripKeepsTextListsAndRealBitsExactly) {
    Record g = sample_game();
    // Edge values of a double: the smallest subnormal, the largest finite value, negative zero and
    // the infinities, which JSON numbers cannot express.
    const double reals[] = {0.1, 1e-300, -0.0, 1.0 / 3.0, 5e-324, 1.7976931348623157e308,
                            INFINITY, -INFINITY, 123456789.0};
    for (size_t i = 0; i < std::size(reals); ++i) g.set("r" + std::to_string(i), reals[i]);
    g.set("big", INT64_MIN).set("flag", true).set("off", false);
    ASSERT_TRUE(store().save("savegame", g));

    auto back = store().load("savegame", "SavedGame");
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, g);
    EXPECT_EQ(back->get_text("玩家名")->size(), 42u);
    // Compares bits, because -0.0 == 0.0 would hide a lost sign.
    for (size_t i = 0; i < std::size(reals); ++i)
        EXPECT_EQ(std::bit_cast<uint64_t>(*back->get_real("r" + std::to_string(i))), std::bit_cast<uint64_t>(reals[i]))
            << reals[i];
    EXPECT_EQ(back->get_int("big"), INT64_MIN);
    auto cards = back->get_list("原版卡牌");
    ASSERT_TRUE(cards);
    ASSERT_EQ(cards->size(), 2u);
    EXPECT_EQ((*cards)[0].kind(), "Saved卡牌");
    EXPECT_EQ((*cards)[1].get_text("卡牌名"), "向日葵卡牌");
    EXPECT_EQ((*cards)[0].get_vec2("卡牌库位置")->y, 1e-300);
    EXPECT_EQ(back->get_list("新植物卡牌")->size(), 0u);
    EXPECT_EQ((*back->get_list("新铲子"))[0].get_list("inner")->front().get_int("n"), -9007199254740993);

    // NaN survives as NaN; the file is readable text with the CJK as written.
    g.set("nan", NAN);
    ASSERT_TRUE(store().save("savegame", g));
    // NaN is not equal to itself, so it is added only after the whole-record comparison and tested
    // with isnan.
    EXPECT_TRUE(std::isnan(*store().load("savegame")->get_real("nan")));
    std::ifstream in(store().file_for("savegame"));
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(text.find("豌豆射手卡牌"), std::string::npos);
    EXPECT_TRUE(lines_.empty());
}

TEST_F(RecordsTest, SaveReplacesWholeAndLeavesNoTemporaryFiles) {
    ASSERT_TRUE(store().save("音乐滑块", Record("Saved滑块").set("滑块值", 80.0).set("old", 1)));
    ASSERT_TRUE(store().save("音乐滑块", Record("Saved滑块").set("滑块值", 35.5)));
    auto r = store().load("音乐滑块");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->get_real("滑块值"), 35.5);
    // The second save lacks this field, so finding it would mean the records had been merged.
    EXPECT_FALSE(r->has("old"));
    size_t files = 0;
    // Both the extension and the count matter: a leftover temporary file would break one or the
    // other.
    for (auto& e : fs::directory_iterator(dir_)) { ++files; EXPECT_EQ(e.path().extension(), ".json"); }
    EXPECT_EQ(files, 1u);
    EXPECT_TRUE(store().exists("音乐滑块"));
    EXPECT_TRUE(store().remove("音乐滑块"));
    EXPECT_FALSE(store().exists("音乐滑块"));
    EXPECT_FALSE(store().remove("音乐滑块"));
    EXPECT_FALSE(store().load("音乐滑块"));
}

TEST_F(RecordsTest, BadFilesReadAsAbsentNeverFatal) {
    ASSERT_TRUE(store().save("good", sample_game()));
    std::ifstream in(store().file_for("good"), std::ios::binary);
    std::string full((std::istreambuf_iterator<char>(in)), {});

    EXPECT_FALSE(store().load("never-written"));
    EXPECT_TRUE(lines_.empty()) << "a missing file is not worth a line";

    std::string deep;
    // Each round opens three objects and one array and closes none, so 200 rounds nest 800 levels
    // deep.
    for (int i = 0; i < 200; ++i) deep += R"({"kind":"K","fields":{"l":{"list":[)";
    // The cases fail at different stages: some are not JSON, some are JSON but not a record, and
    // some have a wrong field, nested record or number. The integer is 2^64 - 1, beyond the signed
    // 64-bit range.
    const std::pair<const char*, std::string> cases[] = {
        {"truncated", full.substr(0, full.size() / 2)},
        {"empty", ""},
        {"garbled", "\x89PNG\r\n\x1a\n\xff\xfe garbage {"},
        {"not a record", "[1, 2, 3]"},
        {"field without type", R"({"kind":"Saved滑块","fields":{"滑块值":3.5}})"},
        {"type and value disagree", R"({"kind":"Saved滑块","fields":{"滑块值":{"real":"abc"}}})"},
        {"bad nested record", R"({"kind":"SavedGame","fields":{"原版卡牌":{"list":[{"kind":1}]}}})"},
        {"integer too large", R"({"kind":"K","fields":{"n":{"int":18446744073709551615}}})"},
        {"nested too deep", deep},
    };
    auto read_all = [](const fs::path& p) {
        std::ifstream f(p, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(f)), {});
    };
    int n = 0;
    for (auto& [what, bytes] : cases) {
        lines_.clear();
        write_raw("bad", bytes);
        EXPECT_FALSE(store().load("bad")) << what;
        EXPECT_EQ(lines_.size(), 1u) << what;
        // Moved aside byte for byte, under a name no record uses; earlier copies stay beside it.
        EXPECT_FALSE(store().exists("bad")) << what;
        fs::path aside = store().file_for("bad");
        // The first copy gets the bare suffix and later ones a number from 2 up, so the nine cases
        // end at .unreadable-9. A clash would overwrite an earlier copy.
        aside += ++n == 1 ? ".unreadable" : ".unreadable-" + std::to_string(n);
        EXPECT_EQ(read_all(aside), bytes) << what;
    }
    // The reader's save then writes a fresh file; the copies are left alone.
    ASSERT_TRUE(store().save("bad", sample_game()));
    fs::path first = store().file_for("bad");
    first += ".unreadable";
    EXPECT_EQ(read_all(first), cases[0].second);
    // A record of another kind than asked for is absent too, and stays where it is: it is another object's.
    lines_.clear();
    EXPECT_FALSE(store().load("good", "Saved关卡按钮"));
    EXPECT_EQ(lines_.size(), 1u);
    // Loading it under its own kind proves that the mismatch did not move the file aside.
    EXPECT_TRUE(store().load("good", "SavedGame"));
}

TEST_F(RecordsTest, AFolderOrAPipeInPlaceOfAFileReadsAbsentAtOnceAndStays) {
    // A folder takes the record's exact path. This also creates the data folder, which mkfifo
    // needs because it makes no parents.
    fs::create_directories(store().file_for("folder"));
    ASSERT_EQ(::mkfifo(store().file_for("pipe").c_str(), 0600), 0);  // opening it would wait for a writer
    for (const char* name : {"folder", "pipe"}) {
        lines_.clear();
        EXPECT_FALSE(store().load(name)) << name;
        EXPECT_EQ(lines_.size(), 1u) << name;
        EXPECT_TRUE(fs::exists(store().file_for(name))) << name;
    }
}

TEST_F(RecordsTest, WrongTypedFieldReadsAbsentWithOneLine) {
    Record r("Saved关卡按钮");
    r.set("已解锁", true).set("已过关", 1).set("text", "yes");
    EXPECT_EQ(r.get_bool("已解锁"), true);
    // Getters do not convert: the integer 1 reads neither as a bool nor as a real. The four
    // mismatches log one line each, while a missing field below logs nothing.
    EXPECT_FALSE(r.get_bool("已过关"));
    EXPECT_FALSE(r.get_real("已过关"));
    EXPECT_FALSE(r.get_vec2("text"));
    EXPECT_FALSE(r.get_list("已解锁"));
    EXPECT_EQ(lines_.size(), 4u);
    EXPECT_FALSE(r.get_bool("missing"));
    EXPECT_EQ(lines_.size(), 4u);
}

TEST_F(RecordsTest, InvalidUtf8TextStillSaves) {
    Record r("Saved用户名");
    r.set("用户名", std::string("ok\xff\xc3"));
    ASSERT_TRUE(store().save("menu", r));
    auto back = store().load("menu");
    ASSERT_TRUE(back);
    // Only the valid start is checked, so what the two bad bytes turn into is left open.
    EXPECT_EQ(back->get_text("用户名")->substr(0, 2), "ok");
}

TEST_F(RecordsTest, NamesNeverLeaveTheFolderAndNeverCollide) {
    const std::string long_name(1000, 'a');
    // Holds path tricks, control bytes and near twins. If "a.b" became "a%2Eb" while a percent
    // sign stayed as it is, the two would share a file. The long names differ only after 1000
    // characters, so cutting them short would not be enough to keep them apart.
    const std::vector<std::string> names = {
        "../x", "a/b", "..", ".", "", std::string("nul\0name", 8), std::string(1, '\0'), "\n\r\t\x1b\x7f",
        "/etc/passwd", "a\\b", "C:x", "%", "%25", "~", "con", "钱币槽", "请输入你的指令", "a.b", "a%2Eb",
        long_name, long_name + "b", std::string(1000, '.'), std::string(600, '/') + "x", std::string(400, '\xe7'),
        std::string(333, '\xe9') + "\x80",
    };
    std::set<fs::path> files;
    // The folder does not exist yet, and weakly_canonical accepts that while still resolving links
    // in the part that does.
    const fs::path folder = fs::weakly_canonical(dir_);
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string& n = names[i];
        const fs::path f = store().file_for(n);
        const std::string stem = RecordStore::encode_name(n);
        EXPECT_FALSE(stem.empty()) << i;
        EXPECT_LT(f.filename().string().size(), 200u) << i;
        // Rules out control bytes and spaces. The loop variable is unsigned because bytes from
        // 0x80 up would be negative in a signed char and fail both tests.
        for (unsigned char c : stem) EXPECT_TRUE(c >= 0x80 || c > 0x20) << i;
        EXPECT_EQ(stem.find_first_of("./\\"), std::string::npos) << i;
        EXPECT_EQ(fs::weakly_canonical(f).parent_path(), folder) << i;
        files.insert(f);
        // The index is stored as the content, so two names sharing a file would show up when all
        // are read back.
        ASSERT_TRUE(store().save(n, Record("K").set("i", static_cast<int64_t>(i)))) << i;
    }
    EXPECT_EQ(files.size(), names.size());
    // Every record came back as its own, and nothing was written outside the folder.
    for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(store().load(names[i])->get_int("i"), static_cast<int64_t>(i));
    size_t inside = 0;
    // Walks from the parent of the data folder, so a file that escaped by one level is caught as
    // well.
    for (auto& e : fs::recursive_directory_iterator(base_)) {
        if (e.path() == dir_) continue;
        EXPECT_EQ(e.path().parent_path(), dir_) << e.path();
        ++inside;
    }
    EXPECT_EQ(inside, names.size());
    EXPECT_EQ(RecordStore::encode_name("钱币槽"), "钱币槽");
    EXPECT_EQ(RecordStore::encode_name("a/b"), "a%2Fb");
}

// Sets an environment variable for one scope and puts the old value back.
struct ScopedEnv {
    // A null value removes the variable. The name is kept as a pointer, so it must outlive this
    // object, as a literal does.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied into a string at once, since setenv may invalidate what getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }
    const char* name_;
    std::optional<std::string> old_;
};

// The program's own variable wins and is used as it is. Next comes XDG_DATA_HOME with a subfolder
// added, then .local/share under HOME. Each block clears the variables that would take precedence
// over the one it tests.
TEST_F(RecordsTest, DefaultFolderFollowsTheEnvironment) {
    {
        ScopedEnv d("LAWNGUARD_DATA_DIR", dir_.c_str()), x("XDG_DATA_HOME", "/xdg/data");
        EXPECT_EQ(RecordStore().folder(), dir_);
    }
    {
        ScopedEnv d("LAWNGUARD_DATA_DIR", nullptr), x("XDG_DATA_HOME", "/xdg/data");
        EXPECT_EQ(RecordStore::default_folder(), fs::path("/xdg/data/lawnguard"));
    }
    {
        ScopedEnv d("LAWNGUARD_DATA_DIR", nullptr), x("XDG_DATA_HOME", nullptr), h("HOME", "/home/p");
        EXPECT_EQ(RecordStore::default_folder(), fs::path("/home/p/.local/share/lawnguard"));
    }
    // The folder is made on the first save, parents included.
    EXPECT_FALSE(fs::exists(dir_));
    EXPECT_TRUE(RecordStore(dir_ / "deeper").save("x", Record("K")));
    EXPECT_TRUE(fs::exists(dir_ / "deeper" / "x.json"));
}

} // namespace
