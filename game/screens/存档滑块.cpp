/*
 * Passes a child slider's value to and from its record; without the slider nothing is written or
 * set.
 */
#include "game/screens/存档滑块.h"

#include "engine/ui/HSlider.h"
#include "game/screens/存档记录.h"

eng::HSlider* 存档滑块::滑块() const { return get<eng::HSlider>("HSlider"); }

void 存档滑块::_自我保存() {
    if (auto* s = 滑块()) 存档::写(name(), Saved滑块{.滑块值 = s->value()});
}

void 存档滑块::_自我读取() {
    auto* s = 滑块();
    if (auto r = 存档::读<Saved滑块>(name()); r && s) s->set_value(r->滑块值);
}
