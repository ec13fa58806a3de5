// The runner's sections, one line each; a section's reader and writer live in its own file.
#include "tools/battle/跑测段.h"

namespace 跑测 {

const std::vector<段定义>& 所有段() {
    static const std::vector<段定义> 表 = {
    };
    return 表;
}

} // namespace 跑测
