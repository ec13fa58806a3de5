#pragma once
// The CJK font, found through fontconfig and opened with SDL_ttf once per pixel size. The file is
// mapped into memory once, so every size reads glyphs from memory, not through file seeks.
#include <map>
#include <string>

#include "engine/core/Math.h"

typedef struct _TTF_Font TTF_Font;

namespace eng {

struct FontFile {
    std::string path;
    int index = 0;  // face inside a collection (.ttc)
};

/// The file fontconfig matches for "WenQuanYi Micro Hei" with Chinese coverage; empty path if none.
FontFile find_cjk_font();

class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// Whether a font file was found and opens.
    bool ok() const { return !file_.path.empty(); }
    const FontFile& file() const { return file_; }
    /// The font at `px` pixels (opened on first use); null without a font.
    TTF_Font* at(int px);
    /// Size of `utf8` in units at font size `size`, measured as drawn at 1.5 pixels per unit.
    Vec2 measure(const std::string& utf8, double size);
    /// Makes eng::text_width (UI layout) use this library's metrics until it is destroyed.
    void install_measurer();

private:
    FontFile file_;
    const void* data_ = nullptr;  // the mapped file, or null (then each size opens the path)
    size_t size_ = 0;
    std::map<int, TTF_Font*> fonts_;
    bool ttf_inited_ = false;
    bool installed_ = false;
};

} // namespace eng
