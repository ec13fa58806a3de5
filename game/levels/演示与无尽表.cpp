// The three demo levels: four waves with an ending of their own, twelve waves, and the nine-wave
// template with two keys that name no kind.
#include "game/levels/关卡表.h"
#include "game/levels/关卡表内部.h"

namespace {

using namespace 关卡表内部;

关卡记录 演示(const std::string& 根名, const std::string& 路径) {
    关卡记录 r;
    r.名称 = r.根名 = 根名;
    r.场景路径 = 路径;
    r.一大波自转黑夜 = true;
    return r;
}

std::vector<关卡记录> 建演示() {
    std::vector<关卡记录> t;
    {  // four waves, the huge wave second, its banner again in wave 3, an ending of its own
        关卡记录 r = 演示("演示关卡", "演示关卡");
        r.僵尸登场时间 = 0;
        r.一大波波次 = 2;
        r.横幅波次 = {3};
        r.显示进度条至 = 1;
        r.收尾 = 结局::演示过关;
        r.时刻 = {{5, 10, 40, 5, 10}, {2, 12, 42, 10, 10}, {4, 14, 44, 5, 5}, {4, 14, 0, 0, 0}};
        r.波次 = {{{撑杆, 普通}, 列({{路障, 2}})},
                  {列({{普通, 2}}), 列({{铁桶, 2}})},
                  {{坚果}, {杨桃}},
                  {{旗帜}, 列({{路障, 10}})}};
        t.push_back(std::move(r));
    }
    {  // twelve waves, the huge wave fifth; wave 11's steps ask the bar for more than 100
        关卡记录 r = 演示("演示关卡12波", "资源/关卡/演示关卡12波");
        r.僵尸登场时间 = 0;
        r.一大波波次 = 5;
        r.显示进度条至 = 4;
        for (int w = 1; w <= 12; ++w)
            r.时刻.push_back(w <= 4 ? 波次时刻{5, 10, 40} : w <= 8 ? 波次时刻{2, 12, 42} : 波次时刻{4, 14, 44});
        const 组 S6 = {豌豆, 撑杆, 普通, 路障, 铁桶, 杨桃};
        r.波次 = {{{普通}, {普通}},
                  {{普通}, {路障}},
                  {列({{普通, 2}}), 列({{路障, 2}})},
                  {{普通, 杨桃}, {路障, 铁桶}},
                  {列({{路障, 2}}), 列({{铁桶, 2}})},
                  {列({{杨桃, 2}}), 列({{铁桶, 2}})},
                  {列({{撑杆, 2}}), {路障, 铁桶}},
                  {{坚果, 路障}, {路障, 铁桶}},
                  {S6, S6},
                  {S6, S6},
                  {S6, S6},
                  {{旗帜}, 列({{坚果}, {路障}, {铁桶}, {坚果}, {杨桃}, {豌豆}, {普通}, {撑杆}, {路障, 2}})}};
        t.push_back(std::move(r));
    }
    {  // the nine-wave template; two of its keys name no kind
        关卡记录 r = 演示("演示关卡9波", "资源/关卡/演示关卡9波");
        const 组 S6 = {豌豆, 撑杆, 普通, 路障, 铁桶, 杨桃};
        r.波次 = 九波({{{"普通僵尸2"}, {普通}},
                       {{普通}, {"铁门僵尸2"}},
                       {{普通, 杨桃}, {路障, "铁门僵尸2"}},
                       {列({{路障, 2}}), {"铁门僵尸2", 铁桶}},
                       {列({{杨桃, 2}}), 列({{铁桶, 2}})},
                       {列({{撑杆, 2}}), {路障, 铁桶}}},
                      {S6, S6}, {S6, S6},
                      列({{坚果}, {路障}, {铁桶}, {坚果}, {杨桃}, {豌豆}, {普通}, {撑杆}, {路障, 2}}));
        t.push_back(std::move(r));
    }
    return t;
}

} // namespace

const std::vector<关卡记录>& 演示关卡表() {
    static const std::vector<关卡记录> t = 建演示();
    return t;
}
