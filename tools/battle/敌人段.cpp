// The enemies section of the battle runner: `obstacles` stand lawn obstacles in their cells as a level
// scene puts them ({name, row, column}; name the kind's script name, "路障障碍物", or its template
// path). The outcome adds to every enemy's entry its kind tag, y, walk and current animation, height,
// accessories, status ticks and its own state (a submarine's "出水"/"入水", the wild ice-shroom's skill
// number); `fallen` lists every enemy beaten during the run, `obstacles` the lawn obstacles still
// standing and `projectiles` the shots still flying at the end.
#include <cmath>
#include <stdexcept>

#include "engine/core/AnimationPlayer.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneTree.h"
#include "game/battle/mk.h"
#include "game/battle/父子弹.h"
#include "game/battle/父游戏场景.h"
#include "game/battle/父草地方格.h"
#include "game/battle/草坪几何.h"
#include "game/scenes/障碍物模板.h"
#include "game/zombies/潜水艇僵尸.h"
#include "game/zombies/父僵尸原版.h"
#include "game/zombies/父障碍物.h"
#include "game/zombies/野生寒冰菇.h"
#include "tools/battle/跑测.h"

namespace 跑测 {

namespace {

double 两位(double v) { return std::round(v * 100) / 100; }

int 整数(const nlohmann::json& j, const char* key, int lo, int hi) {
    if (!j.contains(key) || !j[key].is_number_integer()) throw std::runtime_error(std::string("obstacles 需要整数字段 ") + key);
    int v = j[key].get<int>();
    if (v < lo || v > hi)
        throw std::runtime_error(std::string("obstacles 的 ") + key + " 应在 " + std::to_string(lo) + ".." + std::to_string(hi));
    return v;
}

struct 障碍项 {
    std::string 路径;
    int 行 = 1, 列 = 1;
};

/// The look an obstacle shows ("" when none of the three is shown).
std::string 外观(const 父障碍物& o) {
    for (const char* 名 : {"状态1", "状态2", "状态3"})
        if (auto* n = o.get<eng::Node2D>(std::string("贴图/") + 名); n && n->visible()) return 名;
    return "";
}

class 敌人段 : public 段 {
public:
    std::vector<障碍项> 障碍们;

    void 开场前(战斗& b) override {
        资源_ = &b.tree().resources();
        for (const 障碍项& o : 障碍们)
            if (!资源_->has(o.路径)) throw std::runtime_error("obstacles: 没有场景 " + 截短(o.路径, 60));
        // An enemy kind given as a path must name a registered scene.
        for (const 敌人项& e : b.场景数据().敌人)
            if (e.种类.rfind("资源/", 0) == 0 && !资源_->has(e.种类))
                throw std::runtime_error("enemies: 没有场景 " + 截短(e.种类, 60));
    }

    void 布置关卡(父游戏场景& root) override {
        const char* 草地 = root.行数类型 == "6" ? "草地/六行草地/" : "草地/五行草地/";
        for (const 障碍项& o : 障碍们) {
            eng::Node* 格 = root.get_node_or_null(std::string(草地) + 草坪几何::cell_name(o.行, o.列));
            if (!格) throw std::runtime_error("obstacles 的格子不在草地上");
            // Left under the cell itself, as a level scene leaves one: the cell takes it into its holder.
            auto* n = 格->add_child(资源_->instantiate(o.路径));
            if (auto* 点 = 格->get<eng::Node2D>("种植位置"))
                if (auto* o2 = dynamic_cast<eng::Node2D*>(n)) o2->set_position(点->position());
        }
    }

    void 开战(战斗& b) override {
        父游戏场景* s = b.场景节点();
        eng::Node* holder = s ? s->find_child_named("僵尸") : nullptr;
        if (!holder || !b.场景数据().记录日志) return;
        // A beaten enemy leaves the holder after its fall; noted as it leaves.
        holder->child_exiting_tree.connect([this, &b](eng::Node* n) {
            auto* z = dynamic_cast<父僵尸原版*>(n);
            if (!z || !z->已倒下 || z->在预览中()) return;
            倒下_.push_back({{"frame", b.战斗帧数()}, {"name", z->名称}, {"row", z->行数},
                             {"x", 两位(z->global_position().x)}});
        }, holder);
    }

