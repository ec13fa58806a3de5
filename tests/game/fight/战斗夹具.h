#pragma once
// A small battlefield for the fight's tests: mk, a registered scene with the holders "僵尸" and
// "子弹", a row of lawn cells with their holders, and helpers that place plants, zombies, bullets
// and ash at rows and columns, then step whole frames.
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioPlayer.h"
#include "engine/backend/headless/Headless.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneTree.h"
#include "game/battle/mk.h"
#include "game/battle/父子弹.h"
#include "game/battle/父灰烬.h"
#include "game/battle/父草地方格.h"
#include "game/battle/父音效.h"
#include "game/battle/草坪几何.h"
#include "game/plants/父植物.h"
#include "game/scenes/战斗场景.h"
#include "game/scenes/战斗模板.h"
#include "game/zombies/父普通僵尸原版.h"

namespace 战斗测试 {

struct 测试场景 : eng::Node2D, 场景属性 {
    ENG_NODE(测试场景)
public:
    测试场景() : eng::Node2D("测试场景") {}
};

/// y of a zombie standing in a row (inside the zombie band, as the spawner puts it).
inline double 僵尸y(int row) { return 草坪几何::plant_y(5, row) + 13; }
inline double 植物y(int row) { return 草坪几何::plant_y(5, row); }

struct 战斗夹具 : ::testing::Test {
    eng::HeadlessFixture f;
    Mk* m = nullptr;
    测试场景* scene = nullptr;
    eng::Node* 僵尸容器 = nullptr;
    eng::Node* 子弹容器 = nullptr;

    void SetUp() override {
        f.tree->rng().seed(1234);
        注册战斗场景(f.tree->resources());
        战斗模板::注册(f.tree->resources());
        m = static_cast<Mk*>(f.tree->add_global(std::make_unique<Mk>()));
        auto s = std::make_unique<测试场景>();
        scene = s.get();
        僵尸容器 = scene->make_child<eng::Node2D>("僵尸");
        子弹容器 = scene->make_child<eng::Node2D>("子弹");
        f.tree->set_current_scene(std::move(s));
        m->场景 = eng::Ref<eng::Node>(scene);
        m->子弹 = eng::Ref<eng::Node>(子弹容器);
    }

    void step(int frames = 1) { f.step(frames); }

    /// A lawn cell of the row with its holders (and, when asked, its area) at its place on the lawn.
    父草地方格* 格子(int row, int column, bool with_area = false) {
        std::string name = 草坪几何::cell_name(row, column);
        if (auto* c = scene->get<父草地方格>(name)) return c;
        auto* c = scene->make_child<父草地方格>(name);
        c->行数 = std::to_string(row);
        for (const char* h : 父草地方格::kHolders) c->make_child<eng::Node2D>(h);
        c->set_position(草坪几何::planting_point(5, row, column));
        if (with_area) {
            auto* a = c->make_child<eng::Area>("Area草方格");
            a->add_child(eng::CollisionShape::rect({80, 100}));
        }
        return c;
    }

    /// A planted test shooter (or another plant template) standing in a cell, running.
    父植物* 种植物(int row, int column, const char* path = 战斗模板::测试射手路径) {
        auto made = f.tree->resources().instantiate(path);
        auto* p = dynamic_cast<父植物*>(made.get());
        格子(row, column)->get_node_or_null("植物")->add_child(std::move(made));
        p->set_global_position(草坪几何::planting_point(5, row, column));
        p->行数 = std::to_string(row);
        p->_动画播放摇摆();
        return p;
    }

    /// A zombie of the common rig at x in a row, its random pace pinned to 1.
    父普通僵尸原版* 放僵尸(double x, int row, const char* path = 战斗模板::普通僵尸路径) {
        auto made = f.tree->resources().instantiate(path);
        return 放僵尸(std::move(made), x, row);
    }
    父普通僵尸原版* 放僵尸(std::unique_ptr<eng::Node> made, double x, int row) {
        auto* z = dynamic_cast<父普通僵尸原版*>(made.get());
        z->set_position({x, 僵尸y(row)});
        z->行数 = std::to_string(row);
        僵尸容器->add_child(std::move(made));
        z->随机动画倍率 = 1;
        z->动画()->set_speed_scale(1);
        return z;
    }

    /// A test pea at a point; `set` adjusts its settings before it enters.
    template <class F>
    父子弹* 发射(eng::Vec2 at, F&& set) {
        auto made = f.tree->resources().instantiate(战斗模板::测试豌豆路径);
        auto* b = dynamic_cast<父子弹*>(made.get());
        set(*b);
        子弹容器->add_child(std::move(made));
        b->set_global_position(at);
        return b;
    }
    父子弹* 发射(eng::Vec2 at) {
        return 发射(at, [](父子弹&) {});
    }

    /// An ash carrier with a square area at a point.
    父灰烬* 放灰烬(eng::Vec2 at, const std::string& kind, bool zombie_side, int damage = 0,
                  const std::string& name = "灰烬") {
        auto a = std::make_unique<父灰烬>(name);
        a->类型 = kind;
        a->僵尸阵营 = zombie_side;
        a->伤害 = damage;
        a->持续时间 = 0.5;
        auto* area = a->make_child<eng::Area>("Area灰烬");
        area->add_child(eng::CollisionShape::rect({120, 120}));
        a->claim_descendants();
        auto* raw = a.get();
        scene->add_child(std::move(a));
        raw->set_global_position(at);
        return raw;
    }

    /// One-shot sounds of mk now playing this stream under the scene.
    int 正在播放(const 音频流& s) const {
        int n = 0;
        for (auto& c : scene->children())
            if (auto* e = dynamic_cast<父音效*>(c.get()); e && !e->is_queued_for_deletion())
                if (auto* p = e->播放器(); p && p->stream() == s) ++n;
        return n;
    }

    int 子节点数(const char* type_name) const {
        int n = 0;
        for (auto& c : 僵尸容器->children())
            if (std::string(c->class_name()) == type_name && !c->is_queued_for_deletion()) ++n;
        return n;
    }
};

} // namespace 战斗测试
