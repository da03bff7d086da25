/*
 * Draws rectangles, convex quads and coverage masks into a 32-bit canvas on the processor. Each
 * draw cuts its shape to the clip and the canvas, then walks the remaining rows, letting a
 * RoundClip narrow a row's span before anything is written. Upright pictures gather a row of
 * texels and hand it to BlendRow or TintRow, while quads go through Triangle a pixel at a time.
 * The row blends share one running index: groups of eight where the wide path is on, then groups
 * of four under SSE2, then single pixels. State kept between calls is two scratch vectors for each
 * thread and one flag, common to all threads, that turns the wide path on.
 */
#include "engine/render/SoftwareRaster.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif
// The eight-pixel blends need a compiler that takes a target for a stretch of code through GCC's
// pragma; another compiler (the fuzz build's clang ignores that pragma) builds the four-pixel forms.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define NC_RASTER_AVX2 1
#else
#define NC_RASTER_AVX2 0
#endif

namespace engine::render {
namespace {

// Two channels at once: red and blue in 0x00FF00FF, green in 0x0000FF00; `a` runs 0..256.
inline uint32_t Mix(uint32_t d, uint32_t s, uint32_t a) {
    // The weights add up to 256, so a channel's sum is at most 255 * 256 = 65280. Blue therefore
    // can't carry into red, and red still fits the top of the 32-bit word. Example: source 200
    // over 100 at a = 129 gives (25800 + 12700) >> 8 = 150.
    const uint32_t ia = 256 - a;
    const uint32_t rb = (((s & 0xFF00FF) * a + (d & 0xFF00FF) * ia) >> 8) & 0xFF00FF;
    const uint32_t g = (((s & 0x00FF00) * a + (d & 0x00FF00) * ia) >> 8) & 0x00FF00;
    return rb | g;
}

// Values from 128 up gain one: 127 stays 127, 128 becomes 129 and 255 becomes 256. Full alpha thus
// gives the old pixel a weight of zero in Mix and returns the source exactly.
inline uint32_t Scale256(uint32_t a255) { return a255 + (a255 >> 7); }  // 0..255 onto 0..256

inline uint32_t Mul255(uint32_t a, uint32_t b) {
    // A rounded a * b / 255 without a division. Example: 200 * 100 + 128 = 20128, and (20128 + 78)
    // >> 8 = 78, where the exact quotient is 78.4. With 255 on one side the other value comes back
    // unchanged.
    uint32_t x = a * b + 128;
    return (x + (x >> 8)) >> 8;
}

// A texel through the tint: 0x00RRGGBB and its alpha (0..255).
inline uint32_t Tinted(uint32_t texel, Rgba8 tint, bool white, uint32_t& alpha) {
    alpha = Mul255(texel >> 24, tint.a);
    // A white tint would return each channel as it is, so only the alpha needs the multiplication.
    // The texel's own alpha byte is masked off here because it travels separately in `alpha`.
    if (white) return texel & 0xFFFFFF;
    return (Mul255((texel >> 16) & 255, tint.r) << 16) | (Mul255((texel >> 8) & 255, tint.g) << 8) |
           Mul255(texel & 255, tint.b);
}

inline void Put(uint32_t* p, uint32_t rgb, uint32_t alpha) {
    // The two ends skip the read and mix: full alpha stores the colour, and zero leaves the pixel
    // as it was. `alpha` is on the 0..255 scale here and is widened just before Mix.
    if (alpha >= 255) *p = rgb;
    else if (alpha) *p = Mix(*p, rgb, Scale256(alpha));
}

// The first pixel whose centre lies at or after the edge: 2.5 gives 2, 2.6 gives 3. The same
// function serves as the inclusive start and the exclusive end of a span, so two shapes that meet
// at one edge neither share a pixel nor leave a gap.
int PixelStart(float edge) { return static_cast<int>(std::ceil(edge - 0.5f)); }

// The texel of n that f (0..n across) falls in: floor(f) kept inside 0..n-1, without the floor
// (f is positive where it is cut to an integer; anything else, NaN too, is the first texel).
inline int TexelAt(float f, int n) {
    if (!(f > 0)) return 0;
    // Tested before the cast, so a coordinate too large for an int is settled here and the
    // conversion below sees only values inside the picture.
    if (f >= static_cast<float>(n - 1)) return n - 1;
    return static_cast<int>(f);
}

IRect ScreenOf(const Canvas& c) { return {0, 0, c.width, c.height}; }

// Reused between calls: which texel column each pixel column samples, and a row gathered
// through it. One of each a thread: pictures are also drawn into beside the frames.
std::vector<int>& ColumnScratch() {
    // The vector keeps its size and contents from the last draw on this thread, so a caller must
    // resize it and fill what it reads.
    thread_local std::vector<int> v;
    return v;
}
std::vector<uint32_t>& RowScratch() {
    thread_local std::vector<uint32_t> v;
    return v;
}

#if NC_RASTER_AVX2
// The blends eight pixels at a time where the processor has AVX2 (chosen when the game starts,
// so one build runs on every x86-64): the same products and roundings, lane by lane, as the
// four-pixel forms below, so the pixels are the same either way. Each does whole groups of eight
// and says how many pixels it did.
#pragma GCC push_options
#pragma GCC target("avx2")
namespace wide {

// Selector 0xFF picks the fourth 16-bit lane of each group of four, which copies a pixel's alpha
// across all four of its channels.
inline __m256i AlphaOf(__m256i px) { return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(px, 0xFF), 0xFF); }

// Channels in 16-bit lanes: (src * a + dst * (256 - a)) >> 8.
inline __m256i Mix(__m256i src, __m256i dst, __m256i a) {
    // The sum reaches at most 65280, which fits a lane only when read as unsigned; hence the
    // logical shift rather than an arithmetic one.
    const __m256i full = _mm256_set1_epi16(256);
    return _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(src, a), _mm256_mullo_epi16(dst, _mm256_sub_epi16(full, a))), 8);
}

