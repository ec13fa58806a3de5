/*
 * Builds a showcase scene in code and registers its builder under "demo". build_demo assembles the
 * whole tree from the ground up to a HUD layer and adds each node's shapes to its look. Nothing
 * moves during the build: DemoRoot::on_ready later finds the animated nodes and controls by path
 * and attaches tweens and handlers, while DemoMotion nodes advance themselves in on_process. The
 * names given in the build and the paths used in on_ready must therefore agree, since a path that
 * yields null leaves that part unwired.
 */
#include "app/DemoScene.h"

#include <cmath>
#include <memory>

#include "engine/core/Camera.h"
#include "engine/core/Node2D.h"
#include "engine/core/Particles.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Tween.h"
#include "engine/draw/Display.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/HSlider.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/TextureButton.h"

using namespace eng;

namespace {

// The demo's palette and layout in one place.
struct DemoLook {
    static constexpr Color kSky = Color::rgb8(118, 182, 230);
    static constexpr Color kLawnA = Color::rgb8(86, 160, 64);
    static constexpr Color kLawnB = Color::rgb8(100, 178, 74);
    static constexpr Color kPath = Color::rgb8(176, 140, 92);
    static constexpr Color kStem = Color::rgb8(40, 120, 40);
    static constexpr Color kLeaf = Color::rgb8(70, 190, 70);
    static constexpr Color kPea = Color::rgb8(130, 220, 90);
    static constexpr Color kSun = Color::rgb8(255, 214, 60);
    static constexpr Color kZombieSkin = Color::rgb8(150, 170, 140);
    static constexpr Color kZombieCoat = Color::rgb8(110, 90, 70);
    static constexpr Color kCone = Color::rgb8(240, 140, 40);
    static constexpr Color kInk = Color::rgb8(30, 30, 30);
    static constexpr Color kPanel = Color::rgb8(120, 80, 40, 230);
    static constexpr Color kCard = Color::rgb8(240, 230, 200);
    static constexpr double kCameraX = -100;  // the world is seen through a camera moved left
    // Cell (row, col) has its top left corner at (-40 + 100 * col, 140 + 88 * row). The y
    // positions of plants, peas and zombies derive from kLawnTop and kRowH, but their x values are
    // literals, so a change of kCellW moves the cells and not the figures.
    static constexpr double kLawnTop = 140, kRowH = 88, kLawnLeft = -40, kCellW = 100;
};

/// Turns at a steady rate (the sun's rays) or bobs (the floating label).
class DemoMotion : public Node2D {
    ENG_NODE(DemoMotion)
public:
    explicit DemoMotion(std::string name, double spin, double bob = 0) : Node2D(std::move(name)), spin_(spin), bob_(bob) {}

protected:
    // The bob swings around the position held here, so the position must be set before the node
    // becomes ready. While bob_ is nonzero, a later set_position is overwritten on the next frame.
    void on_ready() override { base_ = position(); }
    void on_process(double delta) override {
        t_ += delta;
        // Adds to the current rotation, so an angle set elsewhere is kept and turned on from. A
        // spin of 0, as the title uses, leaves it unchanged.
        set_rotation(rotation() + spin_ * delta);
        // Computed from base_ each time instead of added up, so no error builds up. One swing
        // takes about 2.5 s, and a bob of 6 moves the title between y 44 and 56.
        if (bob_ != 0) set_position(base_ + Vec2{0, std::sin(t_ * 2.5) * bob_});
    }

private:
    double spin_, bob_, t_ = 0;
    Vec2 base_;
};

/// Starts the demo's tweens and wires its controls once the scene is in the tree.
class DemoRoot : public Node2D {
    ENG_NODE(DemoRoot)
public:
    using Node2D::Node2D;

protected:
    // build_demo has attached and placed every child before the root is handed over, so the paths
    // below can be looked up and positions read here.
    void on_ready() override {
        // The sun's face breathes; a pea flies down its row and starts again.
        if (auto* face = get<Node2D>("太阳/脸")) {
            // Two steps of 0.8 s make one breath of 1.6 s. It ends at scale 1, where it began, so
            // the repeat shows no jump.
            auto tw = tree()->create_tween(face)->set_loops(0);
            tw->tween_property(face, &Node2D::scale, &Node2D::set_scale, Vec2{1.15, 1.15}, 0.8)->set_trans(Trans::Sine);
            tw->tween_property(face, &Node2D::scale, &Node2D::set_scale, Vec2{1, 1}, 0.8)->set_trans(Trans::Sine);
        }
        if (auto* pea = get<Node2D>("飞行豌豆")) {
            // Read once, so both steps keep fixed ends: the pea goes from x 40 to x 600 in 2 s.
            Vec2 from = pea->position();
            auto tw = tree()->create_tween(pea)->set_loops(0);
            tw->tween_property(pea, &Node2D::position, &Node2D::set_position, from + Vec2{560, 0}, 2.0);
            // A step of zero duration puts the pea back at once, so it is not seen flying
            // backwards.
            tw->tween_property(pea, &Node2D::position, &Node2D::set_position, from, 0.0);
        }
        auto* volume = get<HSlider>("HUD/音量");
        auto* bar = get<ProgressBar>("HUD/音量条");
        // The slider's value goes to the bar unscaled, which fits because build_demo gives both
        // controls the range 0 to 100.
        if (volume && bar)
            volume->value_changed.connect([bar](double v) { bar->set_value(v); }, bar);
        // display() is asked at each toggle instead of being captured, so the call reaches
        // whichever display is set at that moment.
        if (auto* full = get<CheckBox>("HUD/全屏"))
            full->toggled.connect([](bool on) { display().set_fullscreen(on); }, full);
    }
};

// The position is relative to the parent. The returned pointer is only borrowed for further
// set-up, as the node belongs to the tree under its parent.
Node2D* add_node(Node* parent, const std::string& name, Vec2 pos) {
    auto* n = parent->make_child<Node2D>(name);
    n->set_position(pos);
    return n;
}

// The origin is the foot of the stem: the head is centred 52 above it and the label starts just
// below. A caller can thus place a plant by its row, and a negative x scale flips it around its
// own stem.
void build_plant(Node* parent, const std::string& name, Vec2 pos, const std::string& label) {
    using L = DemoLook;
    Node2D* p = add_node(parent, name, pos);
    // outlined applies to the shape just before it, so its place in the chain matters: head and
    // muzzle get an edge, while leaves and eye stay plain.
    p->look.polygon({{-4, 0}, {4, 0}, {3, -40}, {-3, -40}}, L::kStem)
        .ellipse({-14, -12}, {14, 6}, L::kLeaf)
        .ellipse({14, -16}, {14, 6}, L::kLeaf)
        .circle({0, -52}, 20, L::kPea).outlined(L::kStem, 2)
        .polygon({{14, -58}, {30, -60}, {30, -44}, {14, -46}}, L::kPea).outlined(L::kStem, 2)
        .circle({6, -58}, 3.5, L::kInk)
        .text({0, 6}, label, 13, L::kInk, TextAlign::Center);
}

// The origin lies between the feet. Legs, body and head hang on the outer node, the arm on the
// body and the cone on the head, so moving or turning one part carries along whatever hangs on it.
void build_zombie(Node* parent, const std::string& name, Vec2 pos, bool cone, Color tint) {
    using L = DemoLook;
    Node2D* z = add_node(parent, name, pos);
    z->set_modulate(tint);
    Node2D* legs = add_node(z, "腿", {0, 0});
    legs->look.line({{-6, -30}, {-10, 0}}, L::kZombieCoat, 6).line({{6, -30}, {10, 0}}, L::kZombieCoat, 6);
    Node2D* body = add_node(z, "身体", {0, -30});
    body->look.round_rect({{-16, -40}, {32, 42}}, 6, L::kZombieCoat).outlined(L::kInk, 1.5)
        .polygon({{-4, -40}, {4, -40}, {0, -18}}, Color::rgb8(180, 40, 40));
    // The rectangle starts at the arm's own x 0 and is centred on its y axis, so the rotation
    // swings it around the shoulder and not around its middle.
    Node2D* arm = add_node(body, "手臂", {-14, -34});
    arm->set_rotation(-1.2);
    arm->look.rect({{0, -4}, {30, 8}}, L::kZombieSkin).outlined(L::kInk, 1);
    Node2D* head = add_node(z, "头", {0, -84});
    head->look.circle({0, 0}, 16, L::kZombieSkin).outlined(L::kInk, 1.5)
        .circle({-6, -3}, 3, Color{1, 1, 1}).circle({-6, -3}, 1.2, L::kInk)
        .line({{-10, 8}, {-2, 9}, {4, 7}}, L::kInk, 1.5);
    if (cone) {
        // The cone's base lies 12 above the head's centre, inside the radius of 16, so it overlaps
        // the head and leaves no gap.
        Node2D* c = add_node(head, "路障", {0, -12});
        c->look.polygon({{-14, 0}, {14, 0}, {2, -30}, {-2, -30}}, L::kCone).outlined(L::kInk, 1.2);
    }
    // The label follows cone alone; name serves only as the node's name.
    z->look.text({0, 6}, cone ? "路障僵尸" : "普通僵尸", 13, L::kInk, TextAlign::Center);
}

// Returns a detached tree that the caller owns; r and the child pointers only borrow from it.
// Positions must be final before the return, because both on_ready methods read them.
std::unique_ptr<Node> build_demo() {
    using L = DemoLook;
    auto root = std::make_unique<DemoRoot>("Demo");
    Node* r = root.get();

    auto* cam = r->make_child<Camera2D>("Camera2D");
    cam->set_position({L::kCameraX, 0});

    // Sky, lawn rows and the path, behind everything.
    Node2D* ground = add_node(r, "草坪", {0, 0});
    ground->set_z_index(-10);
    // The sky starts at the camera's x, so it fills the view's width although the world's origin
    // lies 100 further right.
    ground->look.rect({{L::kCameraX, 0}, {SceneTree::kViewW, 600}}, L::kSky);
    // The parity of row + col makes a checkerboard, so cells sharing an edge differ: cell (0, 0)
    // is even and takes kLawnB, while (0, 1) takes kLawnA.
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 9; ++col)
            ground->look.rect({{L::kLawnLeft + col * L::kCellW, L::kLawnTop + row * L::kRowH}, {L::kCellW, L::kRowH}},
                              (row + col) % 2 ? L::kLawnA : L::kLawnB);
    // Begins where the ninth column ends, at x -40 + 900 = 860. The 9 and 5 repeat the loop bounds
    // above and must change with them.
    ground->look.rect({{L::kLawnLeft + 9 * L::kCellW, L::kLawnTop}, {120, 5 * L::kRowH}}, L::kPath);

