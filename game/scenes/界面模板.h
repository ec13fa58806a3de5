#pragma once
// Scene templates of the front-end screens built so far: the main menu and the adventure's level
// selection with a button per level of chapter 1.
namespace eng {
class ResourceRegistry;
}

void 注册界面(eng::ResourceRegistry& r);