// The mask holds one bit for each of the 32 bytes, so a comparison that holds everywhere reads as
// -1.
inline bool All(__m256i cmp) { return _mm256_movemask_epi8(cmp) == -1; }

// Returns the multiple of eight it reached, from which the caller's narrower loops go on. It
// leaves 0 to 7 pixels at the end of the row untouched.
int BlendRow(uint32_t* d, const uint32_t* s, int n, uint32_t a256) {
    const __m256i zero = _mm256_setzero_si256(), scale = _mm256_set1_epi16(static_cast<short>(a256));
    const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    const bool full256 = a256 >= 256;
    auto half = [&](__m256i src, __m256i dst) __attribute__((target("avx2"))) {
        // Texel alpha times the row's alpha, then the same widening as Scale256. An alpha of 255
        // at a256 = 256 gives 255 and then 256, so Mix returns the source; 200 at a256 = 129 gives
        // 25800 >> 8 = 100.
        __m256i a = _mm256_srli_epi16(_mm256_mullo_epi16(AlphaOf(src), scale), 8);
        a = _mm256_add_epi16(a, _mm256_srli_epi16(a, 7));
        return Mix(src, dst, a);
    };
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i src = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
        const __m256i alpha = _mm256_and_si256(src, alphaMask);
        if (All(_mm256_cmpeq_epi32(alpha, zero))) continue;
        // The solid shortcut holds only at full row alpha; at a lower one even opaque texels have
        // to be mixed with what lies below.
        if (full256 && All(_mm256_cmpeq_epi32(alpha, alphaMask))) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), src);
            continue;
        }
        const __m256i dst = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
        // Unpacking and packing both work inside each 128-bit half of the register, so the
        // crossing of pixels done here is undone by the pack and they land back in their own
        // order.
        const __m256i lo = half(_mm256_unpacklo_epi8(src, zero), _mm256_unpacklo_epi8(dst, zero));
        const __m256i hi = half(_mm256_unpackhi_epi8(src, zero), _mm256_unpackhi_epi8(dst, zero));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), _mm256_packus_epi16(lo, hi));
    }
    return i;
}

