#pragma once
// What the splice cell and the evolution cell share. Each is a control in a plant's splice panel
// "进化" (in the panel's container, three levels below its host), drawn at layer 8, with the price
// label "价格/价格", the tip panel "提示" with its text "提示/说明", the button "进化格子按钮" with its
// overlay "进化格子按钮/不可用", the hover area "area进化格子" and the repeating price check
// "价格时钟"; and both replace their host by a new plant in the host's lawn cell.
#include <memory>
#include <string>

#include "engine/core/Control.h"
#include "game/battle/战场对象.h"

class 父植物;
class 父草地方格;

class 进化格子基类 : public eng::Control, public 战场对象 {
    ENG_NODE(进化格子基类)
public:
    explicit 进化格子基类(std::string name = "进化格子");

    /// Drawing layer of every cell.
    static constexpr int 绘制层 = 8;

    // --- fields (`价格` is kept in 战场对象) ---
    /// The host: the parent of the cell's parent's parent.
    eng::Ref<父植物> 本体植物;
    /// The lawn cell holding the host.
    eng::Ref<父草地方格> 草地格子;
    /// The plant that replaced the host.
    eng::Ref<父植物> 新进化植物;
    /// The host's mini plant while it is moved.
    eng::Ref<eng::Node> 本体附属植物;

    // --- handlers, wired to the cell's own parts when it becomes ready ---
    void _on_area进化格子_mouse_entered();
    void _on_area进化格子_mouse_exited();
    virtual void _on_进化格子按钮_mouse_entered() {}
    virtual void _on_进化格子按钮_mouse_exited() {}
    virtual void _on_进化格子按钮_pressed() {}
    /// The overlay shows while the price is above the sun; it only informs.
    void _on_价格时钟_timeout();

    eng::Node2D* 不可用() const;

protected:
    进化格子基类(const 进化格子基类&) = default;
    void on_ready() override;
    /// Shows the current price in "价格/价格".
    void _写价格();
    void _显示提示(bool 显示);

    /// Replaces the host by `新` in its lawn cell (steps in the .cpp); the host leaves at the end of
    /// the frame with its panel and this cell. A splice (`枝合`) keeps the host's holder, copies its
    /// awake state, plays the planting sound and runs the planting skill; an evolution does none.
    void _替换本体(std::unique_ptr<父植物> 新, bool 枝合);
    /// One console line per name for a press that finds nothing to become.
    static void 报告无结果(const std::string& 名);
};
