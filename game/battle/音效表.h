#pragma once
// The game's sounds, made once per process from the recipes in 音效表.cpp and looked up by the
// name of the file they stand for ("阳光收集音效", "种下", "BGM白天"...). A sound knows its length
// at once and renders its PCM when first heard, so a run that plays nothing renders nothing.
#include <memory>
#include <string>

#include "engine/audio/Sound.h"

class 音效表 {
public:
    /// The sound of that name; an unknown name gets a short neutral blip (so nothing is silent by mistake).
    std::shared_ptr<const eng::Sound> get(const std::string& 名称) const;
    /// Renders every sound of the table now (the window does it on a thread of its own at start-up,
    /// so no first play waits for its PCM).
    void 全部渲染() const;
};
