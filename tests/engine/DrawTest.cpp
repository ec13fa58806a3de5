// Drawing through the software renderer: what lands on which pixel, text caching, input mapping, pacing.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <random>
#include <vector>

#include "engine/backend/sdl/FramePacer.h"
#include "engine/backend/sdl/OffscreenTarget.h"
#include "engine/backend/sdl/SdlInput.h"
#include "engine/core/Camera.h"
#include "engine/core/Node2D.h"
#include "engine/core/SceneTree.h"
#include "engine/draw/TextCache.h"
#include "engine/ui/TextMeasure.h"

using namespace eng;

namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};
constexpr Color kWhite{1, 1, 1};
const Rgba kBlack{0, 0, 0, 255};

bool near(Rgba a, Rgba b, int tol = 3) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

::testing::AssertionResult pixel_is(OffscreenTarget& t, int x, int y, Rgba want, int tol = 3) {
    Rgba got = t.pixel(x, y);
    if (near(got, want, tol)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << x << "," << y << ") is " << int(got.r) << "," << int(got.g)
                                         << "," << int(got.b) << " not " << int(want.r) << "," << int(want.g) << ","
                                         << int(want.b);
}

// Every picture is checked both ways a software target can fill shapes: rows of pixels and SDL triangles.
class DrawTest : public ::testing::TestWithParam<bool> {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_Init(0);
    }
    Node2D* add_rect(Node* parent, Rect2 r, Color c, Vec2 pos = {}) {
        auto* n = parent->make_child<Node2D>("rect");
        n->set_position(pos);
        n->look.rect(r, c);
        return n;
    }
    Node* scene() {
        if (!tree.current_scene()) tree.set_current_scene(std::make_unique<Node2D>("Scene"));
        return tree.current_scene();
    }
    SceneTree tree;
};

TEST_P(DrawTest, WorldIsDrawnThroughTheCameraAtOneAndAHalfPixelsPerUnit) {
    OffscreenTarget t(1600, 900, GetParam());
    ASSERT_TRUE(t.ok());
    auto* cam = scene()->make_child<Camera2D>("Camera2D");
    cam->set_position({100, 0});
    add_rect(scene(), {{200, 100}, {100, 50}}, kRed);  // view (100,100)-(200,150): pixels (150,150)-(300,225)
    t.render(tree);
    EXPECT_TRUE(pixel_is(t, 152, 152, {255, 0, 0, 255}));
    EXPECT_TRUE(pixel_is(t, 297, 222, {255, 0, 0, 255}));
    EXPECT_TRUE(pixel_is(t, 147, 152, kBlack));
    EXPECT_TRUE(pixel_is(t, 303, 152, kBlack));
    EXPECT_TRUE(pixel_is(t, 152, 228, kBlack));
    // A canvas layer ignores the camera.
    auto* hud = scene()->make_child<CanvasLayer>("HUD");
    add_rect(hud, {{0, 0}, {20, 20}}, kBlue);
    t.render(tree);
    EXPECT_TRUE(pixel_is(t, 10, 10, {0, 0, 255, 255}));
}

TEST_P(DrawTest, ViewIsLetterboxedWhenTheTargetAspectDiffers) {
    auto* hud = scene()->make_child<CanvasLayer>("HUD");
    add_rect(hud, {{0, 0}, {SceneTree::kViewW, SceneTree::kViewH}}, kWhite);
    add_rect(hud, {{-500, -500}, {3000, 3000}}, kWhite);  // drawing past the view stays out of the bars
    struct Case { int w, h; int in_x, in_y; int bar_x, bar_y; };
    for (Case c : {Case{1600, 1200, 800, 160, 800, 140}, Case{1600, 1200, 800, 1040, 800, 1060},
                   Case{2000, 900, 210, 450, 190, 450}, Case{2000, 900, 1790, 450, 1810, 450}}) {
        OffscreenTarget t(c.w, c.h, GetParam());
        t.render(tree);
        EXPECT_TRUE(pixel_is(t, c.in_x, c.in_y, {255, 255, 255, 255})) << c.w << "x" << c.h;
        EXPECT_TRUE(pixel_is(t, c.bar_x, c.bar_y, kBlack)) << c.w << "x" << c.h;
    }
}

TEST_P(DrawTest, ColourMultipliersTintBrightenAndFade) {
    OffscreenTarget t(1600, 900, GetParam());
    auto* parent = add_rect(scene(), {{0, 0}, {10, 10}}, kWhite, {0, 0});
    parent->set_modulate({1, 0.5f, 0.5f});
    add_rect(parent, {{0, 0}, {40, 40}}, kWhite, {100, 100});                      // tinted by the parent
    add_rect(parent, {{0, 0}, {40, 40}}, {0.4f, 0.4f, 0.4f}, {200, 100})->set_modulate({2, 2, 2});  // brighter
    parent->set_self_modulate({0, 1, 0});  // the parent's own look only
    add_rect(scene(), {{0, 0}, {40, 40}}, kBlue, {300, 100});
    add_rect(scene(), {{0, 0}, {40, 40}}, {1, 0, 0, 0.5f}, {300, 100});            // half over blue
    t.render(tree);
    EXPECT_TRUE(pixel_is(t, 5, 5, {0, 128, 0, 255}));
    EXPECT_TRUE(pixel_is(t, 180, 180, {255, 128, 128, 255}));
    EXPECT_TRUE(pixel_is(t, 330, 180, {204, 102, 102, 255}));
    EXPECT_TRUE(pixel_is(t, 480, 180, {128, 0, 127, 255}, 4));
}

TEST_P(DrawTest, LayersThenZThenTreeOrderDecideWhatIsOnTop) {
    OffscreenTarget t(1600, 900, GetParam());
    add_rect(scene(), {{0, 0}, {40, 40}}, kBlue, {100, 100})->set_z_index(1);
    add_rect(scene(), {{0, 0}, {40, 40}}, kRed, {100, 100});  // later in the tree, lower z
    // Relative z adds up: a child with z 0 under a z 2 parent beats a z 1 sibling later on.
    auto* high = add_rect(scene(), {{0, 0}, {1, 1}}, kWhite, {300, 100});
    high->set_z_index(2);
    add_rect(high, {{0, 0}, {40, 40}}, kBlue);
    add_rect(scene(), {{0, 0}, {40, 40}}, kRed, {300, 100})->set_z_index(1);
    // Any layer above the world beats any world z; higher layers beat lower ones.
    add_rect(scene(), {{0, 0}, {40, 40}}, kRed, {500, 100})->set_z_index(100);
    auto* top = scene()->make_child<CanvasLayer>("Top", 2);
    auto* mid = scene()->make_child<CanvasLayer>("Mid", 1);
    add_rect(top, {{0, 0}, {40, 40}}, kBlue, {500, 100});
    add_rect(mid, {{0, 0}, {40, 40}}, kWhite, {500, 100})->set_z_index(50);
    t.render(tree);
    EXPECT_TRUE(pixel_is(t, 180, 180, {0, 0, 255, 255}));
    EXPECT_TRUE(pixel_is(t, 480, 180, {0, 0, 255, 255}));
    EXPECT_TRUE(pixel_is(t, 780, 180, {0, 0, 255, 255}));
}

TEST_P(DrawTest, TransformsRotateMirrorAndHide) {
    OffscreenTarget t(1600, 900, GetParam());
    auto* turned = add_rect(scene(), {{0, 0}, {100, 10}}, kRed, {100, 100});
    turned->set_rotation(3.14159265 / 2);  // now covers x 90..100, y 100..200
    auto* mirrored = add_rect(scene(), {{0, 0}, {100, 10}}, kBlue, {500, 300});
    mirrored->set_scale({-1, 1});  // now covers x 400..500
    auto* hidden = add_rect(scene(), {{0, 0}, {1, 1}}, kWhite, {700, 100});
    add_rect(hidden, {{0, 0}, {40, 40}}, kWhite);
    hidden->hide();
    auto* layer = scene()->make_child<CanvasLayer>("Hidden");
    add_rect(layer, {{800, 100}, {40, 40}}, kWhite);
    layer->set_visible(false);
    t.render(tree);
    EXPECT_TRUE(pixel_is(t, 142, 270, {255, 0, 0, 255}));
    EXPECT_TRUE(pixel_is(t, 160, 270, kBlack));
    EXPECT_TRUE(pixel_is(t, 675, 457, {0, 0, 255, 255}));
    EXPECT_TRUE(pixel_is(t, 825, 457, kBlack));
    EXPECT_TRUE(pixel_is(t, 1080, 180, kBlack));
    EXPECT_TRUE(pixel_is(t, 1230, 180, kBlack));
}

TEST_P(DrawTest, ShapesFillWhereTheyShould) {
    OffscreenTarget t(1600, 900, GetParam());
    auto* n = scene()->make_child<Node2D>("shapes");
    // An L: the notch at the top right stays empty.
    n->look.polygon({{100, 100}, {140, 100}, {140, 160}, {200, 160}, {200, 200}, {100, 200}}, kRed);
    n->look.circle({400, 150}, 40, kBlue);
    n->look.ellipse({600, 150}, {60, 20}, kWhite).outlined(kRed, 4);
    n->look.line({{100, 300}, {300, 300}}, kWhite, 4);
    n->look.frame({{400, 300}, {100, 60}}, kBlue, 4);
    t.render(tree);
    EXPECT_TRUE(pixel_is(t, 165, 285, {255, 0, 0, 255}));  // view (110,190)
    EXPECT_TRUE(pixel_is(t, 270, 285, {255, 0, 0, 255}));  // view (180,190)
    EXPECT_TRUE(pixel_is(t, 270, 180, kBlack));            // view (180,120): the notch
    EXPECT_TRUE(pixel_is(t, 600, 225, {0, 0, 255, 255}));
    EXPECT_TRUE(pixel_is(t, 600 + 57, 225 + 57, kBlack));  // beyond the circle's edge on the diagonal
    EXPECT_TRUE(pixel_is(t, 900, 225, {255, 255, 255, 255}));
    EXPECT_TRUE(pixel_is(t, 900, 225 - 30, {255, 0, 0, 255}, 40));  // the outline at the top
    EXPECT_TRUE(pixel_is(t, 300, 450, {255, 255, 255, 255}));
    EXPECT_TRUE(pixel_is(t, 300, 460, kBlack));
    EXPECT_TRUE(pixel_is(t, 600, 495, {0, 0, 255, 255}));  // frame edge
    EXPECT_TRUE(pixel_is(t, 675, 495, kBlack));            // frame inside stays empty
}

TEST_P(DrawTest, WhatLiesWhollyOutsideTheViewIsSkippedAndWhatReachesInIsDrawn) {
    OffscreenTarget t(1600, 900, GetParam());
    add_rect(scene(), {{0, 0}, {100, 100}}, kRed, {1300, 200});    // beyond the right edge
    add_rect(scene(), {{0, 0}, {100, 100}}, kBlue, {1020, 200});   // across it
    auto* turned = add_rect(scene(), {{-150, -10}, {300, 20}}, kWhite, {-120, 400});
    turned->set_rotation(0.3);  // its centre lies left of the view, its right end inside
    auto* label = scene()->make_child<Node2D>("label");
    label->set_position({-300, 50});  // well left of the view
    label->look.text({0, 0}, "草坪守卫", 20, kWhite, TextAlign::Right);
    t.render(tree);
    EXPECT_EQ(t.renderer().last_stats().looks, 2u);
    EXPECT_TRUE(pixel_is(t, 1595, 375, {0, 0, 255, 255}));
    EXPECT_TRUE(pixel_is(t, 27, 664, {255, 255, 255, 255}, 60));  // view (18, 443), on the turned bar
}

