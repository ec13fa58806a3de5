/*
 * Checks the library side of card choice: which cards a level's libraries hold and show, how a
 * press sends a seed card to the bar or the crafting table, and how unlocks are read and saved. A
 * pressed library card goes dark at once, while its seed card joins the target container only
 * after a flight of about 11 frames, so the cases step past that before counting children. The
 * unlock cases write their records before opening the level. The last case swaps the level for a
 * fake almanac page, where a press shows the plant instead.
 */
#include "engine/core/Records.h"
#include "game/cards/图鉴接口.h"
#include "tests/game/cards/卡牌夹具.h"

namespace {

using 卡牌库 = 卡牌夹具;

TEST_F(卡牌库, TheTestLevelStandsItsLibraries) {
    // Path of the container, the number of cards it must hold, and whether those cards are visible
    // when the level opens.
    struct Case { const char* holder; size_t count; bool shown; };
    for (Case c : {Case{"卡牌库/卡牌容器", 22, true}, Case{"卡牌库/枝合卡牌库/卡牌容器", 23, true},
                   Case{"卡牌库/枝合卡牌库/已解锁新植物/卡牌容器", 17, false}}) {
        eng::Node* holder = scene()->get_node_or_null(c.holder);
        ASSERT_EQ(holder->child_count(), c.count) << c.holder;
        for (auto& n : holder->children()) {
            auto* card = dynamic_cast<父库中卡牌*>(n.get());
            ASSERT_NE(card, nullptr);
            EXPECT_EQ(card->visible(), c.shown) << n->name();
            // A press builds the seed card from this path, so a path the resources don't know
            // would leave a card that can't be picked.
            EXPECT_TRUE(f.tree->resources().has(card->卡牌路径)) << n->name();
        }
    }
    EXPECT_NE(库卡("三发射手卡牌", "卡牌库/枝合卡牌库/已解锁新植物/卡牌容器"), nullptr);
    // The shovel's card closes the splice library; it holds a shovel, not a plant.
    auto* shovel = 库卡("铲子", "卡牌库/枝合卡牌库/卡牌容器");
    ASSERT_NE(shovel, nullptr);
    // Index 22 is the last of the 23 cards counted above.
    EXPECT_EQ(shovel->index_in_parent(), 22);
    auto card = f.tree->resources().instantiate(shovel->卡牌路径);
    auto* c = dynamic_cast<父卡牌*>(card.get());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->name(), "铲子卡牌");
    EXPECT_EQ(c->卡牌内容类型, "铲子");
    EXPECT_EQ(m->卡牌库.get(), scene()->get_node_or_null("卡牌库/卡牌容器"));
    EXPECT_EQ(m->卡牌槽.get(), 栏());
}

TEST_F(卡牌库, EveryLibraryClassSetsItsCardScene) {
    auto* holder = scene()->make_child<eng::Node2D>("别处");
    int classes = 0;
    for (const std::string& path : f.tree->resources().paths()) {
        // Paths without this part belong to other scenes and are passed over.
        if (path.find("/库中") == std::string::npos) continue;
        auto made = f.tree->resources().instantiate(path);
        auto* card = dynamic_cast<父库中卡牌*>(made.get());
        ASSERT_NE(card, nullptr) << path;
        // The holder owns the card from here on, so the raw pointer stays usable for the checks
        // below.
        holder->add_child(std::move(made));
        ++classes;
        std::string want = path;
        // Derives the seed card's path by cutting the prefix after the last slash: "豌豆射手/库中豌豆射手卡牌"
        // becomes "豌豆射手/豌豆射手卡牌". The + 1 keeps the slash, and the string's size gives the length
        // in bytes, which is what erase counts.
        want.erase(want.rfind("/库中") + 1, std::string("库中").size());
        if (path.ends_with("库中叶子卡牌")) {
            EXPECT_EQ(card->卡牌路径, "");
            card->_按下();  // no path: no press
            EXPECT_FALSE(card->已选取);
        } else {
            EXPECT_EQ(card->卡牌路径, want) << path;
        }
    }
    // An exact count keeps the loop from passing because it matched nothing; registering another
    // library card scene means raising it.
    EXPECT_EQ(classes, 40);
}

