/*
 * Keeps one table row per zombie kind and turns a row into a finished zombie scene whenever the
 * registry asks for one. 表() builds the rows on first use; 注册 stores a builder per row that refers
 * back to it, so the rows must stay put afterwards. 构建 then makes the row's class, copies the
 * values in, draws the rig and uses the slot positions that drawing returns to hang accessories,
 * drops, areas and animations. A row's 装配 hook runs near the end, on a zombie that already has its
 * parts and its AnimationPlayer. Fall-down scenes, the blackened imp and the spear have smaller
 * builders of their own.
 */
#include "game/scenes/僵尸种类模板.h"

#include <functional>
#include <memory>

#include "engine/core/AnimationPlayer.h"
#include "engine/core/Area.h"
#include "engine/core/Resources.h"
#include "engine/core/Timer.h"
#include "game/scenes/僵尸画法.h"
#include "game/scenes/战斗模板.h"
#include "game/scenes/静默部件.h"
#include "game/zombies/僵尸场景值.h"
#include "game/zombies/僵尸部件动画.h"
#include "game/zombies/父小鬼僵尸原版.h"
#include "game/zombies/父撑杆僵尸原版.h"
#include "game/zombies/父普通僵尸原版.h"
#include "game/zombies/父海豚僵尸.h"
#include "game/zombies/父潜水僵尸.h"
#include "game/zombies/父读报僵尸原版.h"
#include "game/zombies/父魔法尸原版.h"
#include "game/zombies/万能炮口僵尸.h"
#include "game/zombies/小鬼鸡僵尸.h"
#include "game/zombies/海豚潜水僵尸.h"
#include "game/zombies/特工小鬼僵尸.h"
#include "game/zombies/胡子僵尸.h"
#include "game/zombies/路障僵尸.h"

using eng::Color;
using eng::Rect2;
using eng::Vec2;
using 战斗模板::area;
using 战斗模板::part;
using namespace 僵尸画法;