TEST_P(DrawTest, LooksAtTheViewsEdgesAreDrawnWhenAnyPartReachesIn) {
    // The view is 0..1067 by 0..600 (1.5 pixels a unit). Each case is one look; `at` is a view
    // point it must colour when it reaches in.
    struct Case {
        const char* name;
        std::function<void(Look&)> make;
        bool drawn;
        Vec2 at;
    };
    const Case cases[] = {
        {"circle reaching in from the left", [](Look& l) { l.circle({-30, 300}, 36, kRed); }, true, {3, 300}},
        {"outlined circle of negative radius reaching in",
         [](Look& l) { l.circle({-10, 300}, -8, kBlue).outlined(kRed, 12); }, true, {2, 300}},
        {"circle short of the left", [](Look& l) { l.circle({-30, 300}, 26, kRed); }, false, {}},
        {"outlined ellipse with a negative radius reaching in from the right",
         [](Look& l) { l.ellipse({1100, 300}, {-40, 10}, kRed).outlined(kRed, 16); }, true, {1063, 300}},
        {"ellipse short of the right", [](Look& l) { l.ellipse({1100, 300}, {30, 80}, kRed); }, false, {}},
        {"rect of negative width left of the view", [](Look& l) { l.rect({{-10, 200}, {-30, 40}}, kRed); }, false, {}},
        {"rect reaching in from the left", [](Look& l) { l.rect({{-10, 200}, {16, 40}}, kRed); }, true, {3, 220}},
        {"rounded rect of negative height reaching up from below",
         [](Look& l) { l.round_rect({{500, 610}, {40, -16}}, 4, kRed); }, true, {520, 597}},
        {"rect whose outline alone reaches in", [](Look& l) { l.rect({{-30, 100}, {26, 20}}, kBlue).outlined(kRed, 12); },
         true, {1, 110}},
        {"rect whose outline alone reaches in from the right",
         [](Look& l) { l.rect({{1072, 100}, {20, 20}}, kBlue).outlined(kRed, 12); }, true, {1066.4, 110}},
        {"the same without the outline", [](Look& l) { l.rect({{-30, 100}, {26, 20}}, kRed); }, false, {}},
        {"polygon left of the view", [](Look& l) { l.polygon({{-50, 10}, {-5, 10}, {-20, 40}}, kRed); }, false, {}},
        {"line reaching in", [](Look& l) { l.line({{-50, 300}, {4, 300}}, kRed, 4); }, true, {2, 300}},
        {"line below the view", [](Look& l) { l.line({{100, 610}, {200, 640}}, kRed, 4); }, false, {}},
        {"a circle far off and a rect reaching in", [](Look& l) {
             l.circle({-500, -500}, 10, kBlue);
             l.rect({{1060, 590}, {40, 40}}, kRed);
         }, true, {1064, 596}},
    };
    for (const Case& c : cases) {
        SceneTree one;
        one.set_current_scene(std::make_unique<Node2D>("Scene"));
        c.make(one.current_scene()->make_child<Node2D>("look")->look);
        OffscreenTarget t(1600, 900, GetParam());
        t.render(one);
        EXPECT_EQ(t.renderer().last_stats().looks, c.drawn ? 1u : 0u) << c.name;
        if (c.drawn) EXPECT_TRUE(pixel_is(t, int(c.at.x * 1.5), int(c.at.y * 1.5), {255, 0, 0, 255}, 40)) << c.name;
    }
    // In a canvas layer the look goes by the layer's offset.
    auto* hud = scene()->make_child<CanvasLayer>("HUD");
    hud->offset = {-100, 0};
    add_rect(hud, {{60, 100}, {50, 20}}, kRed);    // view -40..10: reaches in
    add_rect(hud, {{60, 300}, {30, 20}}, kBlue);   // view -40..-10: skipped
    OffscreenTarget t(1600, 900, GetParam());
    t.render(tree);
    EXPECT_EQ(t.renderer().last_stats().looks, 1u);
    EXPECT_TRUE(pixel_is(t, 6, 165, {255, 0, 0, 255}));
    EXPECT_TRUE(pixel_is(t, 18, 165, kBlack));
}

TEST_P(DrawTest, LooksStackByLayerThenZThenTreeOrderHoweverManyPairsThereAre) {
    // Looks of random layers and z (absolute or added to the parent's) in a random tree. The look
    // that comes k-th in drawing order covers the view's columns from 12 k on, so those columns
    // show it only if it is drawn after every look before it.
    struct Case {
        const char* name;
        int looks, z_spread;
    };
    for (Case c : {Case{"a few (layer, z) pairs", 60, 2}, Case{"more pairs than are counted out", 80, 90}}) {
        SceneTree stack;
        std::mt19937 rng(7);
        auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
        stack.set_current_scene(std::make_unique<Node2D>("Scene"));
        Node* root = stack.current_scene();
        std::vector<Node*> parents{root, root->make_child<CanvasLayer>("Below", -1), root->make_child<CanvasLayer>("Above", 1),
                                   root->make_child<CanvasLayer>("Top", 2)};
        std::vector<Node2D*> drawn;
        while (static_cast<int>(drawn.size()) < c.looks) {
            auto* n = parents[pick(static_cast<int>(parents.size()))]->make_child<Node2D>("n");
            n->set_z_index(pick(2 * c.z_spread + 1) - c.z_spread);
            n->set_z_as_relative(pick(4) != 0);
            if (pick(3) == 0) parents.push_back(n);  // holds others, draws nothing itself
            else drawn.push_back(n);
        }
        // The order the looks must be drawn in: by layer, then z, then tree order.
        std::vector<Node2D*> order;
        std::function<void(Node*)> walk = [&](Node* n) {
            if (std::find(drawn.begin(), drawn.end(), n) != drawn.end()) order.push_back(static_cast<Node2D*>(n));
            for (const auto& k : n->children()) walk(k.get());
        };
        walk(root);
        auto layer_of = [](const Node2D* n) { return n->canvas_layer() ? n->canvas_layer()->layer() : 0; };
        std::stable_sort(order.begin(), order.end(), [&](const Node2D* a, const Node2D* b) {
            if (layer_of(a) != layer_of(b)) return layer_of(a) < layer_of(b);
            return a->effective_z() < b->effective_z();
        });
        auto colour = [](int k) { return Color::rgb8(40 + k * 2, 200 - k * 2, 7 * k % 256); };
        for (int k = 0; k < c.looks; ++k) order[k]->look.rect({{12.0 * k, 100}, {1067 - 12.0 * k, 40}}, colour(k));
        OffscreenTarget t(1600, 900, GetParam());
        t.render(stack);
        for (int k = 0; k < c.looks; ++k) {
            const Color want = colour(k);
            EXPECT_TRUE(pixel_is(t, 18 * k + 9, 180,
                                 {uint8_t(std::lround(want.r * 255)), uint8_t(std::lround(want.g * 255)),
                                  uint8_t(std::lround(want.b * 255)), 255},
                                 0))
                << c.name << ": the look " << k << "-th in drawing order";
        }
    }
}

TEST_P(DrawTest, TintsThatComeAndGoAndCopiesOfTintedNodesDrawAsSet) {
    OffscreenTarget t(1600, 900, GetParam());
    auto* back_to_white = add_rect(scene(), {{0, 0}, {40, 40}}, kWhite, {100, 100});
    back_to_white->set_modulate({1, 0, 0});
    back_to_white->set_modulate(kWhite);
    auto* own_only = add_rect(scene(), {{0, 0}, {40, 40}}, kWhite, {200, 100});
    own_only->set_self_modulate({0, 1, 0});
    own_only->set_modulate(kWhite);  // its own tint stays
    auto* tint_after_own = add_rect(scene(), {{0, 0}, {40, 40}}, kWhite, {300, 100});
    tint_after_own->set_self_modulate({0, 0, 1});
    tint_after_own->set_self_modulate(kWhite);
    tint_after_own->set_modulate({1, 0, 0});
    add_rect(scene(), {{0, 0}, {40, 40}}, kWhite, {600, 100})->set_self_modulate({1, 0, 1});
    auto* tinted = add_rect(scene(), {{0, 0}, {40, 40}}, kWhite, {400, 100});
    tinted->set_modulate({0, 0, 1});
    auto* copy = static_cast<Node2D*>(scene()->add_child(tinted->duplicate()));
    copy->set_position({500, 100});
    add_rect(own_only, {{0, 0}, {40, 40}}, kWhite, {400, 100});  // view (600, 200): its own tint is not passed on
    t.render(tree);
    EXPECT_TRUE(pixel_is(t, 180, 180, {255, 255, 255, 255}, 0));
    EXPECT_TRUE(pixel_is(t, 330, 180, {0, 255, 0, 255}, 0));
    EXPECT_TRUE(pixel_is(t, 480, 180, {255, 0, 0, 255}, 0));
    EXPECT_TRUE(pixel_is(t, 630, 180, {0, 0, 255, 255}, 0));
    EXPECT_TRUE(pixel_is(t, 780, 180, {0, 0, 255, 255}, 0));
    EXPECT_TRUE(pixel_is(t, 930, 180, {255, 0, 255, 255}, 0));
    EXPECT_TRUE(pixel_is(t, 930, 330, {255, 255, 255, 255}, 0));
}

TEST_P(DrawTest, FixedLabelIsRasterisedOnceAndChangedTextAgain) {
    OffscreenTarget t(1600, 900, GetParam());
    auto* label = scene()->make_child<Node2D>("label");
    label->set_position({100, 100});
    label->look.text({0, 0}, "草坪守卫 150", 20, kWhite);
    for (int i = 0; i < 100; ++i) {
        tree.step();
        t.render(tree);
    }
    EXPECT_EQ(t.renderer().text_cache().rasterizations(), 1u);
    if (t.fonts().ok()) {
        int lit = 0;
        for (int y = 150; y < 185; ++y)
            for (int x = 150; x < 200; ++x) lit += t.pixel(x, y).r > 128;
        EXPECT_GT(lit, 20) << "the first glyph should be drawn near the label's anchor";
    }
    label->look.shapes[0].text = "草坪守卫 125";
    t.render(tree);
    t.render(tree);
    EXPECT_EQ(t.renderer().text_cache().rasterizations(), 2u);
    // Colour comes from the vertices, so a tint costs no new run.
    label->set_modulate({1, 0, 0});
    t.render(tree);
    EXPECT_EQ(t.renderer().text_cache().rasterizations(), 2u);
}

// A label rocked by a few degrees (a walking zombie) is drawn level; one turned further is drawn turned.
TEST_P(DrawTest, LabelsTurnedAFewDegreesAreDrawnLevel) {
    OffscreenTarget t(1600, 900, GetParam());
    if (!t.fonts().ok()) GTEST_SKIP() << "no Chinese font installed";
    const double turns[] = {0, 0.14, -0.14, 0.35};  // level, ±8°, 20°
    for (int i = 0; i < 4; ++i) {
        auto* n = scene()->make_child<Node2D>("label");
        n->set_position({200, 100 + 150.0 * i});
        n->set_rotation(turns[i]);
        n->look.text({0, 0}, "普通僵尸", 20, kWhite, TextAlign::Center);
    }
    t.render(tree);
    // Rows of the target lit in each label's band: a turned label spans more of them.
    auto lit_rows = [&](int i) {
        int rows = 0;
        int top = static_cast<int>((100 + 150.0 * i - 60) * 1.5), bottom = static_cast<int>((100 + 150.0 * i + 60) * 1.5);
        for (int y = std::max(top, 0); y < std::min(bottom, 900); ++y) {
            bool any = false;
            for (int x = 150; x < 450 && !any; ++x) any = t.pixel(x, y).r > 128;
            rows += any;
        }
        return rows;
    };
    int level = lit_rows(0);
    ASSERT_GT(level, 10);
    EXPECT_EQ(lit_rows(1), level);
    EXPECT_EQ(lit_rows(2), level);
    EXPECT_GT(lit_rows(3), level + 10);
}