TEST_F(卡牌库, APickFliesToTheNextSlotAndLandsAfterTheFlight) {
    auto* pea = 库卡("豌豆射手");
    auto* sun = 库卡("向日葵");
    eng::Node* bar = 栏();
    auto* bar2 = dynamic_cast<eng::Node2D*>(bar);
    按(pea);  // pressed in the first of the click's two frames
    EXPECT_TRUE(pea->已选取);
    EXPECT_TRUE(pea->get<eng::Node2D>("卡牌全暗")->visible());
    f.step(8);  // 10 frames = 0.167 s after the press: still flying
    EXPECT_EQ(bar->child_count(), 0u);
    f.step(1);  // the 11th frame passes 0.18 s
    ASSERT_EQ(bar->child_count(), 1u);
    auto* first = dynamic_cast<父卡牌*>(bar->child(0));
    EXPECT_EQ(first->global_position(), bar2->global_position());
    // The seed card points back at the library card it came from, the one that turns bright again
    // when it flies home below.
    EXPECT_EQ(first->卡牌库卡牌.get(), pea);
    按(sun);
    // 2 frames of the click and 9 more make 11, the first frame at which a card has landed.
    f.step(9);
    ASSERT_EQ(bar->child_count(), 2u);
    EXPECT_EQ(bar->child(1)->name(), "向日葵卡牌");
    // The second slot lies 50 to the right of the first.
    EXPECT_EQ(dynamic_cast<父卡牌*>(bar->child(1))->global_position(), (bar2->global_position() + eng::Vec2{50, 0}));
    // Pressed on the bar, a card flies home: its library card is bright again.
    按(first);
    f.step(12);
    EXPECT_EQ(bar->child_count(), 1u);
    EXPECT_FALSE(pea->已选取);
    EXPECT_FALSE(pea->get<eng::Node2D>("卡牌全暗")->visible());
}

TEST_F(卡牌库, ABarOfEightTakesNoMoreAndCardsInFlightCount) {
    eng::Node* bar = 栏();
    std::vector<父库中卡牌*> cards;
    for (auto& n : scene()->get_node_or_null("卡牌库/卡牌容器")->children())
        cards.push_back(dynamic_cast<父库中卡牌*>(n.get()));
    for (int i = 0; i < 7; ++i) {
        按(cards[i]);
        // With the click's 2 frames this makes 12, so each card has landed before the next one is
        // pressed.
        f.step(10);
    }
    // The rest of the case means something only with exactly one slot left, so it stops here
    // otherwise.
    ASSERT_EQ(bar->child_count(), 7u);
    // Two presses 2 frames apart while the bar holds 7: the second finds the slot taken.
    按(cards[7]);
    // The card before it is still in the air, so the bar still has 7 children; a limit that
    // counted just those would let this one through as well.
    按(cards[8]);
    f.step(12);
    EXPECT_EQ(bar->child_count(), 8u);
    EXPECT_TRUE(cards[7]->已选取);
    EXPECT_FALSE(cards[8]->已选取);
    EXPECT_FALSE(cards[8]->get<eng::Node2D>("卡牌全暗")->visible());
    // Now all eight have landed, so this press meets a bar that is really full, not one with a
    // slot reserved.
    按(cards[9]);
    f.step(12);
    EXPECT_EQ(bar->child_count(), 8u);
    EXPECT_FALSE(cards[9]->已选取);
}

