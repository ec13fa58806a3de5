#pragma once
// The wall-nut and its fusions: the nut's picture "植物/身体/坚果身体" shows whole, cracked or badly
// cracked by its hit points; the two shooter nuts drop their arm cannon for good once they fall below
// 2000 at a tick of "掉手时钟"; the big-mouth nut's head keeps its own hit points and looks.
#include <string>

#include "engine/core/Look.h"
#include "game/plants/父植物.h"

/// The three looks by hit points: whole at 2666 or more, cracked from 1333, badly cracked below.
struct 坚果贴图阈值 {
    static constexpr int 完好 = 2666, 破损 = 1333;
};

class 父坚果 : public 父植物 {
    ENG_NODE(父坚果)
public:
    explicit 父坚果(std::string name = "坚果") : 父植物(std::move(name)) { 名称 = "坚果"; }
    eng::Look 正常贴图, 受伤贴图1, 受伤贴图2;
    /// Which of the three it shows: "正常贴图", "受伤贴图1" or "受伤贴图2".
    std::string 当前贴图 = "正常贴图";

protected:
    父坚果(const 父坚果&) = default;
    void on_process(double delta) override;
};

/// A shooter nut: its arm cannon under "植物/身体/坚果身体" falls off once below 2000.
class 手炮坚果 : public 父坚果 {
    ENG_NODE(手炮坚果)
public:
    explicit 手炮坚果(std::string name, std::string 名, std::string 手炮名);
    static constexpr int 掉手血量 = 2000;
    /// The arm cannon's node name.
    std::string 手炮;
    bool 有手炮() const;
    void _on_掉手时钟_timeout();

protected:
    手炮坚果(const 手炮坚果&) = default;
    void on_ready() override;
};

class 双发射手坚果 : public 手炮坚果 {
    ENG_NODE(双发射手坚果)
public:
    explicit 双发射手坚果(std::string name = "双发射手坚果")
        : 手炮坚果(std::move(name), "双发射手坚果", "双发射手坚果手炮2") {}

protected:
    双发射手坚果(const 双发射手坚果&) = default;
};

class 双发寒冰坚果 : public 手炮坚果 {
    ENG_NODE(双发寒冰坚果)
public:
    explicit 双发寒冰坚果(std::string name = "双发寒冰坚果")
        : 手炮坚果(std::move(name), "双发寒冰坚果", "双发寒冰坚果手炮2") {}

protected:
    双发寒冰坚果(const 双发寒冰坚果&) = default;
};

/// The falling arm: `_播放` plays "掉落"; when it ends the node leaves.
class 双发射手坚果掉手动画 : public eng::Node2D {
    ENG_NODE(双发射手坚果掉手动画)
public:
    explicit 双发射手坚果掉手动画(std::string name = "坚果掉手动画1") : eng::Node2D(std::move(name)) {}
    void _播放();

protected:
    双发射手坚果掉手动画(const 双发射手坚果掉手动画&) = default;
    void on_ready() override;
};

/// The big-mouth nut's head: its own hit points drive "植物/WallnutBody" below it; a look once changed
/// stays at 2666 or more.
class 坚果头 : public 父植物头 {
    ENG_NODE(坚果头)
public:
    explicit 坚果头(std::string name = "坚果头") : 父植物头(std::move(name)) {}
    eng::Look 受伤贴图1, 受伤贴图2;
    int 血量 = 4000;
    std::string 当前贴图 = "正常贴图";

protected:
    坚果头(const 坚果头&) = default;
    void on_process(double delta) override;
};

/// The big-mouth nut: copies its hit points into its head after projectile damage only.
class 大嘴花坚果 : public 父植物 {
    ENG_NODE(大嘴花坚果)
public:
    explicit 大嘴花坚果(std::string name = "大嘴花坚果") : 父植物(std::move(name)) {}
    void _同步血量() override;

protected:
    大嘴花坚果(const 大嘴花坚果&) = default;
};