// A scene that starts with an opaque backdrop over the whole view, as most screens do.
std::unique_ptr<Node2D> scene_on_backdrop(Color backdrop) {
    auto root = std::make_unique<Node2D>("Scene");
    root->make_child<Node2D>("backdrop")->look.rect({{0, 0}, {SceneTree::kViewW, SceneTree::kViewH}}, backdrop);
    return root;
}

// Pixel (x, y) of a 32-bit surface, to read or to set.
uint32_t& pixel_at(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch)[x];
}

// A backdrop of every colour: some rows opaque, the others with any alpha.
uint32_t patterned(int x, int y) {
    uint32_t v = static_cast<uint32_t>(x * 97 + y * 31) * 2654435761u;
    return v | (y % 3 == 0 ? 0xFF000000u : 0);
}

// Colour (r, g, b) mixed over pixel `d` at alpha `a` in 8 bits: (src * a + dst * (255 - a) + 127) / 255
// per colour and a + (dst * (255 - a) + 127) / 255 for alpha.
uint32_t mixed_8bit(uint32_t d, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    auto mix = [&](uint32_t src, int shift) { return (src * a + ((d >> shift) & 255) * (255 - a) + 127) / 255; };
    return ((a + ((d >> 24) * (255 - a) + 127) / 255) << 24) | (mix(r, 16) << 16) | (mix(g, 8) << 8) | mix(b, 0);
}

// Labels scaled on their way (a plant's breathing) and ones turned by a hair (its sway) are copied
// into a pixel-row target by our own loop; they must land exactly as SDL's renderer draws them.
TEST(LabelDrawTest, ScaledAndSwayingLabelsLandOnRowsAsTheRendererDrawsThem) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_Init(0);
    SceneTree tree;
    auto root = scene_on_backdrop(Color::rgb8(90, 140, 60));
    struct Case {
        Vec2 at;
        double scale, turn;
        Color tint;
    };
    const Case cases[] = {
        {{100, 100}, 0.93, 0, kWhite},                   // scaled down, untinted
        {{100, 200}, 1.37, 0, {1, 1, 1, 0.6f}},          // scaled up, faded
        {{100, 300}, 0.93, 0.004, {0.2f, 0.3f, 0.9f}},   // tinted and swaying
        {{100, 400}, 0.81, -0.006, {1, 0.8f, 0.1f, 0.5f}},
    };
    for (const Case& c : cases) {
        auto* n = root->make_child<Node2D>("label");
        n->set_position(c.at);
        n->set_scale({c.scale, c.scale});
        n->set_rotation(c.turn);
        n->look.text({0, 0}, "豌豆射手 150", 20, c.tint);
    }
    tree.set_current_scene(std::move(root));
    {
        OffscreenTarget rows(1600, 900, true), sdl(1600, 900, false);
        ASSERT_TRUE(rows.ok() && sdl.ok());
        if (!rows.fonts().ok()) GTEST_SKIP() << "no Chinese font installed";
        rows.render(tree);
        sdl.render(tree);
        int lit = 0, differing = 0;
        for (int y = 0; y < 900; ++y)
            for (int x = 0; x < 600; ++x) {
                lit += !(rows.pixel(x, y) == Rgba{90, 140, 60, 255});
                differing += !(rows.pixel(x, y) == sdl.pixel(x, y));
            }
        EXPECT_GT(lit, 400) << "the labels should be drawn";
        EXPECT_EQ(differing, 0);
    }
}

// Untinted labels scaled to eight widths in a row (every remainder of a row's pixels after the wide
// steps) over stripes of several colours come out exactly as SDL's renderer draws them.
TEST(LabelDrawTest, UntintedScaledLabelsOfEveryWidthMixAsTheRendererDoes) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_Init(0);
    SceneTree tree;
    auto root = scene_on_backdrop(Color::rgb8(90, 140, 60));
    const Color stripes[] = {Color::rgb8(0, 0, 0), Color::rgb8(250, 20, 130), Color::rgb8(30, 200, 240), Color::rgb8(255, 255, 255)};
    for (int i = 0; i < 4; ++i)
        root->make_child<Node2D>("stripe")->look.rect({{0, 60.0 + i * 14}, {SceneTree::kViewW, 7}}, stripes[i]);
    for (int i = 0; i < 8; ++i) {
        auto* n = root->make_child<Node2D>("label");
        n->set_position({20.0 + (i % 4) * 150, 55.0 + (i / 4) * 12});
        const double k = 0.84 + 0.019 * i;
        n->set_scale({k, k});
        n->look.text({0, 0}, "豌豆射手 150", 20, kWhite);
    }
    tree.set_current_scene(std::move(root));
    {
        OffscreenTarget rows(1600, 900, true), sdl(1600, 900, false);
        ASSERT_TRUE(rows.ok() && sdl.ok());
        if (!rows.fonts().ok()) GTEST_SKIP() << "no Chinese font installed";
        rows.render(tree);
        sdl.render(tree);
        int differing = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 800; ++x) differing += !(rows.pixel(x, y) == sdl.pixel(x, y));
        EXPECT_EQ(differing, 0);
        EXPECT_EQ(rows.renderer().last_stats().texts, 8u);
    }
}

// Untinted scaled labels ending a few pixels short of the target's right edge (so a row's last
// pixels cannot be written as a whole group), and one scaled by a hair so that it is copied at its
// own size, come out exactly as SDL's renderer draws them.
TEST(LabelDrawTest, UntintedLabelsAtTheRightEdgeAndAtTheirOwnSizeMixAsTheRendererDoes) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_Init(0);
    auto scene = [](bool labels) {
        auto root = scene_on_backdrop(Color::rgb8(90, 140, 60));
        const Color stripes[] = {Color::rgb8(0, 0, 0), Color::rgb8(250, 20, 130), Color::rgb8(255, 255, 255)};
        for (int i = 0; i < 24; ++i)
            root->make_child<Node2D>("stripe")->look.rect({{0, 20.0 + i * 20}, {SceneTree::kViewW, 9}}, stripes[i % 3]);
        if (!labels) return root;
        for (int j = 0; j < 8; ++j) {
            auto* n = root->make_child<Node2D>("label");
            // j and a half target pixels (1.5 to a view unit) short of the right edge.
            n->set_position({SceneTree::kViewW - (j + 0.5) / 1.5, 20.0 + j * 30});
            const double k = 0.93 + 0.011 * j;
            n->set_scale({k, k});
            n->look.text({0, 0}, "豌豆射手 150", 20, kWhite, TextAlign::Right);
        }
        auto* own = root->make_child<Node2D>("label");
        own->set_position({300, 150});
        own->set_scale({1.003, 1.003});  // 30 pixels a glyph, stretched by less than a pixel
        own->look.text({0, 0}, "豌豆射手 150", 20, kWhite);
        return root;
    };
    SceneTree tree, bare;
    tree.set_current_scene(scene(true));
    bare.set_current_scene(scene(false));
    {
        OffscreenTarget rows(1600, 900, true), sdl(1600, 900, false), under(1600, 900, true);
        ASSERT_TRUE(rows.ok() && sdl.ok() && under.ok());
        if (!rows.fonts().ok()) GTEST_SKIP() << "no Chinese font installed";
        rows.render(tree);
        sdl.render(tree);
        under.render(bare);
        int differing = 0, lit_at_edge = 0, lit_own = 0;
        for (int y = 0; y < 900; ++y)
            for (int x = 0; x < 1600; ++x) {
                differing += !(rows.pixel(x, y) == sdl.pixel(x, y));
                const bool lit = !(rows.pixel(x, y) == under.pixel(x, y));
                lit_at_edge += lit && x >= 1592;
                lit_own += lit && x >= 440 && x < 700 && y >= 215 && y < 275;
            }
        EXPECT_GT(lit_at_edge, 100) << "the labels should reach the right edge";
        EXPECT_GT(lit_own, 400) << "the label at its own size should be drawn";
        EXPECT_EQ(differing, 0);
        EXPECT_EQ(rows.renderer().last_stats().texts, 9u);
    }
}

// A rounded box whose centre sits on a pixel centre comes out as a mirror image of itself, left to
// right and top to bottom, whether filled, outlined opaquely or outlined in a translucent ring: a row
// that ends a pixel short or long on one side shows at once.
TEST(RowFillTest, RoundedBoxesCentredOnAPixelAreMirrorImages) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_Init(0);
    struct Case {
        double half_w, half_h, corner;
        Color outline;
    };
    const Color opaque{0.1f, 0.1f, 0.1f, 1}, translucent{0.1f, 0.2f, 0.9f, 0.5f}, none{0, 0, 0, 0};
    const Case cases[] = {
        {33.37, 21.13, 7.3, opaque}, {33.37, 21.13, 7.3, translucent}, {33.37, 21.13, 7.3, none},
        {12.41, 30.77, 4.9, opaque}, {51.09, 9.62, 3.7, translucent}, {18.23, 17.71, 9.1, none},
    };
    for (const Case& c : cases) {
        SceneTree tree;
        auto root = scene_on_backdrop(Color::rgb8(90, 140, 60));
        // Pixel (300.5, 400.5) at 1.5 pixels a unit.
        auto* box = root->make_child<Node2D>("box");
        box->set_position({300.5 / 1.5, 400.5 / 1.5});
        box->look.round_rect({-c.half_w, -c.half_h, 2 * c.half_w, 2 * c.half_h}, c.corner, Color::rgb8(200, 120, 40));
        if (c.outline.a > 0) box->look.outlined(c.outline, 1.4);
        tree.set_current_scene(std::move(root));
        OffscreenTarget t(1600, 900, true);
        ASSERT_TRUE(t.ok());
        t.render(tree);
        EXPECT_EQ(t.pixel(300, 400), (Rgba{200, 120, 40, 255}));
        int lit = 0, unlike = 0;
        for (int y = 300; y <= 400; ++y)
            for (int x = 200; x <= 300; ++x) {
                lit += !(t.pixel(x, y) == Rgba{90, 140, 60, 255});
                const Rgba p = t.pixel(x, y);
                unlike += !(p == t.pixel(600 - x, y)) + !(p == t.pixel(x, 800 - y)) + !(p == t.pixel(600 - x, 800 - y));
            }
        EXPECT_GT(lit, 100);
        EXPECT_EQ(unlike, 0) << "box " << c.half_w << " by " << c.half_h;
    }
}