TEST_F(卡牌库, ACardAlreadyOnTheBarDarkensItsLibraryCardAndTheNewOneVanishes) {
    // Put on the bar by hand, without a press in the library, so the library card is still bright
    // when it is pressed.
    放卡("资源/植物/向日葵/向日葵卡牌");
    auto* sun = 库卡("向日葵");
    按(sun);
    EXPECT_TRUE(sun->已选取);
    f.step(12);
    EXPECT_EQ(栏()->child_count(), 1u);
    EXPECT_TRUE(sun->已选取);  // dark until a card of its plant comes back
}

TEST_F(卡牌库, TheCraftingTableTakesThreeAndAFourthOnlyAfterOneLeft) {
    // The table belongs to the splice panel, which has to slide out before its cards can be
    // clicked.
    scene()->_on_配方按钮_button_down();
    f.step(20);
    eng::Node* table = 栏("卡牌库/枝合卡牌库/合成台/卡牌容器");
    const char* names[] = {"豌豆射手", "向日葵", "坚果", "土豆雷"};
    for (const char* n : names) {
        按(库卡(n, "卡牌库/枝合卡牌库/卡牌容器"));
        f.step(10);
    }
    EXPECT_EQ(table->child_count(), 3u);
    // The refused fourth card is not marked as picked, so it can be pressed again once there is
    // room.
    EXPECT_FALSE(库卡("土豆雷", "卡牌库/枝合卡牌库/卡牌容器")->已选取);
    // Pressing a card on the table sends it away, which brings the count from 3 to 2 and frees a
    // place.
    按(dynamic_cast<父卡牌*>(table->child(0)));
    f.step(12);
    EXPECT_EQ(table->child_count(), 2u);
    按(库卡("土豆雷", "卡牌库/枝合卡牌库/卡牌容器"));
    f.step(12);
    EXPECT_EQ(table->child_count(), 3u);
}

// Builds on the plain battle fixture, not the card one, because the records and unlock entries
// must be in place before the level opens.
struct 解锁 : BattleFixture {
    void 存(const std::string& name, bool v) {
        eng::Record r("Saved库中卡牌");
        r.set("已解锁", v);
        eng::RecordStore().save(name, r);
    }
    // Gives nullopt both when there is no record of that name and when the record lacks the field,
    // so "never saved" stays distinct from a saved false.
    std::optional<bool> 读(const std::string& name) {
        auto r = eng::RecordStore().load(name, "Saved库中卡牌");
        return r ? r->get_bool("已解锁") : std::nullopt;
    }
    父库中卡牌* 卡(const std::string& name, const char* holder) {
        return dynamic_cast<父库中卡牌*>(scene()->get_node_or_null(std::string(holder) + "/" + name));
    }
};

TEST_F(解锁, FileThenUnlockEntryThenAutoUnlockDecide) {
    const char* 新植物 = "卡牌库/枝合卡牌库/已解锁新植物/卡牌容器";
    存("三发射手卡牌", false);
    // Contradicts the file on purpose: the card ends up visible, so the entry outranks the saved
    // false.
    m->库中卡牌解锁数据["三发射手卡牌"] = true;
    存("豌豆射手", false);  // the scene says unlocked, the file says not
    open();
    EXPECT_TRUE(卡("三发射手卡牌", 新植物)->visible());
    EXPECT_FALSE(卡("豌豆射手", "卡牌库/卡牌容器")->visible());
    EXPECT_FALSE(卡("豌豆射手", "卡牌库/枝合卡牌库/卡牌容器")->visible());
    EXPECT_FALSE(卡("保龄球射手卡牌", 新植物)->visible());
    // A card that unlocks itself shows, and its file says so once the scene has closed.
    auto made = f.tree->resources().instantiate("资源/合成植物/坚果保龄球射手/库中保龄球射手卡牌");
    auto* self = dynamic_cast<父库中卡牌*>(made.get());
    // Its own name gives it its own record, since records are looked up by the card's node name;
    // the scene's usual name would mix it with the card already there.
    self->set_name("自解锁卡牌");
    self->自动解锁 = true;
    scene()->get_node_or_null(新植物)->add_child(std::move(made));
    EXPECT_TRUE(self->visible());
    // Showing the card writes nothing yet; the record appears after the scene change below.
    EXPECT_EQ(读("自解锁卡牌"), std::nullopt);
    f.tree->change_scene(k测试关卡水路);
    f.step();
    EXPECT_EQ(读("自解锁卡牌"), true);
    // This record began as false, so the unlock entry has been made permanent too, not just
    // applied to the open level.
    EXPECT_EQ(读("三发射手卡牌"), true);
}

