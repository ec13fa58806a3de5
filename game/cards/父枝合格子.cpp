/*
 * Turns a press on a splice cell into a paid swap in place: it looks up the recipe's card, builds
 * that card's plant, takes the sun and leaves the exchange to _替换本体.
 */
#include "game/cards/父枝合格子.h"

#include "game/battle/mk.h"
#include "game/cards/父卡牌.h"
#include "game/plants/父植物.h"

eng::Node* 进化面板容器(eng::Node* 植物) {
    eng::Node* 面板 = 植物 ? 植物->find_child_named("进化") : nullptr;
    eng::Node* 容器 = 面板 ? 面板->find_child_named("容器") : nullptr;
    return 容器 ? 容器 : 面板;
}

void 父枝合格子::on_ready() {
    进化格子基类::on_ready();
    _刷新缩略图();
}

void 父枝合格子::_刷新缩略图() {
    // All pictures are hidden first, so a refresh after 格子植物名 changes does not leave the old one
    // showing.
    if (Mk* m = mk()) m->隐藏子节点(植物缩略图());
    if (eng::Node* 图 = 植物缩略图())
        if (auto* 这张 = dynamic_cast<eng::Node2D*>(图->find_child_named(格子植物名))) 这张->show();
    价格 = Mk价格与墓碑::植物价格(格子植物名);
    _写价格();
}

void 父枝合格子::_on_进化格子按钮_pressed() {
    Mk* m = mk();
    父植物* 本体 = 本体植物.get();
    if (!m || !本体 || 价格 > m->阳光值) return;
    // The result is found before anything is paid: a missing key or an unbuilt plant costs nothing.
    auto 卡 = m->枝合格子生成卡牌配方(本体->名称, 格子植物名);
    auto* 卡牌 = dynamic_cast<父卡牌*>(卡.get());
    if (!卡牌) {
        报告无结果(Mk配方::配方键({本体->名称 + "卡牌", 格子植物名 + "卡牌"}));
        return;
    }
    std::unique_ptr<eng::Node> 物 = 卡牌->植物.路径.empty() ? nullptr : m->实例化(卡牌->植物);
    if (!dynamic_cast<父植物*>(物.get())) {
        报告无结果(卡牌->name());
        return;
    }
    m->阳光值 -= 价格;
    // The dynamic_cast above proved the type, so release and static_cast only hand over ownership.
    _替换本体(std::unique_ptr<父植物>(static_cast<父植物*>(物.release())), true);
}