// A turned rounded box or rectangle whose centre sits on a pixel centre comes out the same turned
// half round, filled or not, with its translucent outline ring blended once on every pixel it covers.
TEST(RowFillTest, TurnedBoxesCentredOnAPixelLookTheSameHalfWayRound) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_Init(0);
    struct Case {
        double half_w, half_h, corner, turn, width;
        bool filled;
        Color outline;
    };
    const Color shade{0, 0, 0, 0.6f}, blue{0.1f, 0.2f, 0.9f, 0.5f}, opaque{0.1f, 0.1f, 0.1f, 1};
    const Case cases[] = {
        {14, 19, 5, 0.08, 1, true, shade},          // a walking zombie's body
        {14, 19, 5, -0.03, 1, true, shade},
        {33.37, 21.13, 7.3, 0.41, 1.4, true, blue},
        {33.37, 21.13, 7.3, 1.13, 2.6, false, blue},
        {9.2, 6.1, 1.1, 0.27, 1, true, shade},      // corners of few steps
        {22.7, 13.9, 0, 0.6, 1.8, true, blue},      // a turned rectangle
        {22.7, 13.9, 0, -0.05, 1, false, shade},
        {18.3, 12.2, 4.4, 0.2, 1.2, false, opaque},
    };
    for (const Case& c : cases) {
        SceneTree tree;
        auto root = scene_on_backdrop(Color::rgb8(90, 140, 60));
        auto* box = root->make_child<Node2D>("box");
        box->set_position({300.5 / 1.5, 400.5 / 1.5});
        box->set_rotation(c.turn);
        const Rect2 r{-c.half_w, -c.half_h, 2 * c.half_w, 2 * c.half_h};
        if (c.corner > 0) box->look.round_rect(r, c.corner, Color::rgb8(200, 120, 40));
        else box->look.rect(r, Color::rgb8(200, 120, 40));
        box->look.outlined(c.outline, c.width);
        box->look.shapes.back().filled = c.filled;
        tree.set_current_scene(std::move(root));
        OffscreenTarget t(1600, 900, true);
        ASSERT_TRUE(t.ok());
        t.render(tree);
        if (c.filled) {
            EXPECT_EQ(t.pixel(300, 400), (Rgba{200, 120, 40, 255}));
        }
        const int reach = static_cast<int>(std::hypot(c.half_w, c.half_h) * 1.5) + 6;
        int lit = 0, unlike = 0;
        std::vector<uint32_t> colours;
        for (int y = 400 - reach; y <= 400 + reach; ++y)
            for (int x = 300 - reach; x <= 300 + reach; ++x) {
                const Rgba p = t.pixel(x, y);
                lit += !(p == Rgba{90, 140, 60, 255});
                unlike += !(p == t.pixel(600 - x, 800 - y));
                const uint32_t v = (uint32_t(p.r) << 16) | (uint32_t(p.g) << 8) | p.b;
                if (std::find(colours.begin(), colours.end(), v) == colours.end()) colours.push_back(v);
            }
        const std::string which = "box " + std::to_string(c.half_w) + " turned " + std::to_string(c.turn);
        EXPECT_GT(lit, 60) << which;
        EXPECT_EQ(unlike, 0) << which;
        // The backdrop and the fill, each alone or under the outline once.
        EXPECT_EQ(colours.size(), c.filled && c.outline.a < 1 ? 4u : c.filled ? 3u : 2u) << which;
    }
}

// A circle or ellipse on a pixel-row target covers exactly the pixels whose centres lie inside it,
// turned or not: the fill those inside, a translucent outline those between the shape grown and
// shrunk by half its width, blended once, and an opaque one drawn over by the fill shrunk as much.
TEST(RowFillTest, CirclesAndEllipsesCoverThePixelsWhoseCentresLieInside) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_Init(0);
    struct Case {
        Vec2 at, radii;
        double turn, width;
        Color fill, outline;
    };
    const Color skin = Color::rgb8(200, 120, 40), none{0, 0, 0, 0};
    const Color shade = Color::rgb8(0, 0, 0, 153), shadow = Color::rgb8(0, 0, 0, 77), dark = Color::rgb8(30, 30, 30);
    const Case cases[] = {
        {{120.3, 110.7}, {13, 13}, 0.05, 1, skin, shade},          // a zombie's face
        {{300.1, 100.2}, {13, 13}, 0, 1, none, shade},
        {{480.6, 120.4}, {30, 9}, 0.37, 1.6, skin, shade},
        {{650.2, 110.9}, {22, 14}, -0.6, 2.2, none, Color::rgb8(40, 60, 200, 128)},
        {{120.45, 300.8}, {3.5, 3.5}, 0.02, 0, Color::rgb8(255, 255, 255), none},  // eyes and pupils
        {{160.2, 300.3}, {1.3, 1.3}, 0.07, 0, Color::rgb8(0, 0, 0), none},
        {{200.7, 300.6}, {1.2, 1.2}, 0, 0, Color::rgb8(0, 0, 0), none},
        {{300.3, 300.55}, {24, 8}, 0, 0, shadow, none},            // a shadow
        {{480.1, 300.2}, {16, 16}, 0, 1.5, Color::rgb8(150, 170, 140), dark},
        {{650.9, 300.4}, {18, 7}, 0.9, 2, Color::rgb8(150, 170, 140), dark},
    };
    SceneTree tree;
    auto root = scene_on_backdrop(Color::rgb8(90, 140, 60));
    std::vector<Node2D*> nodes;
    for (const Case& c : cases) {
        auto* n = root->make_child<Node2D>("conic");
        n->set_position(c.at);
        n->set_rotation(c.turn);
        if (c.radii.x == c.radii.y) n->look.circle({0, 0}, c.radii.x, c.fill);
        else n->look.ellipse({0, 0}, c.radii, c.fill);
        if (c.fill.a == 0) n->look.shapes.back().filled = false;
        if (c.width > 0) n->look.outlined(c.outline, c.width);
        nodes.push_back(n);
    }
    tree.set_current_scene(std::move(root));
    OffscreenTarget t(1600, 900, true);
    ASSERT_TRUE(t.ok());
    t.render(tree);
    auto argb = [](Color c) {
        const Vertex v = vertex_color(c);
        return (uint32_t(v.a) << 24) | (uint32_t(v.r) << 16) | (uint32_t(v.g) << 8) | v.b;
    };
    const uint32_t back = pixel_at(t.surface(), 0, 0);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const Transform2D to_local = nodes[i]->global_transform().affine_inverse();
        const double half = std::max(c.width / 2, 0.5 / 1.5);
        // Where a pixel centre lies against the ellipse grown by g: below 1 inside, above 1 outside.
        auto level = [&](Vec2 q, double g) {
            const double u = q.x / (c.radii.x + g), v = q.y / (c.radii.y + g);
            return u * u + v * v;
        };
        const Vertex line = vertex_color(c.outline), fill = vertex_color(c.fill);
        const int x0 = static_cast<int>((c.at.x - c.radii.x - 3) * 1.5) - 2, x1 = static_cast<int>((c.at.x + c.radii.x + 3) * 1.5) + 2;
        const int y0 = static_cast<int>((c.at.y - c.radii.x - 3) * 1.5) - 2, y1 = static_cast<int>((c.at.y + c.radii.x + 3) * 1.5) + 2;
        int covered = 0, wrong = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const Vec2 q = to_local.xform({(x + 0.5) / 1.5, (y + 0.5) / 1.5});
                const double in0 = level(q, 0), out = level(q, half), in = level(q, -half);
                constexpr double kEdge = 1e-9;
                if (std::abs(in0 - 1) < kEdge || std::abs(out - 1) < kEdge || std::abs(in - 1) < kEdge) continue;
                uint32_t want = back;
                auto over = [&](uint32_t d, Vertex v) {
                    return v.a == 255 ? (0xFF000000u | (uint32_t(v.r) << 16) | (uint32_t(v.g) << 8) | v.b)
                                      : mixed_8bit(d, v.r, v.g, v.b, v.a);
                };
                if (c.width > 0 && c.outline.a >= 1 && c.fill.a >= 1) {
                    if (out <= 1) want = argb(c.outline);
                    if (in <= 1) want = argb(c.fill);
                } else {
                    if (c.fill.a > 0 && in0 <= 1) want = over(want, fill);
                    if (c.width > 0 && out <= 1 && in > 1) want = over(want, line);
                }
                covered += want != back;
                wrong += pixel_at(t.surface(), x, y) != want;
            }
        EXPECT_GT(covered, 4) << "shape " << i;
        EXPECT_EQ(wrong, 0) << "shape " << i;
    }
}

// A label at its own size on a pixel-row target mixes each glyph pixel into what lies under it in
// 8 bits: with a = (glyph alpha * colour alpha + 127) / 255, (colour * a + dst * (255 - a) + 127) / 255
// per colour and a + (dst * (255 - a) + 127) / 255 for alpha; clear glyph pixels keep the backdrop.
TEST(LabelDrawTest, LabelsAtTheirOwnSizeMixEveryGlyphPixelAlike) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_Init(0);
    OffscreenTarget t(160, 40, true);
    ASSERT_TRUE(t.ok());
    if (!t.fonts().ok()) GTEST_SKIP() << "no Chinese font installed";
    auto img = t.canvas().rasterize_text("豌豆射手 150", 18, 0, TextAlign::Left);
    ASSERT_TRUE(img && img->width > 8 && img->width < 150 && img->height < 40);
    SDL_Surface* s = t.surface();
    auto at = [&](int x, int y) -> uint32_t& { return pixel_at(s, x, y); };
    auto draw = [&](int left, int top, Vertex c) {
        Vertex quad[4];
        const float corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int i = 0; i < 4; ++i) {
            quad[i] = c;
            quad[i].x = static_cast<float>(left + corners[i][0] * img->width);
            quad[i].y = static_cast<float>(top + corners[i][1] * img->height);
            quad[i].u = corners[i][0];
            quad[i].v = corners[i][1];
        }
        t.canvas().set_clip(nullptr);
        t.canvas().draw_image(*img, quad);
    };
    // White on opaque black leaves each glyph pixel's coverage in every colour channel.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 160; ++x) at(x, y) = 0xFF000000u;
    draw(0, 0, vertex_color({1, 1, 1, 1}));
    std::vector<uint32_t> cover(static_cast<size_t>(img->width * img->height));
    for (int y = 0; y < img->height; ++y)
        for (int x = 0; x < img->width; ++x) cover[static_cast<size_t>(y * img->width + x)] = at(x, y) & 255;
    // Every start column modulo four, so each length of a row's last few pixels comes up.
    int wrong = 0, mixed = 0;
    for (int left = 1; left <= 4; ++left)
        for (uint8_t alpha : {255, 140, 9}) {
            Vertex c;
            c.r = 250, c.g = 3, c.b = 128, c.a = alpha;
            for (int y = 0; y < 40; ++y)
                for (int x = 0; x < 160; ++x) at(x, y) = patterned(x, y);
            draw(left, 2, c);
            for (int y = 0; y < 40; ++y)
                for (int x = 0; x < 160; ++x) {
                    const uint32_t d = patterned(x, y);
                    uint32_t want = d;
                    const int gx = x - left, gy = y - 2;
                    if (gx >= 0 && gy >= 0 && gx < img->width && gy < img->height) {
                        const uint32_t a = (cover[static_cast<size_t>(gy * img->width + gx)] * alpha + 127) / 255;
                        if (a > 0) {
                            want = mixed_8bit(d, c.r, c.g, c.b, a);
                            ++mixed;
                        }
                    }
                    wrong += at(x, y) != want;
                }
        }
    EXPECT_GT(mixed, 1000) << "the glyphs should be drawn";
    EXPECT_EQ(wrong, 0);
}

// A canvas that only makes text images, each remembering what it was made for.
class TextOnlyCanvas : public Canvas {
public:
    struct Image : TextImage {
        std::string text;
        int px = 0, wrap_px = 0;
        TextAlign align = TextAlign::Left;
    };
    int width() const override { return 100; }
    int height() const override { return 100; }
    void clear(Color) override {}
    void set_clip(const Rect2*) override {}
    void fill_triangles(const Vertex*, size_t, const int*, size_t, bool) override {}
    void fill_rect(const Rect2&, const Vertex&, bool) override {}
    void fill_rects(const PixelRect*, size_t, const Vertex&, bool) override {}
    std::unique_ptr<TextImage> rasterize_text(const std::string& utf8, int px, int wrap_px, TextAlign align) override {
        auto img = std::make_unique<Image>();
        img->text = utf8, img->px = px, img->wrap_px = wrap_px, img->align = align;
        img->width = img->height = 1;
        return img;
    }
    void draw_image(const TextImage&, const Vertex[4]) override {}
};

