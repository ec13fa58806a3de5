#pragma once
// The spliced sunflower: a sunflower whose five white petals take a colour, one petal at a time, when
// certain cards are dropped on it; each colour gives it a lasting ability (peas, hit points, free
// potato-mine cards, healing of its neighbours, a cherry blast with every sun). It makes a sun every
// 1560 running frames, glowing 60 frames before. Its head counts the frames, each petal its own.
#include <array>
#include <cstdint>
#include <string>

#include "game/battle/mk.h"
#include "game/plants/父植物.h"
#include "game/plants/枝合向日葵花瓣.h"

/// A petal's colour, compared by exact 8-bit value.
struct 花瓣色 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    bool operator==(const 花瓣色&) const = default;
    eng::Color 颜色() const { return eng::Color::rgb8(r, g, b, a); }
    static 花瓣色 之(eng::Color c);

    static const 花瓣色 白, 绿, 黄, 土黄, 橘黄, 红;
};
inline constexpr 花瓣色 花瓣色::白{255, 255, 255, 255};
inline constexpr 花瓣色 花瓣色::绿{124, 252, 0, 255};     // LAWN_GREEN
inline constexpr 花瓣色 花瓣色::黄{255, 255, 0, 255};     // YELLOW
inline constexpr 花瓣色 花瓣色::土黄{244, 164, 96, 255};  // SANDY_BROWN
inline constexpr 花瓣色 花瓣色::橘黄{255, 218, 185, 255}; // PEACH_PUFF
inline constexpr 花瓣色 花瓣色::红{255, 0, 0, 255};       // RED

class 枝合向日葵 : public 父茎和叶 {
    ENG_NODE(枝合向日葵)
public:
    explicit 枝合向日葵(std::string name = "枝合向日葵") : 父茎和叶(std::move(name)) { 名称 = "枝合向日葵"; }

protected:
    枝合向日葵(const 枝合向日葵&) = default;
};

/// One petal: its colour is its modulate. A green one fires a pea every 181 frames, a sandy-brown
/// one throws out a free potato-mine card every 3001 frames.
class 花瓣 : public eng::Node2D {
    ENG_NODE(花瓣)
public:
    explicit 花瓣(std::string name = "花瓣") : eng::Node2D(std::move(name)) {}
    static constexpr int 豌豆间隔 = 180, 卡牌间隔 = 3000;
    static constexpr eng::Vec2 卡牌偏移{40, 0};

    int 时间 = 0;
    场景模板 子弹{"资源/植物/豌豆射手/豌豆子弹"};
    /// The body it grows on (its head's body).
    eng::Ref<父植物> 本体;

    花瓣色 色() const { return 花瓣色::之(modulate()); }
    /// Takes the colour; it counts from the frame after this one.
    void 染(花瓣色 c);

protected:
    花瓣(const 花瓣&) = default;
    void on_process(double delta) override;

private:
    uint64_t 染色帧_ = ~0ull;
};

class 枝合向日葵头 : public 父植物头, public 枝合向日葵花瓣 {
    ENG_NODE(枝合向日葵头)
public:
    explicit 枝合向日葵头(std::string name = "头") : 父植物头(std::move(name)) {}
    static constexpr int 闪烁帧 = 1500, 生产帧 = 1560, 治愈帧 = 60;
    static constexpr int 黄色血量 = 800, 红色伤害 = 500, 橘黄治愈 = 50;
    static constexpr eng::Vec2 阳光偏移{21, 0};
    static constexpr int 花瓣数 = 5;

    int 时间 = 0;
    int 时间2 = 0;

    bool _已种满() override;
    void _花瓣变绿() override { _花瓣变色(花瓣色::绿); }
    void _花瓣变黄() override;
    void _花瓣变红() override { _花瓣变色(花瓣色::红); }
    void _花瓣变橘黄() override { _花瓣变色(花瓣色::橘黄); }
    void _花瓣变土黄() override { _花瓣变色(花瓣色::土黄); }
    void _随机获得两种花瓣() override;
    int _红色花瓣数量() const { return _数(花瓣色::红); }
    int _橘黄色花瓣数量() const { return _数(花瓣色::橘黄); }

    /// Petal 1..5 (null when the scene lacks it).
    花瓣* 第(int i) const;

protected:
    枝合向日葵头(const 枝合向日葵头&) = default;
    void on_ready() override;
    void on_process(double delta) override;

private:
    /// The first white petal takes the colour; with none left nothing changes.
    void _花瓣变色(花瓣色 c);
    int _数(花瓣色 c) const;
    void _治愈邻格(int 量);
};
