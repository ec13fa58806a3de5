/*
 * Moves a projectile, decides what it hits and shows the result. on_ready prepares row, angle and
 * picture for the trajectory named in 运动轨迹, and _运动 then moves the node each frame. An entering
 * area is sorted by its name, then by camp and height, and its owner goes to the plain, the homing
 * or the bowling handler. These release a burst, which is told what was hit before it enters the
 * scene, because 父粒子 picks its sound in on_ready.
 */
#include "game/battle/父子弹.h"

#include <cmath>
#include <numbers>
#include <typeinfo>

#include "engine/core/AnimationPlayer.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneTree.h"
#include "game/battle/mk.h"
#include "game/battle/复用.h"
#include "game/battle/战斗辅助.h"
#include "game/plants/父植物.h"
#include "game/zombies/父僵尸原版.h"

namespace {
constexpr double kPi = std::numbers::pi;
// The zombie-camp lob and bowling mirror with this constant, not pi.
constexpr double kMirror = 3.14;
constexpr double kDeg = kPi / 180.0;
} // namespace

父子弹::父子弹(std::string name) : eng::Node2D(std::move(name)) { 类型 = "植物子弹"; }

eng::Node* 父子弹::区域所属(eng::Area* 区域) {
    if (!区域) return nullptr;
    // An area's owner is the root of the scene it was built in, where the fighter's fields are; an
    // area without an owner counts for its parent.
    return 区域->owner() ? 区域->owner() : 区域->parent();
}

void 父子弹::on_ready() {
    _隐藏贴图();
    // Turning the shadow back by the shot's own angle keeps it level: a shot turned by 30 degrees
    // gives its shadow -30.
    if (auto* 影子 = get<eng::Node2D>("影子")) 影子->set_rotation(-global_transform().get_rotation());
    if (auto* m = mk()) m->子弹行数计算(this);
    // Copied after the row computation above, so it holds the row the shot starts in.
    if (子弹不伤害本行僵尸) 子弹不伤害的行数 = 行数;
    角度 = rotation();
    if (运动轨迹 == "坚果保龄球") {
        _设置贴图(保龄球子弹1);
        if (auto* m = mk()) m->音效播放(m->坚果保龄球滚音效);
        if (保龄球子弹有变大动画)
            if (auto* ap = get<eng::AnimationPlayer>("AnimationPlayer"); ap && ap->has_animation("子弹变大_百分之75"))
                ap->play("子弹变大_百分之75");
    } else if (运动轨迹 == "追踪") {
        // 速度 counts per frame, but homing moves by delta and needs a speed per second: 4 becomes
        // 200. The starting velocity is 2.5 times that, 500, along the node's rotation.
        追踪速度 = 速度 * 50;
        if (auto* 贴图 = get<eng::Node2D>("子弹贴图")) 贴图->set_rotation(追踪方向.angle());
        追踪速度向量 = eng::Vec2{std::cos(rotation()), std::sin(rotation())} * (2.5 * 追踪速度);
    }
    if (auto* 区域 = get<eng::Area>("Area父子弹"))
        区域->area_entered.connect([this](eng::Area* a) { _on_area父子弹_area_entered(a); }, this);
    if (动画结束时移除)
        if (auto* ap = get<eng::AnimationPlayer>("AnimationPlayer"))
            ap->animation_finished.connect([this](const std::string&) { _移除(); }, this);
    if (auto* 通知 = get<eng::VisibleOnScreenNotifier>("屏幕通知"))
        通知->screen_exited.connect([this] { _移除(); }, this);
}

void 父子弹::_设置贴图(const eng::Look& 贴图) {
    if (auto* 参考 = get<eng::Node2D>("子弹贴图/参考")) 参考->look = 贴图;
}

void 父子弹::on_process(double delta) { _运动(delta); }

