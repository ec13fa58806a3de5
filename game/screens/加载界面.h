#pragma once
// The loading screen, the game's first scene: it loads mk.next_scene (the start-up screen) on a
// background thread, shows the progress on its bar "进度条" each frame and, once the load is done,
// changes to the loaded scene and hides itself. A load that fails says which scene on its label
// "提示" and leads to the main menu 3 s later.
#include <memory>
#include <string>

#include "engine/core/Node2D.h"

namespace eng {
class ThreadedLoad;
}

class 加载界面 : public eng::Node2D {
    ENG_NODE(加载界面)
public:
    explicit 加载界面(std::string name = "loading") : eng::Node2D(std::move(name)) {}

    static constexpr const char* 路径 = "资源/UI/加载/loading";
    static constexpr double 失败等待 = 3.0;

    /// The scene being loaded ("" before the load starts).
    const std::string& 加载路径() const { return 路径_; }
    bool 已失败() const { return 失败_; }

protected:
    加载界面(const 加载界面& o) : eng::Node2D(o) {}
    void on_enter_tree() override;
    void on_process(double delta) override;

private:
    void 失败();
    std::shared_ptr<eng::ThreadedLoad> 加载_;
    std::string 路径_;
    bool 失败_ = false;
};
