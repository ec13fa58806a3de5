#include "engine/backend/sdl/SdlCanvas.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <climits>
#include <cstddef>
#include <memory>
#include <numeric>
#include <utility>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define LG_AVX2_ROWS 1
#endif

namespace eng {

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
static_assert(offsetof(Vertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord));

namespace {
/// For each row of a label, its first group of pixels that is not all clear and one past its last:
/// a blend need not touch the others, which would come out as they were.
using Inked = std::vector<std::pair<int, int>>;
inline void add_ink(std::pair<int, int>& row, int group) {
    row.first = std::min(row.first, group);
    row.second = std::max(row.second, group + 1);
}

/// An untinted label's pixels made ready for SDL's pixel-alpha blit, kept with the label. That blit
/// leaves the target's pixel where the source is clear, replaces it where opaque, and otherwise
/// mixes each channel as (s * a >> 8) + (d * (255 - a) >> 8) with an alpha source of 255. Here each
/// pixel holds its share of the result (the first term; the pixel itself where opaque, nothing where
/// clear) and, in both halves of a word, the weight the target's pixel keeps (255 - a; 0 where
/// opaque, 256 where clear), so a blit is share + (d * keep >> 8) per channel with no case to pick.
/// Rows are padded with clear pixels to whole groups of eight, each group's eight shares followed
/// by its eight keeps.
struct PlainMix {
    static constexpr int kGroup = 8;
    int w = 0, h = 0, groups = 0;
    std::vector<Uint32> words;
    Inked inked;
    explicit PlainMix(const SDL_Surface* img)
        : w(img->w), h(img->h), groups((img->w + kGroup - 1) / kGroup),
          words(static_cast<size_t>(2 * kGroup * groups * img->h)), inked(static_cast<size_t>(img->h), {INT_MAX, 0}) {
        for (int y = 0; y < h; ++y) {
            auto* s = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(img->pixels) + static_cast<ptrdiff_t>(y) * img->pitch);
            for (int x = 0; x < groups * kGroup; ++x) {
                const Uint32 p = x < w ? s[x] : 0, a = p >> 24;
                Uint32 k = 255 - a, mine = 0;
                if (a == 0) k = 256;
                else if (a == 255) mine = p;
                else
                    for (int shift : {24, 16, 8, 0})
                        mine |= (((shift == 24 ? 255 : (p >> shift) & 255) * a) >> 8) << shift;
                share(y, x) = mine;
                keep(y, x) = k | (k << 16);
                if (a != 0) add_ink(inked[static_cast<size_t>(y)], x / kGroup);
            }
        }
    }
    static constexpr int kStride = 2 * kGroup;  // words a group
    const Uint32* row(int y) const { return words.data() + static_cast<size_t>(kStride * groups * y); }
    Uint32& share(int y, int x) { return words[static_cast<size_t>(kStride * (groups * y + x / kGroup) + x % kGroup)]; }
    Uint32& keep(int y, int x) { return (&share(y, x))[kGroup]; }
    /// Pixel `j` of `group` blended onto `v`.
    static Uint32 pixel(const Uint32* group, int j, Uint32 v) {
        const Uint32 s = group[j], k = group[kGroup + j] & 0xFFFF;
        Uint32 out = 0;
        for (int shift : {24, 16, 8, 0}) out |= (((s >> shift) & 255) + ((((v >> shift) & 255) * k) >> 8)) << shift;
        return out;
    }
};

/// A label at its own size in one colour made ready for blend_glyph_row's mix, kept with the label
/// while its colour holds. That mix takes a = (glyph alpha * colour alpha + 127) / 255 and writes
/// (colour * a + d * (255 - a) + 127) / 255 per colour and a + (d * (255 - a) + 127) / 255 for
/// alpha, which is the same sum with a colour of 255. Here each pixel holds colour * a for each
/// channel in 16 bits and (255 - a) in both halves of a word, so a blend is
/// (share + d * keep + 127) / 255 per channel. Rows are padded with clear pixels to whole groups of
/// eight; a group holds the shares of its pixels 0, 1, 4, 5, then of 2, 3, 6, 7 (the order in which
/// the lanes unpack), then its keeps.
struct TintMix {
    static constexpr int kGroup = 8, kStride = 48;  // 16-bit values a group
    Uint8 r, g, b, a;
    int w = 0, h = 0, groups = 0;
    std::vector<Uint16> values;
    Inked inked;
    TintMix(const SDL_Surface* glyphs, const Vertex& c)
        : r(c.r), g(c.g), b(c.b), a(c.a), w(glyphs->w), h(glyphs->h), groups((glyphs->w + kGroup - 1) / kGroup),
          values(static_cast<size_t>(kStride * groups * glyphs->h)), inked(static_cast<size_t>(glyphs->h), {INT_MAX, 0}) {
        for (int y = 0; y < h; ++y) {
            auto* s = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(glyphs->pixels) + static_cast<ptrdiff_t>(y) * glyphs->pitch);
            for (int x = 0; x < groups * kGroup; ++x) {
                const Uint32 cover = x < w ? ((s[x] >> 24) * c.a + 127) / 255 : 0;
                Uint16* group = values.data() + static_cast<size_t>(kStride * (groups * y + x / kGroup));
                Uint16* share = share_of(group, x % kGroup);
                share[0] = static_cast<Uint16>(c.b * cover);
                share[1] = static_cast<Uint16>(c.g * cover);
                share[2] = static_cast<Uint16>(c.r * cover);
                share[3] = static_cast<Uint16>(255 * cover);
                group[32 + 2 * (x % kGroup)] = group[33 + 2 * (x % kGroup)] = static_cast<Uint16>(255 - cover);
                if (cover != 0) add_ink(inked[static_cast<size_t>(y)], x / kGroup);
            }
        }
    }
    bool holds(const Vertex& c) const { return c.r == r && c.g == g && c.b == b && c.a == a; }
    const Uint16* row(int y) const { return values.data() + static_cast<size_t>(kStride * groups * y); }
    template <class T>
    static T* share_of(T* group, int j) { return group + ((j & 2) ? 16 : 0) + ((j & 1) + ((j >> 1) & 2)) * 4; }
    /// Pixel `j` of `group` blended onto `v`.
    static Uint32 pixel(const Uint16* group, int j, Uint32 v) {
        const Uint16* share = share_of(group, j);
        const Uint32 k = group[32 + 2 * j];
        Uint32 out = 0;
        for (int ch = 0; ch < 4; ++ch) out |= ((share[ch] + ((v >> (8 * ch)) & 255) * k + 127) / 255) << (8 * ch);
        return out;
    }
};