void 父子弹::_运动(double delta) {
    const double v = 速度;
    eng::Vec2 p = position();
    if (运动轨迹 == "平射" || 运动轨迹 == "平射要求行数") {
        p.x += 僵尸阵营 ? -v : v;
    } else if (运动轨迹 == "下射") {
        p.y += v;
    } else if (运动轨迹 == "自由角度") {
        p += eng::Vec2{std::cos(角度), std::sin(角度)} * v;
    } else if (运动轨迹 == "杨桃平射") {
        p.x += v * std::cos(角度);
        p.y += 僵尸阵营 ? -v * std::sin(角度) : v * std::sin(角度);
    } else if (运动轨迹 == "抛物线") {
        if (!僵尸阵营) {
            // The horizontal speed is fixed on the first step as a hundredth of the distance to
            // the row's nearest zombie, so the shot covers it in 100 steps: from x = 288 to 688 it
            // moves 4 a step. A target that walks on is not followed.
            if (!已赋值) {
                已赋值 = true;
                double 目标x = mk() ? mk()->取行里最近的僵尸横坐标(行数) : 888.0;
                抛物线x轴速度 = 0.01 * (目标x - global_position().x);
            }
            p.x += 抛物线x轴速度;
            p.y += 抛物线y轴速度;
            抛物线y轴速度 += 0.1;
        } else {
            // cos(3.14 - a) is nearly -cos(a), so both parts run against the plant camp's: an
            // angle of 0 flies left at almost full speed.
            p.x += v * std::cos(kMirror - 角度);
            p.y -= v * std::sin(角度);
        }
    } else if (运动轨迹 == "坚果保龄球") {
        set_z_index(0);
        if (!僵尸阵营) {
            // An angle of 0 rolls straight along the row; after a bounce, a quarter of pi gives
            // about 0.71 v both across and along the lawn.
            p.x += v * std::cos(运动角度);
            p.y += v * std::sin(运动角度);
        } else {
            p.x += v * std::cos(kMirror - 运动角度);
            p.y -= v * std::sin(运动角度);
        }
        // Back onto the lawn at its edges (the zombie camp's y runs mirrored).
        if (p.y < 80) 运动角度 = 僵尸阵营 ? -kPi / 4 : kPi / 4;
        else if (p.y > 550) 运动角度 = 僵尸阵营 ? kPi / 4 : -kPi / 4;
    } else if (运动轨迹 == "追踪" && !僵尸阵营) {
        // The zombie camp's homing shot stays where it was put.
        auto* 目标 = mk() ? dynamic_cast<eng::Node2D*>(mk()->取最近的僵尸()) : nullptr;
        // The target is chosen anew each frame and remembered, because _追踪子弹处理 accepts a hit on
        // this node alone.
        目标僵尸 = 目标 ? 目标->ref() : eng::Ref<eng::Node>();
        if (!目标) {
            // With nothing to aim at, the shot flies on in the last direction it aimed.
            p += 追踪方向 * (追踪速度 * delta);
        } else {
            eng::Vec2 瞄准 = (目标->global_position() + eng::Vec2{0, -28} - global_position()).normalized();
            追踪方向 = 瞄准;
            // The velocity goes only a part of the way to the wanted one each frame, which makes
            // the path a curve. With a factor of 0.1, a velocity of 500 and a wanted 200 in the
            // same direction give 470.
            追踪速度向量 += (瞄准 * 追踪速度 - 追踪速度向量) * 追踪转向系数;
            p += 追踪速度向量 * delta;
            if (auto* 贴图 = get<eng::Node2D>("子弹贴图")) 贴图->set_rotation(追踪速度向量.angle());
        }
    }
    set_position(p);
    // 旋转速度 is in degrees per frame and turns the pictures only, not the node or its flight.
    if (旋转速度 != 0)
        for (const char* 路径 : {"子弹贴图/参考", "子弹贴图/子弹贴图"})
            if (auto* 图 = get<eng::Node2D>(路径)) 图->set_rotation(图->rotation() + 旋转速度 * kDeg);
}