    // The sun: turning rays behind a round face.
    auto* sun = r->make_child<DemoMotion>("太阳", 0.6);
    // 650 is counted from the left edge of the view; with the camera at -100 this is world x 550.
    sun->set_position({L::kCameraX + 650, 66});
    // Twelve triangles, 30 degrees apart. d points outwards and s is d turned by a right angle, so
    // each base is 12 wide at radius 30 and each tip lies at radius 50. For i = 3, d is about (0,
    // 1) and the corners are (-6, 30), (0, 50) and (6, 30).
    for (int i = 0; i < 12; ++i) {
        double a = i * 3.14159265 / 6;
        Vec2 d{std::cos(a), std::sin(a)};
        Vec2 s{-d.y, d.x};
        sun->look.polygon({d * 30 + s * 6, d * 50, d * 30 - s * 6}, L::kSun);
    }
    // A node of its own, so the breathing tween can scale the face without scaling the rays.
    Node2D* face = add_node(sun, "脸", {0, 0});
    face->look.circle({0, 0}, 30, L::kSun).outlined(Color::rgb8(230, 160, 30), 3);

    Node2D* plants = add_node(r, "植物", {0, 0});
    // x = 10 + 100 * col is the middle of a column, and the foot stands 12 above the lower edge of
    // its row: here 140 + 88 - 12 = 216 in row 0.
    build_plant(plants, "豌豆射手", {10, L::kLawnTop + L::kRowH - 12}, "豌豆射手");
    build_plant(plants, "寒冰射手", {110, L::kLawnTop + 2 * L::kRowH - 12}, "寒冰射手");
    // build_plant returns nothing, so the plant is found again by name. The result is used
    // unchecked, so the string must match the one passed just above.
    plants->get<Node2D>("寒冰射手")->set_modulate(Color{0.6f, 0.85f, 1.6f});  // over 1 brightens the blue
    // A mirrored shooter: negative x scale faces it the other way.
    build_plant(plants, "魅惑射手", {310, L::kLawnTop + 3 * L::kRowH - 12}, "魅惑射手");
    plants->get<Node2D>("魅惑射手")->set_scale({-1, 1});
    plants->get<Node2D>("魅惑射手")->set_modulate(Color{1.7f, 0.6f, 1.7f});
    Node2D* wall = add_node(plants, "坚果墙", {210, L::kLawnTop + 4 * L::kRowH - 12});
    wall->look.ellipse({0, -34}, {26, 34}, Color::rgb8(190, 130, 60)).outlined(Color::rgb8(110, 70, 30), 2)
        .circle({-8, -44}, 4, L::kInk).circle({8, -44}, 4, L::kInk)
        .text({0, 6}, "坚果墙", 13, L::kInk, TextAlign::Center);

