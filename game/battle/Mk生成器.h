#pragma once
// The spawners of the global module: explosions, effects, heals, plants placed by plants, tips, free
// cards, projectiles, coins and suns, plus the card-bar services (clearing the crafting table, the
// duplicate test, a placed plant's library price). `mk` derives from this; each spawner makes its
// template, puts it under its holder of the registered scene and sets the fields that differ.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Node.h"

class Mk;
struct 场景模板;
namespace eng {
class Node2D;
class Wait;
} // namespace eng

/// A tip banner that hides itself on its own countdown (the HUD's banner class implements it).
struct 可倒计时隐藏 {
    virtual ~可倒计时隐藏() = default;
    virtual void _倒计时隐藏开启() = 0;
};

class Mk生成器 {
public:
    virtual ~Mk生成器() = default;

    /// Explosions stay off the lawn's edges: strictly inside this window.
    static constexpr double 土豆雷爆炸左 = 48, 土豆雷爆炸右 = 704, 土豆雷爆炸上 = 136, 土豆雷爆炸下 = 552;
    /// Seconds a tip stays, and between two reward suns.
    static constexpr double 提示时长 = 3.0, 奖励阳光间隔 = 0.1;

    // --- explosions and effects (under the scene root, draw order 1) ---
    void 生成土豆雷爆炸(eng::Vec2 位置);
    void 生成土豆雷爆炸无文字(eng::Vec2 位置);
    void 生成自定义土豆雷爆炸(eng::Vec2 位置, const 场景模板& 模板);
    void 生成毁灭菇爆炸(eng::Vec2 位置);
    void 生成火爆辣椒爆炸一列(eng::Vec2 位置);
    void 生成樱桃炸弹爆炸(eng::Vec2 位置);
    void 生成樱桃炸弹爆炸改伤害(eng::Vec2 位置, int 伤害);
    void 生成僵尸樱桃炸弹爆炸(eng::Vec2 位置);
    void 生成小丑盒爆炸(eng::Vec2 位置);
    void 生成随机罐子粒子(eng::Vec2 位置);
    void 生成锤子特效(eng::Vec2 位置);
    void 生成特效(const 场景模板& 模板, eng::Vec2 位置);

    // --- plants and heals on lawn cells ---
    /// Heals the cell's plant (shows the effect even when unhurt; never capped at its maximum).
    void 生成治愈(eng::Node* 草地方格, int 治愈血量);
    /// A new plant of the template in the cell, when the cell's rules allow it.
    void 生成植物(eng::Node* 草地格子, const 场景模板& 植物场景包);
    /// The same with the plant of a card found by name in the catalogues.
    void 生成植物按名称(eng::Node* 草地格子, const std::string& 植物卡牌, bool 可以叠种);

    // --- tips and cards ---
    /// The tip banner at the battle camera, hidden 3 s after the latest tip.
    void 生成提示(const std::string& 提示内容);
    /// A free one-shot card that flies in.
    void 生成卡牌带动画(const std::string& 卡牌名称, eng::Vec2 位置, const std::string& 登场动画);

    // --- projectiles ---
    void 生成子弹(const 场景模板& 子弹场景包, eng::Vec2 位置, double 运动角度);
    eng::Node* 生成子弹带行数(const 场景模板& 子弹场景包, eng::Vec2 位置, double 运动角度,
                              const std::string& 行数, bool 僵尸阵营);

    // --- coins and suns ---
    void 生成金币(eng::Vec2 位置, const std::string& 运动类型, double 音调);
    void 生成银币(eng::Vec2 位置, const std::string& 运动类型, double 音调);
    void 生成普通太阳(eng::Vec2 位置);
    /// int(阳光值 / 25) suns, 0.1 s apart; runs on after the caller is gone.
    void 生成奖励阳光(eng::Vec2 位置, int 阳光值);

    // --- card-bar services ---
    void 清空合成台();
    /// True (with a console line) when the bar holds the card, by plant name or by card name.
    bool 卡牌槽有重名(eng::Node* 卡牌槽, eng::Node* 待加入卡牌);
    /// The price the libraries show for a placed plant ("迷你" ignored); 0 when no library lists it.
    int 取植物初始价格(eng::Node* 植物);

    // --- the card catalogue's side ---
    /// A new card by its name from the base catalogue, or null.
    std::unique_ptr<eng::Node> 查原版卡牌(const std::string& 卡牌名称);
    /// A new card by its name from the fused catalogue, or null.
    std::unique_ptr<eng::Node> 查合成卡牌(const std::string& 卡牌名称);
    /// The plant template a card makes ("" when it is no seed card).
    static std::string 卡牌植物模板(eng::Node* 卡牌);
    /// A free card's fields, once it stands in its holder: its first name, thrown above the lawn,
    /// one-shot, its entry animation played, free of charge with its price label hidden.
    static void 设置登场卡牌(eng::Node* 卡牌, const std::string& 登场动画);

private:
    Mk& 模块();
    /// Makes the template, sets its kind (when given), adds it under the scene root at the point.
    eng::Node2D* 放入场景(const 场景模板& 模板, eng::Vec2 位置, const char* 类型值);
    void 放植物(eng::Node* 格子, std::unique_ptr<eng::Node> 植物);
    std::shared_ptr<eng::Wait> 提示等待_;
};
