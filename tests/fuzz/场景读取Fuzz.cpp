// Fuzz target: any bytes as a battle scenario. Refusing them with a reason is fine; a crash, a
// hang, a leak or any other exception is a fault.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "tools/battle/跑测.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        跑测::读场景文本(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const std::runtime_error&) {
    }
    return 0;
}
