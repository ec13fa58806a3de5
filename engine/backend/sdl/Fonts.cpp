/*
 * Finds one Chinese font file, keeps it mapped in memory and opens it through SDL_ttf at each
 * pixel size asked for. Drawing and measuring share the fonts cached by `at`, so a size is opened
 * once. An empty path in `file_` is the mark of having no font: `ok` and `at` both test it, and
 * measuring then falls back to an estimate. The mapping must outlive the fonts, which read from
 * it.
 */
#include "engine/backend/sdl/Fonts.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>

#include "engine/ui/TextMeasure.h"

namespace eng {

FontFile find_cjk_font() {
    FontFile out;
    // Where Debian's fonts-wqy-microhei puts it: no need to start fontconfig for the usual case.
    static const char* kUsual = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    // The face index stays 0 on this path; only the fontconfig branch can set another.
    if (access(kUsual, R_OK) == 0) {
        out.path = kUsual;
        return out;
    }
    if (!FcInit()) return out;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>("WenQuanYi Micro Hei"));
    FcPatternAddString(pat, FC_LANG, reinterpret_cast<const FcChar8*>("zh-cn"));
    // `FcFontMatch` expects both substitutions to have been applied to the pattern first.
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult res = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pat, &res);
    if (match) {
        FcChar8* file = nullptr;
        int index = 0;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
            // The string belongs to `match`, so it is copied before the pattern is destroyed.
            out.path = reinterpret_cast<const char*>(file);
            if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) out.index = index;
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    FcFini();  // fontconfig is only needed for this look-up; let it give its memory back
    return out;
}

FontLibrary::FontLibrary() {
    // SDL_ttf counts its users, so every library starts and stops it once.
    if (TTF_Init() != 0) {
        std::printf("fonts: SDL_ttf failed to start: %s\n", TTF_GetError());
        return;
    }
    ttf_inited_ = true;
    file_ = find_cjk_font();
    if (file_.path.empty()) {
        std::printf("fonts: fontconfig found no Chinese font; text is not drawn\n");
        return;
    }
    if (int fd = open(file_.path.c_str(), O_RDONLY); fd >= 0) {
        struct stat st {};
        if (fstat(fd, &st) == 0 && st.st_size > 0) {
            void* p = mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (p != MAP_FAILED) {
                data_ = p;
                size_ = static_cast<size_t>(st.st_size);
            }
        }
        // A mapping stays valid after its descriptor is closed.
        close(fd);
    }
    // Opening one size tests the file, and that font stays cached. On failure the path is cleared,
    // so later calls give up at once.
    if (!at(16)) {
        std::printf("fonts: cannot open %s: %s\n", file_.path.c_str(), TTF_GetError());
        file_ = {};
    }
}

// Order matters: the measurer holds `this`, so it goes first; fonts close before their memory is
// unmapped and before SDL_ttf stops.
FontLibrary::~FontLibrary() {
    if (installed_) set_text_measure({});
    for (auto& [px, f] : fonts_) TTF_CloseFont(f);
    if (data_) munmap(const_cast<void*>(data_), size_);
    if (ttf_inited_) TTF_Quit();
}

TTF_Font* FontLibrary::at(int px) {
    if (file_.path.empty() || px <= 0) return nullptr;
    auto it = fonts_.find(px);
    if (it != fonts_.end()) return it->second;
    // The 1 makes SDL_ttf free the stream with the font, but the mapped bytes remain ours to
    // release.
    TTF_Font* f = data_ ? TTF_OpenFontIndexRW(SDL_RWFromConstMem(data_, static_cast<int>(size_)), 1, px, file_.index)
                        : TTF_OpenFontIndex(file_.path.c_str(), px, file_.index);
    // A failed open is not cached, so the next call tries again.
    if (f) fonts_[px] = f;
    return f;
}

Vec2 FontLibrary::measure(const std::string& utf8, double size) {
    int px = std::max(1, static_cast<int>(std::lround(size * 1.5)));
    TTF_Font* f = at(px);
    if (!f) return {estimate_text_width(utf8, size), line_height(size)};
    int widest = 0, lines = 0;
    size_t start = 0;
    while (true) {
        size_t nl = utf8.find('\n', start);
        std::string line = utf8.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        int w = 0, h = 0;
        // An empty line adds no width but still counts towards the height, so "a\n" is two lines
        // tall.
        if (!line.empty()) TTF_SizeUTF8(f, line.c_str(), &w, &h);
        widest = std::max(widest, w);
        ++lines;
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    double height = TTF_FontHeight(f) + (lines - 1) * TTF_FontLineSkip(f);
    double k = size / px;
    return {widest * k, height * k};
}

void FontLibrary::install_measurer() {
    // With no font, the measurer already in place is left alone.
    if (!ok()) return;
    set_text_measure([this](std::string_view s, double size) { return measure(std::string(s), size).x; });
    installed_ = true;
}

} // namespace eng
