// Fuzz target: any bytes as a player file, read the way the game reads each of its records. An
// absent record is fine; a crash, a hang, a leak, an exception or a record that does not read back
// as written is a fault.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Records.h"
#include "game/screens/存档记录.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (eng::set_log_sink([](const std::string&) {}), true);
    (void)quiet;
    auto r = eng::Record::from_json(std::string(reinterpret_cast<const char*>(data), size));
    if (!r) return 0;
    // What the game writes reads back the same.
    auto again = eng::Record::from_json(r->to_json());
    if (!again || !(*again == *r)) __builtin_trap();
    (void)SavedGame::从记录(*r);
    (void)Saved关卡按钮::从记录(*r);
    (void)Saved库中卡牌::从记录(*r);
    (void)Saved选择框::从记录(*r);
    (void)Saved滑块::从记录(*r);
    (void)Saved钱币槽::从记录(*r);
    (void)Saved用户名::从记录(*r);
    (void)Saved指令::从记录(*r);
    return 0;
}