namespace 僵尸种类模板 {

namespace {

// --- one row per kind: its rig, class, values, parts and animations ---
struct 种类值 {
    // 路径() and 种类() work on this key; the registry only sees 路径 below.
    const char* 键;
    const char* 路径;
    const 骨架* 架;
    // A factory and not an object, because one row is built into many zombies and each call has to
    // give a new one.
    std::function<std::unique_ptr<父僵尸原版>()> 类;
    僵尸场景值 值;
    std::vector<动画项> 动画;
    头饰 饰1 = 头饰::无;
    盾 饰2 = 盾::无;
    植物头饰 换头 = 植物头饰::无;
    // Bit mask of 附件 values, so a kind can carry several by or-ing them. 画 draws them from it, and
    // 构建 also tests 长矛 to add an area.
    unsigned 附件 = 0;
    // The walk and eat names the zombie starts with. In each row they must match the name of an
    // entry in 动画; a row that lists no plain "行走" or "吃" has to override them.
    const char* 行走 = "行走";
    const char* 吃 = "吃";
    const char* 攻击 = "攻击";
    const char* 出路 = "陆路";
    const char* 身高 = "正常";
    int 纵坐标偏移 = 0;
    const char* 倒下类型 = "普通僵尸倒下";
    const char* 黑化类型 = "普通僵尸黑化";
    // Copied to 有撑杆状态; set by the rows on 撑杆骨架.
    bool 撑杆 = false;
    /// What the kind adds to its built zombie beyond the common parts (markers, timers, fields).
    std::function<void(父僵尸原版&, const 部位&)> 装配 = {};
};

// T needs a default constructor and 父僵尸原版 as a base, since the new object is handed out through
// the base pointer.
template <class T>
std::function<std::unique_ptr<父僵尸原版>()> 造() {
    return [] { return std::unique_ptr<父僵尸原版>(std::make_unique<T>()); };
}

// The two accessory healths come in order, so a kind with just the second passes 0 first: the door
// zombie's 0, 1100 means none on the head and 1100 on the shield. Accessory colours are not
// parameters; rows that need one set it on k.值 afterwards.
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

// Animation entries. Walks run 4 s (the common glide windows end at 3.4), eats 3.2 s (the bite
// windows end at 2.95).
动画项 走(const char* 名, double 长 = 4.0) { return {名, 长, true, 动作::走}; }
动画项 吃(const char* 名, double 长 = 3.2) { return {名, 长, true, 动作::吃}; }
// The only one of the three helpers that makes an animation that does not loop; used for dives,
// jumps, casts and the fall.
动画项 一次(const char* 名, double 长, 动作 动) { return {名, 长, false, 动}; }
/// The idles of the preview (plain, on a water route, behind a shield) and the fall.
std::vector<动画项> 闲与倒() {
    return {{"摇摆", 2.0, true, 动作::摇摆}, {"摇摆_鸭子", 2.0, true, 动作::摇摆}, {"摇摆_铁门", 2.0, true, 动作::摇摆},
            一次("倒下", 1.0, 动作::倒下)};
}
// Both lists are taken by value, so the append works on a private copy and the order is a's
// entries, then b's.
std::vector<动画项> 加(std::vector<动画项> a, std::vector<动画项> b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
/// The common rig's walk and eat under their names, with the idles and the fall.
std::vector<动画项> 普通动画(const char* 行走 = "行走", const char* 吃名 = "吃") { return 加({走(行走), 吃(吃名)}, 闲与倒()); }

// Takes a member function pointer, so a renamed or removed method breaks the build here instead of
// going unnoticed in a string. The time counts from the start of the animation.
template <class T>
方法键 调(double t, void (T::*m)()) {
    return {t, eng::call_method(m)};
}
// Ready-made 显隐 entries. They are set up during static initialisation and copied by 表() on its
// first call, so that call has to come after it.
const std::pair<std::string, bool> 无腿{"ZombieLegs", false}, 有腿{"ZombieLegs", true};

/// A plant head's muzzle: at its mouth, watching the zombie's own animations, firing one kind.
std::function<void(父僵尸原版&, const 部位&)> 炮口(炮口子弹::种类 种, const char* 模板, Vec2 嘴) {
    // Runs as a 装配 hook and depends on 构建 having set z.换头 and added the AnimationPlayer. The
    // template path is captured as a bare pointer, so it must be a literal or live as long as the
    // table.
    return [种, 模板, 嘴](父僵尸原版& z, const 部位&) {
        auto* 头 = z.换头.get();
        // Without a plant head there is nothing to carry the muzzle, so the zombie is left as it
        // is.
        if (!头) return;
        auto* m = 头->make_child<万能炮口僵尸>("万能炮口僵尸");
        // Relative to the head, so the muzzle follows it. Negative x is to the left: the pea
        // head's mouth lies 26 units out, the star head's 10.
        m->set_position(嘴);
        // The player is dereferenced with no check, which holds because 构建 creates it before it
        // calls the hook.
        m->动画 = z.get<eng::AnimationPlayer>("AnimationPlayer")->ref_as<eng::AnimationPlayer>();
        m->根节点 = z.ref_as<父僵尸原版>();
        // Switches on a single bullet kind and gives that same kind its template; the two lines
        // must use the same 种.
        m->子弹.有(种) = true;
        m->子弹.模板(种) = 模板;
    };
}

const std::vector<种类值>& 表() {
    // Filled once by the lambda and const from then on, so references to rows stay valid for the
    // rest of the program. 注册 relies on that.
    static const std::vector<种类值> t = [] {
        std::vector<种类值> v;
        auto add = [&](种类值 k) { v.push_back(std::move(k)); };
        // --- the common rig ---
        {
            // Positional start of a row: key, path, rig, class, values, animations. Here the body
            // has 270 health, the speed is 20.8 and the cone has 370. Fields not assigned below
            // keep the defaults of 种类值.
            种类值 k{"路障僵尸", "资源/僵尸/路障僵尸/路障僵尸", &普通骨架, 造<::路障僵尸>(), 值("路障僵尸", 270, 20.8, 370), 普通动画()};
            k.饰1 = 头饰::路障;
            add(k);
        }
        {
            种类值 k{"铁桶僵尸", "资源/僵尸/铁桶僵尸/铁桶僵尸", &普通骨架, 造<父普通僵尸原版>(), 值("铁桶僵尸", 270, 20.8, 1100), 普通动画()};
            k.饰1 = 头饰::铁桶;
            // One colour feeds both the worn accessory and its falling copy, since 构建 passes it to
            // 头饰外观 for each.
            k.值.饰品1颜色 = Color::rgb8(160, 165, 175);
            add(k);
        }
        {
            // The door loses its walk and eat names with itself ("行走", "吃" after it falls).
            种类值 k{"铁门僵尸", "资源/僵尸/铁门僵尸/铁门僵尸", &普通骨架, 造<父普通僵尸原版>(), 值("铁门僵尸", 270, 20.8, 0, 1100),
                     加(普通动画(), {走("行走_铁门"), 吃("吃_铁门")})};
            k.饰2 = 盾::铁门;
            // Starts on the door pair, while 普通动画() keeps the plain pair in the same player for
            // later.
            k.行走 = "行走_铁门";
            k.吃 = "吃_铁门";
            add(k);
        }
        {
            种类值 k{"旗帜僵尸", "资源/僵尸/旗帜僵尸/旗帜僵尸", &普通骨架, 造<父普通僵尸原版>(),
                     值("旗帜僵尸", 270, 26.0, 0, 0, Color::rgb8(90, 80, 120)), 普通动画("行走_旗帜", "吃_旗帜")};
            k.附件 = 旗帜;
            // This row's list has the flag names in place of the plain ones, so leaving the
            // defaults would point at animations its player does not have.
            k.行走 = "行走_旗帜";
            k.吃 = "吃_旗帜";
            add(k);
        }
        {
            种类值 k{"胡子僵尸", "资源/僵尸/胡子僵尸/胡子僵尸", &普通骨架, 造<::胡子僵尸>(),
                     值("胡子僵尸", 350, 20.8, 0, 0, Color::rgb8(80, 70, 60)), 普通动画()};
            k.附件 = 胡子;
            add(k);
        }
        {
            种类值 k{"庆典帽僵尸", "资源/合成僵尸/庆典帽僵尸/庆典帽僵尸", &普通骨架, 造<父普通僵尸原版>(),
                     值("庆典帽僵尸", 270, 20.8, 370, 0, Color::rgb8(120, 60, 120)), 普通动画()};
            k.饰1 = 头饰::庆典帽;
            k.值.饰品1颜色 = Color::rgb8(250, 80, 160);
            add(k);
        }
        {
            // It only eats on the water (its row's plants stand in the pool), legs under the surface.
            动画项 游 = 走("行走_鸭子_水路");
            // Only the water walk and the eat hide the legs; the land walk in the same list is
            // left without an entry.
            游.显隐 = {无腿};
            动画项 水中吃 = 吃("吃");
            水中吃.显隐 = {无腿};
            种类值 k{"鸭子僵尸", "资源/僵尸/鸭子僵尸/鸭子僵尸", &普通骨架, 造<父普通僵尸原版>(), 值("鸭子僵尸", 270, 20.8),
                     加({走("行走"), 水中吃, 游}, 闲与倒())};
            k.附件 = 鸭子圈;
            k.出路 = "水路";
            k.倒下类型 = "鸭子僵尸倒下";
            add(k);
        }
        // Fused kinds that only their scene sets apart.
        {
            种类值 k{"坚果僵尸", "资源/合成僵尸/坚果僵尸/坚果僵尸", &普通骨架, 造<父普通僵尸原版>(), 值("坚果僵尸", 270, 20.8, 1100),
                     普通动画()};
            k.饰1 = 头饰::坚果头;
            k.值.饰品1颜色 = Color::rgb8(190, 140, 80);
            add(k);
        }
        {
            种类值 k{"寒冰盾僵尸", "资源/合成僵尸/寒冰盾僵尸/寒冰盾僵尸", &普通骨架, 造<父普通僵尸原版>(),
                     值("寒冰盾僵尸", 270, 20.8, 0, 800), 普通动画()};
            k.饰2 = 盾::冰盾;
            k.值.饰品2颜色 = Color::rgb8(150, 210, 255);
            add(k);
        }
        {
            种类值 k{"坚果盾僵尸", "资源/合成僵尸/坚果盾僵尸/坚果盾僵尸", &普通骨架, 造<父普通僵尸原版>(),
                     值("坚果盾僵尸", 270, 20.8, 0, 1100), 普通动画()};
            k.饰2 = 盾::坚果盾;
            k.值.饰品2颜色 = Color::rgb8(190, 140, 80);
            add(k);
        }
        {
            种类值 k{"庆典蛋糕僵尸", "资源/合成僵尸/庆典蛋糕僵尸/庆典蛋糕僵尸", &普通骨架, 造<父普通僵尸原版>(),
                     值("庆典蛋糕僵尸", 270, 20.8, 800, 0, Color::rgb8(120, 60, 120)), 普通动画()};
            k.饰1 = 头饰::蛋糕;
            k.值.饰品1颜色 = Color::rgb8(250, 220, 200);
            add(k);
        }
        {
            种类值 k{"杨桃僵尸", "资源/合成僵尸/杨桃僵尸/杨桃僵尸", &普通骨架, 造<父普通僵尸原版>(), 值("杨桃僵尸", 400, 20.8), 普通动画()};
            k.换头 = 植物头饰::杨桃;
            // The hook only gets built because 换头 is set above; without a plant head 炮口 would
            // return early.
            k.装配 = 炮口(炮口子弹::种类::星星, "资源/合成僵尸/杨桃僵尸/杨桃僵尸星星子弹", {-10, 0});
            add(k);
        }
        {
            种类值 k{"豌豆僵尸", "资源/合成僵尸/豌豆僵尸/豌豆僵尸", &普通骨架, 造<父普通僵尸原版>(), 值("豌豆僵尸", 400, 20.8), 普通动画()};
            k.换头 = 植物头饰::豌豆;
            k.装配 = 炮口(炮口子弹::种类::豌豆, "资源/植物/豌豆射手/豌豆子弹", {-26, 0});
            add(k);
        }
        // --- the imp rig ---
        {
            // The walk is 3.9 s instead of 4.0, which still runs past 3.4, where the common glide
            // windows end.
            种类值 k{"小鬼僵尸", "资源/僵尸/小鬼僵尸/小鬼僵尸", &小鬼骨架, 造<::小鬼僵尸>(),
                     值("小鬼僵尸", 200, 30.0, 0, 0, Color::rgb8(140, 70, 50)), 加({走("行走", 3.9), 吃("吃")}, 闲与倒())};
            k.倒下类型 = "小鬼僵尸倒下";
            k.黑化类型 = "小鬼僵尸黑化";
            add(k);
        }
        {
            种类值 k{"特工小鬼僵尸", "资源/合成僵尸/特工小鬼僵尸/特工小鬼僵尸", &小鬼骨架, 造<::特工小鬼僵尸>(),
                     值("特工小鬼僵尸", 200, 30.0, 0, 0, Color::rgb8(40, 40, 50)), 加({走("行走", 3.9), 吃("吃")}, 闲与倒())};
            k.附件 = 背包;
            k.倒下类型 = "小鬼僵尸倒下";
            k.黑化类型 = "小鬼僵尸黑化";
            k.装配 = [](父僵尸原版& z, const 部位&) {
                // Looked up by its path from the zombie, so it depends on the part name the imp
                // rig draws. If the part is absent, no throwing point is added.
                if (auto* 臂 = z.get<eng::Node2D>("原版动画/ZombieImpInnerarmLower"))
                    part(臂, "投掷点", {5, 8})->look.circle({0, 0}, 3, Color::rgb8(30, 30, 30));
                // Repeats every 5 s and runs from setup.
                z.make_child<eng::Timer>("发射炸弹时钟", 5.0, false, true);
            };
            add(k);
        }
        {
            // It flies over the plant it meets, bites from above and drops balls on it.
            动画项 飞吃 = {"吃_小鬼鸡", 3.2, true, 动作::飞, {调(1.6, &小鬼鸡僵尸::_发射子弹)}};
            // 飞吃 loops in 3.2 s with its call at 1.6, so _发射子弹 comes once per loop, halfway
            // through.
            种类值 k{"小鬼鸡僵尸", "资源/合成僵尸/小鬼鸡僵尸/小鬼鸡僵尸", &小鬼鸡骨架, 造<::小鬼鸡僵尸>(),
                     值("小鬼鸡僵尸", 270, 26.0, 0, 0, Color::rgb8(140, 70, 50)),
                     加({走("行走_小鬼鸡"), 飞吃, 一次("飞起", 0.8, 动作::飞起), 一次("降落", 0.8, 动作::降落)}, 闲与倒())};
            k.行走 = "行走_小鬼鸡";
            k.吃 = "吃_小鬼鸡";
            k.倒下类型 = "鸡僵尸倒下";
            k.黑化类型 = "小鬼僵尸黑化";
            add(k);
        }
        // --- the magic corpse: walk and cast each play once, so they alternate ---
        {
            auto 一遍 = [](const char* 名) { return 动画项{名, 4.0, false, 动作::走}; };
            // Walk, cast and eat exist in two sets, _魔法尸 and _狂暴, with "进入狂暴" between them. The
            // row starts on the first set.
            种类值 k{"魔法尸", "资源/合成僵尸/魔法尸/魔法尸", &魔法尸骨架, 造<::魔法尸>(),
                     值("魔法尸", 270, 20.8, 200, 0, Color::rgb8(70, 50, 100)),
                     加({一遍("行走_魔法尸"), 一遍("行走_狂暴"), 一次("攻击_魔法尸", 1.5, 动作::施法),
                        一次("攻击_狂暴", 1.5, 动作::施法), 一次("进入狂暴", 1.2, 动作::狂暴), 吃("吃_魔法尸"), 吃("吃_狂暴")},
                       闲与倒())};
            k.饰1 = 头饰::魔术帽;
            k.值.饰品1颜色 = Color::rgb8(40, 30, 60);
            k.行走 = "行走_魔法尸";
            k.吃 = "吃_魔法尸";
            k.攻击 = "攻击_魔法尸";
            k.倒下类型 = "魔法尸倒下";
            add(k);
        }
        // --- the pole-vaulter rig: runs, vaults (the walk's first key makes the vault good), walks ---
        auto 撑杆动画 = [](bool 刺) {
            动画项 撑 = 一次("撑杆", 3.0, 动作::撑杆);
            // The distance comes from the class's own constant, so the drawn leap and the class
            // share one number.
            撑.位移 = 父撑杆僵尸原版::撑杆位移;
            动画项 行 = 走("行走");
            // The vault leaves the drawn body shifted by 撑杆位移. 复位 takes the shift back as the walk
            // begins, at the same moment as the key at 0.0 calls _位置校正. The two belong together:
            // with one missing, the picture would no longer fit the corrected place.
            行.复位 = true;
            行.键 = {调(0.0, &父撑杆僵尸原版::_位置校正)};
            auto a = 加({走("奔跑"), 撑, 行, 吃("吃", 2.6)}, 闲与倒());
            // Only the spear carrier gets the stab; both vaulters share the rest.
            if (刺) a.push_back(一次("攻击_刺", 2.0, 动作::刺));
            return a;
        };
        {
            种类值 k{"撑杆僵尸", "资源/僵尸/撑杆僵尸/撑杆僵尸", &撑杆骨架, 造<::撑杆僵尸>(),
                     值("撑杆僵尸", 500, 20.8, 0, 0, Color::rgb8(60, 90, 160)), 撑杆动画(false)};
            k.撑杆 = true;
            // It begins with the run, not with "行走", which is the walk for after the vault.
            k.行走 = "奔跑";
            k.倒下类型 = "撑杆僵尸倒下";
            add(k);
        }
        {
            种类值 k{"印第安僵尸", "资源/合成僵尸/印第安僵尸/印第安僵尸", &撑杆骨架, 造<父撑杆僵尸原版>(),
                     值("印第安僵尸", 500, 20.8, 0, 0, Color::rgb8(170, 100, 50)), 撑杆动画(true)};
            k.撑杆 = true;
            // This bit also makes 构建 add "Area提前跳跃" in front of the zombie.
            k.附件 = 长矛;
            k.行走 = "奔跑";
            k.倒下类型 = "印第安僵尸倒下";
            add(k);
        }
        // --- the newspaper rig: the paper is accessory 2 ---
        {
            动画项 惊 = 一次("震惊", 1.6, 动作::震惊);
            // Accessory 1 has no health and the paper, as accessory 2, has 150. The list holds a
            // walk and an eat both with and without the paper.
            种类值 k{"读报僵尸", "资源/僵尸/读报僵尸/读报僵尸", &读报骨架, 造<::读报僵尸>(),
                     值("读报僵尸", 270, 20.8, 0, 150, Color::rgb8(120, 100, 80)),
                     加({走("行走_读报"), 吃("吃_读报"), 走("行走_无报纸"), 吃("吃_无报纸"), 惊}, 闲与倒())};
            k.饰2 = 盾::报纸;
            k.值.饰品2颜色 = Color::rgb8(235, 230, 215);
            k.行走 = "行走_读报";
            k.吃 = "吃_读报";
            k.倒下类型 = "读报僵尸倒下";
            add(k);
        }
        // --- the water rigs ---
        auto 海豚动画 = [](bool 分身) {
            动画项 跳水 = 一次("跳水", 1.2, 动作::跳水);
            跳水.位移 = 父海豚僵尸::跳水位移;
            跳水.键 = {调(0.9, &父海豚僵尸::_生成水花_跳水)};
            // All six animations in this list state both the legs and the dolphin, so what shows
            // never depends on which one played before.
            跳水.显隐 = {无腿, {"海豚", true}};
            动画项 骑 = 走("行走_骑海豚");
            // Undoes the drawn shift of the dive; 无海豚 does the same for the shift of 跳起.
            骑.复位 = true;
            骑.显隐 = {无腿, {"海豚", true}};
            动画项 跳起 = 一次("跳起", 1.4, 动作::跳起);
            跳起.位移 = 父海豚僵尸::跳起位移;
            跳起.键 = {调(1.1, &父海豚僵尸::_生成水花_跳起)};
            // The split falls at 1.3, after the splash at 1.1 and still inside the 1.4 s jump. It
            // is pushed last, so the keys stay in time order.
            if (分身) 跳起.键.push_back(调(1.3, &父海豚僵尸::_分身));
            跳起.显隐 = {无腿, {"海豚", true}};
            动画项 无海豚 = 走("行走_无海豚");
            无海豚.复位 = true;
            无海豚.显隐 = {无腿, {"海豚", false}};
            动画项 抱 = 走("行走_抱海豚");
            抱.显隐 = {有腿, {"海豚", true}};
            动画项 水中吃 = 吃("吃");
            水中吃.显隐 = {无腿, {"海豚", false}};
            return 加({抱, 跳水, 骑, 跳起, 无海豚, 水中吃}, 闲与倒());
        };
        {
            种类值 k{"海豚僵尸", "资源/僵尸/海豚僵尸/海豚僵尸", &海豚骑手骨架, 造<::海豚僵尸>(),
                     值("海豚僵尸", 500, 20.8, 0, 0, Color::rgb8(60, 130, 120)), 海豚动画(false)};
            k.出路 = "水路";
            k.行走 = "行走_抱海豚";
            k.倒下类型 = "海豚僵尸倒下";
            add(k);
        }
        auto 潜水动画 = [] {
            动画项 跳水 = 一次("跳水", 1.2, 动作::跳水);
            跳水.位移 = 父潜水僵尸::跳水位移;
            // The dive, the swim and 入水 all use 28, so the body stays at one depth from one to the
            // next. 出水, eating and the land walk keep 0; change the three together.
            跳水.深 = 28;
            跳水.显隐 = {无腿};
            动画项 游 = {"行走_潜水", 4.0, true, 动作::游};
            游.深 = 28;
            游.复位 = true;
            游.显隐 = {无腿};
            动画项 出水 = 一次("出水", 0.8, 动作::出水);
            // Called at 0.5 of 0.8 s, so the height changes while the zombie is still rising and
            // not at the end.
            出水.键 = {调(0.5, &父潜水僵尸::_身高变正常)};
            出水.显隐 = {无腿};
            动画项 入水 = 一次("入水", 0.8, 动作::入水);
            入水.深 = 28;
            入水.显隐 = {无腿};
            动画项 水中吃 = 吃("吃_潜水");
            // Eating resets the body as the swim does, so it is drawn in place even when it
            // follows the dive directly.
            水中吃.复位 = true;
            水中吃.显隐 = {无腿};
            动画项 岸上 = 走("行走_未潜水");
            岸上.显隐 = {有腿};
            return 加({岸上, 跳水, 游, 出水, 入水, 水中吃}, 闲与倒());
        };
        {
            种类值 k{"潜水僵尸", "资源/僵尸/潜水僵尸/潜水僵尸", &潜水骨架, 造<父潜水僵尸>(),
                     值("潜水僵尸", 270, 20.8, 0, 0, Color::rgb8(70, 90, 110)), 潜水动画()};
            k.出路 = "水路";
            k.行走 = "行走_未潜水";
            k.吃 = "吃_潜水";
            k.倒下类型 = "潜水僵尸倒下";
            add(k);
        }
        {
            种类值 k{"海豚潜水僵尸", "资源/合成僵尸/海豚潜水僵尸/海豚潜水僵尸", &海豚骑手骨架, 造<::海豚潜水僵尸>(),
                     值("海豚潜水僵尸", 500, 20.8, 0, 0, Color::rgb8(50, 90, 130)), 海豚动画(true)};
            k.出路 = "水路";
            k.行走 = "行走_抱海豚";
            k.倒下类型 = "海豚潜水僵尸倒下";
            // Hung on the head part and not on the rig, so the tube moves with the head.
            k.装配 = [](父僵尸原版& z, const 部位& p) {
                // The snorkel it keeps when it lets its dolphin go.
                part(p.头, "管")->look.line({{6, -2}, {10, -2}, {10, -24}}, Color::rgb8(250, 220, 60), 3);
                (void)z;
            };
            add(k);
        }
        {
            // Left in the pool by the split: it swims from the start.
            种类值 k{"海豚潜水僵尸潜水分身", "资源/合成僵尸/海豚潜水僵尸/海豚潜水僵尸潜水分身", &潜水骨架, 造<父潜水僵尸>(),
                     值("海豚潜水僵尸潜水分身", 270, 20.8, 0, 0, Color::rgb8(50, 90, 130)), 潜水动画()};
            k.出路 = "水路";
            k.行走 = "行走_潜水";
            k.吃 = "吃_潜水";
            // It starts in the swim at depth 28, so it starts low; the key in 出水 is what calls
            // _身高变正常.
            k.身高 = "矮";
            k.倒下类型 = "潜水僵尸倒下";
            k.装配 = [](父僵尸原版& z, const 部位&) {
                // Set by hand because this zombie starts in "行走_潜水" with no "跳水" before it.
                if (auto* 潜 = dynamic_cast<父潜水僵尸*>(&z)) 潜->位置校正状态 = true;
            };
            add(k);
        }
        return v;
    }();
    return t;
}

// --- fall-down scenes of the kinds that have their own ---
struct 倒下值 {
    const char* 路径;
    const char* 名;
    Color 衣服;
    // Scales the body and the head together about the ground point, so a shorter figure still
    // stands on the same line.
    double 身高比 = 1;
    bool 倒下音效 = false;
};
// The clothes colours repeat those of the kind rows above, so a colour changed there has to be
// changed here too, or the zombie changes clothes as it falls. The array is static because the
// registered builders keep references to its entries.
const 倒下值 k倒下[] = {
    {"资源/僵尸/小鬼僵尸/小鬼僵尸倒下原版", "小鬼僵尸倒下原版", Color::rgb8(140, 70, 50), 0.7},
    {"资源/僵尸/撑杆僵尸/撑杆僵尸倒下原版", "撑杆僵尸倒下原版", Color::rgb8(60, 90, 160), 1.1},
    {"资源/合成僵尸/印第安僵尸/印第安僵尸倒下", "印第安僵尸倒下", Color::rgb8(170, 100, 50), 1.1},
    {"资源/僵尸/鸭子僵尸/鸭子僵尸倒下", "鸭子僵尸倒下", Color::rgb8(110, 90, 70), 1},
    {"资源/僵尸/读报僵尸/读报僵尸倒下", "读报僵尸倒下", Color::rgb8(120, 100, 80), 1, true},
    {"资源/僵尸/潜水僵尸/潜水僵尸倒下", "潜水僵尸倒下", Color::rgb8(70, 90, 110), 1},
    {"资源/僵尸/海豚僵尸/海豚僵尸倒下", "海豚僵尸倒下", Color::rgb8(60, 130, 120), 1},
    {"资源/合成僵尸/魔法尸/魔法尸倒下", "魔法尸倒下", Color::rgb8(70, 50, 100), 1},
    {"资源/合成僵尸/海豚潜水僵尸/海豚潜水僵尸倒下", "海豚潜水僵尸倒下", Color::rgb8(50, 90, 130), 1},
    {"资源/合成僵尸/小鬼鸡僵尸/小鬼鸡僵尸倒下", "小鬼鸡僵尸倒下", Color::rgb8(140, 70, 50), 0.7},
};
constexpr const char* k小鬼黑化 = "资源/僵尸/小鬼僵尸/小鬼僵尸黑化/小鬼僵尸黑化原版";
constexpr const char* k长矛 = "资源/合成僵尸/印第安僵尸/长矛";

// The order matters: 画 must run before anything that reads p, the animations need the finished
// rig's 部位, the hook needs the player, and the closing calls need the whole tree.
std::unique_ptr<父僵尸原版> 构建(const 种类值& k) {
    const auto& v = k.值;
    auto z = k.类();
    z->set_name(v.名称);
    战斗模板::套用场景值(*z, v);
    z->行走类型 = k.行走;
    z->吃类型 = k.吃;
    z->攻击类型 = k.攻击;
    z->出路类型 = k.出路;
    z->身高 = k.身高;
    z->纵坐标偏移 = k.纵坐标偏移;
    z->倒下类型 = k.倒下类型;
    z->黑化类型 = k.黑化类型;
    z->有撑杆状态 = k.撑杆;

    part(z.get(), "影子")->look.ellipse({0, 0}, {22, 6}, Color{0, 0, 0, 0.3f});
    auto* rig = part(z.get(), "原版动画");
    配色 色{v.名称, v.皮肤, v.衣服, v.饰品1颜色, v.饰品2颜色};
    部位 p = 画(rig, *k.架, 色, k.附件);

    if (k.饰1 != 头饰::无) {
        // The slot node holds the offset and the accessory sits at its origin, so the accessory
        // can be moved or swapped without knowing the rig. z->饰品1 is assigned only in this branch.
        auto* slot = part(rig, "饰品1槽", p.饰品1槽);
        auto* acc = part(slot, "饰品1");
        三态(acc, 头饰外观(k.饰1, v.饰品1颜色));
        z->饰品1 = acc->ref_as<eng::Node2D>();
    }
    if (k.饰2 != 盾::无) {
        auto* slot = part(rig, "饰品2槽", p.饰品2槽);
        auto* acc = part(slot, "饰品2");
        三态(acc, 盾外观(k.饰2, v.饰品2颜色));
        z->饰品2 = acc->ref_as<eng::Node2D>();
    }
    // Starts as a copy of the zombie's own face and is replaced when a plant head is worn, so the
    // head that drops off is the one that was showing.
    eng::Look 头图 = p.脸->look;
    if (k.换头 != 植物头饰::无) {
        // The plant head is worn in place of the zombie's own: it goes with the head.
        z->是否换头 = true;
        头图 = 植物头外观(k.换头);
        auto* 头 = part(p.头, "换头");
        三态(头, 头图);
        z->换头 = 头->ref_as<eng::Node2D>();
    }
    // The cast gives null for kinds that are not vaulters, and they skip this picture.
    if (auto* 撑 = dynamic_cast<父撑杆僵尸原版*>(z.get()))
        撑->上臂贴图.line({{0, 0}, {-8, 12}}, v.衣服, 5).circle({-8, 12}, 2.5, v.衣服);

    z->掉手贴图.line({{0, 0}, {-4, 6}}, v.衣服, 5).circle({-4, 6}, 2, Color::rgb8(170, 30, 30));
    z->空贴图 = eng::Look{};

    auto* hurt = part(z.get(), "受伤动画");
    // The falling copy starts at the slot where the accessory was worn, with the same look and
    // colour, so the change from worn to falling does not jump.
    if (k.饰1 != 头饰::无)
        hurt->add_child(战斗模板::部件掉落场景("饰品1掉落动画", "饰品1掉落", 头饰外观(k.饰1, v.饰品1颜色), "", false, v.掉落长度))
            ->set_position(p.饰品1槽);
    if (k.饰2 != 盾::无)
        hurt->add_child(战斗模板::部件掉落场景("饰品2掉落动画", "饰品2掉落", 盾外观(k.饰2, v.饰品2颜色), "", false, v.掉落长度))
            ->set_position(p.饰品2槽);
    auto* hd = z->add_child(战斗模板::部件掉落场景("掉头动画", "掉头", 头图, "掉头", true, v.掉落长度));
    hd->set_position(p.头心);
    z->掉头动画 = hd->ref_as<eng::Node2D>();
    eng::Look arm;
    arm.line({{0, 0}, {-6, 10}}, v.皮肤, 4).circle({-6, 10}, 3.5, v.皮肤);
    auto* hand_drop = z->add_child(战斗模板::部件掉落场景("掉手动画", "掉手", arm, "掉手", true, v.掉落长度));
    // {-8, 12} is the same offset at which the upper arm picture above ends, so the hand starts
    // falling from the end of that arm.
    hand_drop->set_position(p.手臂 + Vec2{-8, 12});
    z->掉手动画 = hand_drop->ref_as<eng::Node2D>();
    z->原版头 = p.脸->ref_as<eng::Node2D>();

    auto* ice = part(z.get(), "冰", {0, -p.高 / 2});
    // Reaches 8 units past the body at both ends. With 高 70 the node sits at -35 and the block
    // runs from -43 to 43 around it, so from -78 to 8 on the zombie. It stays hidden after the
    // build.
    ice->look.round_rect(Rect2(-20, -p.高 / 2 - 8, 40, p.高 + 16), 6, Color{0.6f, 0.85f, 1, 0.45f});
    ice->set_visible(false);

    area(z.get(), "Area父僵尸", {30, p.高}, {0, -p.高 / 2});
    area(z.get(), "Area僵尸移动", {10, 10}, {0, -5});
    // Lies to the left, the side the vault carries the body to.
    if (k.附件 & 长矛) area(z.get(), "Area提前跳跃", {20, 40}, {-40, -30});

    z->声音表 = {{"吃掉", "吃掉"}, {"倒下1", "僵尸倒下1"}, {"倒下2", "僵尸倒下2"}, {"掉头音效", "掉头"}};
    z->make_child<eng::Timer>("状态时钟", v.状态时钟周期, false, true);
    auto* ap = z->make_child<eng::AnimationPlayer>("AnimationPlayer");
    // Needs p, because the motions are made for the parts as this rig placed them.
    for (const 动画项& a : k.动画) ap->add_animation(a.名, 做动画(a, p));
    if (k.装配) k.装配(*z, p);
    // These two calls come last so that they also cover the nodes the hook added.
    静默部件::静默(z.get());
    z->claim_descendants();
    return z;
}

std::unique_ptr<eng::Node> 构建倒下(const 倒下值& d) {
    auto s = std::make_unique<父倒下动画>(d.名);
    s->倒下音效 = d.倒下音效;
    auto* rig = part(s.get(), "原版动画");
    // With 0.7 the body's top is at -58 * 0.7 = -40.6 and the head is centred at -49 with radius
    // 9.1.
    double k = d.身高比;
    rig->look.round_rect(Rect2(-14 * k, -58 * k, 28 * k, 38 * k), 5, d.衣服).circle({0, -70 * k}, 13 * k,
                                                                                   Color::rgb8(150, 170, 140));
    auto* ap = s->make_child<eng::AnimationPlayer>("AnimationPlayer");
    ap->add_animation("倒下", 战斗模板::倒下渐隐动画(1.0));
    s->claim_descendants();
    return s;
}

// The sizes are the imp's from 构建倒下 at 0.7, rounded: body top -40, head centre -49, radius 9. Keep
// them in step if that ratio changes.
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

// Linear search by content; the first row with the key wins and an unknown key gives an empty
// string.
std::string 路径(const std::string& 键) {
    for (auto& k : 表())
        if (键 == k.键) return k.路径;
    return "";
}

void 注册(eng::ResourceRegistry& r) {
    // Captures the row by reference, which holds because 表() returns a static vector. Nothing is
    // built here: each request to the registry runs 构建 anew.
    for (auto& k : 表()) r.add(k.路径, [&k] { return std::unique_ptr<eng::Node>(构建(k).release()); });
    for (auto& d : k倒下) r.add(d.路径, [&d] { return 构建倒下(d); });
    r.add(k小鬼黑化, [] { return 构建小鬼黑化(); });
    r.add(k长矛, [] { return 构建长矛(); });
}

} // namespace 僵尸种类模板
