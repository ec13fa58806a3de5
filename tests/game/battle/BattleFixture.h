#pragma once
// A battle scene in a headless tree with the game's modules and templates, stepped frame by frame.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/AudioPlayer.h"
#include "engine/backend/headless/Headless.h"
#include "engine/core/Camera.h"
#include "engine/core/Control.h"
#include "game/battle/关卡进度条.h"
#include "engine/core/Random.h"
#include "game/GameSetup.h"
#include "game/battle/mk.h"
#include "game/battle/tfmk.h"
#include "game/battle/父游戏场景.h"
#include "game/scenes/战斗场景.h"

/// mk that counts the seed-bar calls it gets.
struct 计数Mk : Mk {
    ENG_NODE(计数Mk)
public:
    int 读取次数 = 0;
    int 保存次数 = 0;
    void 读取卡牌槽原版() override { ++读取次数; }
    void 保存卡牌槽原版() override { ++保存次数; }
};

struct BattleFixture : ::testing::Test {
    eng::HeadlessFixture f;
    计数Mk* m = nullptr;

    std::filesystem::path data_dir;

    void SetUp() override {
        // Player files go to a fresh folder of this test, so no test reads another's files.
        std::string tmpl = (std::filesystem::temp_directory_path() / "lawnguard-battle-XXXXXX").string();
        data_dir = ::mkdtemp(tmpl.data());
        ::setenv("LAWNGUARD_DATA_DIR", data_dir.c_str(), 1);
        f.tree->rng().seed(1234);
        m = static_cast<计数Mk*>(f.tree->add_global(std::make_unique<计数Mk>()));
        lawnguard_register(f.tree->resources(), *f.tree);
    }

    void TearDown() override {
        f.tree.reset();  // the scene's objects write their files as they leave
        std::error_code ec;
        std::filesystem::remove_all(data_dir, ec);
    }

    /// Opens a level; its setup runs in this frame.
    父游戏场景* open(const std::string& path = k安静关卡) {
        f.tree->change_scene(path);
        f.step();
        return dynamic_cast<父游戏场景*>(f.tree->current_scene());
    }
    父游戏场景* scene() const { return dynamic_cast<父游戏场景*>(f.tree->current_scene()); }
    eng::Vec2 camera() const { return scene()->镜头()->position(); }

    /// Steps until `pred` holds; the number of frames it took, or -1 after `limit`.
    int frames_until(const std::function<bool()>& pred, int limit = 2000) {
        for (int i = 1; i <= limit; ++i) {
            f.step();
            if (pred()) return i;
        }
        return -1;
    }
    /// From a fresh level to card selection.
    void to_card_choice() {
        ASSERT_NE(frames_until([&] { return scene()->游戏进程 == "选卡"; }), -1);
        f.step(30);  // the slides in
    }
    /// Presses the start button where it stands.
    void press_start() {
        auto* b = scene()->节点("一起摇滚吧");
        auto* c = dynamic_cast<eng::Control*>(b);
        f.tree->click("sbzj", b->global_position() + c->size() * 0.5);
    }
};