class SdlTextImage : public TextImage {
public:
    SdlTextImage(SDL_Texture* t, SDL_Surface* s) : texture(t), glyphs(s) {}
    ~SdlTextImage() override {
        SDL_DestroyTexture(texture);
        if (glyphs) SDL_FreeSurface(glyphs);
        for (auto& z : sized)
            if (z.surface) SDL_FreeSurface(z.surface);
    }
    /// The glyphs stretched to w×h pixels as the software renderer stretches a texture (linear),
    /// kept for the few sizes a label takes while its node breathes or bobs; null if SDL fails.
    SDL_Surface* stretched(int w, int h) const { return sized_to(w, h).surface; }
    /// The glyphs at w×h pixels (stretched as above, or as they are at their own size) made ready
    /// for an untinted blit, kept with them; null if SDL fails.
    const PlainMix* plain_mix(int w, int h) const {
        if (w == width && h == height) {
            if (!own_mix) own_mix = std::make_unique<PlainMix>(glyphs);
            return own_mix.get();
        }
        const Sized& z = sized_to(w, h);
        if (z.surface && !z.mix) z.mix = std::make_unique<PlainMix>(z.surface);
        return z.mix.get();
    }
    /// The glyphs at their own size made ready for a blend in colour `c`, once a label has been
    /// drawn in that colour twice in a row (so that one fading in or out makes none); else null.
    const TintMix* tint_mix(const Vertex& c) const {
        if (tinted && tinted->holds(c)) return tinted.get();
        const bool again = asked.r == c.r && asked.g == c.g && asked.b == c.b && asked.a == c.a;
        asked = c;
        if (!again) return nullptr;
        tinted = std::make_unique<TintMix>(glyphs, c);
        return tinted.get();
    }
    SDL_Texture* texture;
    SDL_Surface* glyphs;  // kept for blending straight into a direct target (ARGB, white glyphs)

private:
    struct Sized {
        SDL_Surface* surface = nullptr;
        int w = 0, h = 0;
        uint64_t used = 0;
        mutable std::unique_ptr<PlainMix> mix;
    };
    const Sized& sized_to(int w, int h) const {
        for (auto& z : sized)
            if (z.surface && z.w == w && z.h == h) {
                z.used = ++clock;
                return z;
            }
        Sized* slot = &sized[0];
        for (auto& z : sized)
            if (z.used < slot->used) slot = &z;
        if (slot->surface) SDL_FreeSurface(slot->surface);
        slot->surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        slot->w = w;
        slot->h = h;
        slot->used = ++clock;
        slot->mix.reset();
        if (slot->surface && SDL_SoftStretchLinear(glyphs, nullptr, slot->surface, nullptr) != 0) {
            SDL_FreeSurface(slot->surface);
            slot->surface = nullptr;
        }
        return *slot;
    }
    mutable Sized sized[4];
    mutable std::unique_ptr<PlainMix> own_mix;
    mutable std::unique_ptr<TintMix> tinted;
    mutable Vertex asked{0, 0, 0, 0, 0, 0, 0, 0};  // the colour of the last blend at its own size
    mutable uint64_t clock = 0;
};

#if defined(LG_AVX2_ROWS)
const bool kAvx2 = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
}();

/// (v + 127) / 255 in each 16-bit lane, exactly, for v <= 65025, as div255 does it four lanes at a time.
__attribute__((target("avx2"))) inline __m256i div255_wide(__m256i v) {
    const __m256i t = _mm256_add_epi16(v, _mm256_set1_epi16(128));
    return _mm256_srli_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), 8);
}

/// blend_row's first pixels, eight at a time, where the processor has AVX2: the same lanes and
/// arithmetic, twice as wide. Returns how many it did (a multiple of eight).
__attribute__((target("avx2"))) int blend_eights(Uint32* row, int n, __m128i src, __m128i alpha, __m128i keep) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i s = _mm256_broadcastsi128_si256(src), al = _mm256_broadcastsi128_si256(alpha);
    const __m256i k = _mm256_broadcastsi128_si256(keep);
    int x = 0;
    for (; x + 8 <= n; x += 8) {
        auto* p = reinterpret_cast<__m256i*>(row + x);
        const __m256i d = _mm256_loadu_si256(p);
        // Unpacking and packing work within each 128-bit half, so the pixels come back in place.
        const __m256i lo = _mm256_add_epi16(div255_wide(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), k), s)), al);
        const __m256i hi = _mm256_add_epi16(div255_wide(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), k), s)), al);
        _mm256_storeu_si256(p, _mm256_packus_epi16(lo, hi));
    }
    return x;
}
#endif