// Labels looked up again and again, frame after frame, each get the run made for their own text and
// settings, also where texts share their first and last bytes and their length, and after runs
// left idle were dropped and made again.
TEST(TextCacheTest, EachLabelGetsTheRunOfItsOwnTextAndSettingsFrameAfterFrame) {
    TextOnlyCanvas canvas;
    TextCache cache;
    struct Label {
        std::string text;
        int px, wrap_px;
        TextAlign align;
    };
    std::vector<Label> labels;
    for (int i = 0; i < 40; ++i) {
        char mid[8];
        std::snprintf(mid, sizeof mid, "%02d", i);
        labels.push_back({std::string("普通僵尸") + mid + "号僵尸", 11, 0, TextAlign::Center});  // same ends, same length
        labels.push_back({std::string(mid), 11, 0, TextAlign::Center});
    }
    for (int v = 0; v < 4; ++v) labels.push_back({"阳光", 11 + v % 2, v / 2 * 30, TextAlign::Center});
    labels.push_back({"阳光", 11, 0, TextAlign::Right});
    labels.push_back({"", 11, 0, TextAlign::Left});
    auto check = [&](size_t at, int frame) {
        const Label& l = labels[at];
        auto* img = static_cast<const TextOnlyCanvas::Image*>(cache.get(canvas, l.text, l.px, l.wrap_px, l.align));
        ASSERT_NE(img, nullptr);
        EXPECT_TRUE(img->text == l.text && img->px == l.px && img->wrap_px == l.wrap_px && img->align == l.align)
            << "label " << at << " in frame " << frame << " got the run of \"" << img->text << "\"";
    };
    for (int frame = 0; frame < 6; ++frame) {
        // Each frame in its own order, every label twice.
        for (size_t k = 0; k < 2 * labels.size(); ++k) check((k * (7 + 2 * frame)) % labels.size(), frame);
        cache.end_frame();
    }
    EXPECT_EQ(cache.rasterizations(), labels.size());
    // Half the labels found once more, then every run dropped as idle, then all the labels again.
    for (size_t at = 0; at < labels.size(); at += 2) check(at, 6);
    cache.end_frame(0);
    cache.end_frame(0);
    EXPECT_EQ(cache.size(), 0u);
    for (size_t at = 0; at < labels.size(); ++at) check(at, 7);
    EXPECT_EQ(cache.rasterizations(), 2 * labels.size());
}

// A label drawn again and again at its own size in one colour (a price, a counter) mixes exactly as
// when first drawn, wherever it starts and also where it ends a few pixels short of the target's
// right edge.
TEST(LabelDrawTest, LabelsDrawnAgainInOneColourMixAsWhenFirstDrawn) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_Init(0);
    OffscreenTarget t(160, 40, true);
    ASSERT_TRUE(t.ok());
    if (!t.fonts().ok()) GTEST_SKIP() << "no Chinese font installed";
    auto img = t.canvas().rasterize_text("豌豆射手 150", 18, 0, TextAlign::Left);
    ASSERT_TRUE(img && img->width > 8 && img->width < 140 && img->height < 36);
    SDL_Surface* s = t.surface();
    auto draw = [&](int left, Vertex c) {
        Vertex quad[4];
        const float corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int i = 0; i < 4; ++i) {
            quad[i] = c;
            quad[i].x = static_cast<float>(left + corners[i][0] * img->width);
            quad[i].y = static_cast<float>(2 + corners[i][1] * img->height);
            quad[i].u = corners[i][0];
            quad[i].v = corners[i][1];
        }
        t.canvas().set_clip(nullptr);
        t.canvas().draw_image(*img, quad);
    };
    auto backdrop = [&] {
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 160; ++x) pixel_at(s, x, y) = patterned(x, y);
    };
    // What each colour's first draw at the left edge gives is the reference for every later one.
    const uint8_t colours[][4] = {{250, 3, 128, 255}, {20, 200, 90, 140}, {255, 255, 255, 9}};
    std::vector<int> lefts = {0, 1, 2, 3, 4};
    for (int j = 0; j < 8; ++j) lefts.push_back(160 - img->width - j);
    int wrong = 0, lit = 0;
    for (const auto& rgba : colours) {
        Vertex c;
        c.r = rgba[0], c.g = rgba[1], c.b = rgba[2], c.a = rgba[3];
        backdrop();
        draw(0, c);
        std::vector<uint32_t> first(static_cast<size_t>(img->width * img->height));
        for (int y = 0; y < img->height; ++y)
            for (int x = 0; x < img->width; ++x) {
                const uint32_t got = pixel_at(s, x, y + 2);
                // Kept as what the glyph pixel did to the backdrop under it, to be moved with the label.
                first[static_cast<size_t>(y * img->width + x)] = got;
                lit += got != patterned(x, y + 2);
            }
        for (int left : lefts)
            for (int again = 0; again < 2; ++again) {
                for (int y = 0; y < 40; ++y)
                    for (int x = 0; x < 160; ++x) pixel_at(s, x, y) = patterned(x - left, y);
                draw(left, c);
                for (int y = 0; y < 40; ++y)
                    for (int x = 0; x < 160; ++x) {
                        const int gx = x - left, gy = y - 2;
                        const bool in = gx >= 0 && gy >= 0 && gx < img->width && gy < img->height;
                        const uint32_t want = in ? first[static_cast<size_t>(gy * img->width + gx)] : patterned(x - left, y);
                        wrong += pixel_at(s, x, y) != want;
                    }
            }
    }
    EXPECT_GT(lit, 500) << "the glyphs should be drawn";
    EXPECT_EQ(wrong, 0);
}

// Translucent rows on a pixel-row target mix in 8 bits, (src * a + dst * (255 - a) + 127) / 255 per
// colour and a + (dst * (255 - a) + 127) / 255 for alpha, the same on every pixel of a row of any length.
TEST(RowFillTest, TranslucentRowsMixEveryPixelAlikeWhateverTheirLength) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_Init(0);
    OffscreenTarget t(40, 16, true);
    ASSERT_TRUE(t.ok());
    SDL_Surface* s = t.surface();
    auto at = [&](int x, int y) -> uint32_t& { return pixel_at(s, x, y); };
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 40; ++x) at(x, y) = patterned(x, y);
    // One row per length, 1 to 15 pixels, starting at odd and even columns.
    std::vector<PixelRect> rows;
    for (int y = 0; y < 15; ++y) rows.push_back({3 + y % 2, y, y + 1, 1});
    for (uint8_t a : {1, 77, 128, 254}) {
        Vertex c;
        c.r = 250, c.g = 3, c.b = 128, c.a = a;
        t.canvas().set_clip(nullptr);
        t.canvas().fill_rects(rows.data(), rows.size(), c, true);
        int wrong = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 40; ++x) {
                uint32_t d = patterned(x, y), want = d;
                if (y < 15 && x >= rows[y].x && x < rows[y].x + rows[y].w) {
                    want = mixed_8bit(d, c.r, c.g, c.b, a);
                }
                wrong += at(x, y) != want;
                at(x, y) = d;
            }
        EXPECT_EQ(wrong, 0) << "alpha " << int(a);
    }
}

// Rows of one to three pixels, opaque and translucent, touch only their own pixels: in the middle
// of the target, against its right edge, and one to three pixels short of it, on the last row too.
TEST(RowFillTest, ShortRowsTouchOnlyTheirOwnPixels) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_Init(0);
    OffscreenTarget t(24, 8, true);
    ASSERT_TRUE(t.ok());
    SDL_Surface* s = t.surface();
    Vertex c;
    c.r = 250, c.g = 3, c.b = 128;
    for (uint8_t a : {255, 90})
        for (int n = 1; n <= 3; ++n)
            for (int y0 : {3, 7})
                for (int x : {5, 24 - n, 23 - n, 22 - n, 21 - n}) {
                    for (int y = 0; y < 8; ++y)
                        for (int i = 0; i < 24; ++i) pixel_at(s, i, y) = patterned(i, y);
                    c.a = a;
                    const PixelRect row{x, y0, n, 1};
                    t.canvas().set_clip(nullptr);
                    t.canvas().fill_rects(&row, 1, c, a < 255);
                    int wrong = 0;
                    for (int y = 0; y < 8; ++y)
                        for (int i = 0; i < 24; ++i) {
                            const uint32_t d = patterned(i, y);
                            const bool in = y == y0 && i >= x && i < x + n;
                            const uint32_t want = !in ? d : a < 255 ? mixed_8bit(d, c.r, c.g, c.b, a) : 0xFFFA0380u;
                            wrong += pixel_at(s, i, y) != want;
                        }
                    EXPECT_EQ(wrong, 0) << n << " pixels from column " << x << " on row " << y0 << ", alpha " << int(a);
                }
}

// Colours become 8-bit channels rounded to the nearest step, halves upwards, and clamped to 0..255.
TEST(VertexColourTest, ChannelsRoundToTheNearestStepAndClamp) {
    struct Case {
        Color in;
        uint8_t r, g, b, a;
    };
    const Case cases[] = {
        {{0.5f, 0.25f, 0.75f, 0.125f}, 128, 64, 191, 32},  // 127.5, 63.75, 191.25, 31.875
        {{-0.5f, 1.5f, 0.f, 1.f}, 0, 255, 0, 255},
        {{0.002f, 0.998f, 0.00196f, 0.00197f}, 1, 254, 0, 1},  // 0.51, 254.49, 0.4998, 0.50235
    };
    for (const Case& c : cases) {
        const Vertex v = vertex_color(c.in);
        EXPECT_EQ(v.r, c.r);
        EXPECT_EQ(v.g, c.g);
        EXPECT_EQ(v.b, c.b);
        EXPECT_EQ(v.a, c.a);
    }
}

// Rows written straight into a pixel-row target keep to the clip, however often it changes, and to
// the target where the clip reaches beyond it.
TEST(RowFillTest, RowsKeepToTheClipAsItChanges) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_Init(0);
    OffscreenTarget t(40, 16, true);
    ASSERT_TRUE(t.ok());
    SDL_Surface* s = t.surface();
    struct Case {
        bool clipped;
        Rect2 clip;
        bool blend;
    };
    const Case cases[] = {
        {true, {5, 3, 20, 8}, false}, {false, {}, false},         {true, {-6, -2, 13, 7}, true},
        {true, {30, 9, 25, 20}, false}, {true, {12, 4, 0, 5}, true}, {false, {}, true},
    };
    const PixelRect all{-10, -10, 60, 40};
    Vertex c;
    c.r = 250, c.g = 3, c.b = 128, c.a = 140;
    for (const Case& k : cases) {
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 40; ++x) pixel_at(s, x, y) = patterned(x, y);
        t.canvas().set_clip(k.clipped ? &k.clip : nullptr);
        t.canvas().fill_rects(&all, 1, c, k.blend);
        int wrong = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 40; ++x) {
                const bool in = !k.clipped || (x >= k.clip.pos.x && x < k.clip.end().x && y >= k.clip.pos.y &&
                                               y < k.clip.end().y);
                const uint32_t d = patterned(x, y);
                const uint32_t want = !in ? d : k.blend ? mixed_8bit(d, c.r, c.g, c.b, c.a) : 0xFFFA0380u;
                wrong += pixel_at(s, x, y) != want;
            }
        EXPECT_EQ(wrong, 0) << "clip " << k.clip.pos.x << "," << k.clip.pos.y << " " << k.clip.size.x << "x"
                            << k.clip.size.y << (k.clipped ? "" : " (none)");
    }
}

