// The rows of the colour-key copy and the alpha blend. AVX2 (eight pixels
// a step) when the processor has it, SSE2 (four) otherwise, scalar for the
// tails; every form computes exactly BlendPixel's result.
#include "kit/surface/pixel_rows.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define BRAMBLE_X86 1
#endif

namespace pixel_rows {
namespace {

void CopyKeyedScalar(std::uint32_t* dst, const std::uint32_t* src, std::size_t count, std::uint32_t key) {
  for (std::size_t i = 0; i < count; ++i)
    if (src[i] != key) dst[i] = src[i];
}

void BlendScalar(std::uint32_t* dst, const std::uint32_t* src, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) dst[i] = BlendPixel(dst[i], src[i]);
}

#if BRAMBLE_X86

// Pixels widened to 16-bit channels, blended with their own alphas:
// (s * a >> 8) + (d * (255 - a) >> 8) per channel.
__m128i BlendWide(__m128i src16, __m128i dst16) {
  __m128i alpha = _mm_shufflelo_epi16(src16, _MM_SHUFFLE(3, 3, 3, 3));
  alpha = _mm_shufflehi_epi16(alpha, _MM_SHUFFLE(3, 3, 3, 3));
  const __m128i inverse = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
  return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(src16, alpha), 8),
                       _mm_srli_epi16(_mm_mullo_epi16(dst16, inverse), 8));
}

void CopyKeyedSse2(std::uint32_t* dst, const std::uint32_t* src, std::size_t count, std::uint32_t key) {
  std::size_t i = 0;
  const __m128i keys = _mm_set1_epi32(static_cast<int>(key));
  for (; i + 4 <= count; i += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    const __m128i isKey = _mm_cmpeq_epi32(s, keys);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_or_si128(_mm_and_si128(isKey, d), _mm_andnot_si128(isKey, s)));
  }
  CopyKeyedScalar(dst + i, src + i, count - i, key);
}

void BlendSse2(std::uint32_t* dst, const std::uint32_t* src, std::size_t count) {
  std::size_t i = 0;
  const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  const __m128i zero = _mm_setzero_si128();
  for (; i + 4 <= count; i += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    const __m128i alpha = _mm_and_si128(s, alphaMask);
    const __m128i opaque = _mm_cmpeq_epi32(alpha, alphaMask);
    const __m128i clear = _mm_cmpeq_epi32(alpha, zero);
    if (_mm_movemask_epi8(clear) == 0xFFFF) continue;  // skin pictures are mostly clear or opaque
    if (_mm_movemask_epi8(opaque) == 0xFFFF) {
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
  BlendScalar(dst + i, src + i, count - i);
}

__attribute__((target("avx2"))) void CopyKeyedAvx2(std::uint32_t* dst, const std::uint32_t* src, std::size_t count,
                                                   std::uint32_t key) {
  std::size_t i = 0;
  const __m256i keys = _mm256_set1_epi32(static_cast<int>(key));
  for (; i + 8 <= count; i += 8) {
    const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
    const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), _mm256_blendv_epi8(s, d, _mm256_cmpeq_epi32(s, keys)));
  }
  CopyKeyedScalar(dst + i, src + i, count - i, key);
}

// (s * a) >> 8 as the high half of (s << 8) * a: the unpack with zero
// below each byte gives s << 8 for free, and one byte shuffle spreads each
// pixel's alpha over its four channels.
__attribute__((target("avx2"))) __m256i BlendHalfAvx2(__m256i src, __m256i dst, __m256i spreadAlpha, bool high) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i src8 = high ? _mm256_unpackhi_epi8(zero, src) : _mm256_unpacklo_epi8(zero, src);
  const __m256i dst8 = high ? _mm256_unpackhi_epi8(zero, dst) : _mm256_unpacklo_epi8(zero, dst);
  const __m256i alpha = _mm256_shuffle_epi8(src, spreadAlpha);
  const __m256i inverse = _mm256_xor_si256(alpha, _mm256_set1_epi16(255));
  return _mm256_add_epi16(_mm256_mulhi_epu16(src8, alpha), _mm256_mulhi_epu16(dst8, inverse));
}

__attribute__((target("avx2"))) void BlendAvx2(std::uint32_t* dst, const std::uint32_t* src, std::size_t count) {
  std::size_t i = 0;
  const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
  const __m256i zero = _mm256_setzero_si256();
  // Byte indices (within each 128-bit lane) of the alphas of pixels 0, 1
  // and of pixels 2, 3, each spread over four 16-bit channels; -1 gives 0.
  const __m256i spreadLow = _mm256_setr_epi8(3, -1, 3, -1, 3, -1, 3, -1, 7, -1, 7, -1, 7, -1, 7, -1,
                                             3, -1, 3, -1, 3, -1, 3, -1, 7, -1, 7, -1, 7, -1, 7, -1);
  const __m256i spreadHigh = _mm256_setr_epi8(11, -1, 11, -1, 11, -1, 11, -1, 15, -1, 15, -1, 15, -1, 15, -1,
                                              11, -1, 11, -1, 11, -1, 11, -1, 15, -1, 15, -1, 15, -1, 15, -1);
  for (; i + 8 <= count; i += 8) {
    const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
    const __m256i alpha = _mm256_and_si256(s, alphaMask);
    const __m256i opaque = _mm256_cmpeq_epi32(alpha, alphaMask);
    const __m256i clear = _mm256_cmpeq_epi32(alpha, zero);
    // Skin pictures are mostly fully opaque or fully clear.
    if (_mm256_movemask_epi8(clear) == -1) continue;
    if (_mm256_movemask_epi8(opaque) == -1) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), s);
      continue;
    }
    const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i));
    // Unpacking and packing both work within 128-bit lanes, so the pixel
    // order survives the round trip.
    const __m256i low = BlendHalfAvx2(s, d, spreadLow, false);
    const __m256i high = BlendHalfAvx2(s, d, spreadHigh, true);
    __m256i out = _mm256_blendv_epi8(_mm256_packus_epi16(low, high), d, alphaMask);  // keep dst alpha
    out = _mm256_blendv_epi8(out, s, opaque);
    out = _mm256_blendv_epi8(out, d, clear);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), out);
  }
  BlendScalar(dst + i, src + i, count - i);
}

#endif

VectorLevel& Level() {
#if BRAMBLE_X86
  static VectorLevel level = __builtin_cpu_supports("avx2") ? VectorLevel::kAvx2 : VectorLevel::kSse2;
#else
  static VectorLevel level = VectorLevel::kScalar;
#endif
  return level;
}

}  // namespace

VectorLevel LimitVectorLevel(VectorLevel most) {
  if (most < Level()) Level() = most;
  return Level();
}

void CopyKeyed(std::uint32_t* dst, const std::uint32_t* src, std::size_t count, std::uint32_t key) {
#if BRAMBLE_X86
  if (Level() == VectorLevel::kAvx2) return CopyKeyedAvx2(dst, src, count, key);
  if (Level() == VectorLevel::kSse2) return CopyKeyedSse2(dst, src, count, key);
#endif
  CopyKeyedScalar(dst, src, count, key);
}

void BlendAlpha(std::uint32_t* dst, const std::uint32_t* src, std::size_t count) {
#if BRAMBLE_X86
  if (Level() == VectorLevel::kAvx2) return BlendAvx2(dst, src, count);
  if (Level() == VectorLevel::kSse2) return BlendSse2(dst, src, count);
#endif
  BlendScalar(dst, src, count);
}

}  // namespace pixel_rows
