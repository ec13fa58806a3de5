#pragma once
// The global game module `mk`: the registry of the current scene's key nodes (weak handles that go
// stale after a scene change), economy, level launch, player settings, drag and swap state,
// constants, templates and sounds, the row queries and sound playback. Game code reaches it through
// `mk()`, set while the module is in a tree. Fields that objects carry for the queries are in
// 战场对象.h; what a registered scene offers is in 场景属性.h; the lawn grid is in 草坪几何.h.
// Visual effects come from the base Mk视觉效果 (game/cards/), the card catalogue from Mk卡牌目录
// (game/cards/), the recipe tables and their lookups from Mk配方 (game/cards/), the price table from
// Mk价格与墓碑, the seed-bar file and player records from Mk存档 (game/screens/), the hammer, watering,
// swap-frame and sun-making effects from Mk区域效果, the waves, area damage, ring, refund, shake and
// flashes from Mk全场效果; spawners of other subsystems may be added the
// same way, as bases they own.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/audio/Sound.h"
#include "engine/core/Camera.h"
#include "engine/core/Node2D.h"
#include "game/battle/Mk价格与墓碑.h"
#include "game/battle/Mk全场效果.h"
#include "game/battle/Mk区域效果.h"
#include "game/battle/Mk生成器.h"
#include "game/battle/场景属性.h"
#include "game/battle/敌人索引.h"
#include "game/battle/战场对象.h"
#include "game/cards/Mk卡牌目录.h"
#include "game/cards/Mk视觉效果.h"
#include "game/cards/Mk配方.h"
#include "game/screens/Mk存档.h"

namespace eng {
class Area;
class AudioPlayer;
}
class 父卡牌;

using 音频流 = std::shared_ptr<const eng::Sound>;

/// A scene template named by its resource path; built through the tree's registry.
struct 场景模板 {
    std::string 路径;
};