// Rectangles held back between begin_rows and end_rows come out as if each had been written at
// once, in the order they came: overlapping, translucent over opaque, cut by clips that change on
// the way and by the target's edges, with triangles drawn in between.
TEST(RowFillTest, RowsHeldBackComeOutAsTheyCame) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_Init(0);
    OffscreenTarget now(48, 20, true), held(48, 20, true);
    ASSERT_TRUE(now.ok() && held.ok());
    for (unsigned seed = 1; seed <= 40; ++seed) {
        for (OffscreenTarget* t : {&now, &held}) {
            t->canvas().set_clip(nullptr);
            for (int y = 0; y < 20; ++y)
                for (int x = 0; x < 48; ++x) pixel_at(t->surface(), x, y) = patterned(x, y);
        }
        held.canvas().begin_rows();
        unsigned r = seed;
        auto next = [&](int n) {
            r = r * 1103515245u + 12345u;
            return static_cast<int>((r >> 16) % static_cast<unsigned>(n));
        };
        for (int step = 0; step < 12; ++step) {
            const int what = next(10);
            Vertex c;
            c.r = static_cast<uint8_t>(next(256)), c.g = static_cast<uint8_t>(next(256));
            c.b = static_cast<uint8_t>(next(256)), c.a = static_cast<uint8_t>(next(2) ? 255 : next(255));
            if (what == 0) {
                const Rect2 clip{static_cast<double>(next(20)), static_cast<double>(next(10)), 30, 12};
                const bool lift = next(2);
                for (OffscreenTarget* t : {&now, &held}) t->canvas().set_clip(lift ? nullptr : &clip);
            } else if (what == 1) {
                Vertex v[3] = {c, c, c};
                v[0].x = static_cast<float>(next(48)), v[0].y = 0;
                v[1].x = 47, v[1].y = static_cast<float>(next(20));
                v[2].x = 0, v[2].y = 19;
                const int idx[3] = {0, 1, 2};
                for (OffscreenTarget* t : {&now, &held}) t->canvas().fill_triangles(v, 3, idx, 3, c.a < 255);
            } else {
                std::vector<PixelRect> rects;
                for (int k = 1 + next(4); k > 0; --k) rects.push_back({next(60) - 6, next(30) - 5, 1 + next(30), 1 + next(12)});
                for (OffscreenTarget* t : {&now, &held}) t->canvas().fill_rects(rects.data(), rects.size(), c, c.a < 255);
            }
        }
        held.canvas().end_rows();
        for (OffscreenTarget* t : {&now, &held}) SDL_RenderFlush(static_cast<SdlCanvas&>(t->canvas()).sdl_renderer());
        int wrong = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 48; ++x) wrong += pixel_at(now.surface(), x, y) != pixel_at(held.surface(), x, y);
        EXPECT_EQ(wrong, 0) << "seed " << seed;
    }
}

// A translucent outline is one ring: every pixel it covers is blended once, with no darker beads
// where the sides of a circle, a rounded box or a turned box meet.
TEST(RowFillTest, TranslucentOutlinesBlendEachPixelOnce) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_Init(0);
    SceneTree tree;
    auto root = scene_on_backdrop(Color::rgb8(200, 200, 200));
    const Color line = Color::rgb8(0, 0, 160, 128);
    auto* circle = root->make_child<Node2D>("circle");
    circle->set_position({100, 100});
    circle->look.circle({0, 0}, 40, kWhite).outlined(line, 3);
    auto* box = root->make_child<Node2D>("box");
    box->set_position({250, 60});
    box->look.round_rect({{0, 0}, {90, 70}}, 12, kWhite).outlined(line, 2.5);
    auto* turned = root->make_child<Node2D>("turned");
    turned->set_position({450, 100});
    turned->set_rotation(0.5);
    turned->look.rect({{-40, -30}, {80, 60}}, kWhite).outlined(line, 2);
    auto* ellipse = root->make_child<Node2D>("ellipse");
    ellipse->set_position({650, 100});
    ellipse->set_rotation(0.3);
    ellipse->look.ellipse({0, 0}, {50, 25}, kWhite).outlined(line, 4);
    for (Node* n : {static_cast<Node*>(circle), static_cast<Node*>(box), static_cast<Node*>(turned),
                    static_cast<Node*>(ellipse)})
        static_cast<Node2D*>(n)->look.shapes.back().filled = false;
    tree.set_current_scene(std::move(root));
    OffscreenTarget t(1600, 900, true);
    ASSERT_TRUE(t.ok());
    t.render(tree);
    const Rgba back{200, 200, 200, 255};
    Rgba once = back;
    for (int y = 0; y < 300 && once == back; ++y)
        for (int x = 0; x < 1200 && once == back; ++x)
            if (!(t.pixel(x, y) == back)) once = t.pixel(x, y);
    ASSERT_FALSE(once == back) << "the outlines should be drawn";
    EXPECT_TRUE(near(once, {100, 100, 180, 255}, 2));
    int ring = 0, other = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 1200; ++x) {
            Rgba p = t.pixel(x, y);
            ring += p == once;
            other += !(p == once) && !(p == back);
        }
    EXPECT_GT(ring, 2000);
    EXPECT_EQ(other, 0) << "pixels blended more than once (or not at all) along the outlines";
}

// A shape's rows with their outline, written in one call, leave every pixel as the fill's rows and
// then the outline's would, one fill after the other: over any backdrop, translucent or not, with
// pieces that overlap, are empty or reversed, and rows that run off the target or out of the clip;
// and also while rows are held back.
TEST(RowFillTest, OutlinedRowsComeOutAsTheirFillAndThenTheirOutline) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_Init(0);
    constexpr int kW = 48, kH = 20;
    OffscreenTarget one(kW, kH, true), two(kW, kH, true), held(kW, kH, true);
    ASSERT_TRUE(one.ok() && two.ok() && held.ok());
    OffscreenTarget* all[] = {&one, &two, &held};
    int changed = 0;
    for (unsigned seed = 1; seed <= 60; ++seed) {
        for (OffscreenTarget* t : all) {
            t->canvas().set_clip(nullptr);
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x) pixel_at(t->surface(), x, y) = patterned(x, y);
        }
        unsigned r = seed;
        auto next = [&](int n) {
            r = r * 1103515245u + 12345u;
            return static_cast<int>((r >> 16) % static_cast<unsigned>(n));
        };
        auto colour = [&] {
            Vertex c;
            c.r = static_cast<uint8_t>(next(256)), c.g = static_cast<uint8_t>(next(256));
            c.b = static_cast<uint8_t>(next(256)), c.a = static_cast<uint8_t>(next(2) ? 255 : next(255));
            return c;
        };
        if (next(3) == 0) {
            const Rect2 clip{static_cast<double>(next(20)) - 4, static_cast<double>(next(10)) - 3, 30, 12};
            for (OffscreenTarget* t : all) t->canvas().set_clip(&clip);
        }
        held.canvas().begin_rows();
        for (int shape = 0; shape < 3; ++shape) {
            const Vertex fill = colour(), line = colour();
            const bool fill_blend = fill.a < 255 || next(4) == 0, line_blend = line.a < 255 || next(4) == 0;
            const int y0 = next(kH + 10) - 6, count = 1 + next(kH);
            auto end = [&](int from) { return from + next(12) - 2; };  // now and then empty or reversed
            std::vector<OutlinedRow> rows;
            std::vector<PixelRect> fills, lines;
            for (int i = 0; i < count; ++i) {
                OutlinedRow o;
                o.fill0 = next(kW + 8) - 6, o.fill1 = end(o.fill0) + next(30);
                o.line0 = next(2) ? o.fill0 - next(3) : next(kW + 8) - 6, o.line1 = end(o.line0);
                o.line2 = next(2) ? o.fill1 - next(3) : next(kW + 8) - 6, o.line3 = end(o.line2);
                rows.push_back(o);
                const int y = y0 + i;
                if (o.fill1 > o.fill0) fills.push_back({o.fill0, y, o.fill1 - o.fill0, 1});
                if (o.line1 > o.line0) lines.push_back({o.line0, y, o.line1 - o.line0, 1});
                if (o.line3 > o.line2) lines.push_back({o.line2, y, o.line3 - o.line2, 1});
            }
            for (OffscreenTarget* t : {&one, &held})
                t->canvas().fill_outlined_rows(y0, rows.data(), rows.size(), fill, fill_blend, line, line_blend);
            two.canvas().fill_rects(fills.data(), fills.size(), fill, fill_blend);
            two.canvas().fill_rects(lines.data(), lines.size(), line, line_blend);
        }
        held.canvas().end_rows();
        int wrong = 0, held_wrong = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const uint32_t want = pixel_at(two.surface(), x, y);
                changed += want != patterned(x, y);
                wrong += pixel_at(one.surface(), x, y) != want;
                held_wrong += pixel_at(held.surface(), x, y) != want;
            }
        EXPECT_EQ(wrong, 0) << "seed " << seed;
        EXPECT_EQ(held_wrong, 0) << "seed " << seed << ", rows held back";
    }
    EXPECT_GT(changed, 60 * 100);
}