void 父子弹::_on_area父子弹_area_entered(eng::Area* 区域) {
    // A removed shot lives on until its queued freeing, and this flag keeps areas entered in that
    // time from counting as hits.
    if (!区域 || 已移除_) return;
    eng::Node* 所属 = 区域所属(区域);
    const std::string& 名 = 区域->name();
    // The legacy rig's body stops shots as any zombie's does; it deals a ball's damage itself.
    const bool 旧版 = 名 == "Area普通僵尸";
    if (名 == "Area父僵尸" || 旧版) {
        auto* 僵尸 = dynamic_cast<父僵尸原版*>(所属);
        if (僵尸 && !僵尸->已倒下) {
            if (僵尸->僵尸阵营 != 僵尸阵营) {
                // A homing shot reaches every height; the others pass low zombies and flying ones.
                bool 够得着 = 运动轨迹 == "追踪" || !(是低矮身高(僵尸->身高) || 僵尸->身高 == "飞行");
                if (够得着) {
                    // Marked before the hit is worked out, so a zombie that falls to this very
                    // shot already carries the mark.
                    if (僵尸倒下掉落向日葵) 僵尸->倒下掉落阳光 = true;
                    // The handlers below run even if the effect has just removed the shot, so an
                    // exploding shot can still release its burst.
                    _命中效果(僵尸);
                    if (运动轨迹 == "坚果保龄球") {
                        // A ball rolls past a zombie that still carries its pole, with neither
                        // damage nor a bounce.
                        if (!僵尸->有撑杆状态) {
                            if (!旧版) 僵尸->_饰品和本体被伤害(this, 伤害);
                            _保龄球子弹处理(僵尸);
                        }
                    } else if (运动轨迹 == "追踪") {
                        _追踪子弹处理(僵尸);
                    } else if (运动轨迹 == "平射要求行数") {
                        if (行数 == 僵尸->行数) _子弹碰撞僵尸后处理(僵尸);
                    } else {
                        _子弹碰撞僵尸后处理(僵尸);
                    }
                }
            } else if (已魅惑僵尸) {
                // A zombie of the shot's own camp is hit only while 已魅惑僵尸 is set, and then without
                // the 命中效果.
                _子弹碰撞僵尸后处理(僵尸);
            }
        }
    }
    if (名 == "Area父植物") {
        auto* 植物 = dynamic_cast<父植物*>(所属);
        // The kind is checked besides the class because items such as 换位 derive from 父植物 too but
        // carry the type "道具". Low plants are hit only by shots falling straight down.
        if (植物 && 植物->类型 == "植物" && 植物->僵尸阵营 != 僵尸阵营 &&
            (!是低矮身高(植物->身高) || 运动轨迹 == "下射")) {
            _命中效果(植物);
            _子弹碰撞僵尸后处理(植物);
        }
    }
    if (名 == "Area父障碍物" && !僵尸阵营) {
        auto* 障碍物 = dynamic_cast<战场对象*>(所属);
        if (障碍物 && !是低矮身高(身高之(所属))) {
            if (运动轨迹 == "坚果保龄球") _保龄球子弹处理(所属);
            else if (运动轨迹 == "追踪") _追踪子弹处理(所属);
            else if (命中效果 == "樱桃炸弹爆炸" || 命中效果 == "毁灭菇爆炸") {
                // Obstacles do not pass through _命中效果, so the two explosions are started here.
                if (命中效果 == "樱桃炸弹爆炸") 战斗辅助::生成樱桃炸弹爆炸(global_position());
                else 战斗辅助::生成毁灭菇爆炸(global_position());
                _移除();
            } else {
                _子弹碰撞僵尸后处理(所属);
            }
        }
    }
}

void 父子弹::_命中效果(eng::Node* 目标) {
    if (命中效果 == "樱桃炸弹爆炸") {
        战斗辅助::生成樱桃炸弹爆炸(global_position());
        _移除();
    } else if (命中效果 == "毁灭菇爆炸") {
        战斗辅助::生成毁灭菇爆炸(global_position());
        _移除();
    } else if (命中效果 == "变小丑盒") {
        // Only a plant stands in a cell; on a zombie the effect has nothing to turn.
        auto* 植物 = dynamic_cast<父植物*>(目标);
        if (!植物 || !植物->parent()) return;
        // The plant is freed last: its parent's parent is the cell that takes the box, and the
        // refund still needs the plant.
        战斗辅助::出障碍物("小丑盒障碍物", 植物->parent()->parent());
        战斗辅助::返还阳光(植物);
        植物->queue_free();
        _移除();
    }
}

void 父子弹::_子弹碰撞僵尸后处理(eng::Node* 目标) {
    _释放爆开粒子植物(目标);
    if (!穿甲) _移除();
}