    Node2D* peas = add_node(r, "子弹", {0, 0});
    for (int i = 0; i < 4; ++i) {
        // At y 164 the peas fly 52 above the plants' feet in row 0, level with the centre of a
        // shooter's head.
        Node2D* pea = add_node(peas, "豌豆", {100 + i * 90.0, L::kLawnTop + L::kRowH - 64});
        pea->look.circle({0, 0}, 9, L::kPea).outlined(L::kStem, 1.5);
    }

    // A direct child of the root, because on_ready looks it up by this bare name and takes the
    // position given here as the start of its flight.
    Node2D* flying = add_node(r, "飞行豌豆", {40, L::kLawnTop + 3 * L::kRowH - 64});
    flying->look.circle({0, 0}, 9, L::kPea).outlined(L::kStem, 1.5);

    Node2D* zombies = add_node(r, "僵尸", {0, 0});
    build_zombie(zombies, "普通僵尸", {700, L::kLawnTop + L::kRowH - 8}, false, Color{1, 1, 1});
    build_zombie(zombies, "路障僵尸", {820, L::kLawnTop + 3 * L::kRowH - 8}, true, Color{1, 1, 1});
    // Frozen and half gone: a blue tint and a fade.
    build_zombie(zombies, "冰冻僵尸", {600, L::kLawnTop + 3 * L::kRowH + 30}, false, Color{0.6f, 0.8f, 1.4f, 0.55f});

