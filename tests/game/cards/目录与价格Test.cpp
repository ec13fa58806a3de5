/*
 * Checks the card catalogue against live objects: names lead to card or shovel scenes, plants to
 * their minis and prices, and card scenes to a readable face. The tests take their names and paths
 * from the game's own tables, so a new row is exercised by the loops at once, while the expected
 * table sizes have to be raised by hand. Lookups go through mk() and end in detached objects owned
 * by the caller; the price test must put its cards into the running scene, because a card takes
 * its price on entering.
 */
#include "engine/ui/Label.h"
#include "engine/ui/TextMeasure.h"
#include "game/battle/父铲子.h"
#include "game/cards/父卡牌.h"
#include "game/scenes/卡牌模板.h"
#include "tests/game/runner/跑测夹具.h"

namespace {

using 目录 = 跑测夹具;

TEST_F(目录, EveryNameGivesANewUnplacedObjectNamedAsItsEntry) {
    struct Table { const Mk卡牌目录::表* rows; size_t size; bool base; };
    for (Table t : {Table{&Mk卡牌目录::原版卡牌表(), 26, true}, Table{&Mk卡牌目录::合成卡牌表(), 36, false}}) {
        EXPECT_EQ(t.rows->size(), t.size);
        for (auto& [name, path] : *t.rows) {
            auto a = t.base ? mk()->原版卡牌预览(name) : mk()->合成卡牌结果预览(name);
            // Both objects are kept alive together. Were the first destroyed before the second was
            // made, the allocator could reuse its address and the comparison below would prove
            // nothing.
            auto b = t.base ? mk()->原版卡牌预览(name) : mk()->合成卡牌结果预览(name);
            ASSERT_NE(a, nullptr) << name;
            EXPECT_NE(a.get(), b.get()) << name;
            EXPECT_EQ(a->name(), name);
            EXPECT_EQ(a->parent(), nullptr);
            auto* card = dynamic_cast<父卡牌*>(a.get());
            // The suffix decides the expected type: 豌豆射手卡牌 has to be a card with a plant path,
            // while 火爆熔岩铲子 has no suffix and has to be a shovel.
            if (name.ends_with("卡牌")) {
                ASSERT_NE(card, nullptr) << name;
                EXPECT_FALSE(card->植物.路径.empty()) << name;
            } else {
                auto* shovel = dynamic_cast<父铲子*>(a.get());
                ASSERT_NE(shovel, nullptr) << name;
                EXPECT_EQ(shovel->类型, "铲子");
            }
        }
    }
}

TEST_F(目录, NamesAreExactAndSomeCardsStandInNoTable) {
    for (const char* name : {"豌豆射手", "毁灭菇卡牌", "魅惑菇卡牌", "火爆熔岩铲子卡牌", " 豌豆射手卡牌"}) {
        EXPECT_EQ(mk()->原版卡牌预览(name), nullptr) << name;
        EXPECT_EQ(mk()->合成卡牌结果预览(name), nullptr) << name;
    }
    EXPECT_EQ(mk()->附属植物预览("豌豆射手卡牌"), nullptr);
    // A plant with no mini makes none.
    EXPECT_EQ(mk()->附属植物预览("樱桃炸弹"), nullptr);
    // The three cards in both tables make the same scene.
    for (const char* name : {"双子向日葵卡牌", "双发射手卡牌", "机枪射手卡牌"})
        EXPECT_EQ(mk()->原版卡牌预览(name)->class_name(), mk()->合成卡牌结果预览(name)->class_name());
}

TEST_F(目录, MiniPlantsComeFromTheRegistryOnceOneIsPlaced) {
    struct 库 : eng::Node, 附属植物库接口 {
        ENG_NODE(库)
    public:
        库() : eng::Node("对象附属植物库") {}
        // Echoing the requested name lets the test see which mini the lookup asked for, so the
        // plant must already have been translated to its mini.
        std::unique_ptr<eng::Node> 新附属植物(const std::string& 名) override { return std::make_unique<eng::Node>(名); }
    };
    auto* reg = 场景()->make_child<库>();
    mk()->对象附属植物库 = reg->ref();
    for (auto& [plant, mini] : Mk卡牌目录::附属植物表()) {
        auto made = mk()->附属植物预览(plant);
        ASSERT_NE(made, nullptr) << plant;
        EXPECT_EQ(made->name(), mini);
    }
    EXPECT_EQ(mk()->附属植物预览("樱桃炸弹"), nullptr);
}

TEST_F(目录, PricesByNameAndEveryCardShowsItsOwn) {
    struct Case { const char* name; int price; };
    for (Case c : {Case{"迷你豌豆射手", 100}, Case{"水兵菇", 0}, Case{"窝瓜", 50}, Case{"倭瓜", 50}, Case{"花盆", 0},
                   Case{"野生寒冰菇", 500}, Case{"寒冰机枪射手", 350}, Case{"铲子", 0}})
        EXPECT_EQ(mk()->植物价格(c.name), c.price) << c.name;
    EXPECT_EQ(Mk价格与墓碑::价格表().size(), 63u);
    // A card's label shows the price of its plant, set when it enters.
    auto* holder = 场景()->make_child<eng::Node2D>("卡牌容器");
    for (const std::string& path : 卡牌模板::卡牌路径()) {
        auto made = tree().resources().instantiate(path);
        auto* card = dynamic_cast<父卡牌*>(made.get());
        ASSERT_NE(card, nullptr) << path;
        holder->add_child(std::move(made));
        // The price table is keyed by plant, so 窝瓜卡牌 asks for 窝瓜 and expects 50.
        int want = mk()->植物价格(去掉卡牌字样(card->name()));
        EXPECT_EQ(card->卡牌价格, want) << path;
        EXPECT_EQ(card->初始价格, want) << path;
        EXPECT_EQ(card->get<eng::Label>("价格")->text(), std::to_string(want)) << path;
    }
    EXPECT_EQ(卡牌模板::卡牌路径().size(), 58u);
    EXPECT_EQ(卡牌模板::冷却时间("豌豆射手卡牌"), 750);
}

TEST_F(目录, EveryCardsNameStandsWholeBetweenItsGlyphAndItsPriceBox) {
    // The glyph ends at y 23, the price box starts at y 52 and the card is 48 wide.
    for (const std::string& path : 卡牌模板::卡牌路径()) {
        SCOPED_TRACE(path);
        auto made = tree().resources().instantiate(path);
        auto* face = made->get<eng::Node2D>("卡牌底图");
        ASSERT_NE(face, nullptr);
        std::string name;
        for (const eng::Shape& s : face->look.shapes) {
            if (s.kind != eng::ShapeKind::Text) continue;
            // A long name may be split over several text shapes, so the pieces are joined in
            // drawing order and compared as a whole after the loop.
            name += s.text;
            EXPECT_GE(s.pos.y, 24) << s.text;
            // The line must end 3 units above the price box: with a line height of 12, text may
            // start no lower than y 37.
            EXPECT_LE(s.pos.y + eng::line_height(s.font_size), 52 - 3) << s.text << " reaches the price";
            EXPECT_LE(eng::text_width(s.text, s.font_size), 44) << s.text << " is wider than the card";
        }
        EXPECT_EQ(name + "卡牌", made->name());
    }
}

} // namespace