void 父子弹::_追踪子弹处理(eng::Node* 目标) {
    if (!目标 || 目标僵尸.get() != 目标) return;
    _释放爆开粒子植物(目标);
    if (!穿甲) _移除();
}

void 父子弹::_保龄球子弹处理(eng::Node* 目标) {
    auto* 对象 = dynamic_cast<战场对象*>(目标);
    std::string 目标行 = 对象 ? 对象->行数 : std::string();
    // An angle of 0 means no bounce yet. The first hit sends the ball up from row "5", down from
    // row "1", and either way at random from another row.
    if (运动角度 == 0) {
        if (auto* m = mk()) m->子弹行数计算(this);
        if (行数 == "5") 运动角度 = 僵尸阵营 ? kPi / 4 : -kPi / 4;
        else if (行数 == "1") 运动角度 = 僵尸阵营 ? -kPi / 4 : kPi / 4;
        else 运动角度 = tree() && tree()->rng().randi_range(1, 2) == 1 ? kPi / 4 : -kPi / 4;
        上次碰撞行数 = 目标行;
        _保龄球子弹击中反馈(目标);
    } else if (目标行 != 上次碰撞行数) {
        // Later hits count only in a row other than the last one, so two zombies close together in
        // a row cannot turn the ball twice. After a hit in row 3, another in row 3 is ignored, and
        // one in row 2 flips the angle.
        运动角度 = -运动角度;
        上次碰撞行数 = 目标行;
        _保龄球子弹击中反馈(目标);
    }
}

void 父子弹::_保龄球子弹击中反馈(eng::Node* 目标) {
    _释放爆开粒子植物(目标);
    if (auto* m = mk()) m->音效播放随机音调(m->坚果保龄球撞击音效);
    // The first two hits change the picture, and the third removes the ball.
    ++保龄球反弹次数;
    if (保龄球反弹次数 == 1) _设置贴图(保龄球子弹2);
    else if (保龄球反弹次数 == 2) _设置贴图(保龄球子弹3);
    else _移除();
}

void 父子弹::_释放爆开粒子植物(eng::Node* 目标) {
    Mk* m = mk();
    eng::Node* 场景 = m ? m->场景.get() : nullptr;
    if (粒子.empty() || !场景) return;
    auto 新 = m->实例化({粒子});
    auto* 点 = dynamic_cast<eng::Node2D*>(新.get());
    if (!点) return;
    // This and 元素属性 must be set before add_child, which brings the burst into the tree and so runs
    // its on_ready.
    if (auto* 记 = dynamic_cast<碰到物品记录*>(点)) 记->碰到物品 = 目标 ? 目标->ref() : eng::Ref<eng::Node>();
    // A burst splashes; a flame (the fire pea's) has nothing to splash.
    auto* 粒 = dynamic_cast<父粒子*>(点);
    if (粒) 粒->元素属性 = 元素属性;
    eng::Vec2 在 = global_position();
    场景->add_child(std::move(新));
    点->set_global_position(在);
    // Called once the burst stands at the hit point, since the splash becomes its child and takes
    // its place from it.
    if (粒) 粒->_溅射();
    点->set_z_index(1);
    爆开粒子 = 点->ref();
}

void 父子弹::_释放火焰特效() {
    auto* m = mk();
    if (!m) return;
    m->音效播放(m->火豌豆音效);
    eng::Node* 场景 = m->场景.get();
    if (火焰特效.empty() || !场景 || !tree()) return;
    auto 新 = tree()->resources().instantiate(火焰特效);
    auto* 效 = dynamic_cast<eng::Node2D*>(新.get());
    if (!效) return;
    eng::Vec2 在 = global_position();
    场景->add_child(std::move(新));
    效->set_global_position(在);
    效->set_z_index(1);
    效->set_scale({0.5, 0.5});
    特效 = 效->ref();
}

void 父子弹::_移除() {
    已移除_ = true;
    queue_free();
}

// --- hit particles ---

父粒子::父粒子(std::string name) : eng::Node2D(std::move(name)) { 类型 = "子弹粒子"; }