// A minimal page that offers cards the almanac interface: containers are found as children by
// name, the marker is a fixed point, and 翻页 counts how often a card asked for its text.
struct 假图鉴 : eng::Node2D, 场景属性, 图鉴接口 {
    ENG_NODE(假图鉴)
public:
    假图鉴() : eng::Node2D("图鉴") { 游戏进程 = "选卡"; }
    eng::Node* 预览容器(const std::string& 名称) override { return get_node_or_null(名称); }
    eng::Vec2 标记位置() const override { return {300, 200}; }
    void _显示对应图鉴内容() override { ++翻页; }
    int 翻页 = 0;
};

TEST_F(BattleFixture, AlmanacListsShowThePlantOfAPressedCard) {
    auto page = std::make_unique<假图鉴>();
    auto* a = page.get();
    for (const char* n : {"植物预览", "僵尸预览", "植物卡牌预览", "附属植物卡牌预览"}) a->make_child<eng::Node2D>(n);
    f.tree->set_current_scene(std::move(page));
    // The level is never opened here, so the page has to be made known both to the tree and to the
    // game state.
    m->场景 = a->ref();
    auto made = f.tree->resources().instantiate("资源/植物/豌豆射手/库中豌豆射手卡牌");
    auto* card = dynamic_cast<父库中卡牌*>(made.get());
    a->get_node_or_null("植物卡牌预览")->add_child(std::move(made));
    EXPECT_TRUE(card->visible()) << "the almanac's plant list shows locked cards too";
    card->_按下();
    eng::Node* shown = a->get_node_or_null("植物预览")->child(0);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->name(), "豌豆射手");
    EXPECT_EQ(a->当前对象.get(), shown);
    EXPECT_EQ(dynamic_cast<eng::Node2D*>(shown)->scale(), (eng::Vec2{3, 3}));
    EXPECT_EQ(dynamic_cast<eng::Node2D*>(shown)->global_position(), (eng::Vec2{300, 200}));
    EXPECT_EQ(a->翻页, 1);
    // A seed card in the list does the same, replacing the one shown.
    auto seed = f.tree->resources().instantiate("资源/植物/寒冰射手/寒冰射手卡牌");
    auto* sc = dynamic_cast<父卡牌*>(seed.get());
    a->get_node_or_null("植物卡牌预览")->add_child(std::move(seed));
    sc->_按下();
    // Gives the plant shown before a frame to leave, so that the count sees just the new one.
    f.step();
    ASSERT_EQ(a->get_node_or_null("植物预览")->child_count(), 1u);
    EXPECT_EQ(a->get_node_or_null("植物预览")->child(0)->name(), "寒冰射手");
    EXPECT_EQ(a->翻页, 2);
    // The mini-plant list asks the catalogue: with no registry nothing is shown.
    auto mini = f.tree->resources().instantiate("资源/植物/豌豆射手/库中豌豆射手卡牌");
    auto* mc = dynamic_cast<父库中卡牌*>(mini.get());
    // Unlocked by hand, so a lock can't be the reason why nothing is shown.
    mc->已解锁 = true;
    a->get_node_or_null("附属植物卡牌预览")->add_child(std::move(mini));
    mc->_按下();
    f.step();
    // The plant from the earlier press is gone as well: a failed lookup leaves the preview empty.
    EXPECT_EQ(a->get_node_or_null("植物预览")->child_count(), 0u);
}

} // namespace
