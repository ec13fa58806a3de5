#pragma once
// The front end in a headless tree: the game's modules (a plain mk) and templates, a fresh data
// folder per test, and helpers to open screens and press their controls.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/AudioBus.h"
#include "engine/backend/headless/Headless.h"
#include "engine/core/Control.h"
#include "engine/core/Random.h"
#include "engine/core/SceneTree.h"
#include "engine/draw/Display.h"
#include "engine/ui/HSlider.h"
#include "engine/ui/LineEdit.h"
#include "game/GameSetup.h"
#include "game/battle/mk.h"

struct 界面夹具 : ::testing::Test {
    eng::HeadlessFixture f;
    Mk* m = nullptr;
    std::filesystem::path data_dir;

    void SetUp() override {
        std::string tmpl = (std::filesystem::temp_directory_path() / "lawnguard-screens-XXXXXX").string();
        data_dir = ::mkdtemp(tmpl.data());
        ::setenv("LAWNGUARD_DATA_DIR", data_dir.c_str(), 1);
        f.tree->rng().seed(1234);
        lawnguard_register(f.tree->resources(), *f.tree);
        m = mk();
    }
    void TearDown() override {
        f.tree.reset();
        std::error_code ec;
        std::filesystem::remove_all(data_dir, ec);
    }
    /// Quits the game (everything leaves the tree and writes its files) and starts it afresh on the
    /// same data folder.
    void 重启() {
        f.tree = std::make_unique<eng::SceneTree>();
        lawnguard_register(f.tree->resources(), *f.tree);
        m = mk();
    }

    eng::Node* 当前() const { return f.tree->current_scene(); }
    /// Opens a screen; it enters the tree in this frame.
    eng::Node* 打开(const std::string& path) {
        f.tree->change_scene(path);
        f.step();
        return 当前();
    }
    template <class T = eng::Node>
    T* 节点(const std::string& path) const {
        return 当前() ? dynamic_cast<T*>(当前()->get_node_or_null(path)) : nullptr;
    }
    /// A real left click in the middle of a control (press, then release a frame later).
    void 点(const std::string& path) {
        auto* c = 节点<eng::Control>(path);
        ASSERT_NE(c, nullptr) << path;
        f.tree->click("sbzj", c->global_position() + c->size() * 0.5);
    }
    /// Clicks into a text box and types, as a player would.
    void 输入(const std::string& path, const std::string& text) {
        节点<eng::LineEdit>(path)->set_text("");
        点(path);
        f.tree->inject_text(text);
        f.step();
    }
    /// Drags the slider of a widget to a value, as a player's drag would end there.
    void 拖到(const std::string& widget, double v) {
        auto* s = 节点<eng::HSlider>(widget + "/HSlider");
        ASSERT_NE(s, nullptr) << widget;
        s->set_value(v);
        s->drag_ended.emit(true);
    }
};

/// The same with a window the settings act on and the buses at their defaults.
struct 窗口夹具 : 界面夹具 {
    eng::HeadlessDisplay window;
    void SetUp() override {
        界面夹具::SetUp();
        eng::set_display(&window);
        eng::audio_buses().reset();
    }
    void TearDown() override {
        eng::set_display(nullptr);
        eng::audio_buses().reset();
        界面夹具::TearDown();
    }
};