// Filled shapes with a translucent outline that reach across the view's edges on a target with
// black bars: inside the view every pixel centre clear of an outline gets what the shape's geometry
// says (the fill, the outline blended once over it or over the backdrop), and the bars stay black.
TEST(RowFillTest, OutlinedShapesAcrossTheViewsEdgesKeepToTheView) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_Init(0);
    struct Case {
        Vec2 at, half;  // half the box's sides, or the radii
        double corner, turn, width;  // corner < 0: an ellipse
    };
    const Case cases[] = {
        {{8, 4}, {14, 19}, 5, 0.08, 1},            // a zombie's body across the top-left corner
        {{1060, 300}, {14, 19}, 5, -0.05, 1},      // across the right edge
        {{500, 597}, {33.4, 21.1}, 7.3, 0.41, 1.4},  // across the bottom edge
        {{-6, 300}, {18.3, 12.2}, 4.4, 1.2, 2.2},  // mostly left of the view
        {{300, 2}, {13, 13}, -1, 0.05, 1},         // a face across the top edge
        {{1064, 596}, {30, 9}, -1, 0.37, 1.6},     // across the bottom-right corner
        {{3, 200}, {22, 14}, -1, -0.6, 2.2},       // across the left edge
    };
    const Color backdrop = Color::rgb8(90, 140, 60), skin = Color::rgb8(200, 120, 40);
    const Color shade = Color::rgb8(0, 0, 0, 153);
    // 1600 by 1000: the view is 1600 by 900 with 50-pixel bars above and below it.
    OffscreenTarget t(1600, 1000, true);
    ASSERT_TRUE(t.ok());
    const Vertex line = vertex_color(shade), fill = vertex_color(skin);
    for (const Case& c : cases) {
        SceneTree tree;
        auto root = scene_on_backdrop(backdrop);
        auto* n = root->make_child<Node2D>("shape");
        n->set_position(c.at);
        n->set_rotation(c.turn);
        if (c.corner < 0) n->look.ellipse({0, 0}, c.half, skin);
        else n->look.round_rect({-c.half.x, -c.half.y, 2 * c.half.x, 2 * c.half.y}, c.corner, skin);
        n->look.outlined(shade, c.width);
        tree.set_current_scene(std::move(root));
        t.render(tree);
        const ViewFit fit = t.renderer().last_fit();
        ASSERT_EQ(fit.offset.y, 50);
        const Transform2D to_local = n->global_transform().affine_inverse();
        const double half = c.width / 2;
        // How far a point lies outside the shape grown by g (negative inside), in units, and how
        // far inside the true curve the drawn one may lie: a rounded corner is drawn as chords.
        auto outside = [&](Vec2 q, double g) {
            if (c.corner < 0) {
                const double u = q.x / (c.half.x + g), v = q.y / (c.half.y + g);
                return std::sqrt(u * u + v * v) - 1;
            }
            const double r = c.corner + g;
            const double dx = std::abs(q.x) - (c.half.x - c.corner), dy = std::abs(q.y) - (c.half.y - c.corner);
            return std::hypot(std::max(dx, 0.0), std::max(dy, 0.0)) + std::min(std::max(dx, dy), 0.0) - r;
        };
        auto chords = [&](double g) {
            if (c.corner < 0) return 1e-9;
            const double r = c.corner + g;
            const int k = std::clamp(static_cast<int>(std::ceil(r * 1.5 / 2)), 1, 16);
            return r * (1 - std::cos(3.14159265358979 / (4 * k))) + 1e-6;
        };
        const uint32_t back = 0xFF000000u | (90u << 16) | (140u << 8) | 60u;
        const uint32_t solid = 0xFF000000u | (uint32_t(fill.r) << 16) | (uint32_t(fill.g) << 8) | fill.b;
        int checked = 0, inked = 0, wrong = 0, bars = 0;
        // Round the shape, as far as its outline may reach.
        const double reach = (std::max(c.half.x, c.half.y) + c.width + 2) * 1.5;
        const Vec2 mid = fit.view_to_pixel(c.at);
        const int x0 = std::max(0, static_cast<int>(mid.x - reach)), x1 = std::min(1600, static_cast<int>(mid.x + reach));
        const int y0 = std::max(0, static_cast<int>(mid.y - reach)), y1 = std::min(1000, static_cast<int>(mid.y + reach));
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const uint32_t got = pixel_at(t.surface(), x, y);
                if (y < 50 || y >= 950) {
                    bars += got != 0xFF000000u;
                    continue;
                }
                const Vec2 q = to_local.xform(fit.pixel_to_view({x + 0.5, y + 0.5}));
                bool unsure = false;
                bool in[3];
                const double grow[3] = {-half, 0, half};
                for (int k = 0; k < 3; ++k) {
                    const double d = outside(q, grow[k]);
                    unsure |= d > -chords(grow[k]) - 1e-9 && d < 1e-9;
                    in[k] = d < 0;
                }
                if (unsure) continue;
                uint32_t want = in[1] ? solid : back;
                if (in[2] && !in[0]) want = mixed_8bit(want, line.r, line.g, line.b, line.a);
                ++checked;
                inked += want != back;
                wrong += got != want;
            }
        const std::string which = "shape at " + std::to_string(c.at.x) + "," + std::to_string(c.at.y);
        EXPECT_GT(inked, 100) << which;
        EXPECT_EQ(wrong, 0) << which << ": " << checked << " pixels checked";
        EXPECT_EQ(bars, 0) << which;
    }
}

// A backdrop of many rectangles that cover the view between them spares the clear; a pixel that
// none of them covers must still come out black, not as the last frame left it.
TEST(RowFillTest, BackdropsOfManyRectanglesLeaveNoPixelOfTheLastFrame) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_Init(0);
    constexpr double W = SceneTree::kViewW, H = SceneTree::kViewH;
    const Color tile = Color::rgb8(40, 160, 60), veil = Color::rgb8(255, 255, 255, 128);
    struct Case {
        const char* what;
        std::vector<Rect2> tiles;  // view units, 1.5 pixels each
        int x, y;                  // a pixel they miss
        bool veiled = false;       // a translucent rectangle over the whole view comes last
    };
    const Case cases[] = {
        {"a seam down the middle", {{{0, 0}, {532, H}}, {{534, 0}, {W - 534, H}}}, 799, 450},
        {"a seam across", {{{0, 0}, {W, 300}}, {{0, 302}, {W, H - 302}}}, 800, 451},
        {"a corner short of the edge",
         {{{0, 0}, {600, 300}}, {{600, 0}, {W - 600, 300}}, {{0, 300}, {600, 300}}, {{600, 300}, {W - 601, 300}}},
         1599, 899},
        {"tiles over a wider one that misses a column",
         {{{1, 0}, {W - 1, H}}, {{0, 0}, {300, 100}}, {{0, 100}, {300, 100}}}, 0, 450},
        {"a translucent veil over the seam", {{{0, 0}, {532, H}}, {{534, 0}, {W - 534, H}}}, 799, 450, true},
    };
    for (const Case& c : cases) {
        SceneTree tree;
        auto root = std::make_unique<Node2D>("Scene");
        auto* back = root->make_child<Node2D>("backdrop");
        for (Rect2 r : c.tiles) back->look.rect(r, tile);
        if (c.veiled) back->look.rect({{0, 0}, {W, H}}, veil);
        tree.set_current_scene(std::move(root));
        OffscreenTarget t(1600, 900, true);
        ASSERT_TRUE(t.ok());
        for (int y = 0; y < 900; ++y)
            for (int x = 0; x < 1600; ++x) pixel_at(t.surface(), x, y) = patterned(x, y);
        t.render(tree);
        // Over black: the veil alone, mixed in 8 bits.
        const Rgba want = c.veiled ? Rgba{128, 128, 128, 255} : kBlack;
        EXPECT_TRUE(pixel_is(t, c.x, c.y, want, 1)) << c.what;
        EXPECT_FALSE(pixel_is(t, 10, 10, want, 1)) << c.what << ": the tiles are drawn";
    }
}

// Turned boxes and lines on a pixel-row target cover exactly the pixels whose centres lie inside
// their outlines: a line is one box per segment, each run on by half the width where segments meet.
// Pixel centres within a hair of an edge may go either way; every other one is checked, whole shapes
// and shapes cut by the target's edges alike.
TEST(RowFillTest, TurnedBoxesAndLinesCoverThePixelCentresInsideThem) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_Init(0);
    struct Case {
        Vec2 at;
        double turn, scale;
        std::vector<Vec2> points;  // a box's two corners, or a line's points
        double width;              // 0 for a box
    };
    const Case cases[] = {
        {{300, 200}, 0.37, 1, {{-20, -7}, {25, 9}}, 0},
        {{300, 200}, -1.21, 0.8, {{-3, -30}, {3, 30}}, 0},
        {{300, 200}, 0.05, 1.3, {{-40, -2}, {40, 2.5}}, 0},       // long and thin, barely turned
        {{300, 200}, 2.6, 1, {{-0.4, -0.3}, {0.5, 0.3}}, 0},      // smaller than a pixel
        {{-4, 150}, 0.6, 1, {{-30, -12}, {30, 12}}, 0},           // across the left edge
        {{1060, 598}, -0.4, 1, {{-30, -12}, {30, 12}}, 0},        // across the right and bottom edges
        {{300, 200}, 0.08, 1.25, {{0, 0}, {-8, 12}}, 5},          // a limb
        {{300, 200}, -0.06, 1.25, {{-6, 0}, {0, -5}, {5, 0}}, 2}, // hair
        {{300, 200}, 0.3, 1, {{-30, 5}, {0, 5}, {0, -25}, {20, 10}}, 3.3},
        {{300, 200}, 0, 1, {{-30, 4}, {30, 4}}, 2.2},             // level
        {{300, 200}, 1.1, 1, {{0, 0}, {0.2, 0.1}}, 0.7},          // shorter and thinner than a pixel
        {{300, 2}, 0.9, 1, {{-40, -20}, {40, 20}}, 4},            // across the top edge
    };
    const Color backdrop = Color::rgb8(90, 140, 60), ink = Color::rgb8(200, 30, 160);
    OffscreenTarget t(1600, 900, true);
    ASSERT_TRUE(t.ok());
    for (const Case& c : cases) {
        SceneTree tree;
        auto root = scene_on_backdrop(backdrop);
        auto* n = root->make_child<Node2D>("shape");
        n->set_position(c.at);
        n->set_rotation(c.turn);
        n->set_scale({c.scale, c.scale});
        if (c.width > 0) n->look.line(c.points, ink, c.width);
        else n->look.rect({c.points[0], c.points[1] - c.points[0]}, ink);
        tree.set_current_scene(std::move(root));
        t.render(tree);
        // The outlines in target pixels (1.5 a unit): one quad for a box, one per segment for a line.
        auto to_px = [&](Vec2 p) { return (c.at + (p * c.scale).rotated(c.turn)) * 1.5; };
        std::vector<std::array<Vec2, 4>> quads;
        if (c.width == 0) {
            const Vec2 a = c.points[0], b = c.points[1];
            quads.push_back({to_px(a), to_px({b.x, a.y}), to_px(b), to_px({a.x, b.y})});
        } else {
            const double hw = std::max(c.width * 1.5 * c.scale, 1.0) / 2;
            const size_t segs = c.points.size() - 1;
            for (size_t i = 0; i < segs; ++i) {
                Vec2 a = to_px(c.points[i]), b = to_px(c.points[i + 1]);
                const Vec2 d = (b - a).normalized(), across = Vec2{-d.y, d.x} * hw;
                if (i > 0) a -= d * hw;
                if (i + 1 < segs) b += d * hw;
                quads.push_back({a + across, b + across, b - across, a - across});
            }
        }
        // How far inside quad q the point is (negative outside), in pixels.
        auto depth = [](const std::array<Vec2, 4>& q, Vec2 p) {
            double area = 0;
            for (int i = 0; i < 4; ++i) area += q[i].x * q[(i + 1) % 4].y - q[(i + 1) % 4].x * q[i].y;
            double d = 1e300;
            for (int i = 0; i < 4; ++i) {
                const Vec2 e = q[(i + 1) % 4] - q[i];
                const double side = (e.x * (p.y - q[i].y) - e.y * (p.x - q[i].x)) / e.length();
                d = std::min(d, area > 0 ? side : -side);
            }
            return d;
        };
        double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
        for (const auto& q : quads)
            for (Vec2 p : q) {
                x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
                x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
            }
        int checked = 0, inside = 0, wrong = 0;
        for (int y = 0; y < 900; ++y)
            for (int x = 0; x < 1600; ++x) {
                const bool inked = pixel_at(t.surface(), x, y) == 0xFFC81EA0u;
                const Vec2 centre{x + 0.5, y + 0.5};
                if (centre.x < x0 - 2 || centre.x > x1 + 2 || centre.y < y0 - 2 || centre.y > y1 + 2) {
                    wrong += inked;
                    continue;
                }
                double deepest = -1e300;
                for (const auto& q : quads) deepest = std::max(deepest, depth(q, centre));
                if (std::abs(deepest) < 1e-6) continue;
                ++checked;
                inside += deepest > 0;
                wrong += (deepest > 0) != inked;
            }
        EXPECT_GT(checked, 20) << "case at " << c.at.x << "," << c.at.y << " turned " << c.turn;
        EXPECT_EQ(wrong, 0) << "case at " << c.at.x << "," << c.at.y << " turned " << c.turn << ": " << inside
                            << " of " << checked << " centres inside";
    }
}

// Runs a job once, in the next frame's processing.
struct FrameHook : Node {
    ENG_NODE(FrameHook)
public:
    FrameHook() : Node("hook") {}
    std::function<void()> job;
    int runs = 0;

protected:
    void on_process(double) override {
        ++runs;
        if (auto f = std::move(job)) {
            job = nullptr;
            f();
        }
    }
};

