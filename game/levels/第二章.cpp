// Adventure chapter 2: five pool levels on six rows (rows 3 and 4 water), with the duck-float
// zombie throughout, the magic zombie from 2-3 on and the fixed submarines and wild ice-shroom.
#include "game/levels/关卡表.h"
#include "game/levels/关卡表内部.h"

namespace {

using namespace 关卡表内部;

// Chapter 2: six rows with the pool in rows 3 and 4.
关卡记录 第二章(int n, std::vector<波次组> 波次) {
    关卡记录 r = 冒险关(2, n, std::move(波次));
    r.行数类型 = "6";
    r.行类型 = {"陆路", "陆路", "水路", "水路", "陆路", "陆路"};
    return r;
}

定点出怪 潜水艇在(const char* 行, size_t 在 = static_cast<size_t>(-1)) { return {潜水艇, 行, 578, 在}; }

std::vector<关卡记录> 建第二章() {
    std::vector<关卡记录> t;
    // The long lists of waves 7 and 8: eight keys, and nine with the nut-shield zombie.
    const 组 L8 = {豌豆, 撑杆, 鸭子, 路障, 铁桶, 杨桃, 铁门, 小推车小鬼};
    const 组 L9 = {豌豆, 撑杆, 鸭子, 路障, 铁桶, 杨桃, 铁门, 坚果盾, 小推车小鬼};
    const 组 H = 列({{坚果}, {路障}, {铁桶}, {坚果}, {杨桃}, {豌豆}, {鸭子}, {胡子}, {撑杆}, {路障, 2}, {铁门}, {坚果盾},
                     {小推车小鬼}});
    const std::initializer_list<波次组> 前六波21 = {{{鸭子}, {胡子, 小推车小鬼}},
                                                    {{鸭子}, {坚果盾, 小推车小鬼}},
                                                    {{鸭子, 杨桃}, {路障, 坚果盾, 小推车小鬼}},
                                                    {{路障, 鸭子}, {坚果盾, 鸭子, 小推车小鬼}},
                                                    {{杨桃, 鸭子}, {铁桶, 坚果盾, 小推车小鬼}},
                                                    {{撑杆, 坚果盾}, {鸭子, 铁桶}}};
    t.push_back(第二章(1, 九波(前六波21, {L9, L8}, {L8, L9}, H)));
    t.push_back(第二章(2, 九波(前六波21, {L9, L8}, {L8, L9}, H)));

    // 2-3 and 2-4 put the magic zombie before the nut-shield zombie; 2-4 moves it to the end.
    const 组 M10 = {豌豆, 撑杆, 鸭子, 路障, 铁桶, 杨桃, 铁门, 魔法尸, 坚果盾, 小推车小鬼};
    const 组 HM = 列({{坚果}, {路障}, {铁桶}, {坚果}, {杨桃}, {豌豆}, {鸭子}, {胡子}, {撑杆}, {路障, 2}, {铁门}, {魔法尸},
                      {坚果盾}, {小推车小鬼}});
    auto 魔法尸移到末尾 = [](组 g) {
        g = 每个之后(g, 魔法尸, "");
        g.push_back(魔法尸);
        return g;
    };
    auto 第三四关 = [&](bool 第三关) {
        std::vector<波次组> w = 九波({{{鸭子}, {胡子, 魔法尸, 小推车小鬼}},
                                     {{鸭子}, {魔法尸, 小推车小鬼}},
                                     {{鸭子, 魔法尸}, {路障, 坚果盾, 小推车小鬼}},
                                     {{路障, 鸭子}, {坚果盾, 鸭子, 小推车小鬼}},
                                     {{魔法尸, 鸭子}, {铁桶, 坚果盾, 小推车小鬼}},
                                     {{撑杆, 坚果盾}, {鸭子, 铁桶}}},
                                    {第三关 ? M10 : 魔法尸移到末尾(M10), L8}, {L8, 第三关 ? M10 : 魔法尸移到末尾(M10)},
                                    第三关 ? HM : 魔法尸移到末尾(HM));
        if (第三关) {
            w[0].定点A = {潜水艇在("4")};
            w[3].定点A = {潜水艇在("3")};
            w[7].定点A = {潜水艇在("4")};
        }
        return w;
    };
    t.push_back(第二章(3, 第三四关(true)));
    t.push_back(第二章(4, 第三四关(false)));

    {  // 2-5: the fused 印第安 and dolphin-snorkel zombies join
        std::vector<波次组> w = 九波({{{鸭子, 印第安}, {胡子, 魔法尸, 小推车小鬼, 海豚潜水}},
                                     {{鸭子, 印第安}, {海豚潜水, 魔法尸, 小推车小鬼}},
                                     {{鸭子, 魔法尸, 印第安}, {海豚潜水, 路障, 坚果盾, 小推车小鬼}},
                                     {{路障, 鸭子, 印第安}, {海豚潜水, 坚果盾, 鸭子, 小推车小鬼}},
                                     {{魔法尸, 鸭子, 印第安}, {海豚潜水, 铁桶, 坚果盾, 小推车小鬼}},
                                     {{撑杆, 坚果盾, 印第安}, {鸭子, 铁桶, 海豚潜水}}},
                                    {接(M10, {印第安}), 接(L8, {海豚潜水})}, {接(L8, {印第安}), 接(M10, {海豚潜水})},
                                    接(HM, {印第安}));
        w[0].定点B = {{野生寒冰菇, "2", 616, 3}, 潜水艇在("4", 3)};
        w[3].定点A = {潜水艇在("3", 2)};
        w[7].定点A = {潜水艇在("4")};
        t.push_back(第二章(5, std::move(w)));
    }
    return t;
}

} // namespace

const std::vector<关卡记录>& 冒险第二章() {
    static const std::vector<关卡记录> t = 建第二章();
    return t;
}
