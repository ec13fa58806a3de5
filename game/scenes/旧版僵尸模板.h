#pragma once
// Scene template of the ice-magic zombie, the one kind on the legacy polygon rig.
namespace eng {
class ResourceRegistry;
}

namespace 旧版僵尸模板 {
void 注册(eng::ResourceRegistry& 表);
}