/// Blends a label made ready as `mix` (a PlainMix or a TintMix) into `dst` at (left, top), wholly
/// inside it, a row's inked groups of eight pixels at a time through `groups`. Where the target's row has
/// room, a row's padding goes through the same lanes and writes its pixels back as they were;
/// elsewhere the last pixels go one by one.
template <class Mix, class Groups>
[[gnu::always_inline]] inline void blit_rows(const Mix& mix, SDL_Surface* dst, int left, int top, Groups groups) {
    auto* dbase = static_cast<Uint8*>(dst->pixels);
    const bool room = left + mix.groups * Mix::kGroup <= dst->w;
    const int whole = room ? mix.groups : mix.w / Mix::kGroup;
    for (int y = 0; y < mix.h; ++y) {
        const auto [first, end] = mix.inked[static_cast<size_t>(y)];
        if (first >= end) continue;
        auto* d = reinterpret_cast<Uint32*>(dbase + static_cast<ptrdiff_t>(top + y) * dst->pitch) + left;
        const auto* g = mix.row(y);
        const int upto = std::min(end, whole);
        if (upto > first) groups(g + Mix::kStride * first, d + Mix::kGroup * first, upto - first);
        if (end > whole)  // the last group, short of eight pixels, has ink
            for (int x = whole * Mix::kGroup; x < mix.w; ++x)
                d[x] = Mix::pixel(g + Mix::kStride * (x / Mix::kGroup), x % Mix::kGroup, d[x]);
    }
}

#if defined(__SSE2__)
/// Four pixels of a PlainMix blit in 16-bit lanes.
inline __m128i plain_four(__m128i v, __m128i s, __m128i k) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i lo = _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(v, zero), _mm_unpacklo_epi32(k, k)), 8),
                                     _mm_unpacklo_epi8(s, zero));
    const __m128i hi = _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(v, zero), _mm_unpackhi_epi32(k, k)), 8),
                                     _mm_unpackhi_epi8(s, zero));
    return _mm_packus_epi16(lo, hi);
}
#endif

void blit_generic(const PlainMix& mix, SDL_Surface* dst, int left, int top) {
    blit_rows(mix, dst, left, top, [](const Uint32* g, Uint32* d, int n) {
        for (int i = 0; i < n; ++i, g += PlainMix::kStride, d += PlainMix::kGroup) {
#if defined(__SSE2__)
            for (int h = 0; h < PlainMix::kGroup; h += 4) {
                auto* to = reinterpret_cast<__m128i*>(d + h);
                _mm_storeu_si128(to, plain_four(_mm_loadu_si128(to), _mm_loadu_si128(reinterpret_cast<const __m128i*>(g + h)),
                                                _mm_loadu_si128(reinterpret_cast<const __m128i*>(g + PlainMix::kGroup + h))));
            }
#else
            for (int x = 0; x < PlainMix::kGroup; ++x) d[x] = PlainMix::pixel(g, x, d[x]);
#endif
        }
    });
}

#if defined(LG_AVX2_ROWS)
/// The same eight pixels at a time, where the processor has AVX2.
__attribute__((target("avx2"))) void blit_avx2(const PlainMix& mix, SDL_Surface* dst, int left, int top) {
    blit_rows(mix, dst, left, top, [](const Uint32* g, Uint32* d, int n) __attribute__((target("avx2"))) {
        const __m256i zero = _mm256_setzero_si256();
        for (int i = 0; i < n; ++i, g += PlainMix::kStride, d += PlainMix::kGroup) {
            const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(g));
            const __m256i k = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(g + PlainMix::kGroup));
            const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d));
            // Unpacking and packing work within each 128-bit half, so the pixels come back in place.
            const __m256i lo = _mm256_add_epi16(
                _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(v, zero), _mm256_unpacklo_epi32(k, k)), 8),
                _mm256_unpacklo_epi8(s, zero));
            const __m256i hi = _mm256_add_epi16(
                _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(v, zero), _mm256_unpackhi_epi32(k, k)), 8),
                _mm256_unpackhi_epi8(s, zero));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), _mm256_packus_epi16(lo, hi));
        }
    });
}
#endif

