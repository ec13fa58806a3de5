// The mini-games: nine records taken from chapter 1 (level 1-9 as it is or with its cart imps left
// out, 1-10 with edits, the zombie tide's and the two mech games' own tables), and the eight games
// only buttons open, each on the bowling game's record (the two extreme challenges on the tide's
// groups). A game's own rules are its scene's settings, in the table at the end of the file.
#include "game/levels/关卡表.h"
#include "game/levels/关卡表内部.h"

namespace {

using namespace 关卡表内部;

/// A game's scene settings.
struct 场景设定 {
    const char* 游戏;
    bool 白天 = true;
    /// The belt's card range ("" for a normal level with the seed bar).
    const char* 传送带 = "";
    bool 障碍物数量可调 = true;
    int 阳光 = 150;
};

关卡记录 游戏(const std::string& 名, 关卡记录 r, const char* 按钮名 = nullptr) {
    r.名称 = 名;
    r.根名 = "小游戏关卡_" + 名;
    r.场景路径 = "资源/关卡小游戏/小游戏关卡_" + 名;
    r.按钮名 = 按钮名 ? 按钮名 : "小游戏" + 名 + "关卡按钮";
    r.显示进度条容器 = false;
    r.开场墓碑.clear();
    r.黄昏 = true;
    return r;
}

关卡记录 尸潮关() {
    const 组 W7 = {普通, 普通, 豌豆, 撑杆, 普通, 路障, 铁桶, 杨桃};
    const 组 W8 = 接(W7, {铁门});
    const 组 H = 列({{普通, 2}, {坚果}, {路障}, {铁桶}, {坚果}, {杨桃}, {豌豆}, {普通}, {胡子}, {撑杆}, {路障, 2}, {铁门}});
    关卡记录 r;
    r.波次 = 九波(
        {{{胡子, 普通}, 列({{普通, 2}, {胡子}, {普通}, {胡子}, {普通}, {小推车小鬼}})},
         {列({{普通, 3}, {胡子}, {普通}, {胡子}, {普通}}), 列({{普通, 2}, {胡子}, {普通}, {胡子}, {普通}, {坚果盾}, {普通}, {小推车小鬼}})},
         {重复({普通, 普通, 杨桃}, 3), 接(重复({普通, 普通, 路障}, 3), {坚果盾, 小推车小鬼})},
         {接(重复({普通, 普通, 路障}, 3), {普通, 坚果盾}), 列({{普通, 4}, {路障}, {普通, 2}, {路障}, {坚果盾}, {铁桶}, {小推车小鬼}})},
         {接(重复({普通, 普通, 杨桃}, 3), {杨桃}), 接(重复({普通, 普通, 铁桶}, 3), {坚果盾, 小推车小鬼})},
         {接(重复({普通, 普通, 撑杆}, 3), {坚果盾}), 接(重复({普通, 普通, 路障}, 3), {铁桶})}},
        {接(重复(W7, 3), {铁门, 坚果盾, 小推车小鬼}), 接(重复(W8, 3), {小推车小鬼})},
        {接(重复(W8, 3), {小推车小鬼}), 接(重复(W8, 3), {坚果盾, 小推车小鬼})}, 接(重复(H, 3), {坚果盾, 小推车小鬼}));
    return r;
}

/// 植物机甲: 1-9's lists with two 普通僵尸 in front from wave 3's group B on, and waves 1 and 2 and
/// wave 3's group A of its own.
关卡记录 机甲关(const 关卡记录& l9) {
    关卡记录 r = l9;
    auto 前加两个 = [](组 g) { return 接({普通, 普通}, g); };
    r.波次[0] = {{胡子, 普通}, 列({{普通, 2}, {小推车小鬼}})};
    r.波次[1] = {列({{普通, 3}}), 列({{普通, 2}, {坚果盾}, {普通}, {小推车小鬼}})};
    r.波次[2] = {列({{普通, 2}, {杨桃}}), 前加两个(l9.波次[2].B)};
    for (size_t w = 3; w < 9; ++w) {
        if (w < 8) r.波次[w].A = 前加两个(l9.波次[w].A);
        r.波次[w].B = 前加两个(l9.波次[w].B);
    }
    // Wave 4's group A has one more right after its 路障僵尸.
    r.波次[3].A = 每个之后(r.波次[3].A, 路障, 普通);
    return r;
}

std::vector<关卡记录> 建小游戏() {
    const 关卡记录& l9 = 冒险第一章()[8];
    const 关卡记录& l10 = 冒险第一章()[9];
    std::vector<关卡记录> t;

    关卡记录 蛇 = 游戏("一字长蛇阵", l9);
    每组(蛇, [](组& g) { g = 每个之后(g, 小推车小鬼, ""); });
    t.push_back(std::move(蛇));

    const 关卡记录 保龄球 = 游戏("保龄球家族", l9, "小游戏保龄球关卡按钮");
    t.push_back(保龄球);

    关卡记录 炸弹 = 游戏("危险炸弹", l10);
    炸弹.显示进度条容器 = true;
    炸弹.黄昏 = false;
    炸弹.波次[0].B = {普通};
    炸弹.波次[1].B = {胡子};
    炸弹.波次[2].B = {路障, 坚果盾};
    炸弹.波次[5].B = {路障, 铁桶, 小推车小鬼};
    炸弹.波次[8].B = l9.波次[8].B;
    t.push_back(std::move(炸弹));

    关卡记录 吞噬 = 游戏("坚果吞噬者", l9);
    吞噬.开场墓碑 = "随机位置生成35个随机墓碑";
    t.push_back(std::move(吞噬));

    关卡记录 潮 = 游戏("尸潮", 尸潮关());
    潮.开场墓碑 = "随机位置生成11个随机墓碑";
    t.push_back(潮);

    关卡记录 换位 = 游戏("换位道具", l9);
    换位.开场墓碑 = "随机位置生成45个随机墓碑";
    t.push_back(std::move(换位));

    关卡记录 机甲 = 游戏("植物机甲", 机甲关(l9));
    机甲.开场墓碑 = "随机位置生成11个随机墓碑";
    t.push_back(机甲);

    关卡记录 机甲2 = 游戏("植物机甲2", 机甲);
    机甲2.开场墓碑 = 机甲.开场墓碑;
    机甲2.黄昏 = false;
    每组(机甲2, [](组& g) { g = 每个之后(g, 小推车小鬼, 特工小鬼); });
    t.push_back(std::move(机甲2));

    关卡记录 附属 = 游戏("附属植物", l9);
    附属.开场墓碑 = l9.开场墓碑;
    t.push_back(std::move(附属));

    // The games only buttons open: the bowling game's record, the extreme challenges the tide's
    // groups with no tombstones (the second with the dawn call).
    t.push_back(游戏("满天星", 保龄球, "小游戏保龄球家族关卡按钮"));
    t.push_back(游戏("极限挑战", 潮, "小游戏极限挑战1关卡按钮"));
    关卡记录 极限2 = 游戏("极限挑战2", 潮);
    极限2.黄昏 = false;
    t.push_back(std::move(极限2));
    for (const char* g : {"种满向日葵", "蘑菇大棚", "开炮", "障碍物清理", "保护向日葵"}) t.push_back(游戏(g, 保龄球));

    // Scene settings, one row per game (the rest: five land rows by day, the seed bar, 150 sun).
    static const 场景设定 设定[] = {
        {"保龄球家族", true, "保龄球家族"},
        {"危险炸弹", false},
        {"坚果吞噬者", true, "坚果吞噬者"},
        {"植物机甲2", false, "", true, 300},
        {"植物机甲", true, "", true, 300},
        {"附属植物", true, "附属植物"},
        {"满天星", true, "杨桃家族"},
        {"极限挑战2", false, "", true, 300},
        {"极限挑战", true, "", true, 300},
        {"蘑菇大棚", false, "蘑菇家族"},
        {"障碍物清理", true, "", false},
    };
    for (关卡记录& r : t) {
        r.阳光值初始 = 150;
        for (const 场景设定& s : 设定)
            if (r.名称 == s.游戏) {
                r.白天 = s.白天;
                r.阳光值初始 = s.阳光;
                r.障碍物数量可调 = s.障碍物数量可调;
                if (*s.传送带) {
                    r.关卡类型 = "传送带";
                    r.传送带范围 = s.传送带;
                }
            }
    }
    return t;
}

} // namespace

const std::vector<关卡记录>& 小游戏关卡() {
    static const std::vector<关卡记录> t = 建小游戏();
    return t;
}
