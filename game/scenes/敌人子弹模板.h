#pragma once
// Scene templates of the projectiles enemies fire: the imp chicken's ball, the agent imp's bomb,
// the magic corpse's bullets, the submarine's and the dolphin's shots, the wild ice-shroom's shot
// and the star zombie's star; one table row each.
namespace eng {
class ResourceRegistry;
}

namespace 敌人子弹模板 {
void 注册(eng::ResourceRegistry& 表);
}
