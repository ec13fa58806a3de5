#pragma once
// The level scenes: each level record (game/levels/关卡表.h) built on the battle scene contract
// with its root running the wave runner, registered at the record's scene path.
namespace eng {
class ResourceRegistry;
}

void 注册关卡场景(eng::ResourceRegistry& r);