int TintRow(uint32_t* d, const uint32_t* s, int n, Rgba8 tint) {
    const __m256i zero = _mm256_setzero_si256(), half255 = _mm256_set1_epi16(128);
    // The order is blue, green, red, alpha because that is how the bytes of 0xAARRGGBB lie in
    // memory on x86. Each factor must line up with its own channel after the unpack.
    const __m256i t = _mm256_setr_epi16(tint.b, tint.g, tint.r, tint.a, tint.b, tint.g, tint.r, tint.a, tint.b, tint.g, tint.r,
                                        tint.a, tint.b, tint.g, tint.r, tint.a);
    const __m256i rgbOnly = _mm256_set1_epi32(0x00FFFFFF);
    const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    const bool solidTint = tint.a == 255;
    auto tinted = [&](__m256i px) __attribute__((target("avx2"))) {
        // Mul255 done lane by lane. The largest value met is 65025 + 128 + 254 = 65407, which
        // still fits 16 unsigned bits.
        const __m256i x = _mm256_add_epi16(_mm256_mullo_epi16(px, t), half255);
        return _mm256_srli_epi16(_mm256_add_epi16(x, _mm256_srli_epi16(x, 8)), 8);
    };
    auto half = [&](__m256i src, __m256i dst) __attribute__((target("avx2"))) {
        const __m256i x = tinted(src);
        __m256i a = AlphaOf(x);
        a = _mm256_add_epi16(a, _mm256_srli_epi16(a, 7));
        return Mix(x, dst, a);
    };
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i src = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
        const __m256i alpha = _mm256_and_si256(src, alphaMask);
        if (All(_mm256_cmpeq_epi32(alpha, zero))) {
            const __m256i kept = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), _mm256_and_si256(kept, rgbOnly));
            continue;
        }
        // Both alphas at 255 give a product of 255 and a mixing weight of 256, so the tinted texel
        // replaces the pixel and the canvas need not be read.
        if (solidTint && All(_mm256_cmpeq_epi32(alpha, alphaMask))) {
            const __m256i lo = tinted(_mm256_unpacklo_epi8(src, zero)), hi = tinted(_mm256_unpackhi_epi8(src, zero));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), _mm256_and_si256(_mm256_packus_epi16(lo, hi), rgbOnly));
            continue;
        }
        const __m256i dst = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
        const __m256i lo = half(_mm256_unpacklo_epi8(src, zero), _mm256_unpacklo_epi8(dst, zero));
        const __m256i hi = half(_mm256_unpackhi_epi8(src, zero), _mm256_unpackhi_epi8(dst, zero));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), _mm256_and_si256(_mm256_packus_epi16(lo, hi), rgbOnly));
    }
    return i;
}

int BlendFill(uint32_t* d, int n, uint32_t rgb, uint32_t a256) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i ia = _mm256_set1_epi16(static_cast<short>(256 - a256));
    // One colour is repeated through the register, so the low half of the unpack serves both
    // halves of the destination, and its product with the alpha is worked out once for the whole
    // row.
    const __m256i src = _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(rgb)), zero);
    const __m256i sa = _mm256_mullo_epi16(src, _mm256_set1_epi16(static_cast<short>(a256)));
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i dst = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
        const __m256i lo = _mm256_srli_epi16(_mm256_add_epi16(sa, _mm256_mullo_epi16(_mm256_unpacklo_epi8(dst, zero), ia)), 8);
        const __m256i hi = _mm256_srli_epi16(_mm256_add_epi16(sa, _mm256_mullo_epi16(_mm256_unpackhi_epi8(dst, zero), ia)), 8);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), _mm256_packus_epi16(lo, hi));
    }
    return i;
}

}  // namespace wide
#pragma GCC pop_options

bool HasAvx2() {
    // The builtin's feature data has to be set up before it is asked for, which matters if the
    // first call comes from a static initialiser.
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}
bool& WideOn() {
    // The processor is asked once, on the first call. The reference lets UseWideBlending overwrite
    // the answer; it is a plain bool read by drawing on any thread, so switch it while nothing is
    // drawing.
    static bool on = HasAvx2();
    return on;
}
#else
bool HasAvx2() { return false; }
#endif

