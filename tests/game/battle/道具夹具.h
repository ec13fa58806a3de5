#pragma once
// A battle of the test level started, with the tool slots, keys, tools used on cells and plants,
// zombies and tombstones put straight onto the lawn.
#include <memory>
#include <string>

#include "game/battle/父铲子.h"
#include "game/battle/道具.h"
#include "game/zombies/父僵尸原版.h"
#include "tests/game/battle/放障碍物.h"
#include "tests/game/cards/卡牌夹具.h"

struct 道具夹具 : 卡牌夹具 {
    void SetUp() override {
        卡牌夹具::SetUp();
        进入战斗();
    }
    父道具槽高级* 槽(const char* 名) const { return scene()->get<父道具槽高级>(std::string("太阳收集器模块/") + 名); }
    /// A key pressed this frame and released the next.
    void 按键(const std::string& k) {
        f.tree->inject_action(k, true);
        f.step();
        f.tree->inject_action(k, false);
        f.step();
    }
    /// The mouse over a cell, the key, a frame for the tool to follow, then a left press there.
    void 用(const std::string& k, int row, int col) {
        f.tree->inject_mouse_move(点(row, col));
        按键(k);
        点格(row, col);
    }
    /// A plant of the template into the cell's holder, running, at the planting point in the row
    /// (whatever else stands there).
    父植物* 种下(const std::string& path, int row, int col, const char* holder = "植物") {
        eng::Node* h = 格(row, col)->find_child_named(holder);
        auto* p = dynamic_cast<父植物*>(h->add_child(f.tree->resources().instantiate(path)));
        if (!p) return nullptr;
        p->set_global_position(点(row, col));
        p->行数 = 格(row, col)->行数;
        p->_动画播放摇摆();
        return p;
    }
    父僵尸原版* 僵尸(int row, double x) {
        scene()->_出怪固定位置("普通僵尸", row, x);
        eng::Node* holder = scene()->find_child_named("僵尸");
        return dynamic_cast<父僵尸原版*>(holder->child(holder->child_count() - 1));
    }
    /// One of the five tombstones into the cell, as the levels' generators put one.
    eng::Node* 墓碑(int row, int col) {
        m->固定位置生成1个随机墓碑(格(row, col));
        return 格(row, col)->首个("墓碑");
    }
    /// Children of the scene root of class T (and named so, when a name is given) not leaving.
    template <class T = eng::Node>
    int 数(const std::string& 前缀 = "") const {
        int n = 0;
        for (auto& c : scene()->children())
            if (dynamic_cast<T*>(c.get()) && c->name().rfind(前缀, 0) == 0 && !c->is_queued_for_deletion()) ++n;
        return n;
    }
};
