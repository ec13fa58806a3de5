#pragma once
// A battle of the runner, opened and started, with helpers that plant by name, spawn by kind key
// and count the projectiles fired.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/AnimationPlayer.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneTree.h"
#include "game/battle/mk.h"
#include "game/battle/父子弹.h"
#include "game/battle/父游戏场景.h"
#include "game/plants/父植物.h"
#include "game/zombies/父僵尸原版.h"
#include "tools/battle/跑测.h"

struct 跑测夹具 : ::testing::Test {
    std::unique_ptr<跑测::战斗> b;
    int 发射数 = 0;

    void 开(跑测::场景 s = {}) {
        s.秒数 = 1e9;
        b.reset();  // mk is global: one battle at a time
        b = std::make_unique<跑测::战斗>(s);
        // Every projectile entering the bullet holder or the scene root counts as a shot.
        for (eng::Node* n : {mk()->子弹.get(), mk()->场景.get()})
            n->child_entered_tree.connect([this](eng::Node* c) {
                if (dynamic_cast<父子弹*>(c)) ++发射数;
            }, n);
    }
    void SetUp() override { 开(); }

    eng::SceneTree& tree() { return b->tree(); }
    父游戏场景* 场景() { return b->场景节点(); }
    void step(int frames = 1) { tree().step_frames(frames); }

    父植物* 种(const std::string& 名, int 行, int 列) {
        EXPECT_TRUE(b->种植({名, 行, 列})) << 名;
        eng::Node* cell = mk()->草地->find_child_named(std::to_string((行 - 1) * 10 + 列));
        eng::Node* holder = cell->find_child_named("植物");
        return dynamic_cast<父植物*>(holder->child(holder->child_count() - 1));
    }
    /// A zombie of the key at x in the row, its random pace pinned to 1.
    父僵尸原版* 放(const std::string& 键, int 行, double x) {
        场景()->_出怪固定位置(键, 行, x);
        auto* z = dynamic_cast<父僵尸原版*>(场景()->新僵尸.get());
        if (z) z->随机动画倍率 = 1;
        return z;
    }
    /// A zombie that stands where it is put and cannot be beaten.
    父僵尸原版* 木桩(int 行, double x) {
        auto* z = 放("普通僵尸", 行, x);
        z->血量 = z->最大血量 = 1000000;
        z->set_process(false);
        return z;
    }
    int 僵尸数() {
        int n = 0;
        for (auto& c : 场景()->find_child_named("僵尸")->children())
            if (dynamic_cast<父僵尸原版*>(c.get()) && !c->is_queued_for_deletion()) ++n;
        return n;
    }
};