/// Blends an ARGB image tinted by `c` into `dst` at (left, top), wholly inside it, with the
/// arithmetic of SDL's modulate-and-blend blit, so a label comes out exactly as the renderer
/// would copy it.
void blit_tinted(const SDL_Surface* img, SDL_Surface* dst, int left, int top, const Vertex& c) {
    auto* dbase = static_cast<Uint8*>(dst->pixels);
    auto* sbase = static_cast<const Uint8*>(img->pixels);
    for (int y = 0; y < img->h; ++y) {
        auto* d = reinterpret_cast<Uint32*>(dbase + static_cast<ptrdiff_t>(top + y) * dst->pitch) + left;
        auto* s = reinterpret_cast<const Uint32*>(sbase + static_cast<ptrdiff_t>(y) * img->pitch);
        for (int x = 0; x < img->w; ++x) {
            const Uint32 p = s[x], v = d[x];
            if ((p >> 24) == 0) continue;  // leaves the pixel as it is in SDL's arithmetic too
            Uint32 sa = ((p >> 24) * c.a) / 255;
            Uint32 sr = (((p >> 16) & 255) * c.r) / 255, sg = (((p >> 8) & 255) * c.g) / 255, sb = ((p & 255) * c.b) / 255;
            if (sa < 255) {
                sr = sr * sa / 255;
                sg = sg * sa / 255;
                sb = sb * sa / 255;
            }
            const Uint32 inv = 255 - sa;
            const Uint32 dr = sr + inv * ((v >> 16) & 255) / 255, dg = sg + inv * ((v >> 8) & 255) / 255;
            const Uint32 db = sb + inv * (v & 255) / 255, da = sa + inv * (v >> 24) / 255;
            d[x] = (da << 24) | (dr << 16) | (dg << 8) | db;
        }
    }
}
#if defined(__SSE2__)
/// Lanes 0 to k - 1 all ones, the others zero.
inline __m128i first_lanes(int k) { return _mm_cmpgt_epi32(_mm_set1_epi32(k), _mm_set_epi32(3, 2, 1, 0)); }
/// `a` in the lanes of mask `m`, `b` in the others.
inline __m128i pick(__m128i m, __m128i a, __m128i b) { return _mm_or_si128(_mm_and_si128(m, a), _mm_andnot_si128(m, b)); }
#endif

/// Stores `pixel` in `n` pixels from `row`, where `room` pixels from `row` lie inside the target's
/// row. Most rows of a battle are a few dozen pixels wide: stores of four pixels, the last one
/// overlapping the one before, leave no loop of single ones. Rows of one to three pixels with room
/// for four store four, the ones past the row as they were, rather than branch on the length.
inline void fill_row(Uint32* row, int n, Uint32 pixel, int room) {
#if defined(__SSE2__)
    const __m128i v = _mm_set1_epi32(static_cast<int>(pixel));
    if (n >= 4) {
        int x = 0;
        for (; x + 4 < n; x += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), v);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + n - 4), v);
        return;
    }
    if (room >= 4) {
        auto* p = reinterpret_cast<__m128i*>(row);
        _mm_storeu_si128(p, pick(first_lanes(n), v, _mm_loadu_si128(p)));
        return;
    }
#endif
    for (int x = 0; x < n; ++x) row[x] = pixel;
}

/// Source-over of one colour on pixel `d` in 8 bits: `sr`, `sg`, `sb` are the colour already
/// multiplied by its alpha `a`.
inline Uint32 over(Uint32 d, Uint32 sr, Uint32 sg, Uint32 sb, Uint32 a) {
    const Uint32 inv = 255 - a;
    const Uint32 dr = (sr + ((d >> 16) & 255) * inv + 127) / 255, dg = (sg + ((d >> 8) & 255) * inv + 127) / 255,
                 db = (sb + (d & 255) * inv + 127) / 255, da = a + ((d >> 24) * inv + 127) / 255;
    return (da << 24) | (dr << 16) | (dg << 8) | db;
}