// n texels (0xAARRGGBB) over the row, each at its own alpha times `a256` (0..256).
void BlendRow(uint32_t* d, const uint32_t* s, int n, uint32_t a256) {
    // `i` runs on through the three stages. With 15 texels and the wide path on, eight are done
    // there, four in the SSE2 loop and three in the last loop.
    int i = 0;
#if NC_RASTER_AVX2
    if (WideOn()) i = wide::BlendRow(d, s, n, a256);
#endif
#if defined(__SSE2__)
    // Two pixels to a register, a channel to each 16-bit lane.
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(256), scale = _mm_set1_epi16(static_cast<short>(a256));
    // Takes two pixels already widened to 16-bit lanes and returns them mixed, still widened.
    // Packing two such results gives the four pixels to store.
    auto half = [&](__m128i src, __m128i dst) {
        __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(src, 0xFF), 0xFF);
        a = _mm_srli_epi16(_mm_mullo_epi16(a, scale), 8);
        a = _mm_add_epi16(a, _mm_srli_epi16(a, 7));
        const __m128i mixed = _mm_add_epi16(_mm_mullo_epi16(src, a), _mm_mullo_epi16(dst, _mm_sub_epi16(full, a)));
        return _mm_srli_epi16(mixed, 8);
    };
    // Most art is wholly clear or wholly solid in long runs: four such texels leave the pixels
    // as they are, or (at full alpha) replace them, exactly as the blend would.
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const bool full256 = a256 >= 256;
    for (; i + 4 <= n; i += 4) {
        const __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        const __m128i alpha = _mm_and_si128(src, alphaMask);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xFFFF) continue;
        if (full256 && _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, alphaMask)) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), src);
            continue;
        }
        const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        const __m128i lo = half(_mm_unpacklo_epi8(src, zero), _mm_unpacklo_epi8(dst, zero));
        const __m128i hi = half(_mm_unpackhi_epi8(src, zero), _mm_unpackhi_epi8(dst, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < n; ++i) {
        // A row alpha of 256 is passed as 255 because Mul255 works on 0..255: with 256, a texel
        // alpha of 200 would come out as 201 instead of 200.
        const uint32_t alpha = Mul255(s[i] >> 24, a256 >= 256 ? 255 : a256);
        Put(d + i, s[i] & 0xFFFFFF, alpha);
    }
}

// n texels through `tint` (each channel and alpha times the tint's), blended over the row.
void TintRow(uint32_t* d, const uint32_t* s, int n, Rgba8 tint) {
    // `d` and `s` must both hold n pixels. The tint stays on the 0..255 scale here, unlike the row
    // alpha of BlendRow, since it is multiplied into the texel before any widening.
    int i = 0;
#if NC_RASTER_AVX2
    if (WideOn()) i = wide::TintRow(d, s, n, tint);
#endif
#if defined(__SSE2__)
    // As the loop below, two pixels to a register: the same products and roundings, lane by lane.
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(256), half255 = _mm_set1_epi16(128);
    const __m128i t = _mm_setr_epi16(tint.b, tint.g, tint.r, tint.a, tint.b, tint.g, tint.r, tint.a);
    auto half = [&](__m128i src, __m128i dst) {
        // Alpha is tinted along with the colours, so the mixing weight below must be taken from x
        // and not from the untinted source.
        __m128i x = _mm_add_epi16(_mm_mullo_epi16(src, t), half255);
        x = _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
        __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(x, 0xFF), 0xFF);
        a = _mm_add_epi16(a, _mm_srli_epi16(a, 7));
        const __m128i mixed = _mm_add_epi16(_mm_mullo_epi16(x, a), _mm_mullo_epi16(dst, _mm_sub_epi16(full, a)));
        return _mm_srli_epi16(mixed, 8);
    };
    const __m128i rgbOnly = _mm_set1_epi32(0x00FFFFFF);
    // Clear texels keep the pixels (the blend clears their unused top byte); solid ones under an
    // opaque tint are the tinted texels: the same results without the blend.
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const bool solidTint = tint.a == 255;
    for (; i + 4 <= n; i += 4) {
        const __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        const __m128i alpha = _mm_and_si128(src, alphaMask);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xFFFF) {
            const __m128i kept = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_and_si128(kept, rgbOnly));
            continue;
        }
        if (solidTint && _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, alphaMask)) == 0xFFFF) {
            auto tinted = [&](__m128i px) {
                const __m128i x = _mm_add_epi16(_mm_mullo_epi16(px, t), half255);
                return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
            };
            const __m128i lo = tinted(_mm_unpacklo_epi8(src, zero)), hi = tinted(_mm_unpackhi_epi8(src, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_and_si128(_mm_packus_epi16(lo, hi), rgbOnly));
            continue;
        }
        const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        const __m128i lo = half(_mm_unpacklo_epi8(src, zero), _mm_unpacklo_epi8(dst, zero));
        const __m128i hi = half(_mm_unpackhi_epi8(src, zero), _mm_unpackhi_epi8(dst, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_and_si128(_mm_packus_epi16(lo, hi), rgbOnly));
    }
#endif
    for (; i < n; ++i) {
        uint32_t alpha;
        // `white` is passed as false because DrawUpright sends white tints to BlendRow; a white
        // one would still come out right, as multiplying by 255 changes nothing.
        const uint32_t c = Tinted(s[i], tint, false, alpha);
        Put(d + i, c, alpha);
    }
}