    // Green splashes where the peas hit the first zombie, again every lifetime.
    auto* splash = r->make_child<Particles>("溅射");
    splash->set_position({690, L::kLawnTop + L::kRowH - 64});
    splash->amount = 16;
    splash->lifetime = 0.7;
    splash->direction = {-1, -0.4};
    splash->spread_degrees = 60;
    splash->color_start = L::kPea;
    // Nearly the same green as kPea but with alpha 0, so a splash fades out instead of changing
    // colour.
    splash->color_end = Color{0.5f, 0.86f, 0.35f, 0};
    splash->one_shot = false;
    splash->set_z_index(3);
    splash->set_emitting(true);

    // A rotated, outlined sign drawn in front of everything in the world (z 5).
    Node2D* sign = add_node(r, "牌子", {480, L::kLawnTop + 2 * L::kRowH + 30});
    sign->set_rotation(-0.12);
    sign->set_z_index(5);
    // The text box repeats the corner and size of the panel, so the centred text stays in the
    // middle of the sign; resize both together.
    sign->look.round_rect({{-90, -24}, {180, 48}}, 10, Color::rgb8(250, 240, 210, 220)).outlined(L::kInk, 2)
        .text({-90, -24}, "形状 · 文字 · 着色", 18, L::kInk, TextAlign::Center, {180, 48});