#if defined(__SSE2__)
/// (v + 127) / 255 in each 16-bit lane, exactly, for v <= 65025: (t + (t >> 8)) >> 8 with t = v + 128.
inline __m128i div255(__m128i v) {
    const __m128i t = _mm_add_epi16(v, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

/// The first `k` (1 to 3) pixels from `p` in the low lanes, the others zero; and back.
inline __m128i load_few(const Uint32* p, int k) {
    if (k == 1) return _mm_cvtsi32_si128(static_cast<int>(p[0]));
    const __m128i two = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
    return k == 2 ? two : _mm_unpacklo_epi64(two, _mm_cvtsi32_si128(static_cast<int>(p[2])));
}
inline void store_few(Uint32* p, int k, __m128i v) {
    if (k == 1) {
        p[0] = static_cast<Uint32>(_mm_cvtsi128_si32(v));
        return;
    }
    _mm_storel_epi64(reinterpret_cast<__m128i*>(p), v);
    if (k == 3) p[2] = static_cast<Uint32>(_mm_cvtsi128_si32(_mm_srli_si128(v, 8)));
}
#endif

#if defined(__SSE2__)
/// One colour's source-over in 16-bit lanes, four pixels at a time: `sr`, `sg`, `sb` are the colour
/// already multiplied by its alpha `a`; every sum stays at most 65025.
struct BlendLanes {
    __m128i zero, src, alpha, keep;
    BlendLanes(Uint32 sr, Uint32 sg, Uint32 sb, Uint32 a)
        : zero(_mm_setzero_si128()),
          src(_mm_set_epi16(0, static_cast<short>(sr), static_cast<short>(sg), static_cast<short>(sb), 0,
                            static_cast<short>(sr), static_cast<short>(sg), static_cast<short>(sb))),
          alpha(_mm_set_epi16(static_cast<short>(a), 0, 0, 0, static_cast<short>(a), 0, 0, 0)),
          keep(_mm_set1_epi16(static_cast<short>(255 - a))) {}
    __m128i mix(__m128i d) const { return _mm_add_epi16(div255(_mm_add_epi16(_mm_mullo_epi16(d, keep), src)), alpha); }
    __m128i four(__m128i d) const { return _mm_packus_epi16(mix(_mm_unpacklo_epi8(d, zero)), mix(_mm_unpackhi_epi8(d, zero))); }
};
#endif

/// Source-over of one colour on `n` pixels in 8 bits, as SDL's blend mode does it:
/// dst = (src * a + dst * (255 - a) + 127) / 255 per colour, and a + (dst * (255 - a) + 127) / 255
/// for alpha; `sr`, `sg`, `sb` are the colour already multiplied by `a`.
[[gnu::always_inline]] inline void blend_row(Uint32* row, int n, Uint32 sr, Uint32 sg, Uint32 sb, Uint32 a, int room) {
    int x = 0;
#if defined(__SSE2__)
    const BlendLanes lanes(sr, sg, sb, a);
#if defined(LG_AVX2_ROWS)
    if (kAvx2 && n >= 8) x = blend_eights(row, n, lanes.src, lanes.alpha, lanes.keep);
#endif
    for (; x + 4 <= n; x += 4) {
        auto* p = reinterpret_cast<__m128i*>(row + x);
        _mm_storeu_si128(p, lanes.four(_mm_loadu_si128(p)));
    }
    // The last one to three pixels go through the same lanes: as four where the row has room,
    // the ones past the end written back as they were.
    if (x < n) {
        if (room - x >= 4) {
            auto* p = reinterpret_cast<__m128i*>(row + x);
            const __m128i d = _mm_loadu_si128(p);
            _mm_storeu_si128(p, pick(first_lanes(n - x), lanes.four(d), d));
        } else {
            store_few(row + x, n - x, lanes.four(load_few(row + x, n - x)));
        }
    }
    return;
#endif
    for (; x < n; ++x) row[x] = over(row[x], sr, sg, sb, a);
}
/// White glyphs `s` blended in colour `c` onto `n` pixels of `d`: each glyph's coverage times the
/// colour's alpha, (s * c.a + 127) / 255, mixes as blend_row does. Four pixels at a time in 16-bit
/// lanes, with the same exact division as there; clear glyph pixels come out as they were.
void blend_glyph_row(const Uint32* s, Uint32* d, int n, const Vertex& c) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255);
    const __m128i tint = _mm_set_epi16(0, c.r, c.g, c.b, 0, c.r, c.g, c.b);
    const __m128i alpha_lane = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    const __m128i ca = _mm_set1_epi32(c.a);
    auto mix = [&](__m128i dv, __m128i al) {
        const __m128i src = _mm_mullo_epi16(tint, al);
        const __m128i out = div255(_mm_add_epi16(_mm_mullo_epi16(dv, _mm_sub_epi16(full, al)), src));
        return _mm_add_epi16(out, _mm_and_si128(al, alpha_lane));
    };
    auto four = [&](__m128i g, __m128i v) {
        // Each pixel's alpha in both halves of its 32 bits, then in all four lanes of its pixel.
        const __m128i a = div255(_mm_mullo_epi16(_mm_srli_epi32(g, 24), ca));
        const __m128i a2 = _mm_or_si128(a, _mm_slli_epi32(a, 16));
        const __m128i lo = mix(_mm_unpacklo_epi8(v, zero), _mm_unpacklo_epi32(a2, a2));
        const __m128i hi = mix(_mm_unpackhi_epi8(v, zero), _mm_unpackhi_epi32(a2, a2));
        return _mm_packus_epi16(lo, hi);
    };
    for (; x + 4 <= n; x += 4) {
        auto* to = reinterpret_cast<__m128i*>(d + x);
        _mm_storeu_si128(to, four(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x)), _mm_loadu_si128(to)));
    }
    if (x < n) store_few(d + x, n - x, four(load_few(s + x, n - x), load_few(d + x, n - x)));
    return;
#endif
    for (; x < n; ++x) {
        const Uint32 a = ((s[x] >> 24) * c.a + 127) / 255;
        if (a != 0) d[x] = over(d[x], c.r * a, c.g * a, c.b * a, a);
    }
}

void blit_generic(const TintMix& mix, SDL_Surface* dst, int left, int top) {
    blit_rows(mix, dst, left, top, [](const Uint16* g, Uint32* d, int n) {
        for (int i = 0; i < n; ++i, g += TintMix::kStride, d += TintMix::kGroup) {
#if defined(__SSE2__)
            const __m128i zero = _mm_setzero_si128();
            auto at = [&](int k) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(g + k)); };
            for (int h = 0; h < TintMix::kGroup; h += 4) {
                auto* to = reinterpret_cast<__m128i*>(d + h);
                const __m128i v = _mm_loadu_si128(to), k = at(32 + 2 * h);
                // Pixels h, h + 1 have their shares in the first half, h + 2, h + 3 in the second.
                const __m128i lo = div255(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(v, zero), _mm_unpacklo_epi32(k, k)), at(2 * h)));
                const __m128i hi = div255(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(v, zero), _mm_unpackhi_epi32(k, k)), at(16 + 2 * h)));
                _mm_storeu_si128(to, _mm_packus_epi16(lo, hi));
            }
#else
            for (int x = 0; x < TintMix::kGroup; ++x) d[x] = TintMix::pixel(g, x, d[x]);
#endif
        }
    });
}

