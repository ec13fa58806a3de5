#pragma once
// Scene templates of the front-end screens: the loading screen, the start-up screen, the main menu
// with its windows, the credits, and (through their own files) the selection and side screens.
namespace eng {
class ResourceRegistry;
}

void 注册界面(eng::ResourceRegistry& r);
