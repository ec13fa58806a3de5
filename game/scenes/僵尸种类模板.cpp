#include "game/scenes/僵尸种类模板.h"

#include <functional>
#include <memory>
#include <numbers>

#include "engine/audio/AudioPlayer.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/Area.h"
#include "engine/core/Resources.h"
#include "engine/core/Timer.h"
#include "game/battle/战斗辅助.h"
#include "game/scenes/战斗模板.h"
#include "game/scenes/静默部件.h"
#include "game/zombies/僵尸场景值.h"
#include "game/zombies/僵尸部件动画.h"
#include "game/zombies/父小鬼僵尸原版.h"
#include "game/zombies/父撑杆僵尸原版.h"
#include "game/zombies/父普通僵尸原版.h"
#include "game/zombies/胡子僵尸.h"
#include "game/zombies/路障僵尸.h"

using eng::Color;
using eng::Rect2;
using eng::Vec2;
using 战斗模板::area;
using 战斗模板::part;
using 战斗模板::sound;

namespace 僵尸种类模板 {

namespace {
constexpr double kPi = std::numbers::pi;

enum class 骨架 { 普通, 小鬼, 撑杆 };
enum class 头饰 { 无, 路障, 铁桶, 庆典帽, 蛋糕, 坚果头, 杨桃头, 豌豆头 };
enum class 盾 { 无, 铁门, 冰盾, 坚果盾 };

// --- scene values of each kind ---
struct 种类值 {
    const char* 键;
    const char* 路径;
    骨架 架;
    std::function<std::unique_ptr<父僵尸原版>()> 类;
    僵尸场景值 值;
    头饰 饰1 = 头饰::无;
    盾 饰2 = 盾::无;
    bool 胡子 = false, 旗帜 = false, 鸭子圈 = false, 撑杆 = false, 长矛 = false;
    const char* 行走 = "行走";
    const char* 吃 = "吃";
    const char* 出路 = "陆路";
    int 纵坐标偏移 = 0;
    const char* 倒下类型 = "普通僵尸倒下";
    const char* 黑化类型 = "普通僵尸黑化";
};

template <class T>
std::function<std::unique_ptr<父僵尸原版>()> 造() {
    return [] { return std::unique_ptr<父僵尸原版>(std::make_unique<T>()); };
}

僵尸场景值 值(const char* 名称, int 血量, double 速度, int 饰1 = 0, int 饰2 = 0, Color 衣服 = Color::rgb8(110, 90, 70)) {
    僵尸场景值 v;
    v.名称 = 名称;
    v.血量 = 血量;
    v.移动速度 = 速度;
    v.饰品1血量 = 饰1;
    v.饰品2血量 = 饰2;
    v.衣服 = 衣服;
    return v;
}

const std::vector<种类值>& 表() {
    static const std::vector<种类值> t = [] {
        std::vector<种类值> v;
        auto add = [&](种类值 k) { v.push_back(std::move(k)); };
        {
            种类值 k{"路障僵尸", "资源/僵尸/路障僵尸/路障僵尸", 骨架::普通, 造<::路障僵尸>(), 值("路障僵尸", 270, 20.8, 370)};
            k.饰1 = 头饰::路障;
            k.值.饰品1颜色 = Color::rgb8(240, 130, 40);
            add(k);
        }
        {
            种类值 k{"铁桶僵尸", "资源/僵尸/铁桶僵尸/铁桶僵尸", 骨架::普通, 造<父普通僵尸原版>(),
                     值("铁桶僵尸", 270, 20.8, 1100)};
            k.饰1 = 头饰::铁桶;
            k.值.饰品1颜色 = Color::rgb8(160, 165, 175);
            add(k);
        }
        {
            种类值 k{"铁门僵尸", "资源/僵尸/铁门僵尸/铁门僵尸", 骨架::普通, 造<父普通僵尸原版>(),
                     值("铁门僵尸", 270, 20.8, 0, 1100)};
            k.饰2 = 盾::铁门;
            k.值.饰品2不可穿透 = true;
            k.值.饰品2颜色 = Color::rgb8(150, 150, 160);
            k.行走 = "行走_铁门";
            k.吃 = "吃_铁门";
            add(k);
        }
        {
            种类值 k{"旗帜僵尸", "资源/僵尸/旗帜僵尸/旗帜僵尸", 骨架::普通, 造<父普通僵尸原版>(),
                     值("旗帜僵尸", 270, 26.0, 0, 0, Color::rgb8(90, 80, 120))};
            k.旗帜 = true;
            k.行走 = "行走_旗帜";
            k.吃 = "吃_旗帜";
            add(k);
        }
        {
            种类值 k{"胡子僵尸", "资源/僵尸/胡子僵尸/胡子僵尸", 骨架::普通, 造<::胡子僵尸>(),
                     值("胡子僵尸", 350, 20.8, 0, 0, Color::rgb8(80, 70, 60))};
            k.胡子 = true;
            add(k);
        }
        {
            种类值 k{"庆典帽僵尸", "资源/合成僵尸/庆典帽僵尸/庆典帽僵尸", 骨架::普通, 造<父普通僵尸原版>(),
                     值("庆典帽僵尸", 270, 20.8, 370, 0, Color::rgb8(120, 60, 120))};
            k.饰1 = 头饰::庆典帽;
            k.值.饰品1颜色 = Color::rgb8(250, 80, 160);
            add(k);
        }
        {
            种类值 k{"鸭子僵尸", "资源/僵尸/鸭子僵尸/鸭子僵尸", 骨架::普通, 造<父普通僵尸原版>(), 值("鸭子僵尸", 270, 20.8)};
            k.鸭子圈 = true;
            k.出路 = "水路";
            k.倒下类型 = "鸭子僵尸倒下";
            add(k);
        }
        {
            种类值 k{"小鬼僵尸", "资源/僵尸/小鬼僵尸/小鬼僵尸", 骨架::小鬼, 造<::小鬼僵尸>(),
                     值("小鬼僵尸", 200, 30.0, 0, 0, Color::rgb8(140, 70, 50))};
            k.值.行走长度 = 3.9;  // glides in every part of its walk
            k.倒下类型 = "小鬼僵尸倒下";
            k.黑化类型 = "小鬼僵尸黑化";
            add(k);
        }
        {
            种类值 k{"撑杆僵尸", "资源/僵尸/撑杆僵尸/撑杆僵尸", 骨架::撑杆, 造<::撑杆僵尸>(),
                     值("撑杆僵尸", 500, 20.8, 0, 0, Color::rgb8(60, 90, 160))};
            k.撑杆 = true;
            k.行走 = "奔跑";
            k.倒下类型 = "撑杆僵尸倒下";
            add(k);
        }
        {
            种类值 k{"印第安僵尸", "资源/合成僵尸/印第安僵尸/印第安僵尸", 骨架::撑杆, 造<父撑杆僵尸原版>(),
                     值("印第安僵尸", 500, 20.8, 0, 0, Color::rgb8(170, 100, 50))};
            k.撑杆 = true;
            k.长矛 = true;
            k.行走 = "奔跑";
            k.倒下类型 = "印第安僵尸倒下";
            add(k);
        }
        // Fused kinds that only their scene sets apart.
        {
            种类值 k{"杨桃僵尸", "资源/合成僵尸/杨桃僵尸/杨桃僵尸", 骨架::普通, 造<父普通僵尸原版>(), 值("杨桃僵尸", 400, 20.8)};
            k.饰1 = 头饰::杨桃头;
            add(k);
        }
        {
            种类值 k{"豌豆僵尸", "资源/合成僵尸/豌豆僵尸/豌豆僵尸", 骨架::普通, 造<父普通僵尸原版>(), 值("豌豆僵尸", 400, 20.8)};
            k.饰1 = 头饰::豌豆头;
            add(k);
        }
        {
            种类值 k{"坚果僵尸", "资源/合成僵尸/坚果僵尸/坚果僵尸", 骨架::普通, 造<父普通僵尸原版>(),
                     值("坚果僵尸", 270, 20.8, 1100)};
            k.饰1 = 头饰::坚果头;
            k.值.饰品1颜色 = Color::rgb8(190, 140, 80);
            add(k);
        }
        {
            种类值 k{"寒冰盾僵尸", "资源/合成僵尸/寒冰盾僵尸/寒冰盾僵尸", 骨架::普通, 造<父普通僵尸原版>(),
                     值("寒冰盾僵尸", 270, 20.8, 0, 800)};
            k.饰2 = 盾::冰盾;
            k.值.饰品2颜色 = Color::rgb8(150, 210, 255);
            add(k);
        }
        {
            种类值 k{"坚果盾僵尸", "资源/合成僵尸/坚果盾僵尸/坚果盾僵尸", 骨架::普通, 造<父普通僵尸原版>(),
                     值("坚果盾僵尸", 270, 20.8, 0, 1100)};
            k.饰2 = 盾::坚果盾;
            k.值.饰品2颜色 = Color::rgb8(190, 140, 80);
            add(k);
        }
        {
            种类值 k{"庆典蛋糕僵尸", "资源/合成僵尸/庆典蛋糕僵尸/庆典蛋糕僵尸", 骨架::普通, 造<父普通僵尸原版>(),
                     值("庆典蛋糕僵尸", 270, 20.8, 800, 0, Color::rgb8(120, 60, 120))};
            k.饰1 = 头饰::蛋糕;
            k.值.饰品1颜色 = Color::rgb8(250, 220, 200);
            add(k);
        }
        return v;
    }();
    return t;
}

// Fall-down scenes of the kinds that have their own.
struct 倒下值 {
    const char* 路径;
    const char* 名;
    Color 衣服;
    double 身高比 = 1;  // the imp is smaller
};
const 倒下值 k倒下[] = {
    {"资源/僵尸/小鬼僵尸/小鬼僵尸倒下原版", "小鬼僵尸倒下原版", Color::rgb8(140, 70, 50), 0.7},
    {"资源/僵尸/撑杆僵尸/撑杆僵尸倒下原版", "撑杆僵尸倒下原版", Color::rgb8(60, 90, 160), 1.1},
    {"资源/合成僵尸/印第安僵尸/印第安僵尸倒下", "印第安僵尸倒下", Color::rgb8(170, 100, 50), 1.1},
    {"资源/僵尸/鸭子僵尸/鸭子僵尸倒下", "鸭子僵尸倒下", Color::rgb8(110, 90, 70), 1},
};
constexpr const char* k小鬼黑化 = "资源/僵尸/小鬼僵尸/小鬼僵尸黑化/小鬼僵尸黑化原版";
constexpr const char* k长矛 = "资源/合成僵尸/印第安僵尸/长矛";

// --- building blocks ---

const Color kOutline{0, 0, 0, 0.6f};

/// The whole look of an accessory, drawn in local coordinates around its slot.
eng::Look 头饰外观(头饰 k, Color c) {
    eng::Look l;
    switch (k) {
    case 头饰::路障:
        l.polygon({{-12, 0}, {0, -24}, {12, 0}}, c).outlined(kOutline, 1);
        l.rect(Rect2(-14, -2, 28, 4), c.lerp(Color{0, 0, 0, 1}, 0.2f));
        l.line({{-7, -10}, {7, -10}}, Color{1, 1, 1, 0.8f}, 2);
        break;
    case 头饰::铁桶:
        l.polygon({{-12, 2}, {-10, -18}, {10, -18}, {12, 2}}, c).outlined(kOutline, 1);
        l.rect(Rect2(-12, -4, 24, 3), c.lerp(Color{0, 0, 0, 1}, 0.3f));
        l.line({{-6, -17}, {-6, 0}}, Color{1, 1, 1, 0.5f}, 1.5);
        break;
    case 头饰::庆典帽:
        l.polygon({{-10, 0}, {2, -26}, {10, 0}}, c).outlined(kOutline, 1);
        l.circle({2, -27}, 3, Color::rgb8(255, 240, 90));
        l.line({{-6, -8}, {7, -12}}, Color::rgb8(255, 240, 90), 2);
        break;
    case 头饰::蛋糕:
        l.rect(Rect2(-12, -14, 24, 14), c).outlined(kOutline, 1);
        l.rect(Rect2(-12, -16, 24, 4), Color::rgb8(240, 90, 140));
        l.line({{0, -16}, {0, -24}}, Color::rgb8(255, 250, 200), 2).circle({0, -26}, 2, Color::rgb8(255, 170, 40));
        break;
    case 头饰::坚果头:
        l.ellipse({0, -8}, {14, 12}, c).outlined(kOutline, 1);
        l.circle({-4, -10}, 1.8, Color{0, 0, 0, 1}).circle({4, -10}, 1.8, Color{0, 0, 0, 1});
        break;
    case 头饰::杨桃头:
        l.polygon({{0, -26}, {5, -14}, {16, -12}, {7, -4}, {10, 6}, {0, 0}, {-10, 6}, {-7, -4}, {-16, -12}, {-5, -14}},
                  Color::rgb8(250, 220, 60))
            .outlined(kOutline, 1);
        break;
    case 头饰::豌豆头:
        l.circle({0, -10}, 11, Color::rgb8(90, 200, 70)).outlined(kOutline, 1);
        l.rect(Rect2(-22, -14, 12, 8), Color::rgb8(70, 170, 50));
        break;
    case 头饰::无: break;
    }
    return l;
}

eng::Look 盾外观(盾 k, Color c) {
    eng::Look l;
    switch (k) {
    case 盾::铁门:
        l.rect(Rect2(-11, -24, 22, 52), c).outlined(kOutline, 1.5);
        for (double y = -18; y < 26; y += 8) l.line({{-9, y}, {9, y}}, Color{0.3f, 0.3f, 0.35f, 1}, 1);
        l.rect(Rect2(-3, -2, 6, 4), Color{0.2f, 0.2f, 0.2f, 1});
        break;
    case 盾::冰盾:
        l.round_rect(Rect2(-11, -24, 22, 50), 8, Color{c.r, c.g, c.b, 0.85f}).outlined(Color{1, 1, 1, 0.8f}, 1.5);
        l.line({{-5, -16}, {4, 10}}, Color{1, 1, 1, 0.7f}, 1.5);
        break;
    case 盾::坚果盾:
        l.ellipse({0, 2}, {13, 26}, c).outlined(kOutline, 1.5);
        l.circle({-4, -6}, 2, Color{0, 0, 0, 1}).circle({4, -6}, 2, Color{0, 0, 0, 1});
        break;
    case 盾::无: break;
    }
    return l;
}

/// Three looks of an accessory, from whole to battered.
void 三态(eng::Node* container, const eng::Look& whole) {
    for (int k = 1; k <= 3; ++k) {
        auto* look = part(container, "状态" + std::to_string(k));
        look->look = whole;
        for (auto& s : look->look.shapes) s.fill = s.fill.lerp(Color{0.15f, 0.15f, 0.15f, s.fill.a}, 0.2f * (k - 1));
        if (k > 1) look->look.line({{-8, -12}, {-1, -4}}, Color{0.1f, 0.1f, 0.1f, 1}, 1.5);
        if (k > 2) look->look.line({{6, -14}, {1, -2}}, Color{0.1f, 0.1f, 0.1f, 1}, 1.5);
        look->set_visible(k == 1);
    }
}

std::unique_ptr<父部件掉落动画> 掉落(const std::string& name, const std::string& anim, eng::Look picture,
                                    const std::string& sound_name, bool leave, double length) {
    auto d = std::make_unique<父部件掉落动画>(name);
    d->动画名 = anim;
    d->播完移除 = leave;
    part(d.get(), "贴图")->look = std::move(picture);
    if (!sound_name.empty()) {
        d->音效名 = anim + "音效";
        sound(d.get(), d->音效名, sound_name);
    }
    auto* ap = d->make_child<eng::AnimationPlayer>("AnimationPlayer");
    ap->add_animation(anim, 战斗模板::部件掉落动画(length));
    d->set_visible(false);
    return d;
}

/// The rig's parts: names follow the rig, so the losses hide or swap the right ones.
struct 部位 {
    eng::Node2D* 头 = nullptr;
    eng::Node2D* 脸 = nullptr;
    double 头高 = -70;
};

部位 画身体(eng::Node2D* rig, const 种类值& k) {
    const auto& v = k.值;
    const double s = k.架 == 骨架::小鬼 ? 0.7 : 1.0;  // the imp stands lower
    部位 out;
    out.头高 = -70 * s;
    part(rig, "ZombieLegs")->look.line({{-8, -22 * s}, {-10, 0}}, v.衣服, 5).line({{6, -22 * s}, {9, 0}}, v.衣服, 5);
    auto* body = part(rig, "ZombieBody");
    body->look.round_rect(Rect2(-14 * s, -58 * s, 28 * s, 38 * s), 5, v.衣服).outlined(kOutline, 1);
    if (k.架 != 骨架::小鬼) body->look.rect(Rect2(-3, -56, 6, 20), Color::rgb8(170, 30, 30));
    body->look.text({0, -8}, v.名称, 9, Color{1, 1, 1, 1}, eng::TextAlign::Center);
    out.头 = part(rig, "animHead1", {0, out.头高});
    out.头->look.circle({0, 0}, 13 * s, v.皮肤).outlined(kOutline, 1);
    out.脸 = part(out.头, "原版头");
    out.脸->look.circle({-5 * s, -2}, 3.5 * s, Color{1, 1, 1, 1}).circle({-5 * s, -2}, 1.5, Color{0, 0, 0, 1});
    out.脸->look.circle({3 * s, -2}, 3 * s, Color{1, 1, 1, 1}).circle({3 * s, -2}, 1.3, Color{0, 0, 0, 1});
    part(rig, "animHead2", {-2, out.头高 + 10 * s})->look.rect(Rect2(-8 * s, -3, 14 * s, 6), v.皮肤.lerp(Color{0, 0, 0, 1}, 0.15f));
    if (k.架 != 骨架::小鬼)
        part(rig, "animHair", {0, out.头高 - 12})->look.line({{-6, 0}, {0, -5}, {5, 0}}, Color{0.2f, 0.2f, 0.2f, 1}, 2);
    if (k.胡子) {
        // A full beard under the face.
        auto* beard = part(rig, "ZombieMustache", {-2, out.头高 + 8});
        beard->look.polygon({{-12, -4}, {8, -4}, {4, 16}, {-4, 20}, {-10, 12}}, Color::rgb8(60, 40, 25)).outlined(kOutline, 1);
    }

    const Vec2 上臂{-10 * s, -52 * s};
    const char* 上臂名 = k.架 == 骨架::小鬼 ? "ZombieImpOuterarmUpper"
                        : k.架 == 骨架::撑杆 ? "ZombiePolevaulterOuterarmUpper"
                                             : "ZombieOuterarmUpper";
    const char* 下臂名 = k.架 == 骨架::撑杆 ? "ZombiePolevaulterOuterarmLower" : "ZombieOuterarmLower";
    auto* upper = part(rig, 上臂名, 上臂);
    upper->look.line({{0, 0}, {-8, 12 * s}}, v.衣服, 5);
    part(rig, 下臂名, 上臂 + Vec2{-8, 12 * s})->look.line({{0, 0}, {-6, 10 * s}}, v.皮肤, 4);
    auto* hand = part(rig, "ZombieOuterarmHand", 上臂 + Vec2{-14, 22 * s});
    hand->look.circle({0, 0}, 3.5 * s, v.皮肤);
    if (k.架 == 骨架::普通) {
        part(hand, "手吃");
        part(hand, "手走");
        auto* door = part(rig, "animScreendoor", {-26, -50});
        part(door, "原版铁门")->look.rect(Rect2(-10, -20, 20, 48), v.饰品2颜色);
    }
    if (k.架 == 骨架::撑杆) {
        for (const char* n : {"ZombiePolevaulterInnerarmUpper", "ZombiePolevaulterInnerarmLower"})
            part(rig, n, {8, -50})->look.line({{0, 0}, {6, 12}}, v.衣服.lerp(Color{0, 0, 0, 1}, 0.2f), 4);
        part(rig, "ZombiePolevaulterInnerhand", {14, -36})->look.circle({0, 0}, 3, v.皮肤);
        Color pole = k.长矛 ? Color::rgb8(120, 80, 40) : Color::rgb8(200, 170, 90);
        part(rig, "ZombiePolevaulterPole", {})->look.line({{-40, -44}, {30, -44}}, pole, 3);
        auto* tip = part(rig, "ZombiePolevaulterPole2", {});
        if (k.长矛) tip->look.polygon({{-40, -48}, {-52, -44}, {-40, -40}}, Color::rgb8(200, 200, 210));
        else tip->look.circle({30, -44}, 2.5, pole);
    }
    if (k.旗帜) {
        auto* flag = part(rig, "旗帜", {-24, -30});
        flag->look.line({{0, 0}, {0, -70}}, Color::rgb8(110, 80, 40), 3);
        flag->look.polygon({{0, -70}, {-26, -64}, {-22, -52}, {0, -48}}, Color::rgb8(200, 40, 40)).outlined(kOutline, 1);
        flag->look.circle({-12, -59}, 4, Color::rgb8(240, 230, 220));
    }
    if (k.鸭子圈) {
        auto* ring = part(rig, "鸭子圈", {0, -28});
        ring->look.ellipse({0, 0}, {20, 7}, Color::rgb8(250, 210, 50)).outlined(kOutline, 1);
        ring->look.circle({-18, -8}, 5, Color::rgb8(250, 210, 50)).polygon({{-23, -8}, {-30, -6}, {-23, -5}},
                                                                              Color::rgb8(240, 130, 40));
    }
    return out;
}

void 加动画(父僵尸原版& z, const 种类值& k) {
    const auto& v = k.值;
    auto* ap = z.make_child<eng::AnimationPlayer>("AnimationPlayer");
    const char* 臂 = k.架 == 骨架::小鬼 ? "原版动画/ZombieImpOuterarmUpper"
                    : k.架 == 骨架::撑杆 ? "原版动画/ZombiePolevaulterOuterarmUpper"
                                         : "原版动画/ZombieOuterarmUpper";
    auto walk = [&](double len) {
        eng::Animation a(len, true);
        a.rotation_track(臂).key(0, 0.25).key(len / 2, -0.25).key(len, 0.25);
        return a;
    };
    auto eat = [&](double len) {
        eng::Animation a(len, true);
        a.rotation_track(臂).key(0, 0.0).key(1.05, -0.9).key(1.6, 0.0).key(2.1, -0.9).key(2.8, -0.9).key(len, 0.0);
        return a;
    };
    auto sway = [&] {
        eng::Animation a(v.摇摆长度, true);
        a.rotation_track("原版动画/animHead1").key(0, 0.0).key(v.摇摆长度 / 2, 0.1).key(v.摇摆长度, 0.0);
        return a;
    };
    for (const char* n : {"行走", "行走_旗帜", "行走_铁门"}) ap->add_animation(n, walk(v.行走长度));
    for (const char* n : {"吃", "吃_旗帜", "吃_铁门"}) ap->add_animation(n, eat(v.吃长度));
    for (const char* n : {"摇摆", "摇摆_鸭子", "摇摆_铁门"}) ap->add_animation(n, sway());
    eng::Animation fall(v.倒下长度, false);
    fall.rotation_track("原版动画").key(0, 0.0).key(v.倒下长度, -kPi / 2);
    ap->add_animation("倒下", std::move(fall));
    if (k.架 == 骨架::撑杆) {
        ap->add_animation("奔跑", walk(4.0));
        // The vault carries the drawn body over the plant; the walk's first key moves the zombie there.
        eng::Animation vault(3.0, false);
        vault.position_track("原版动画").key(0, Vec2{0, 0}).key(1.5, Vec2{-74, -40}).key(3.0, Vec2{-父撑杆僵尸原版::撑杆位移, 0});
        ap->add_animation("撑杆", std::move(vault));
        eng::Animation after = walk(4.0);
        after.position_track("原版动画").key(0, Vec2{0, 0});
        after.method_track(".").key(0, eng::call_method(&父撑杆僵尸原版::_位置校正));
        ap->add_animation("行走", std::move(after));
        ap->add_animation("吃", eat(2.6));
        eng::Animation stab(2.0, false);
        stab.rotation_track("原版动画/ZombiePolevaulterPole").key(0, 0.0).key(1.0, -0.3).key(2.0, 0.0);
        ap->add_animation("攻击_刺", std::move(stab));
    }
}

std::unique_ptr<父僵尸原版> 构建(const 种类值& k) {
    const auto& v = k.值;
    auto z = k.类();
    z->set_name(v.名称);
    战斗模板::套用场景值(*z, v);
    z->行走类型 = k.行走;
    z->吃类型 = k.吃;
    z->出路类型 = k.出路;
    z->纵坐标偏移 = k.纵坐标偏移;
    z->倒下类型 = k.倒下类型;
    z->黑化类型 = k.黑化类型;
    z->有撑杆状态 = k.撑杆;

    part(z.get(), "影子")->look.ellipse({0, 0}, {22, 6}, Color{0, 0, 0, 0.3f});
    auto* rig = part(z.get(), "原版动画");
    部位 p = 画身体(rig, k);

    if (k.饰1 != 头饰::无) {
        auto* slot = part(rig, "饰品1槽", {0, p.头高 - 8});
        auto* acc = part(slot, "饰品1");
        三态(acc, 头饰外观(k.饰1, v.饰品1颜色));
        // Headwear with no hit points of its own (the star and pea heads) never drops.
        if (v.饰品1血量 > 0) z->饰品1 = acc->ref_as<eng::Node2D>();
    }
    if (k.饰2 != 盾::无) {
        auto* slot = part(rig, "饰品2槽", {-26, -50});
        auto* acc = part(slot, "饰品2");
        三态(acc, 盾外观(k.饰2, v.饰品2颜色));
        z->饰品2 = acc->ref_as<eng::Node2D>();
    }
    if (auto* 撑 = dynamic_cast<父撑杆僵尸原版*>(z.get()))
        撑->上臂贴图.line({{0, 0}, {-8, 12}}, v.衣服, 5).circle({-8, 12}, 2.5, v.衣服);

    z->掉手贴图.line({{0, 0}, {-4, 6}}, v.衣服, 5).circle({-4, 6}, 2, Color::rgb8(170, 30, 30));
    z->空贴图 = eng::Look{};

    auto* hurt = part(z.get(), "受伤动画");
    if (k.饰1 != 头饰::无)
        hurt->add_child(掉落("饰品1掉落动画", "饰品1掉落", 头饰外观(k.饰1, v.饰品1颜色), "", false, v.掉落长度))
            ->set_position({0, p.头高 - 8});
    if (k.饰2 != 盾::无)
        hurt->add_child(掉落("饰品2掉落动画", "饰品2掉落", 盾外观(k.饰2, v.饰品2颜色), "", false, v.掉落长度))
            ->set_position({-26, -50});
    auto* hd = z->add_child(掉落("掉头动画", "掉头", p.头->look, "掉头", true, v.掉落长度));
    hd->set_position({0, p.头高});
    z->掉头动画 = hd->ref_as<eng::Node2D>();
    eng::Look arm;
    arm.line({{0, 0}, {-6, 10}}, v.皮肤, 4).circle({-6, 10}, 3.5, v.皮肤);
    auto* hand_drop = z->add_child(掉落("掉手动画", "掉手", arm, "掉手", true, v.掉落长度));
    hand_drop->set_position({-18, -40});
    z->掉手动画 = hand_drop->ref_as<eng::Node2D>();
    z->原版头 = p.脸->ref_as<eng::Node2D>();

    auto* ice = part(z.get(), "冰", {0, -40});
    ice->look.round_rect(Rect2(-20, -45, 40, 85), 6, Color{0.6f, 0.85f, 1, 0.45f});
    ice->set_visible(false);

    const double h = k.架 == 骨架::小鬼 ? 50 : 70;
    area(z.get(), "Area父僵尸", {30, h}, {0, -h / 2});
    area(z.get(), "Area僵尸移动", {10, 10}, {0, -5});
    if (k.长矛) area(z.get(), "Area提前跳跃", {20, 40}, {-40, -30});

    sound(z.get(), "吃掉", "吃掉");
    sound(z.get(), "倒下1", "僵尸倒下1");
    sound(z.get(), "倒下2", "僵尸倒下2");
    sound(z.get(), "掉头音效", "掉头");
    z->make_child<eng::Timer>("状态时钟", v.状态时钟周期, false, true);
    加动画(*z, k);
    静默部件::静默(z.get());
    z->claim_descendants();
    return z;
}

std::unique_ptr<eng::Node> 构建倒下(const 倒下值& d) {
    auto s = std::make_unique<父倒下动画>(d.名);
    auto* rig = part(s.get(), "原版动画");
    double k = d.身高比;
    rig->look.round_rect(Rect2(-14 * k, -58 * k, 28 * k, 38 * k), 5, d.衣服).circle({0, -70 * k}, 13 * k,
                                                                                   Color::rgb8(150, 170, 140));
    auto* ap = s->make_child<eng::AnimationPlayer>("AnimationPlayer");
    ap->add_animation("倒下", 战斗模板::倒下渐隐动画(1.0));
    s->claim_descendants();
    return s;
}

std::unique_ptr<eng::Node> 构建小鬼黑化() {
    return 战斗模板::构建黑化("小鬼僵尸黑化原版", Rect2(-10, -40, 20, 40), 4, {0, -49}, 9);
}

std::unique_ptr<eng::Node> 构建长矛() {
    auto s = std::make_unique<eng::Node2D>("长矛");
    s->look.line({{-20, -30}, {20, 0}}, Color::rgb8(120, 80, 40), 3).polygon({{-20, -30}, {-28, -36}, {-16, -34}},
                                                                            Color::rgb8(200, 200, 210));
    return s;
}
} // namespace

std::vector<std::string> 种类() {
    std::vector<std::string> out;
    for (auto& k : 表()) out.push_back(k.键);
    return out;
}

std::string 路径(const std::string& 键) {
    for (auto& k : 表())
        if (键 == k.键) return k.路径;
    return "";
}

void 注册(eng::ResourceRegistry& r) {
    for (auto& k : 表()) r.add(k.路径, [&k] { return std::unique_ptr<eng::Node>(构建(k).release()); });
    for (auto& d : k倒下) r.add(d.路径, [&d] { return 构建倒下(d); });
    r.add(k小鬼黑化, [] { return 构建小鬼黑化(); });
    r.add(k长矛, [] { return 构建长矛(); });
}

} // namespace 僵尸种类模板