#if defined(LG_AVX2_ROWS)
/// The same eight pixels at a time, where the processor has AVX2.
__attribute__((target("avx2"))) void blit_avx2(const TintMix& mix, SDL_Surface* dst, int left, int top) {
    blit_rows(mix, dst, left, top, [](const Uint16* g, Uint32* d, int n) __attribute__((target("avx2"))) {
        const __m256i zero = _mm256_setzero_si256();
        for (int i = 0; i < n; ++i, g += TintMix::kStride, d += TintMix::kGroup) {
            const __m256i lo_share = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(g));
            const __m256i hi_share = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(g + 16));
            const __m256i k = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(g + 32));
            const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d));
            const __m256i lo = div255_wide(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(v, zero), _mm256_unpacklo_epi32(k, k)), lo_share));
            const __m256i hi = div255_wide(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(v, zero), _mm256_unpackhi_epi32(k, k)), hi_share));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), _mm256_packus_epi16(lo, hi));
        }
    });
}
#endif

/// Blends a label made ready as `mix` (a PlainMix or a TintMix) into `dst` at (left, top), wholly inside it.
template <class Mix>
void blit_mix(const Mix& mix, SDL_Surface* dst, int left, int top) {
#if defined(LG_AVX2_ROWS)
    if (kAvx2) return blit_avx2(mix, dst, left, top);
#endif
    blit_generic(mix, dst, left, top);
}
} // namespace

static_assert(sizeof(PixelRect) == sizeof(SDL_Rect));

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, FontLibrary* fonts, SDL_Surface* direct_target)
    : renderer_(renderer), fonts_(fonts) {
    // Direct writes know 32-bit pixels with alpha in the top byte only.
    if (direct_target && (direct_target->format->format == SDL_PIXELFORMAT_ARGB8888 ||
                          direct_target->format->format == SDL_PIXELFORMAT_XRGB8888))
        direct_ = direct_target;
    keep_bounds();
}

void SdlCanvas::keep_bounds() {
    if (!direct_) return;
    // Kept rather than worked out on every fill: shapes come thousands to a frame, clips a few.
    SDL_Rect whole{0, 0, direct_->w, direct_->h};
    bounds_ = clipped_ ? clip_ : whole;
    SDL_IntersectRect(&bounds_, &whole, &bounds_);
}

void SdlCanvas::sync() {
    if (!queued_) return;
    SDL_RenderFlush(renderer_);
    queued_ = false;
}

int SdlCanvas::width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlCanvas::height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void SdlCanvas::clear(Color c) {
    write_rows();  // what was filled before comes first
    auto ch = [](float f) { return static_cast<Uint8>(std::lround(std::clamp(f, 0.f, 1.f) * 255)); };
    SDL_SetRenderDrawColor(renderer_, ch(c.r), ch(c.g), ch(c.b), ch(c.a));
    SDL_RenderClear(renderer_);
    queued_ = true;
}

void SdlCanvas::set_clip(const Rect2* r) {
    if (!r) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        clipped_ = false;
        keep_bounds();
        return;
    }
    int x0 = static_cast<int>(std::lround(r->pos.x)), y0 = static_cast<int>(std::lround(r->pos.y));
    int x1 = static_cast<int>(std::lround(r->end().x)), y1 = static_cast<int>(std::lround(r->end().y));
    SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderSetClipRect(renderer_, &rect);
    clip_ = rect;
    clipped_ = true;
    keep_bounds();
}

