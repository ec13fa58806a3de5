#pragma once
// The player-file services of the global module: the seed-bar file (saved when card choice ends,
// restored when the next battle is set up), the cleared flag of a level button's record, the fused
// shovel put into the shovel slot, and, at quit, the clears won since the selection screen was last
// left. `mk` derives from this; the records themselves are in 存档记录.h.
#include <string>

class Mk;

class Mk存档 {
public:
    virtual ~Mk存档() = default;

    /// Entries of the seed bar and of the new-plant bar that a restore considers.
    static constexpr int 卡牌槽上限 = 8, 新植物上限 = 8;

    /// Writes the seed bar, the new-plant bar (less its `不可取下` cards) and the fused shovel to "savegame".
    virtual void 保存卡牌槽原版();
    /// Restores them from "savegame": of the first 8 entries of each bar, those whose card the
    /// library shows; every saved shovel. A missing or unreadable file changes nothing.
    virtual void 读取卡牌槽原版();
    /// The cleared flag (`已过关`) of a level button's record; false without a file.
    bool 读取关卡按钮解锁状态(const std::string& 关卡按钮名) const;
    /// Makes the fused shovel of that name and puts it into the shovel slot's holder "新道具" in place
    /// of any there (父铲子::_放入铲子槽), shows its cooldown and hides the slot's default tool "道具";
    /// false when no slot or no such shovel.
    bool 放入新铲子(const std::string& 铲子名);
    /// Writes each true entry of `关卡按钮解锁数据` into its button's record as cleared (its
    /// unlocked flag kept), so a clear won just before quitting is not lost.
    void 写入过关记录();

private:
    Mk& 模块();
    const Mk& 模块() const;
};
