#pragma once
// A test level with cards: seed cards made from their scenes and put into a bar, presses on cards
// and cells as mouse clicks, and the way from card choice into the battle.
#include <string>

#include "engine/core/Resources.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "game/battle/tfmk.h"
#include "game/battle/父音效.h"
#include "game/battle/父草地方格.h"
#include "game/battle/草坪几何.h"
#include "game/cards/父卡牌.h"
#include "game/plants/父植物.h"
#include "game/scenes/战斗模板.h"
#include "game/cards/父库中卡牌.h"
#include "game/scenes/卡牌模板.h"
#include "tests/game/battle/BattleFixture.h"

struct 卡牌夹具 : BattleFixture {
    void SetUp() override {
        BattleFixture::SetUp();
        open();
        to_card_choice();
    }

    /// A seed card of the scene at `path` added to the container at `holder` of the scene.
    父卡牌* 放卡(const std::string& path, const std::string& holder = "太阳收集器模块/卡牌槽/卡牌容器") {
        auto made = f.tree->resources().instantiate(path);
        auto* c = dynamic_cast<父卡牌*>(made.get());
        scene()->get_node_or_null(holder)->add_child(std::move(made));
        return c;
    }
    /// Clicks the middle of a card's button (two frames: press, release).
    void 按(父卡牌* c) {
        auto* b = c->get<eng::Control>("按钮");
        f.tree->click("sbzj", b->global_position() + b->size() * 0.5);
    }
    /// The start button, the pan back and the second before the top bar takes presses again.
    void 进入战斗() {
        press_start();
        ASSERT_NE(frames_until([&] { return scene()->游戏进程 == "开始游戏"; }), -1);
        f.step(61);
    }
    /// The library card named so in the container at `holder`.
    父库中卡牌* 库卡(const std::string& name, const std::string& holder = "卡牌库/卡牌容器") {
        return dynamic_cast<父库中卡牌*>(scene()->get_node_or_null(holder + "/" + name));
    }
    /// Presses a library card where it is drawn (one frame), releasing it the next.
    void 按(父库中卡牌* c) {
        eng::Vec2 at = c->to_global(卡牌模板::卡牌大小 * 0.5);
        f.tree->click("sbzj", at);
    }
    eng::Node* 栏(const char* path = "太阳收集器模块/卡牌槽/卡牌容器") { return scene()->get_node_or_null(path); }
    eng::Node2D* 拖着() const { return tfmk()->pick_data.get(); }

    // --- the lawn ---
    父草地方格* 格(int row, int col) const {
        return dynamic_cast<父草地方格*>(m->草地->find_child_named(草坪几何::cell_name(row, col)));
    }
    eng::Vec2 点(int row, int col) const { return 格(row, col)->种植位置()->global_position(); }
    /// A left click on a cell's planting point.
    void 点格(int row, int col) { f.tree->click("sbzj", 点(row, col)); }
    /// The card's plant pressed out of the card and dropped on the cell.
    void 种(父卡牌* c, int row, int col) {
        按(c);
        点格(row, col);
    }
    /// Makes a cooling card ready again.
    void 备好(父卡牌* c) {
        c->冷却进度条()->set_value(0);
        f.step(2);
    }
    /// The tip banner's text while it shows, else "".
    std::string 提示() const {
        auto* banner = scene()->get<eng::Node2D>("提示");
        return banner->visible() ? scene()->get<eng::Label>("提示/内容")->text() : "";
    }
    /// A stand-in plant body registered at `path` (the plants not built yet), named `name`.
    void 替身植物(const std::string& path, const std::string& name, const std::string& 水陆 = "陆",
                  bool 头上可种 = false) {
        f.tree->resources().add(path, [name, 水陆, 头上可种] {
            auto p = std::make_unique<父植物>(name);
            p->名称 = name;
            p->水陆类型 = 水陆;
            p->头上可以种植物 = 头上可种;
            战斗模板::加植物身体(p.get());
            p->claim_descendants();
            return std::unique_ptr<eng::Node>(p.release());
        });
    }
    std::string 价格字(父卡牌* c) const { return c->get<eng::Label>("价格")->text(); }
    /// mk's one-shot sounds now playing this stream under the scene.
    int 在播(const 音频流& s) const {
        int n = 0;
        for (auto& c : scene()->children())
            if (auto* e = dynamic_cast<父音效*>(c.get()); e && !e->is_queued_for_deletion())
                if (auto* p = e->播放器(); p && p->stream() == s) ++n;
        return n;
    }
    /// Bursts under the scene whose name begins so, at draw order `z`.
    int 粒子数(const std::string& name, int z) const {
        int n = 0;
        for (auto& c : scene()->children())
            if (c->name().rfind(name, 0) == 0 && dynamic_cast<eng::Node2D*>(c.get())->z_index() == z) ++n;
        return n;
    }
};