void SdlCanvas::fill_triangles(const Vertex* v, size_t vertex_count, const int* indices, size_t index_count,
                               bool blend) {
    write_rows();  // what was filled before comes first
    SDL_SetRenderDrawBlendMode(renderer_, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(renderer_, nullptr, reinterpret_cast<const SDL_Vertex*>(v), static_cast<int>(vertex_count),
                       indices, static_cast<int>(index_count));
    queued_ = true;
}

void SdlCanvas::fill_rect(const Rect2& r, const Vertex& c, bool blend) {
    write_rows();  // what was filled before comes first
    if (r.size.x <= 0 || r.size.y <= 0) return;
    SDL_SetRenderDrawBlendMode(renderer_, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_FRect f{static_cast<float>(r.pos.x), static_cast<float>(r.pos.y), static_cast<float>(r.size.x),
                static_cast<float>(r.size.y)};
    SDL_RenderFillRectF(renderer_, &f);
    queued_ = true;
}

[[gnu::always_inline]] inline void SdlCanvas::Paint::row(Uint32* p, int n, int room) const {
    if (a == 255) fill_row(p, n, solid, room);
    else blend_row(p, n, sr, sg, sb, a, room);
}

void SdlCanvas::fill_rects(const PixelRect* r, size_t count, const Vertex& c, bool blend) {
    if (count == 0) return;
    if (!direct_) {
        SDL_SetRenderDrawBlendMode(renderer_, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRects(renderer_, reinterpret_cast<const SDL_Rect*>(r), static_cast<int>(count));
        queued_ = true;
        return;
    }
    sync();
    const SDL_Rect& bounds = bounds_;
    const Paint paint = Paint::of(c, blend);
    auto* base = static_cast<Uint8*>(direct_->pixels);
    for (size_t i = 0; i < count; ++i) {
        int x0 = std::max(r[i].x, bounds.x), x1 = std::min(r[i].x + r[i].w, bounds.x + bounds.w);
        int y0 = std::max(r[i].y, bounds.y), y1 = std::min(r[i].y + r[i].h, bounds.y + bounds.h);
        if (x1 <= x0 || y1 <= y0) continue;
        if (gathering_) {
            held_.push_back({x0, y0, x1, y1, paint});
            continue;
        }
        for (int y = y0; y < y1; ++y)
            paint.row(reinterpret_cast<Uint32*>(base + static_cast<ptrdiff_t>(y) * direct_->pitch) + x0, x1 - x0,
                      direct_->w - x0);
    }
}

void SdlCanvas::fill_outlined_rows(int y0, const OutlinedRow* rows, size_t count, const Vertex& fill,
                                   bool fill_blend, const Vertex& line, bool line_blend) {
    // Rows held back, or no surface to write: the fill's rectangles, then the outline's.
    if (!direct_ || gathering_) return Canvas::fill_outlined_rows(y0, rows, count, fill, fill_blend, line, line_blend);
    sync();
    const Paint under = Paint::of(fill, fill_blend), over = Paint::of(line, line_blend);
    const int bx0 = bounds_.x, bx1 = bounds_.x + bounds_.w, width = direct_->w;
    // Each row's fill and then its outline, while the row's pixels are at hand: a pixel of one row
    // never meets another row's, so each still gets the fill first and the outline after.
    const size_t first = static_cast<size_t>(std::clamp(bounds_.y - y0, 0, static_cast<int>(count)));
    const size_t end = static_cast<size_t>(std::clamp(bounds_.y + bounds_.h - y0, 0, static_cast<int>(count)));
    auto* base = static_cast<Uint8*>(direct_->pixels);
    auto row_at = [&](size_t i) {
        return reinterpret_cast<Uint32*>(base + static_cast<ptrdiff_t>(y0 + static_cast<int>(i)) * direct_->pitch);
    };
#if defined(__SSE2__)
    if (under.a == 255 && over.a < 255) {
        // An opaque fill under a translucent outline, the usual shape: the outline's pieces are
        // mostly one to four pixels, each blended in one step of blend_row's lanes and arithmetic,
        // with its colour's lanes made once for the shape rather than for every piece.
        const BlendLanes lanes(over.sr, over.sg, over.sb, over.a);
        auto piece = [&](Uint32* row, int x0, int x1) {
            x0 = std::max(x0, bx0);
            x1 = std::min(x1, bx1);
            const int n = x1 - x0;
            if (n <= 0) return;
            if (n > 4 || width - x0 < 4) return blend_row(row + x0, n, over.sr, over.sg, over.sb, over.a, width - x0);
            auto* p = reinterpret_cast<__m128i*>(row + x0);
            const __m128i d = _mm_loadu_si128(p);
            _mm_storeu_si128(p, pick(first_lanes(n), lanes.four(d), d));
        };
        for (size_t i = first; i < end; ++i) {
            const OutlinedRow& r = rows[i];
            Uint32* const row = row_at(i);
            const int x0 = std::max(r.fill0, bx0), x1 = std::min(r.fill1, bx1);
            if (x1 > x0) fill_row(row + x0, x1 - x0, under.solid, width - x0);
            piece(row, r.line0, r.line1);
            piece(row, r.line2, r.line3);
        }
        return;
    }
#endif
    for (size_t i = first; i < end; ++i) {
        const OutlinedRow& r = rows[i];
        Uint32* const row = row_at(i);
        auto run = [&](const Paint& p, int x0, int x1) {
            x0 = std::max(x0, bx0);
            x1 = std::min(x1, bx1);
            if (x1 > x0) p.row(row + x0, x1 - x0, width - x0);
        };
        run(under, r.fill0, r.fill1);
        run(over, r.line0, r.line1);
        run(over, r.line2, r.line3);
    }
}

void SdlCanvas::write_rows() {
    if (held_.empty()) return;
    // A sweep down the rows: a rectangle joins at its top row and leaves below its bottom one, and
    // those a row meets are kept in the order they came.
    // Kept in order without the library's stable sort and merge, which take a buffer from the heap.
    held_starts_.resize(held_.size());
    std::iota(held_starts_.begin(), held_starts_.end(), 0u);
    std::sort(held_starts_.begin(), held_starts_.end(), [&](uint32_t a, uint32_t b) {
        return held_[a].y0 != held_[b].y0 ? held_[a].y0 < held_[b].y0 : a < b;
    });
    held_met_.clear();
    auto* base = static_cast<Uint8*>(direct_->pixels);
    size_t next = 0;
    int y = 0;
    while (next < held_starts_.size() || !held_met_.empty()) {
        if (held_met_.empty()) y = held_[held_starts_[next]].y0;
        for (; next < held_starts_.size() && held_[held_starts_[next]].y0 == y; ++next) {
            const uint32_t k = held_starts_[next];
            held_met_.insert(std::upper_bound(held_met_.begin(), held_met_.end(), k), k);
        }
        // The same rectangles down to the next top or bottom.
        int until = next < held_starts_.size() ? held_[held_starts_[next]].y0 : INT_MAX;
        for (uint32_t k : held_met_) until = std::min(until, held_[k].y1);
        for (; y < until; ++y) {
            auto* row = reinterpret_cast<Uint32*>(base + static_cast<ptrdiff_t>(y) * direct_->pitch);
            for (uint32_t k : held_met_) {
                const HeldRect& h = held_[k];
                h.paint.row(row + h.x0, h.x1 - h.x0, direct_->w - h.x0);
            }
        }
        std::erase_if(held_met_, [&](uint32_t k) { return held_[k].y1 <= y; });
    }
    held_.clear();
}

void SdlCanvas::blend_glyphs(SDL_Surface* g, int left, int top, const Vertex& c) {
    sync();
    const SDL_Rect& bounds = bounds_;
    int x0 = std::max(left, bounds.x), x1 = std::min(left + g->w, bounds.x + bounds.w);
    int y0 = std::max(top, bounds.y), y1 = std::min(top + g->h, bounds.y + bounds.h);
    auto* dst = static_cast<Uint8*>(direct_->pixels);
    auto* src = static_cast<const Uint8*>(g->pixels);
    for (int y = y0; y < y1; ++y) {
        auto* d = reinterpret_cast<Uint32*>(dst + static_cast<ptrdiff_t>(y) * direct_->pitch) + x0;
        auto* s = reinterpret_cast<const Uint32*>(src + static_cast<ptrdiff_t>(y - top) * g->pitch) + (x0 - left);
        blend_glyph_row(s, d, x1 - x0, c);
    }
}

std::unique_ptr<TextImage> SdlCanvas::rasterize_text(const std::string& utf8, int px, int wrap_px,
                                                     TextAlign align) {
    TTF_Font* font = fonts_ ? fonts_->at(px) : nullptr;
    if (!font) return nullptr;
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* s = nullptr;
    if (wrap_px > 0 || utf8.find('\n') != std::string::npos) {
        TTF_SetFontWrappedAlign(font, align == TextAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                      : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                  : TTF_WRAPPED_ALIGN_LEFT);
        s = TTF_RenderUTF8_Blended_Wrapped(font, utf8.c_str(), white, static_cast<Uint32>(std::max(wrap_px, 0)));
    } else {
        s = TTF_RenderUTF8_Blended(font, utf8.c_str(), white);
    }
    if (!s) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
    int w = s->w, h = s->h;
    SDL_Surface* keep = nullptr;
    if (direct_ && s->format->format == SDL_PIXELFORMAT_ARGB8888) keep = s;
    else SDL_FreeSurface(s);
    if (!t) {
        if (keep) SDL_FreeSurface(keep);
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    auto img = std::make_unique<SdlTextImage>(t, keep);
    img->width = w;
    img->height = h;
    return img;
}

void SdlCanvas::draw_image(const TextImage& img, const Vertex quad[4]) {
    write_rows();  // what was filled before comes first
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    auto& sdl = static_cast<const SdlTextImage&>(img);
    // An upright label at its own size on a direct target: its glyphs are blended straight in, a
    // copy of rows rather than a textured quad through the software rasteriser.
    const bool upright = quad[0].y == quad[1].y && quad[1].x == quad[2].x && quad[2].y == quad[3].y &&
                         quad[3].x == quad[0].x && quad[0].u == 0 && quad[1].u == 1;
    if (direct_ && sdl.glyphs && upright && std::abs(quad[1].x - quad[0].x - img.width) < 0.01f &&
        std::abs(quad[3].y - quad[0].y - img.height) < 0.01f) {
        const int left = static_cast<int>(std::lround(quad[0].x)), top = static_cast<int>(std::lround(quad[0].y));
        const SDL_Rect& b = bounds_;
        if (left >= b.x && top >= b.y && left + img.width <= b.x + b.w && top + img.height <= b.y + b.h)
            if (const TintMix* mix = sdl.tint_mix(quad[0])) {
                sync();
                blit_mix(*mix, direct_, left, top);
                return;
            }
        blend_glyphs(sdl.glyphs, left, top, quad[0]);
        return;
    }
    if (direct_ && sdl.glyphs && upright && quad[1].u == 1 && quad[0].v == 0 && quad[3].v == 1 &&
        quad[0].r == quad[2].r && quad[0].g == quad[2].g && quad[0].b == quad[2].b && quad[0].a == quad[2].a) {
        // A label scaled on its way: the renderer turns the quad into a copy to a rectangle of
        // whole pixels (truncated), stretches the glyphs to it and blends them in. The stretch is
        // kept with the label, and the blend runs here, when the rectangle lies inside the clip.
        SDL_Rect to{static_cast<int>(quad[0].x), static_cast<int>(quad[0].y), static_cast<int>(quad[2].x - quad[0].x),
                    static_cast<int>(quad[2].y - quad[0].y)};
        const SDL_Rect& bounds = bounds_;
        if (to.w > 0 && to.h > 0 && to.x >= bounds.x && to.y >= bounds.y && to.x + to.w <= bounds.x + bounds.w &&
            to.y + to.h <= bounds.y + bounds.h) {
            // At the image's own size the renderer copies it unstretched. An untinted label, the
            // common case, blends pixels kept made ready for it.
            const bool plain = quad[0].r == 255 && quad[0].g == 255 && quad[0].b == 255 && quad[0].a == 255;
            if (plain) {
                if (const PlainMix* mix = sdl.plain_mix(to.w, to.h)) {
                    sync();
                    blit_mix(*mix, direct_, to.x, to.y);
                    return;
                }
            } else if (const SDL_Surface* z = to.w == img.width && to.h == img.height ? sdl.glyphs : sdl.stretched(to.w, to.h)) {
                sync();
                blit_tinted(z, direct_, to.x, to.y, quad[0]);
                return;
            }
        }
    }
    SDL_RenderGeometry(renderer_, sdl.texture, reinterpret_cast<const SDL_Vertex*>(quad), 4, kIndices, 6);
    queued_ = true;
}

} // namespace eng
