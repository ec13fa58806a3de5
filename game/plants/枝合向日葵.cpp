#include "game/plants/枝合向日葵.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/SceneTree.h"
#include "game/battle/mk.h"

花瓣色 花瓣色::之(eng::Color c) {
    auto 八位 = [](float v) { return static_cast<uint8_t>(std::lround(std::fmin(std::fmax(v, 0.f), 1.f) * 255)); };
    return {八位(c.r), 八位(c.g), 八位(c.b), 八位(c.a)};
}

// --- petals ---

void 花瓣::染(花瓣色 c) {
    set_modulate(c.颜色());
    时间 = 0;
    if (tree()) 染色帧_ = tree()->frame();
}

void 花瓣::on_process(double) {
    if (tree() && tree()->frame() == 染色帧_) return;
    ++时间;
    Mk* m = mk();
    父植物* 身 = 本体.get();
    if (!m || !身) return;
    const 花瓣色 c = 色();
    if (c == 花瓣色::绿 && 时间 > 豌豆间隔) {
        // The pea flies whether or not a zombie is in the row.
        m->生成子弹带行数(子弹, global_position(), 0, 身->行数, 身->僵尸阵营);
        时间 = 0;
    } else if (c == 花瓣色::土黄 && 时间 > 卡牌间隔) {
        m->生成卡牌带动画("土豆雷卡牌", 身->global_position() + 卡牌偏移, "抛物线小");
        时间 = 0;
    }
}

// --- the head ---

花瓣* 枝合向日葵头::第(int i) const { return get<花瓣>("原版动画/花瓣" + std::to_string(i)); }

void 枝合向日葵头::on_ready() {
    for (int i = 1; i <= 花瓣数; ++i)
        if (花瓣* p = 第(i)) p->本体 = 本体;
    // A copy shown in a library or the almanac only sways.
    if (在植物预览中()) set_process(false);
}

bool 枝合向日葵头::_已种满() {
    花瓣* 末 = 第(花瓣数);
    const bool 满 = 末 && !(末->色() == 花瓣色::白);
    if (满)
        if (Mk* m = mk()) m->生成提示("枝合向日葵花瓣已经种满");
    return 满;
}

void 枝合向日葵头::_花瓣变色(花瓣色 c) {
    for (int i = 1; i <= 花瓣数; ++i)
        if (花瓣* p = 第(i); p && p->色() == 花瓣色::白) {
            p->染(c);
            return;
        }
}

void 枝合向日葵头::_花瓣变黄() {
    _花瓣变色(花瓣色::黄);
    // The hit points come even when every petal is taken.
    if (父植物* 身 = 本体.get()) 身->血量 += 黄色血量;
}

void 枝合向日葵头::_随机获得两种花瓣() {
    // Drawn from the game's seeded source: the same seed gives the same petals.
    if (!tree()) return;
    for (int k = 0; k < 2; ++k) {
        switch (tree()->rng().randi_range(1, 5)) {
        case 1: _花瓣变绿(); break;
        case 2: _花瓣变黄(); break;
        case 3: _花瓣变土黄(); break;
        case 4: _花瓣变橘黄(); break;
        default: _花瓣变红(); break;
        }
    }
}

int 枝合向日葵头::_数(花瓣色 c) const {
    int n = 0;
    for (int i = 1; i <= 花瓣数; ++i)
        if (花瓣* p = 第(i); p && p->色() == c) ++n;
    return n;
}

void 枝合向日葵头::on_process(double) {
    ++时间;
    ++时间2;
    Mk* m = mk();
    if (!m) return;
    if (时间 == 闪烁帧) m->向日葵生产闪烁(this);
    if (时间 == 生产帧) {
        时间 = 0;
        m->向日葵生产阳光(global_position() + 阳光偏移);
        if (int 红 = _红色花瓣数量(); 红 != 0)
            if (父植物* 身 = 本体.get()) m->生成樱桃炸弹爆炸改伤害(身->global_position(), 红色伤害 * 红);
    }
    if (时间2 == 治愈帧) {
        时间2 = 0;
        if (int 橘 = _橘黄色花瓣数量(); 橘 != 0) _治愈邻格(橘黄治愈 * 橘);
    }
}

void 枝合向日葵头::_治愈邻格(int 量) {
    Mk* m = mk();
    父植物* 身 = 本体.get();
    eng::Node* 格 = 身 && 身->parent() ? 身->parent()->parent() : nullptr;
    eng::Node* 草地 = m ? m->草地.get() : nullptr;
    if (!格 || !草地) return;
    int n = 0;
    try {
        n = std::stoi(格->name());
    } catch (...) {
        return;  // not standing in a lawn cell
    }
    // Cells are named row index × 10 + column: a name beyond the lawn's edge names no cell.
    for (int d : {-11, -10, -9, -1, 1, 9, 10, 11}) {
        if (n + d < 0) continue;
        if (eng::Node* 邻 = 草地->find_child_named(std::to_string(n + d))) m->生成治愈(邻, 量);
    }
}