class Mk : public eng::Node, public Mk视觉效果, public Mk生成器, public Mk卡牌目录, public Mk价格与墓碑,
           public Mk配方, public Mk存档, public Mk区域效果,
           public Mk全场效果 {
    ENG_NODE(Mk)
public:
    Mk();

    // --- registry of the current scene (weak: test before use) ---
    eng::Ref<eng::Node> 场景;
    eng::Ref<eng::Node> 钱币槽;
    eng::Ref<eng::Node> 子弹;
    eng::Ref<eng::Node> 小推车;
    eng::Ref<eng::Node2D> 爆炸白光;
    eng::Ref<eng::Camera2D> 镜头;
    eng::Ref<eng::Node> 草地;
    eng::Ref<eng::Node> 机甲位置草地;
    eng::Ref<eng::Node> 卡牌槽;
    eng::Ref<eng::Node> 卡牌槽新植物;
    eng::Ref<eng::Node> 卡牌库;
    eng::Ref<eng::Node> 枝合卡牌库;
    eng::Ref<eng::Node> 已解锁新植物;
    eng::Ref<eng::Node> 合成台;
    eng::Ref<eng::Node> 合成台预览;
    eng::Ref<eng::Node> 铲子槽;
    eng::Ref<eng::Node> 锤子槽;
    eng::Ref<eng::Node> 水壶槽;
    eng::Ref<eng::Node> 对象附属植物库;

    // --- economy ---
    int 阳光值 = 50;
    std::optional<int> 阳光值初始;
    int 钱币数 = 0;

    // --- level launch and in-memory progress ---
    std::optional<std::string> 关卡场景路径;
    std::string 关卡按钮名;
    std::string 游戏模式名;
    /// The level button pressed last (a node of the selection screen: stale once the level opens).
    eng::Ref<eng::Node> 关卡按钮;
    std::map<std::string, bool> 关卡按钮解锁数据;
    std::map<std::string, bool> 库中卡牌解锁数据;
    std::string next_scene = "启动场景";

    // --- player settings (empty until their widget has entered a scene) ---
    std::optional<double> 僵尸血量倍率;
    std::optional<int> 障碍物数量;
    std::optional<int> 出怪倍率;
    std::optional<int> 墓碑数量;
    std::optional<bool> 自动收集阳光状态;
    std::string 指令;
    std::optional<std::string> 玩家名;

    // --- drag and swap state ---
    /// The seed card whose plant is dragged; cells and mowers start its cooldown or free it.
    eng::Ref<父卡牌> 当前卡牌;
    eng::Ref<eng::Node> 换位选择框1, 换位选择框2, 换位草地1, 换位草地2;

    // --- constants ---
    static constexpr double 僵尸移动倍率常数 = 1.2;
    static constexpr double 植物动画速度 = 1.5;
    static constexpr double 植物头动画速度 = 3.333333;
    static constexpr double 植物头动画速度2 = 1.5;
    static constexpr double 子弹动画速度 = 3.333333;

    // --- templates ---
    场景模板 土豆雷爆炸{"资源/植物/土豆雷/土豆雷爆炸"};
    场景模板 土豆雷爆炸无文字{"资源/植物/土豆雷/土豆雷爆炸无文字"};
    场景模板 火爆辣椒爆炸一列{"资源/合成植物/辣椒土豆雷/火爆辣椒爆炸一列"};
    场景模板 樱桃炸弹爆炸{"资源/植物/樱桃炸弹/樱桃炸弹爆炸"};
    场景模板 僵尸樱桃炸弹爆炸{"资源/植物/樱桃炸弹/僵尸樱桃炸弹爆炸"};
    场景模板 小丑盒爆炸{"资源/僵尸/小丑僵尸/小丑盒爆炸"};
    场景模板 毁灭菇爆炸{"资源/植物/毁灭菇/毁灭菇爆炸"};
    场景模板 过关奖励金币{"资源/其他物品/过关奖励金币"};
    场景模板 僵尸掉落金币{"资源/其他物品/僵尸掉落金币"};
    场景模板 僵尸掉落银币{"资源/其他物品/僵尸掉落银币"};
    场景模板 普通太阳{"普通太阳"};
    场景模板 迷你太阳{"资源/植物/阳光菇/迷你太阳"};
    场景模板 枝合格子{"资源/UI/进化格子/父枝合格子"};
    场景模板 墓碑1{"资源/植物/墓碑吞噬者/墓碑1"};
    场景模板 墓碑2{"资源/植物/墓碑吞噬者/墓碑2"};
    场景模板 墓碑3{"资源/植物/墓碑吞噬者/墓碑3"};
    场景模板 墓碑4{"资源/植物/墓碑吞噬者/墓碑4"};
    场景模板 墓碑5{"资源/植物/墓碑吞噬者/墓碑5"};
    场景模板 音效{"资源/音效/父音效"};
    场景模板 栽种土块粒子{"资源/粒子/栽种土块粒子"};
    场景模板 栽种水花粒子{"资源/粒子/栽种水花粒子"};
    场景模板 随机罐子粒子{"资源/粒子/随机罐子粒子"};
    场景模板 父子弹模块{"资源/植物/父子弹"};
    场景模板 锤子特效{"资源/道具/锤子/锤子特效"};
    场景模板 野生寒冰菇冰块{"资源/野生植物/野生寒冰菇/野生寒冰菇冰块"};
    场景模板 治愈特效{"资源/植物/向日葵/治愈特效"};
    场景模板 临时鼠标左键单击检测{"资源/UI/临时/临时鼠标左键单击检测"};
    场景模板 换位选择框{"资源/道具卡牌/换位/换位选择框"};
    场景模板 卡牌容器{"资源/植物/卡牌容器"};

    /// A fresh instance of a template (null when nothing is registered at its path or no tree).
    std::unique_ptr<eng::Node> 实例化(const 场景模板& t) const;

    // --- sounds (synthesized once, when the module is created) ---
    音频流 阳光收集音效, 出土音效, 寒冰菇冻结音效, 墓碑吞噬者音效, 魅惑音效, 锤子击中音效, 火豌豆音效,
        僵尸咬音效, 樱桃炸弹爆炸音效, 发射音效, 小丑盒弹簧音效, 成就音效, 路障爆开音效, 铁桶爆开音效,
        普通爆开音效, 读报生气音效, 僵尸倒下音效, 海豚僵尸登场音效, 海豚登场音效, 窝瓜嗯音效, 窝瓜落地音效,
        种音效, 种水里音效, 坚果保龄球滚音效, 坚果保龄球撞击音效, 取卡音效, 库中取卡音效;

    // --- sound playback ---
    /// Plays a sound once through a self-freeing 父音效 under the live registered scene; else nothing.
    void 音效播放(const 音频流& stream);
    /// The same at a random pitch of 随机音调.
    void 音效播放随机音调(const 音频流& stream);
    /// One of 0.6, 0.7, ..., 1.6 with equal chance.
    double 随机音调();

    // --- registered scene helpers ---
    /// The live registered scene's shared state, or null.
    场景属性* 场景状态() const;
    /// The live registered scene as a node, or null.
    eng::Node* 场景节点() const { return 场景.get(); }

    // --- row model and battlefield queries ---
    std::string 子弹行数计算(eng::Node* 子弹);
    std::string 植物行数计算(eng::Node* 植物);
    std::string 僵尸行数计算(eng::Node* 僵尸);
    /// Moves a plant body to another row of the lawn (1.5 s glide); a row the lawn lacks changes nothing.
    void 植物换行动画(eng::Node* 植物, const std::string& 行数);
    bool 判断有没有僵尸(const std::string& 行数 = "");
    bool 判断行里有没有僵尸(const std::string& 行数);
    bool 判断植物身前有没有僵尸(const std::string& 行数, eng::Node* 植物, double 距离);
    eng::Node* 取植物身前身后的僵尸(const std::string& 行数, eng::Node* 植物, double 距离);
    eng::Node* 取最近的僵尸();
    double 取行里最近的僵尸横坐标(const std::string& 行数);
    bool 判断有没有僵尸进家();
    bool 判断场上没有僵尸();
    eng::Node* 取区域内敌人(eng::Area* 区域);
    bool 判断区域内有僵尸(eng::Area* 区域);
    bool 判断区域内有僵尸土豆雷版(eng::Area* 区域);
    double 获取区域内僵尸的最小距离(eng::Area* 区域);
    double 获取区域内饰品2不可穿透僵尸的最小距离(eng::Area* 区域);
    bool 判断区域内左侧有卡牌(eng::Area* 区域);

    // --- services of other subsystems used by the battle ---
    /// Regular-expression search (a contains test for plain words).
    bool 查找文本(const std::string& 文本, const std::string& 模式) const;
    /// Adds the one-shot click detector under the scene.
    void 生成临时鼠标左键单击检测();

protected:
    void on_enter_tree() override;
    void on_exit_tree() override;

private:
    /// Row count of the registered scene: 5, 6, or 0 when none or unknown.
    int 行数类型() const;
    /// A new one-shot sound scene under the scene root: its player (nullptr without a live scene).
    eng::AudioPlayer* _新音效();
    /// The enemy group as the row queries read it.
    敌人索引 敌人_;
    /// Templates asked for and not registered (each said once).
    mutable std::set<std::string> 缺少的模板_;
};

/// The global module while it is in a tree, else null.
Mk* mk();
