#pragma once
// The game's sounds, synthesized once per run from the recipes in 音效表.cpp and looked up by the
// name of the file they stand for ("阳光收集音效", "种下", "BGM白天"...).
#include <memory>
#include <string>

#include "engine/audio/Sound.h"

class 音效表 {
public:
    /// The sound of that name; an unknown name gets a short neutral blip (so nothing is silent by mistake).
    std::shared_ptr<const eng::Sound> get(const std::string& 名称) const;
};
