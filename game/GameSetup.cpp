/*
 * Fills the resource registry with the game's scene templates, then puts the three global modules
 * into the scene tree. One function does both in a fixed order: the registration calls come first
 * and touch only the registry, and the tree is used only at the end, so the templates are already
 * registered when the modules are added.
 */
#include "game/GameSetup.h"

#include "engine/core/Resources.h"
#include "engine/core/SceneTree.h"
#include "game/battle/mk.h"
#include "game/battle/tfmk.h"
#include "game/battle/yxmk.h"
#include "game/scenes/战斗场景.h"
#include "game/scenes/战斗模板.h"
#include "game/scenes/僵尸种类模板.h"
#include "game/scenes/敌人一览.h"
#include "game/scenes/敌人子弹模板.h"
#include "game/scenes/障碍物模板.h"
#include "game/scenes/野生植物模板.h"
#include "game/scenes/旧版僵尸模板.h"
#include "game/scenes/卡牌模板.h"
#include "game/scenes/草地方格模板.h"
#include "game/scenes/迷你植物模板.h"
#include "game/scenes/墓碑模板.h"
#include "game/scenes/射手模板.h"
#include "game/scenes/进化格子模板.h"
#include "game/scenes/关卡场景.h"
#include "game/scenes/界面模板.h"
#include "game/scenes/部件模板.h"
#include "game/scenes/道具模板.h"
#include "game/scenes/功能植物模板.h"
#include "game/scenes/合成植物模板.h"
#include "game/scenes/一次性植物模板.h"
#include "game/scenes/夜晚植物模板.h"
#include "game/scenes/杨桃猫尾草模板.h"
#include "game/scenes/炮口与机甲模板.h"
#include "game/scenes/合成爆炸植物模板.h"

void lawnguard_register(eng::ResourceRegistry& resources, eng::SceneTree& tree) {
    注册战斗场景(resources);
    战斗模板::注册(resources);
    射手模板::注册(resources);
    僵尸种类模板::注册(resources);
    敌人一览::注册(resources);
    敌人子弹模板::注册(resources);
    障碍物模板::注册(resources);
    野生植物模板::注册(resources);
    旧版僵尸模板::注册(resources);
    卡牌模板::注册(resources);
    进化格子模板::注册(resources);
    注册关卡场景(resources);
    注册界面(resources);
    草地方格模板::注册(resources);
    迷你植物模板::注册(resources);
    墓碑模板::注册(resources);
    部件模板::注册(resources);
    道具模板::注册(resources);
    功能植物模板::注册(resources);
    合成植物模板::注册(resources);
    一次性植物模板::注册(resources);
    夜晚植物模板::注册(resources);
    杨桃猫尾草模板::注册(resources);
    炮口与机甲模板::注册(resources);
    合成爆炸植物模板::注册(resources);
    // The three global modules live across every scene change, once each.
    if (!mk()) tree.add_global(std::make_unique<Mk>());
    // Each accessor is tested on its own, so a module that already exists does not stop the others
    // from being added.
    if (!tfmk()) tree.add_global(std::make_unique<Tfmk>());
    if (!yxmk()) tree.add_global(std::make_unique<Yxmk>());
}