// One colour at alpha `a256` (1..255 scaled to 0..256) over n pixels.
void BlendFill(uint32_t* d, int n, uint32_t rgb, uint32_t a256) {
    int i = 0;
#if NC_RASTER_AVX2
    if (WideOn()) i = wide::BlendFill(d, n, rgb, a256);
#endif
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i a = _mm_set1_epi16(static_cast<short>(a256)), ia = _mm_set1_epi16(static_cast<short>(256 - a256));
    const __m128i src = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(rgb)), zero);
    // The source's share is the same for all pixels, so each group costs only the destination's
    // multiplication. Both shares together stay within 65280, and the pack has nothing to
    // saturate.
    const __m128i sa = _mm_mullo_epi16(src, a);
    for (; i + 4 <= n; i += 4) {
        const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        const __m128i lo = _mm_srli_epi16(_mm_add_epi16(sa, _mm_mullo_epi16(_mm_unpacklo_epi8(dst, zero), ia)), 8);
        const __m128i hi = _mm_srli_epi16(_mm_add_epi16(sa, _mm_mullo_epi16(_mm_unpackhi_epi8(dst, zero), ia)), 8);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < n; ++i) d[i] = Mix(d[i], rgb, a256);
}

// Fills one triangle row by row: it finds where the edges cross the row's centre line, turns the
// two crossings into a pixel span and steps the texture coordinates along it. The clip must
// already lie within the canvas, and an image must have a positive size; DrawQuad sees to both.
void Triangle(const Canvas& canvas, IRect clip, const Vector2* p, const Vector2* t, Rgba8 color, const RasterImage* image,
              const RoundClip* round) {
    float minY = std::min({p[0].y, p[1].y, p[2].y}), maxY = std::max({p[0].y, p[1].y, p[2].y});
    float minX = std::min({p[0].x, p[1].x, p[2].x}), maxX = std::max({p[0].x, p[1].x, p[2].x});
    IRect box = CoveredPixels(minX, minY, maxX, maxY).Intersect(clip);
    if (box.empty()) return;
    // Twice the signed area. The sign follows the winding, and since the gradients below are
    // divided by it they come out the same for either order of corners. A triangle of almost no
    // area is dropped before that division.
    const float det = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y);
    if (std::fabs(det) < 1e-6f) return;
    // Texture coordinates change at a fixed rate across the triangle.
    float dudx = 0, dudy = 0, dvdx = 0, dvdy = 0;
    if (image) {
        const float ex1 = p[1].x - p[0].x, ey1 = p[1].y - p[0].y, ex2 = p[2].x - p[0].x, ey2 = p[2].y - p[0].y;
        const float du1 = t[1].x - t[0].x, du2 = t[2].x - t[0].x, dv1 = t[1].y - t[0].y, dv2 = t[2].y - t[0].y;
        // Solves the two edge equations, such as du1 = dudx * ex1 + dudy * ey1. For corners (0,0),
        // (10,0), (10,10) with u of 0, 1, 1 the area term is 100, dudx = (1 * 10 - 1 * 0) / 100 =
        // 0.1 and dudy = 0.
        dudx = (du1 * ey2 - du2 * ey1) / det;
        dudy = (du2 * ex1 - du1 * ex2) / det;
        dvdx = (dv1 * ey2 - dv2 * ey1) / det;
        dvdy = (dv2 * ex1 - dv1 * ex2) / det;
    }
    const uint32_t rgb = (uint32_t(color.r) << 16) | (uint32_t(color.g) << 8) | color.b;
    const bool white = color.r == 255 && color.g == 255 && color.b == 255;
    // An opaque picture untinted: each pixel is its texel, as the blend would leave it.
    const bool copy = image && white && color.a == 255 && image->opaque;
    for (int y = box.y0; y < box.y1; ++y) {
        const float yc = static_cast<float>(y) + 0.5f;
        // The extremes start crossed over, so a row that meets no edge keeps xl > xr and is
        // skipped below.
        float xl = 1e30f, xr = -1e30f;
        for (int e = 0; e < 3; ++e) {
            const Vector2 a = p[e], b = p[(e + 1) % 3];
            // Each edge owns its upper end and not its lower one, so a row through a side corner
            // counts one crossing there, not two. A horizontal edge fails both tests, which keeps
            // the division below from dividing by zero.
            if ((a.y <= yc && yc < b.y) || (b.y <= yc && yc < a.y)) {
                const float x = a.x + (yc - a.y) * (b.x - a.x) / (b.y - a.y);
                xl = std::min(xl, x);
                xr = std::max(xr, x);
            }
        }
        if (xl > xr) continue;
        // Both ends follow the centre rule of PixelStart. That is how the two triangles of a quad
        // share out the pixels along their diagonal, where drawing one twice would show in a
        // translucent colour.
        int x0 = std::max(box.x0, PixelStart(xl)), x1 = std::min(box.x1, PixelStart(xr));
        if (round && !round->Row(y, x0, x1)) continue;
        if (x0 >= x1) continue;
        uint32_t* row = canvas.Row(y);
        if (!image) {
            for (int x = x0; x < x1; ++x) Put(row + x, rgb, color.a);
            continue;
        }
        // Coordinates are worked out at the centre of the first pixel actually drawn, so a span
        // cut by the clip or the round mask shows the matching part of the picture, not a shifted
        // one.
        const float px = static_cast<float>(x0) + 0.5f - p[0].x, py = yc - p[0].y;
        float u = t[0].x + dudx * px + dudy * py, v = t[0].y + dvdx * px + dvdy * py;
        const float iw = static_cast<float>(image->width), ih = static_cast<float>(image->height);
        const uint32_t* texels = image->pixels.data();
        if (copy) {
            for (int x = x0; x < x1; ++x, u += dudx, v += dvdx)
                row[x] = texels[static_cast<size_t>(TexelAt(v * ih, image->height)) * image->width + TexelAt(u * iw, image->width)] & 0xFFFFFF;
            continue;
        }
        // u and v are built up by repeated addition and may drift slightly past the picture's edge
        // by the end of a span; TexelAt keeps the index inside.
        for (int x = x0; x < x1; ++x, u += dudx, v += dvdx) {
            uint32_t alpha;
            const uint32_t texel = texels[static_cast<size_t>(TexelAt(v * ih, image->height)) * image->width + TexelAt(u * iw, image->width)];
            const uint32_t c = Tinted(texel, color, white, alpha);
            Put(row + x, c, alpha);
        }
    }
}

}  // namespace

