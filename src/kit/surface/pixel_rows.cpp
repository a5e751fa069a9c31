#include "kit/surface/pixel_rows.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace pixel_rows {

#if defined(__SSE2__)
namespace {

// Two pixels, widened to 16-bit channels, blended with their own alphas.
__m128i BlendWide(__m128i src16, __m128i dst16) {
  __m128i alpha = _mm_shufflelo_epi16(src16, _MM_SHUFFLE(3, 3, 3, 3));
  alpha = _mm_shufflehi_epi16(alpha, _MM_SHUFFLE(3, 3, 3, 3));
  const __m128i inverse = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
  const __m128i fromSrc = _mm_srli_epi16(_mm_mullo_epi16(src16, alpha), 8);
  const __m128i fromDst = _mm_srli_epi16(_mm_mullo_epi16(dst16, inverse), 8);
  return _mm_add_epi16(fromSrc, fromDst);
}

}  // namespace
#endif

void CopyKeyed(std::uint32_t* dst, const std::uint32_t* src, std::size_t count, std::uint32_t key) {
  std::size_t i = 0;
#if defined(__SSE2__)
  const __m128i keys = _mm_set1_epi32(static_cast<int>(key));
  for (; i + 4 <= count; i += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    const __m128i isKey = _mm_cmpeq_epi32(s, keys);
    const __m128i out = _mm_or_si128(_mm_and_si128(isKey, d), _mm_andnot_si128(isKey, s));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), out);
  }
#endif
  for (; i < count; ++i)
    if (src[i] != key) dst[i] = src[i];
}

void BlendAlpha(std::uint32_t* dst, const std::uint32_t* src, std::size_t count) {
  std::size_t i = 0;
#if defined(__SSE2__)
  const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  const __m128i zero = _mm_setzero_si128();
  for (; i + 4 <= count; i += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    const __m128i alpha = _mm_and_si128(s, alphaMask);
    const __m128i opaque = _mm_cmpeq_epi32(alpha, alphaMask);
    const __m128i clear = _mm_cmpeq_epi32(alpha, zero);
    const int opaqueBits = _mm_movemask_epi8(opaque), clearBits = _mm_movemask_epi8(clear);
    if (clearBits == 0xFFFF) continue;
    if (opaqueBits == 0xFFFF) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), s);
      continue;
    }
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    const __m128i low = BlendWide(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
    const __m128i high = BlendWide(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
    __m128i blended = _mm_packus_epi16(low, high);
    blended = _mm_or_si128(_mm_andnot_si128(alphaMask, blended), _mm_and_si128(alphaMask, d));
    __m128i out = _mm_or_si128(_mm_and_si128(opaque, s), _mm_and_si128(clear, d));
    out = _mm_or_si128(out, _mm_andnot_si128(_mm_or_si128(opaque, clear), blended));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), out);
  }
#endif
  for (; i < count; ++i) dst[i] = BlendPixel(dst[i], src[i]);
}

}  // namespace pixel_rows
