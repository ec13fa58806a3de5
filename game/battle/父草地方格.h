#pragma once
// A lawn cell: where things stand, kept in named holders, and the drop target of the drag service.
// A left press on its area "Area草方格" while something is dragged runs the drop rules: plant the
// dragged plant, attach it as a mini plant to the plant there, or hand the press to a tool or the
// swap item; with nothing dragged it opens or closes the splice panel of its plant. A grass cell
// shows a half-transparent copy of a dragged plant while the mouse is over it.
// Children (made by its scene): the holders below, the planting point "种植位置", the picture "图标",
// the area "Area草方格", the player "AnimationPlayer" ("漂浮") and the sounds "音效种1", "音效种2",
// "铲子铲掉植物音效".
#include <optional>
#include <string>

#include "engine/core/Node2D.h"
#include "game/battle/战场对象.h"

class 父植物;

class 父草地方格 : public eng::Node2D, public 战场对象 {
    ENG_NODE(父草地方格)
public:
    explicit 父草地方格(std::string name = "草地方格");

    /// "草地", "土路" (nothing is planted there) or "水池".
    std::string 方格类型 = "草地";
    /// An optional picture for the child "图标", set at setup.
    std::optional<eng::Look> 图标;

    // --- fields ---
    /// The plant of the "植物" holder, as last read (drop rules, splice panel).
    eng::Ref<eng::Node> 草上植物;
    /// What was dragged when the current drop began.
    eng::Ref<eng::Node> 鼠标上植物;
    /// The host's mini-plant holder of the last attachment.
    eng::Ref<eng::Node> 附属植物节点;
    /// The current preview copy.
    eng::Ref<eng::Node> 预览复制品;
    /// The last draw of `_播放音效种` (1 or 2).
    int 随机数 = 0;

    /// The holders every cell has.
    static constexpr const char* kHolders[] = {"植物", "荷叶", "墓碑", "障碍物", "预览", "冰块"};
    /// A mini plant put on a host standing in "植物" of the node name of the dropped card's plant;
    /// "" for the names that attach none (樱桃炸弹, 庆典盲盒); null for names not listed.
    static const std::string* 附属植物模板(const std::string& 植物节点名);
    /// Seconds an open splice panel stays after a press elsewhere.
    static constexpr double 面板自动关闭 = 1.0;

    /// Where plants, previews and particles are placed.
    eng::Node2D* 种植位置() const { return get<eng::Node2D>("种植位置"); }
    /// The first child of a holder, or null.
    eng::Node* 首个(const std::string& holder) const;

    // --- the planting road ---
    /// The drop rules for the object dragged now (a left press on the cell).
    void _放下();
    /// Puts the dragged plant into its holder, pays for it and starts it.
    void _种植物();
    /// Attaches mini `M` (or colours the spliced sunflower's petal) for `价格`.
    void _种附属植物(std::unique_ptr<eng::Node> M, int 价格);
    /// The planting feedback, then the card settled for `价格`.
    void _种下附属植物并消费阳光(int 价格);
    /// Opens or closes plant X's splice panel "进化".
    void _进化(eng::Node* X);

    // --- feedback (others call these too) ---
    /// Planting sound and particles by cell kind: soil on grass, a splash on a pool, none on dirt.
    void _播放音效种和土块粒子();
    /// Soil particles only, whatever the kind.
    void _播放土块粒子();
    /// Plays "音效种1" or "音效种2" at random.
    void _播放音效种();

    // --- tools and the swap item (父草地方格道具.cpp) ---
    /// The dragged shovel digs up the plant (hidden first, its mini plant with it) or else the lily
    /// pad, and goes back to its slot in any case; tombstones and obstacles stay.
    void _铲掉植物();
    /// The dragged hammer strikes here and its slot cools.
    void _锤击();
    /// The dragged can waters this cell.
    void _浇水();
    /// A fused shovel's skill on X while its slot is ready (which then cools); the dig sound.
    void _铲子释放技能(eng::Node* X);
    /// The hammer's slot cools, whatever was struck.
    void _锤子释放技能(eng::Node* X);
    /// The can's slot cools when the watering made a card.
    void _水壶释放技能(eng::Node* X, eng::Node* 水壶);
    /// The swap item's press: the first marks this cell, the second exchanges the two cells' objects.
    void _换位();
    /// Moves `物` (of swap kind `种类`) into `格`'s holder of that kind, at its planting point and row.
    static void _植物1换到草地2(eng::Node* 物, const std::string& 种类, 父草地方格* 格);
    static void _植物2换掉草地1(eng::Node* 物, const std::string& 种类, 父草地方格* 格) { _植物1换到草地2(物, 种类, 格); }

protected:
    父草地方格(const 父草地方格&) = default;
    void on_ready() override;
    void on_input(eng::InputEvent& ev) override;

private:
    void _预览();
    void _移除预览();
    /// Whether cell kind, obstacle and tombstone let plant P take rule 3a.
    bool _可以种(父植物& P) const;
    /// Ends the drag and frees the preview.
    void _结束拖动();
    /// The current card paid for `价格` (or freed, for a belt or one-shot card).
    void _结算卡牌(int 价格);
    void _粒子(const char* 模板);
    bool 已接线_ = false;
};

/// The six-row lawn's cell (adds nothing).
class 草地方格模块6行 : public 父草地方格 {
    ENG_NODE(草地方格模块6行)
public:
    explicit 草地方格模块6行(std::string name = "草地方格") : 父草地方格(std::move(name)) {}

protected:
    草地方格模块6行(const 草地方格模块6行&) = default;
};

/// Closes a plant's splice panel: hidden, its splice cells freed.
void 关闭枝合面板(eng::Node* 植物);