    // The HUD: a layer the camera does not move.
    auto* hud = r->make_child<CanvasLayer>("HUD", 1);
    Node2D* bar = add_node(hud, "卡槽", {10, 6});
    bar->look.round_rect({{0, 0}, {560, 92}}, 8, L::kPanel).outlined(Color::rgb8(70, 40, 20), 3);
    bar->look.round_rect({{8, 8}, {70, 76}}, 6, Color::rgb8(250, 240, 180));
    bar->look.circle({43, 36}, 18, L::kSun).text({43, 60}, "150", 16, L::kInk, TextAlign::Center);
    // cards and price are paired by index, and the loop bound 6 must match both. The last card
    // starts at 88 + 5 * 78 = 478 and ends at 550, just inside the panel's width of 560, so a
    // seventh needs a wider panel.
    const char* cards[] = {"豌豆射手", "向日葵", "坚果墙", "寒冰射手", "樱桃炸弹", "土豆雷"};
    int price[] = {100, 50, 50, 175, 150, 25};
    for (int i = 0; i < 6; ++i) {
        Node2D* card = add_node(bar, cards[i], {88.0 + i * 78, 8});
        card->look.round_rect({{0, 0}, {72, 76}}, 5, L::kCard).outlined(L::kInk, 1.5)
            .text({0, 10}, cards[i], 13, L::kInk, TextAlign::Center, {72, 30})
            .text({0, 48}, std::to_string(price[i]), 14, L::kInk, TextAlign::Center, {72, 20});
        // Chosen by position in the array, so reordering the cards would dim a different one.
        if (i == 3) card->set_modulate(Color{0.55f, 0.55f, 0.55f});  // on cooldown
    }
    auto* title = hud->make_child<DemoMotion>("标题", 0.0, 6.0);
    title->set_position({SceneTree::kViewW - 250, 50});
    title->look.text({0, -30}, "草坪守卫", 48, Color::rgb8(255, 250, 230), TextAlign::Center)
        .text({0, 30}, "Lawnguard · 绘图演示", 18, Color::rgb8(30, 60, 30), TextAlign::Center);
    // Interface controls: a check box for full screen, a slider driving a bar, a button, a label.
    auto* full = hud->make_child<CheckBox>("全屏", "全屏");
    full->set_position({370, 498});
    auto* volume = hud->make_child<HSlider>("音量", Vec2{160, 20});
    volume->set_position({550, 504});
    volume->set_range(0, 100);
    volume->set_value(70);
    auto* level = hud->make_child<ProgressBar>("音量条", Vec2{160, 16});
    level->set_position({724, 506});
    level->set_range(0, 100);
    // Set separately from the slider: the handler linking the two is connected only in on_ready,
    // so the slider's earlier set_value does not reach the bar.
    level->set_value(70);
    auto* start = hud->make_child<TextureButton>("开始", Vec2{120, 40});
    start->set_position({900, 494});
    start->set_text("开始游戏");
    auto* caption = hud->make_child<Label>("说明", "音效音量", 16);
    caption->set_position({470, 502});

    Node2D* tip = add_node(hud, "提示", {SceneTree::kViewW / 2, 560});
    tip->look.round_rect({{-220, -18}, {440, 36}}, 18, Color{0, 0, 0, 0.5f})
        .text({-220, -18}, "阳光不足,无法种植", 20, Color{1, 1, 1}, TextAlign::Center, {440, 36});
    return root;
}

} // namespace

// Hands over the function and not a built scene, so the nodes are created when the resource is
// instantiated. main() falls back to this same name when its first scene is not registered.
void register_demo_scene(ResourceRegistry& resources) { resources.add("demo", build_demo); }
