// The lawn cell's side of the tools and the swap item: digging, striking, watering, and the swap
// of what stands on two cells.
#include "game/battle/父草地方格.h"

#include <utility>

#include "engine/audio/AudioPlayer.h"
#include "game/battle/mk.h"
#include "game/battle/tfmk.h"
#include "game/battle/父铲子.h"
#include "game/battle/道具.h"
#include "game/cards/父卡牌.h"
#include "game/plants/父植物.h"

namespace {
void 放回道具() {
    if (Tfmk* t = tfmk()) {
        t->_道具复原();
        t->_复原();
    }
}
} // namespace

// --- shovel ---

void 父草地方格::_铲掉植物() {
    if (eng::Node* X = 首个("植物")) {
        _铲子释放技能(X);
        // Hidden before it goes: plants that act when hidden act on being dug up.
        if (auto* n = dynamic_cast<eng::Node2D*>(X)) n->hide();
        X->queue_free();
    } else if (eng::Node* 荷叶 = 首个("荷叶")) {
        _铲子释放技能(荷叶);
        荷叶->queue_free();
    }
    放回道具();
}

void 父草地方格::_铲子释放技能(eng::Node* X) {
    Tfmk* t = tfmk();
    auto* 铲 = dynamic_cast<父铲子*>(t ? t->pick_data.get() : nullptr);
    if (铲 && 铲->name() != "道具")
        if (父道具槽高级* 槽 = 所属道具槽(铲); 槽 && 槽->冷却完成) {
            铲->_释放技能(X);
            槽->_技能冷却();
        }
    if (auto* s = get<eng::AudioPlayer>("铲子铲掉植物音效")) s->play();
}

// --- hammer and can ---

void 父草地方格::_锤击() {
    Tfmk* t = tfmk();
    auto* 锤 = dynamic_cast<父锤子*>(t ? t->pick_data.get() : nullptr);
    if (!锤) return;
    锤->_锤();
    _锤子释放技能(首个("植物"));
}

void 父草地方格::_锤子释放技能(eng::Node*) {
    Tfmk* t = tfmk();
    if (父道具槽高级* 槽 = 所属道具槽(t ? t->pick_data.get() : nullptr)) 槽->_技能冷却();
}

void 父草地方格::_浇水() {
    Tfmk* t = tfmk();
    if (auto* 壶 = dynamic_cast<父水壶*>(t ? t->pick_data.get() : nullptr)) 壶->_浇水(this);
}

void 父草地方格::_水壶释放技能(eng::Node*, eng::Node* 水壶) {
    if (父道具槽高级* 槽 = 所属道具槽(水壶)) 槽->_技能冷却();
}

// --- swap ---

namespace {
/// The object a cell offers to a swap and its kind: plant (not an eater or a coffee bean), tombstone,
/// obstacle, lily pad, or nothing ("空气").
std::pair<eng::Node*, std::string> 交换物(父草地方格& 格) {
    Mk* m = mk();
    if (eng::Node* P = 格.首个("植物")) {
        auto* f = dynamic_cast<战场对象*>(P);
        const std::string 名 = f ? f->名称 : P->name();
        if (!m || (!m->查找文本(名, "吞噬者") && !m->查找文本(名, "咖啡豆"))) return {P, "植物"};
    }
    for (const char* 种类 : {"墓碑", "障碍物", "荷叶"})
        if (eng::Node* O = 格.首个(种类)) return {O, 种类};
    return {nullptr, "空气"};
}

/// Whether O (kind K) may go to cell `到` (offering kind K2); a refusal may come with a tip.
bool 可以换过去(eng::Node* O, const std::string& K, 父草地方格& 到, const std::string& K2) {
    Mk* m = mk();
    auto 提示 = [m](const char* 文) {
        if (m) m->生成提示(文);
        return false;
    };
    const bool 有荷叶 = 到.首个("荷叶") != nullptr;
    if (K == "墓碑" && 有荷叶) return 提示("墓碑不能换到荷叶上");
    if (K == "荷叶" && K2 != "荷叶" && 有荷叶) return false;
    if (K == "荷叶" && (K2 == "植物" || K2 == "障碍物" || K2 == "墓碑")) return false;
    auto* 植 = dynamic_cast<父植物*>(O);
    if (K == "植物" && K2 == "空气" && 植 && 植->水陆类型 == "陆") {
        if (到.方格类型 == "土路") return 提示("植物不能换到土路上");
        if (到.方格类型 == "水池") return 提示("陆生植物不能换到水池上");
    }
    if (K == "障碍物" && K2 == "空气" && 到.方格类型 == "水池") return 提示("障碍物或罐子不能换到水池上");
    return true;
}
} // namespace

void 父草地方格::_植物1换到草地2(eng::Node* 物, const std::string& 种类, 父草地方格* 格) {
    eng::Node* holder = 格 ? 格->find_child_named(种类) : nullptr;
    if (!物 || !holder) return;
    物->reparent(holder, false);
    if (auto* n = dynamic_cast<eng::Node2D*>(物))
        if (auto* 点 = 格->种植位置()) n->set_global_position(点->global_position());
    if (auto* f = dynamic_cast<战场对象*>(物)) f->行数 = 格->行数;
}

void 父草地方格::_换位() {
    Mk* m = mk();
    Tfmk* t = tfmk();
    if (!m || !t) return;
    auto* 格1 = dynamic_cast<父草地方格*>(m->换位草地1.get());
    // A pending first cell that is gone (another scene) counts as none.
    if (!格1 || !m->换位选择框1.get() || !格1->is_inside_tree()) {
        eng::Node* 框 = m->生成换位选择框(this);
        m->换位选择框1 = 框 ? 框->ref() : eng::Ref<eng::Node>();
        m->换位草地1 = ref();
        return;
    }
    eng::Node* 框2 = m->生成换位选择框(this);
    m->换位选择框2 = 框2 ? 框2->ref() : eng::Ref<eng::Node>();
    m->换位草地2 = ref();
    auto [O1, K1] = 交换物(*格1);
    auto [O2, K2] = 交换物(*this);
    if (O1 && 可以换过去(O1, K1, *this, K2)) _植物1换到草地2(O1, K1, this);
    if (O2 && 可以换过去(O2, K2, *格1, K1)) _植物2换掉草地1(O2, K2, 格1);
    for (auto* 框 : {m->换位选择框1.get(), m->换位选择框2.get()})
        if (框) 框->queue_free();
    m->换位选择框1.reset();
    m->换位选择框2.reset();
    m->换位草地1.reset();
    m->换位草地2.reset();
    if (父卡牌* 卡 = m->当前卡牌.get()) 卡->_进入卡牌冷却();
    if (eng::Node2D* 物 = t->pick_data.get()) 物->queue_free();
    t->_复原();
    if (eng::Node* 预 = 首个("预览")) 预->queue_free();
}