    void 写敌人(const 战斗&, const eng::Node& n, nlohmann::json& e) const override {
        auto* f = dynamic_cast<const 战场对象*>(&n);
        auto* n2 = dynamic_cast<const eng::Node2D*>(&n);
        if (!f || !n2) return;
        e["type"] = f->类型;
        e["y"] = 两位(n2->global_position().y);
        e["height"] = f->身高;
        // A zombie's camp, freeze and charm come with the area-effects section's fields.
        if (!e.contains("camp")) e["camp"] = f->僵尸阵营 ? "zombie" : "plant";
        if (auto* z = dynamic_cast<const 父僵尸原版*>(&n)) {
            e["walk"] = z->行走类型;
            e["animation"] = z->当前动画();
            e["accessories"] = {{"1", z->饰品1血量}, {"2", z->饰品2血量}};
            e["ticks"] = {{"slow", z->寒冰减速时间}, {"freeze", z->寒冰冻结时间}, {"charm", z->魅惑时间}};
            e["state"] = z->已倒下 ? "倒下" : "正常";
        } else if (auto* o = dynamic_cast<const 父障碍物*>(&n)) {
            e["animation"] = 动画名(o->get<eng::AnimationPlayer>("AnimationPlayer"));
            e["ticks"] = {{"slow", o->寒冰减速时间}, {"freeze", o->寒冰冻结时间}, {"charm", o->魅惑时间}};
            e["frozen"] = o->寒冰冻结状态;
            e["charmed"] = o->魅惑状态;
            if (auto* 艇 = dynamic_cast<const 潜水艇僵尸*>(o)) e["state"] = 艇->状态;
            else e["state"] = 外观(*o);
        } else if (auto* 菇 = dynamic_cast<const 野生寒冰菇*>(&n)) {
            auto* 头 = dynamic_cast<const 野生寒冰菇头*>(菇->植物头.get());
            e["animation"] = 头 ? 动画名(头->get<eng::AnimationPlayer>("AnimationPlayer")) : "";
            e["skill"] = 头 ? 头->技能编号 : 0;
            e["state"] = 头 && 头->已倒下 ? "倒下" : "正常";
        }
    }

    void 写(const 战斗& b, nlohmann::json& out) const override {
        using nlohmann::json;
        if (b.场景数据().记录日志) out["fallen"] = 倒下_;
        json 障碍 = json::array();
        for (eng::Node* n : const_cast<战斗&>(b).tree().get_nodes_in_group("障碍物")) {
            auto* o = dynamic_cast<父障碍物*>(n);
            if (!o || o->is_queued_for_deletion() || o->已销毁()) continue;
            json e = {{"name", o->名称}, {"row", o->行数}, {"x", 两位(o->global_position().x)},
                      {"hp", 两位(o->血量)}, {"look", 外观(*o)}};
            if (auto* 格 = o->parent() ? dynamic_cast<父草地方格*>(o->parent()->parent()) : nullptr)
                e["column"] = std::stoi(格->name()) % 10;
            障碍.push_back(std::move(e));
        }
        out["obstacles"] = 障碍;
        json 子弹 = json::array();
        Mk* m = mk();
        for (eng::Node* holder : {m ? m->子弹.get() : nullptr, m ? m->场景.get() : nullptr}) {
            if (!holder) continue;
            for (auto& c : holder->children()) {
                auto* p = dynamic_cast<父子弹*>(c.get());
                if (!p || p->is_queued_for_deletion()) continue;
                子弹.push_back({{"name", p->名称.empty() ? p->name() : p->名称}, {"row", p->行数},
                               {"camp", p->僵尸阵营 ? "zombie" : "plant"}, {"path", p->运动轨迹},
                               {"x", 两位(p->global_position().x)}, {"y", 两位(p->global_position().y)}});
            }
        }
        out["projectiles"] = 子弹;
    }

private:
    /// The animation it shows: the one playing, or the last one played that has ended on its last pose.
    static std::string 动画名(const eng::AnimationPlayer* ap) { return ap ? ap->assigned_animation() : ""; }
    eng::ResourceRegistry* 资源_ = nullptr;
    nlohmann::json 倒下_ = nlohmann::json::array();
};

} // namespace

const 段定义& 敌人段定义() {
    static const 段定义 d{"敌人",
                          {{"obstacles", 是列表(9 * 6)},
                           {"obstacles[].name", 是文本()},
                           {"obstacles[].row", 是整数(1, 6)},
                           {"obstacles[].column", 是整数(1, 9)}},
                          [](const nlohmann::json& j, 场景& s) {
                              auto sec = std::make_unique<敌人段>();
                              for (auto& e : 列表(j, "obstacles")) {
                                  if (!e.contains("name")) throw std::runtime_error("每个障碍物需要 name");
                                  const std::string 名 = e["name"].get<std::string>();
                                  障碍项 o;
                                  o.路径 = 名.rfind("资源/", 0) == 0 ? 名 : 障碍物模板::路径(名);
                                  if (o.路径.empty()) throw std::runtime_error("obstacles: 没有 " + 截短(名, 60) + " 这种障碍物");
                                  o.行 = 整数(e, "row", 1, s.行数);
                                  o.列 = 整数(e, "column", 1, 9);
                                  sec->障碍们.push_back(o);
                              }
                              return sec;
                          }};
    return d;
}

} // namespace 跑测