std::string 父粒子::击中音效名(eng::Node* 物品) {
    auto* 对象 = dynamic_cast<战场对象*>(物品);
    // No object gives no sound, while an object without battlefield fields gives the ordinary one.
    if (!物品) return "";
    if (!对象) return "普通爆开音效";
    const std::string& n = 对象->名称;
    if (对象->类型 == "障碍物") {
        if (n == "路障") return "路障爆开音效";
        if (n == "铁桶" || n == "铁门" || n == "潜水艇僵尸") return "铁桶爆开音效";
        return "普通爆开音效";
    }
    if (对象->类型 == "僵尸") {
        auto* 僵尸 = dynamic_cast<父僵尸原版*>(物品);
        // A zombie sounds of its armour only while that armour has health: "铁桶僵尸" gives the metal
        // sound with 饰品1血量 at 1 and the ordinary one at 0.
        int 饰1 = 僵尸 ? 僵尸->饰品1血量 : 0, 饰2 = 僵尸 ? 僵尸->饰品2血量 : 0;
        if (n == "铁桶僵尸" && 饰1 > 0) return "铁桶爆开音效";
        if (n == "铁门僵尸" && 饰2 > 0) return "铁桶爆开音效";
        if ((n == "路障僵尸" || n == "庆典帽僵尸") && 饰1 > 0) return "路障爆开音效";
    }
    return "普通爆开音效";
}

void 父粒子::on_ready() {
    if (auto* m = mk()) {
        std::string 音 = 击中音效名(碰到物品.get());
        if (碰到物品.get() || !音.empty()) {
            if (音 == "路障爆开音效") m->音效播放随机音调(m->路障爆开音效);
            else if (音 == "铁桶爆开音效") m->音效播放随机音调(m->铁桶爆开音效);
            else if (音 == "普通爆开音效") m->音效播放随机音调(m->普通爆开音效);
        }
        if (!固定音效.empty()) m->音效播放(战斗辅助::音效(固定音效));
    }
    发射中_ = true;
    已发射_ = 0;
}

void 父粒子::on_process(double delta) {
    if (!发射中_) return;
    已发射_ += delta;
    // The burst spreads and fades as it runs out.
    float 剩 = static_cast<float>(std::max(0.0, 1.0 - 已发射_ / std::max(1e-6, 发射时长)));
    // The alpha is the share of time left: 0.3 s into a burst of 0.6 s it is 0.5. The small floor
    // in the division keeps a duration of 0 from dividing by zero.
    set_self_modulate({1, 1, 1, 剩});
    if (已发射_ >= 发射时长) {
        // Without 粒子结束后销毁 the burst stays in the tree, faded out and no longer counting.
        发射中_ = false;
        if (粒子结束后销毁) queue_free();
    }
}

// Puts a used burst back into its template's state. It returns false, with nothing changed, if the
// classes or the numbers of children differ, as they do while a splash child is still attached. A
// field added to 父粒子 needs its own line here, or a reused burst keeps the old value.
bool 父粒子::复原(eng::Node& 用过, const eng::Node& 原) {
    auto* a = dynamic_cast<父粒子*>(&用过);
    auto* b = dynamic_cast<const 父粒子*>(&原);
    if (!a || !b || typeid(*a) != typeid(*b) || a->child_count() != b->child_count()) return false;
    复用::如新(*a, *b);
    // The two records are assigned whole, so fields added to them are covered, and the last hit
    // object gives way to the template's.
    static_cast<战场对象&>(*a) = static_cast<const 战场对象&>(*b);
    static_cast<碰到物品记录&>(*a) = static_cast<const 碰到物品记录&>(*b);
    a->粒子结束后销毁 = b->粒子结束后销毁;
    a->固定音效 = b->固定音效;
    a->溅射 = b->溅射;
    a->元素属性 = b->元素属性;
    a->发射时长 = b->发射时长;
    a->发射中_ = b->发射中_;
    a->已发射_ = b->已发射_;
    return true;
}

void 父粒子::_溅射() {
    // An empty 溅射 means a burst that does not splash.
    if (溅射.empty() || !tree()) return;
    auto 新 = tree()->resources().instantiate(溅射);
    if (!新) return;
    add_child(std::move(新));
}