bool UseWideBlending(bool on) {
#if NC_RASTER_AVX2
    // The request is combined with the processor test, so asking for the wide path where AVX2 is
    // absent leaves the four-pixel forms in use.
    WideOn() = on && HasAvx2();
#endif
    return on && HasAvx2();
}

// Solves the ellipse at the row's centre line. With centre (10, 10) and radii 5, row 12 gives dy =
// 0.5 and half = 4.33, so the edges 5.67 and 14.33 become the pixels 6 to 13. The span passed in
// can only shrink; on false its values are not to be used.
bool RoundClip::Row(int y, int& x0, int& x1) const {
    if (rx <= 0 || ry <= 0) return false;
    const float dy = (static_cast<float>(y) + 0.5f - cy) / ry;
    // Rows beyond the top or bottom leave here, which also keeps the square root's argument from
    // going negative.
    if (dy * dy > 1) return false;
    const float half = rx * std::sqrt(1 - dy * dy);
    x0 = std::max(x0, PixelStart(cx - half));
    x1 = std::min(x1, PixelStart(cx + half));
    return x0 < x1;
}

IRect IRect::Intersect(const IRect& o) const {
    IRect r{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    // Rectangles that miss each other yield the all-zero one instead of negative sizes, so two
    // empty results compare equal and width() is not negative.
    if (r.empty()) return {};
    return r;
}

Rgba8 ToRgba8(Color c) {
    // Clamped first, so out-of-range colours can't wrap in the byte; then rounded to nearest: 0.5
    // becomes 127.5 and then 128.
    auto b = [](float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

IRect CoveredPixels(float x0, float y0, float x1, float y1) {
    // Far outside any screen: kept in range so the conversions stay defined.
    auto c = [](float v) { return std::clamp(v, -1.0e7f, 1.0e7f); };
    // Corners 0.4 and 2.6 give 0 and 3, the pixels 0, 1 and 2, whose centres all lie between them.
    // Corners given in reverse produce an empty rectangle.
    return {PixelStart(c(x0)), PixelStart(c(y0)), PixelStart(c(x1)), PixelStart(c(y1))};
}

void ClearRect(const Canvas& canvas, IRect r, uint32_t rgb) {
    // Cut to the canvas here, so a caller may pass a rectangle that hangs over its edges. The
    // colour is stored as it is, with no blending.
    r = r.Intersect(ScreenOf(canvas));
    for (int y = r.y0; y < r.y1; ++y) std::fill(canvas.Row(y) + r.x0, canvas.Row(y) + r.x1, rgb);
}

void DrawUpright(const Canvas& canvas, IRect clip, float x0, float y0, float x1, float y1, Rgba8 color,
                 const RasterImage* image, Rect uv, const RoundClip* round) {
    if (color.a == 0) return;
    const IRect box = CoveredPixels(x0, y0, x1, y1).Intersect(clip).Intersect(ScreenOf(canvas));
    // A positive width and height are needed further down, where uv is divided by them.
    if (box.empty() || x1 <= x0 || y1 <= y0) return;
    const uint32_t rgb = (uint32_t(color.r) << 16) | (uint32_t(color.g) << 8) | color.b;
    if (!image) {
        if (color.a == 255 && !round) {
            ClearRect(canvas, box, rgb);
            return;
        }
        const uint32_t a = Scale256(color.a);
        for (int y = box.y0; y < box.y1; ++y) {
            int xs = box.x0, xe = box.x1;
            if (round && !round->Row(y, xs, xe)) continue;
            // An opaque colour gets here only with a round cut; each row's span can then be filled
            // without blending.
            if (color.a == 255) std::fill(canvas.Row(y) + xs, canvas.Row(y) + xe, rgb);
            else BlendFill(canvas.Row(y) + xs, xe - xs, rgb, a);
        }
        return;
    }
    if (image->width <= 0 || image->height <= 0) return;
    // Which texel column each pixel column takes, worked out once for all rows.
    std::vector<int>& cols = ColumnScratch();
    cols.resize(static_cast<size_t>(box.width()));
    // uv covered by one pixel. A negative uv.width makes sx negative, so the columns run backwards
    // and the picture is mirrored.
    const float sx = uv.width / (x1 - x0), sy = uv.height / (y1 - y0);
    for (int x = box.x0; x < box.x1; ++x) {
        // Measured from the unclipped x0, so clipping cuts the picture off instead of squeezing
        // it. With 4 texels over 8 pixels from x0 = 0, pixel 3 gives u = 3.5 / 8 and texel
        // floor(1.75) = 1. The clamp below repeats the border texel where uv leaves 0..1.
        const float u = uv.x + (static_cast<float>(x) + 0.5f - x0) * sx;
        cols[static_cast<size_t>(x - box.x0)] =
            std::clamp(static_cast<int>(std::floor(u * static_cast<float>(image->width))), 0, image->width - 1);
    }
    const bool white = color.r == 255 && color.g == 255 && color.b == 255;
    const bool copy = white && color.a == 255 && image->opaque;
    // A texel a pixel, left to right: rows are read in place.
    const int width = box.width();
    // A mirrored picture has a difference of zero or less and so goes through the gather; a box
    // one pixel wide passes, as 0 == 0.
    const bool straight = cols[static_cast<size_t>(width - 1)] - cols[0] == width - 1;
    std::vector<uint32_t>& gathered = RowScratch();
    if (!straight) gathered.resize(static_cast<size_t>(width));
    // The texel row `gathered` holds: an enlarged picture shows each one on several rows.
    int gatheredRow = -1;
    for (int y = box.y0; y < box.y1; ++y) {
        int xs = box.x0, xe = box.x1;
        if (round && !round->Row(y, xs, xe)) continue;
        const int n = xe - xs;
        const float v = uv.y + (static_cast<float>(y) + 0.5f - y0) * sy;
        const int ty = std::clamp(static_cast<int>(std::floor(v * static_cast<float>(image->height))), 0, image->height - 1);
        const uint32_t* src = image->pixels.data() + static_cast<size_t>(ty) * image->width;
        const uint32_t* texels = src + cols[0];
        if (!straight) {
            // `gatheredRow` starts at -1, which no clamped ty can equal, so the first row drawn is
            // gathered.
            if (ty != gatheredRow) {
                // The whole box width is gathered even if the round cut narrows this row: a later
                // row that shows the same texel row may need more of it.
                for (int k = 0; k < width; ++k) gathered[static_cast<size_t>(k)] = src[cols[static_cast<size_t>(k)]];
                gatheredRow = ty;
            }
            texels = gathered.data();
        }
        // `texels` stands for the column box.x0 in both cases, so it moves on by as much as the
        // round cut took off the left.
        texels += xs - box.x0;
        uint32_t* p = canvas.Row(y) + xs;
        // From cheapest to dearest: an opaque untinted picture is copied, a white tint needs only
        // its alpha, and another colour multiplies the channels too. BlendRow wants its alpha on
        // the 0..256 scale, TintRow the tint as it stands.
        if (copy) std::memcpy(p, texels, static_cast<size_t>(n) * 4);
        else if (white) BlendRow(p, texels, n, Scale256(color.a));
        else TintRow(p, texels, n, color);
    }
}

void DrawQuad(const Canvas& canvas, IRect clip, const std::array<Vector2, 4>& c, Rgba8 color, const RasterImage* image,
              Rect uv, const RoundClip* round) {
    if (color.a == 0) return;
    if (image && (image->width <= 0 || image->height <= 0)) return;
    // Triangle writes through canvas.Row without checking the canvas size, so the clip must be cut
    // to it here.
    clip = clip.Intersect(ScreenOf(canvas));
    if (clip.empty()) return;
    const float u0 = uv.x, v0 = uv.y, u1 = uv.x + uv.width, v1 = uv.y + uv.height;
    const Vector2 t[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    // Split along the diagonal from corner 0 to corner 2. Both triangles carry the same texture
    // coordinates at those two corners, so the picture meets along the split.
    const Vector2 a[3] = {c[0], c[1], c[2]}, ta[3] = {t[0], t[1], t[2]};
    const Vector2 b[3] = {c[0], c[2], c[3]}, tb[3] = {t[0], t[2], t[3]};
    Triangle(canvas, clip, a, ta, color, image, round);
    Triangle(canvas, clip, b, tb, color, image, round);
}

void DrawMask(const Canvas& canvas, IRect clip, int x, int y, const CoverageMask& mask, Rgba8 color, const RoundClip* round) {
    if (color.a == 0) return;
    const IRect box = IRect{x, y, x + mask.width, y + mask.height}.Intersect(clip).Intersect(ScreenOf(canvas));
    if (box.empty()) return;
    const uint32_t rgb = (uint32_t(color.r) << 16) | (uint32_t(color.g) << 8) | color.b;
    for (int py = box.y0; py < box.y1; ++py) {
        int xs = box.x0, xe = box.x1;
        if (round && !round->Row(py, xs, xe)) continue;
        // Starts at the mask's byte for the first visible pixel: a mask placed at x = -3 and cut
        // at 0 begins with its column 3.
        const uint8_t* cov = mask.alpha.data() + static_cast<size_t>(py - y) * mask.width + (xs - x);
        uint32_t* p = canvas.Row(py) + xs;
        // Coverage acts as the pixel's alpha, scaled by the colour's own unless that is 255, when
        // the product would equal the coverage. Bytes of zero are passed over.
        for (int n = xe - xs; n > 0; --n, ++p, ++cov)
            if (*cov) Put(p, rgb, color.a == 255 ? *cov : Mul255(*cov, color.a));
    }
}

}  // namespace engine::render
