// The quad is walked row by row over the pixels whose centres it covers, its picture position
// stepped along each row; tint and blending use the same whole-number steps as SDL's own blits.
#include "engine/render/QuadFill.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

// Narrows [lo, hi) to the pixel offsets i along a row where a + b * i lies in [0, 1).
void narrow(float a, float b, float& lo, float& hi) {
    if (std::abs(b) < 1e-9f) {
        if (a < 0 || a >= 1) hi = lo;
        return;
    }
    float x0 = -a / b, x1 = (1 - a) / b;
    if (b > 0) {
        lo = std::max(lo, x0);
        hi = std::min(hi, x1);
    } else {
        // Here a + b * i lies in [0, 1) for i in (x1, x0].
        lo = std::max(lo, std::nextafter(x1, x1 + 1));
        hi = std::min(hi, std::nextafter(x0, x0 + 1));
    }
}

// x / 255 rounded down, for x up to 255 * 255, without a multiply.
inline unsigned by255(unsigned x) {
    return (x + 1 + (x >> 8)) >> 8;
}

// The two lanes of a pixel held 16 bits apart, each divided by 255 as by255 does.
inline std::uint32_t lanesBy255(std::uint32_t x) {
    return ((x + 0x00010001u + ((x >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
}

// One row of pixels from xa to xb: the picture position steps by (stepX, stepY) in 16.16.
// kRedLow: red in the low byte (RGBA32 in memory), else in the third (XRGB); kAlpha: the target
// keeps an alpha channel in the top byte.
template <bool kTinted, FillBlend kBlend, bool kRedLow, bool kAlpha>
void fillRow(std::uint32_t* row, int xa, int xb, const FillPicture& picture, std::int32_t fx,
             std::int32_t fy, std::int32_t stepX, std::int32_t stepY, Color4B tint) {
    const std::uint8_t* rgba = picture.rgba;
    const std::ptrdiff_t pitch = picture.pitch;
    const int maxX = picture.width - 1, maxY = picture.height - 1;
    const unsigned tr = tint.r, tg = tint.g, tb = tint.b, ta = tint.a;
    for (int x = xa; x < xb; ++x, fx += stepX, fy += stepY) {
        const int px = std::clamp(fx >> 16, 0, maxX), py = std::clamp(fy >> 16, 0, maxY);
        const std::uint8_t* texel = rgba + py * pitch + px * 4;
        // No branches on the picture's pixels: their transparent ones come and go too
        // irregularly to predict, and blended they leave the pixel as it was anyway.
        const unsigned a = by255(texel[3] * ta);
        unsigned r = texel[0], g = texel[1], b = texel[2];
        if constexpr (kTinted) {
            r = by255(r * tr);
            g = by255(g * tg);
            b = by255(b * tb);
        }
        // Red and blue as the target holds them, 16 bits apart, then premultiplied.
        const std::uint32_t rb = lanesBy255((kRedLow ? r | b << 16 : b | r << 16) * a);
        g = by255(g * a);
        const std::uint32_t d = row[x];
        std::uint32_t outRb, outG, outA = 0;
        if constexpr (kBlend == FillBlend::Alpha) {
            const unsigned keep = 255 - a;
            outRb = rb + lanesBy255((d & 0x00ff00ffu) * keep);
            outG = g + by255(((d >> 8) & 0xff) * keep);
            if constexpr (kAlpha) outA = a + by255((d >> 24) * keep);
        } else {
            const std::uint32_t sum = rb + (d & 0x00ff00ffu);
            // A lane past 255 saturates.
            const std::uint32_t over = (sum & 0x01000100u) >> 8;
            outRb = (sum | (over * 0xff)) & 0x00ff00ffu;
            outG = std::min(g + ((d >> 8) & 0xff), 255u);
            if constexpr (kAlpha) outA = d >> 24;
        }
        row[x] = outRb | outG << 8 | (kAlpha ? outA << 24 : d & 0xff000000u);
    }
}

#if defined(__SSE2__)
// Four pixels at a time in 16-bit lanes, by the same steps as fillRow; the rest of the row by
// fillRow.
template <bool kTinted, FillBlend kBlend, bool kRedLow, bool kAlpha>
void fillRowWide(std::uint32_t* row, int xa, int xb, const FillPicture& picture, std::int32_t fx,
                 std::int32_t fy, std::int32_t stepX, std::int32_t stepY, Color4B tint) {
    const std::uint8_t* rgba = picture.rgba;
    const std::ptrdiff_t pitch = picture.pitch;
    const int maxX = picture.width - 1, maxY = picture.height - 1;
    const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1), full = _mm_set1_epi16(255);
    // Lanes in the target's byte order; alpha (or the unused byte) last.
    const __m128i tints =
        kRedLow ? _mm_set_epi16(tint.a, tint.b, tint.g, tint.r, tint.a, tint.b, tint.g, tint.r)
                : _mm_set_epi16(tint.a, tint.r, tint.g, tint.b, tint.a, tint.r, tint.g, tint.b);
    const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    const __m128i alphaBytes = _mm_set1_epi32(int(0xff000000u));
    auto by255 = [&](__m128i x) {
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
    };
    // Two pixels of the picture, tinted and premultiplied, their alpha in lane 3 and 7 also
    // spread over every lane of the pixel.
    auto source = [&](__m128i twoPixels, __m128i& alpha) {
        __m128i p = twoPixels;
        if (!kRedLow) {
            p = _mm_shufflelo_epi16(p, _MM_SHUFFLE(3, 0, 1, 2));
            p = _mm_shufflehi_epi16(p, _MM_SHUFFLE(3, 0, 1, 2));
        }
        if (kTinted || tint.a != 255) p = by255(_mm_mullo_epi16(p, tints));
        alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(p, 0xff), 0xff);
        // The alpha lane is kept as it is.
        const __m128i by =
            _mm_or_si128(_mm_andnot_si128(alphaLanes, alpha), _mm_and_si128(alphaLanes, full));
        return by255(_mm_mullo_epi16(p, by));
    };
    int x = xa;
    for (; x + 4 <= xb; x += 4) {
        // Gathered in registers: four narrow stores read back as one wide load would stall.
        std::int32_t texels[4];
        for (int k = 0; k < 4; ++k, fx += stepX, fy += stepY) {
            const int px = std::clamp(fx >> 16, 0, maxX), py = std::clamp(fy >> 16, 0, maxY);
            std::memcpy(&texels[k], rgba + py * pitch + px * 4, 4);
        }
        // Four clear pixels in a row, common inside and around a particle's shape, change nothing.
        if (((texels[0] | texels[1] | texels[2] | texels[3]) & int(0xff000000u)) == 0) continue;
        const __m128i t = _mm_setr_epi32(texels[0], texels[1], texels[2], texels[3]);
        __m128i* at = reinterpret_cast<__m128i*>(row + x);
        const __m128i d = _mm_loadu_si128(at);
        __m128i aLo, aHi;
        const __m128i sLo = source(_mm_unpacklo_epi8(t, zero), aLo);
        const __m128i sHi = source(_mm_unpackhi_epi8(t, zero), aHi);
        __m128i out;
        if constexpr (kBlend == FillBlend::Alpha) {
            const __m128i dLo = _mm_unpacklo_epi8(d, zero), dHi = _mm_unpackhi_epi8(d, zero);
            const __m128i oLo =
                _mm_add_epi16(sLo, by255(_mm_mullo_epi16(dLo, _mm_sub_epi16(full, aLo))));
            const __m128i oHi =
                _mm_add_epi16(sHi, by255(_mm_mullo_epi16(dHi, _mm_sub_epi16(full, aHi))));
            out = _mm_packus_epi16(oLo, oHi);
        } else {
            // Colour added with saturation; the alpha byte stays.
            const __m128i s = _mm_andnot_si128(alphaBytes, _mm_packus_epi16(sLo, sHi));
            out = _mm_adds_epu8(d, s);
        }
        if (!kAlpha || kBlend == FillBlend::Add)
            out = _mm_or_si128(_mm_andnot_si128(alphaBytes, out), _mm_and_si128(alphaBytes, d));
        _mm_storeu_si128(at, out);
    }
    fillRow<kTinted, kBlend, kRedLow, kAlpha>(row, x, xb, picture, fx, fy, stepX, stepY, tint);
}
#define SUDSBURY_FILL_ROW fillRowWide
#else
#define SUDSBURY_FILL_ROW fillRow
#endif

}  // namespace

bool fillQuad(const FillTarget& target, const FillPicture& picture, const Vec2 corners[4],
              const Vec2 uv[4], Color4B tint, FillBlend blend) {
    const Vec2 o = corners[0];
    const float e1x = corners[1].x - o.x, e1y = corners[1].y - o.y;
    const float e2x = corners[3].x - o.x, e2y = corners[3].y - o.y;
    const float det = e1x * e2y - e1y * e2x;
    if (std::abs(det) < 1e-6f || picture.width <= 0 || picture.height <= 0) return false;
    // Red and blue in the low and third bytes (either way round), alpha if any in the top one.
    const bool knownLayout = target.greenShift == 8 && target.redShift + target.blueShift == 16 &&
                             (target.redShift == 0 || target.redShift == 16) &&
                             (!target.hasAlpha || target.alphaShift == 24);
    if (!knownLayout) return false;
    if (tint.a == 0) return true;  // blended or added, nothing shows
    if (std::abs(o.x + e1x + e2x - corners[2].x) + std::abs(o.y + e1y + e2y - corners[2].y) > 0.01f)
        return false;
    const float u1 = uv[1].x - uv[0].x, u2 = uv[3].x - uv[0].x;
    const float v1 = uv[1].y - uv[0].y, v2 = uv[3].y - uv[0].y;
    if (std::abs(uv[0].x + u1 + u2 - uv[2].x) + std::abs(uv[0].y + v1 + v2 - uv[2].y) > 1e-4f)
        return false;
    // Along the quad's edges (s towards corner 1, t towards corner 3) per output pixel.
    const float sdx = e2y / det, sdy = -e2x / det, tdx = -e1y / det, tdy = e1x / det;
    const float pw = float(picture.width), ph = float(picture.height);

    const int clipX1 = std::min(target.clipX + target.clipW, target.width);
    const int clipY1 = std::min(target.clipY + target.clipH, target.height);
    const int clipX0 = std::max(target.clipX, 0), clipY0 = std::max(target.clipY, 0);
    float minY = o.y, maxY = o.y;
    for (int k = 1; k < 4; ++k) {
        minY = std::min(minY, corners[k].y);
        maxY = std::max(maxY, corners[k].y);
    }
    const int y0 = std::max(clipY0, int(std::floor(minY)));
    const int y1 = std::min(clipY1, int(std::ceil(maxY)));

    const bool tinted = tint.r != 255 || tint.g != 255 || tint.b != 255;
    const bool redLow = target.redShift == 0;
    using Row = void (*)(std::uint32_t*, int, int, const FillPicture&, std::int32_t, std::int32_t,
                         std::int32_t, std::int32_t, Color4B);
    // Tinted, additive, red low, alpha kept.
    static constexpr Row rows[16] = {SUDSBURY_FILL_ROW<false, FillBlend::Alpha, false, false>,
                                     SUDSBURY_FILL_ROW<false, FillBlend::Alpha, false, true>,
                                     SUDSBURY_FILL_ROW<false, FillBlend::Alpha, true, false>,
                                     SUDSBURY_FILL_ROW<false, FillBlend::Alpha, true, true>,
                                     SUDSBURY_FILL_ROW<false, FillBlend::Add, false, false>,
                                     SUDSBURY_FILL_ROW<false, FillBlend::Add, false, true>,
                                     SUDSBURY_FILL_ROW<false, FillBlend::Add, true, false>,
                                     SUDSBURY_FILL_ROW<false, FillBlend::Add, true, true>,
                                     SUDSBURY_FILL_ROW<true, FillBlend::Alpha, false, false>,
                                     SUDSBURY_FILL_ROW<true, FillBlend::Alpha, false, true>,
                                     SUDSBURY_FILL_ROW<true, FillBlend::Alpha, true, false>,
                                     SUDSBURY_FILL_ROW<true, FillBlend::Alpha, true, true>,
                                     SUDSBURY_FILL_ROW<true, FillBlend::Add, false, false>,
                                     SUDSBURY_FILL_ROW<true, FillBlend::Add, false, true>,
                                     SUDSBURY_FILL_ROW<true, FillBlend::Add, true, false>,
                                     SUDSBURY_FILL_ROW<true, FillBlend::Add, true, true>};
    const Row row = rows[tinted * 8 + (blend == FillBlend::Add) * 4 + redLow * 2 + target.hasAlpha];
    // Picture pixels (16.16) per output pixel along a row.
    const float ux = (sdx * u1 + tdx * u2) * pw, vx = (sdx * v1 + tdx * v2) * ph;
    const auto fixed = [](float v) { return std::int32_t(std::lround(v * 65536)); };
    for (int y = y0; y < y1; ++y) {
        // s and t at the centre of pixel 0 of this row.
        const float dx = 0.5f - o.x, dy = y + 0.5f - o.y;
        const float s0 = dx * sdx + dy * sdy, t0 = dx * tdx + dy * tdy;
        float lo = float(clipX0), hi = float(clipX1);
        narrow(s0, sdx, lo, hi);
        narrow(t0, tdx, lo, hi);
        const int xa = std::max(clipX0, int(std::ceil(lo)));
        const int xb = std::min(clipX1, int(std::ceil(hi)));
        if (xa >= xb) continue;
        const float s = s0 + sdx * xa, t = t0 + tdx * xa;
        row(reinterpret_cast<std::uint32_t*>(target.pixels + std::ptrdiff_t(y) * target.pitch), xa,
            xb, picture, fixed((uv[0].x + s * u1 + t * u2) * pw),
            fixed((uv[0].y + s * v1 + t * v2) * ph), fixed(ux), fixed(vx), tint);
    }
    return true;
}

}  // namespace engine