// The renderer walks a list of drawables that the tree keeps; whatever changed since the last
// frame, between frames or while one ran, must show in the next frame. Drawn from inside a frame,
// it must show the same.
TEST(TreeWalkTest, WhatChangedSinceTheLastFrameShowsInTheNext) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_Init(0);
    struct Scene {
        SceneTree tree;
        FrameHook* hook;
        Node2D *low, *high, *b, *kid, *bare, *c, *hidden, *under_hidden, *d;
        CanvasLayer* layer;
    };
    // 40-unit squares; no camera, so a unit is 1.5 pixels and x 100 starts at pixel 150.
    auto square = [](Node* parent, const char* name, Vec2 pos, Color c) {
        auto* n = parent->make_child<Node2D>(name);
        n->set_position(pos);
        n->look.rect({{0, 0}, {40, 40}}, c);
        return n;
    };
    auto build = [&](Scene& s) {
        s.tree.set_current_scene(std::make_unique<Node2D>("Scene"));
        Node* root = s.tree.current_scene();
        s.hook = root->make_child<FrameHook>();
        s.low = square(root, "low", {100, 100}, kBlue);
        s.high = square(root, "high", {100, 100}, kRed);  // later in tree order: on top
        s.b = square(root, "b", {200, 100}, kBlue);
        s.kid = square(s.b, "kid", {0, 0}, kRed);
        s.bare = s.b->make_child<Node2D>("bare");  // a leaf with nothing to draw, yet
        s.bare->set_position({400, 0});
        Node* box = root->make_child<Node>("box");  // a plain node between drawables
        s.c = square(box, "c", {300, 100}, kBlue);
        s.hidden = square(box, "hidden", {400, 100}, kWhite);  // the last one in the box
        s.under_hidden = square(s.hidden, "under", {0, 0}, kWhite);
        s.hidden->hide();
        s.d = square(root, "d", {500, 100}, kBlue);  // right after the hidden one's subtree
        s.layer = root->make_child<CanvasLayer>("hud");
        s.layer->offset = {0, 300};
        square(s.layer, "badge", {0, 0}, kRed);
    };
    const Rgba red{255, 0, 0, 255}, blue{0, 0, 255, 255}, white{255, 255, 255, 255};
    struct Case {
        const char* what;
        std::function<void(Scene&, const std::function<Node2D*(Node*, const char*, Vec2, Color)>&)> change;
        int x, y;  // a pixel to look at, and what it must show
        Rgba want;
    };
    const Case cases[] = {
        {"as built: later in tree order on top", [](auto&, auto&) {}, 170, 170, red},
        {"as built: a child on its parent", [](auto&, auto&) {}, 320, 170, red},
        {"as built: under a plain node", [](auto&, auto&) {}, 470, 170, blue},
        {"as built: a hidden one", [](auto&, auto&) {}, 620, 170, kBlack},
        {"as built: nothing below a hidden one", [](auto&, auto&) {}, 20, 20, kBlack},
        {"as built: right after a hidden one", [](auto&, auto&) {}, 770, 170, blue},
        {"as built: in a canvas layer", [](auto&, auto&) {}, 20, 470, red},
        {"a node added", [](Scene& s, auto& sq) { sq(s.c, "over", {0, 0}, kRed); }, 470, 170, red},
        {"a node removed", [](Scene& s, auto&) { s.b->remove_child(s.kid); }, 320, 170, blue},
        {"siblings reordered", [](Scene& s, auto&) { s.tree.current_scene()->move_child(s.high, 1); }, 170, 170, blue},
        {"reparented under a hidden one", [](Scene& s, auto&) { s.kid->reparent(s.hidden); }, 320, 170, blue},
        {"reparented out of a hidden one", [](Scene& s, auto&) { s.under_hidden->reparent(s.d); }, 620, 170, white},
        {"added under a hidden one", [](Scene& s, auto& sq) { sq(s.under_hidden, "x", {100, 0}, kRed); }, 770, 170,
         blue},
        {"a parent hidden", [](Scene& s, auto&) { s.b->hide(); }, 320, 170, kBlack},
        {"a hidden one shown", [](Scene& s, auto&) { s.hidden->show(); }, 620, 170, white},
        {"a canvas layer hidden", [](Scene& s, auto&) { s.layer->set_visible(false); }, 20, 470, kBlack},
        {"a child's z under its parent's", [](Scene& s, auto&) { s.kid->set_z_index(-1); }, 320, 170, blue},
        {"a look given to a bare leaf",
         [](Scene& s, auto&) { s.bare->look.rect({{0, 0}, {40, 40}}, kWhite); }, 920, 170, white},
        {"a parent moved", [](Scene& s, auto&) { s.b->set_position({800, 100}); }, 1220, 170, red},
        {"moved into a canvas layer", [](Scene& s, auto&) { s.c->reparent(s.layer, false); }, 470, 620, blue},
    };
    // The change is made before the frame is drawn, during the frame before, or during a frame
    // that draws itself from inside, by a walk down the tree itself: all three must show the
    // same picture, with no trace of what was there before.
    enum When { between_frames, in_the_last_frame, drawn_inside_the_frame };
    for (const Case& k : cases) {
        std::vector<uint32_t> frames[3];
        for (When when : {between_frames, in_the_last_frame, drawn_inside_the_frame}) {
            Scene s;
            build(s);
            OffscreenTarget t(1600, 900, true);
            ASSERT_TRUE(t.ok());
            s.tree.step();
            t.render(s.tree);  // the list settles on the tree as built
            s.tree.step();
            auto change = [&] { k.change(s, square); };
            if (when == between_frames) {
                change();
                t.render(s.tree);
            } else if (when == in_the_last_frame) {
                s.hook->job = change;
                s.tree.step();
                t.render(s.tree);
            } else {
                s.hook->job = [&] {
                    change();
                    t.render(s.tree);
                };
                s.tree.step();
            }
            EXPECT_TRUE(pixel_is(t, k.x, k.y, k.want, 1)) << k.what << ", changed " << when;
            SDL_Surface* f = t.surface();
            for (int y = 0; y < f->h; ++y) frames[when].insert(frames[when].end(), &pixel_at(f, 0, y), &pixel_at(f, 0, y) + f->w);
        }
        for (When when : {between_frames, in_the_last_frame})
            EXPECT_TRUE(frames[when] == frames[drawn_inside_the_frame]) << k.what << ", changed " << when;
    }
}

// A frame drawn from inside itself leaves the frame's lists alone: a node added earlier in the
// frame starts running in the next one, and the nodes after it still run in this one.
TEST(TreeWalkTest, DrawingInsideAFrameLeavesItsListsAlone) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_Init(0);
    SceneTree tree;
    tree.set_current_scene(std::make_unique<Node2D>("Scene"));
    auto* hook = tree.current_scene()->make_child<FrameHook>();
    auto* tail = tree.current_scene()->make_child<FrameHook>();
    OffscreenTarget t(160, 90, true);
    ASSERT_TRUE(t.ok());
    tree.step();
    t.render(tree);
    FrameHook* late = nullptr;
    hook->job = [&] {
        late = hook->make_child<FrameHook>();  // between the hook and the tail in tree order
        t.render(tree);
    };
    const int tail_runs = tail->runs;
    tree.step();
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->runs, 0);
    EXPECT_EQ(tail->runs, tail_runs + 1);
    tree.step();
    EXPECT_EQ(late->runs, 1);
}

INSTANTIATE_TEST_SUITE_P(FillModes, DrawTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Spans" : "Triangles"; });

TEST(FontLibraryTest, LayoutUsesTheFontWhileItIsLoaded) {
    double estimate = estimate_text_width("草坪守卫 Lawn", 20);
    {
        FontLibrary fonts;
        if (!fonts.ok()) GTEST_SKIP() << "no Chinese font installed";
        fonts.install_measurer();
        double real = text_width("草坪守卫 Lawn", 20);
        EXPECT_NEAR(real, fonts.measure("草坪守卫 Lawn", 20).x, 1e-9);
        EXPECT_GT(real, 20 * 4) << "four CJK characters are at least an em each";
        EXPECT_LT(real, estimate * 1.5);
        EXPECT_GT(fonts.measure("阳光\n不足", 20).y, fonts.measure("阳光", 20).y * 1.8) << "two lines";
    }
    EXPECT_DOUBLE_EQ(text_width("草坪守卫 Lawn", 20), estimate) << "the estimate is back once the font is gone";
}

TEST(SdlInputTest, MouseGoesBackThroughTheFitAndKeysGetTheirNames) {
    ViewFit fit = ViewFit::fit(1600, 1200);  // bars of 150 px above and below
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_RIGHT;
    e.button.x = 300;
    e.button.y = 300;
    auto ev = translate_event(e, fit);
    ASSERT_TRUE(ev);
    EXPECT_TRUE(ev->is_action_pressed("sbyj"));
    EXPECT_NEAR(ev->view_pos.x, 200, 1e-9);
    EXPECT_NEAR(ev->view_pos.y, 100, 1e-9);

    struct Case { SDL_Keycode key; const char* name; };
    for (Case c : {Case{SDLK_ESCAPE, "Escape"}, Case{SDLK_1, "1"}, Case{SDLK_4, "4"}, Case{SDLK_BACKSPACE, "Backspace"},
                   Case{SDLK_RETURN, "Return"}, Case{SDLK_LEFT, "Left"}, Case{SDLK_RIGHT, "Right"}, Case{SDLK_a, "a"},
                   Case{SDLK_z, "z"}}) {
        SDL_Event k{};
        k.type = SDL_KEYDOWN;
        k.key.keysym.sym = c.key;
        auto kev = translate_event(k, fit);
        ASSERT_TRUE(kev) << c.name;
        EXPECT_EQ(kev->key, c.name);
        EXPECT_TRUE(kev->pressed);
    }
    SDL_Event esc_repeat{};
    esc_repeat.type = SDL_KEYDOWN;
    esc_repeat.key.keysym.sym = SDLK_ESCAPE;
    esc_repeat.key.repeat = 1;
    EXPECT_FALSE(translate_event(esc_repeat, fit)) << "holding Escape must not toggle the pause again";
    esc_repeat.key.keysym.sym = SDLK_BACKSPACE;
    EXPECT_TRUE(translate_event(esc_repeat, fit)) << "holding Backspace keeps deleting";

    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "草坪");
    auto tev = translate_event(text, fit);
    ASSERT_TRUE(tev);
    EXPECT_EQ(tev->type, InputEvent::Type::Text);
    EXPECT_EQ(tev->text, "草坪");
}

TEST(FramePacerTest, RunsAtTheRateAndCapsCatchUp) {
    FramePacer p(600);  // 10 ticks a frame
    EXPECT_EQ(p.frames_due(1000), 1);
    EXPECT_EQ(p.frames_due(1005), 0);
    EXPECT_EQ(p.ticks_until_next(1005), 5u);
    EXPECT_EQ(p.frames_due(1010), 1);
    EXPECT_EQ(p.frames_due(1030), 2);
    EXPECT_EQ(p.frames_due(5000), 5) << "a stall catches up a few frames, not hundreds";
    EXPECT_EQ(p.frames_due(5001), 0);
    EXPECT_EQ(p.frames_due(5010), 1);
}

TEST_P(DrawTest, SnapshotIsWrittenAsPng) {
    OffscreenTarget t(160, 90, GetParam());
    add_rect(scene(), {{0, 0}, {50, 50}}, kRed);
    t.render(tree);
    // One file per variant: ctest runs the variants at the same time.
    std::string path = ::testing::TempDir() + "draw_test_" + (GetParam() ? "spans" : "triangles") + ".png";
    std::string error;
    ASSERT_TRUE(t.save_png(path, &error)) << error;
    std::ifstream f(path, std::ios::binary);
    char sig[8] = {};
    f.read(sig, 8);
    EXPECT_EQ(std::string(sig + 1, 3), "PNG");
    EXPECT_FALSE(t.save_png("/nonexistent-dir/x.png", &error));
    EXPECT_FALSE(error.empty());
    std::remove(path.c_str());
}

} // namespace
