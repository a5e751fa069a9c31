// A tone is loud in its own band and quiet far from it; silence is 0.
#include "kit/spectrum/spectrum.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

std::vector<float> Tone(double hertz, double amplitude) {
  std::vector<float> samples(CSpectrum::kWindow);
  for (int i = 0; i < CSpectrum::kWindow; ++i)
    samples[i] = static_cast<float>(amplitude * std::sin(2.0 * std::numbers::pi * hertz * i / CSpectrum::kRate));
  return samples;
}

// The band a frequency falls in, of bands spaced as CSpectrum spaces them.
int BandOf(double hertz, int bands) {
  return static_cast<int>(bands * std::log(hertz / CSpectrum::kLowest) /
                          std::log(CSpectrum::kHighest / CSpectrum::kLowest));
}

TEST(Spectrum, AToneIsLoudInItsBandAndQuietFarFromIt) {
  CSpectrum spectrum;
  constexpr int kBands = 19;
  constexpr double kBinHz = CSpectrum::kRate / CSpectrum::kWindow;
  for (const double hertz : {4 * kBinHz, 12 * kBinHz, 60 * kBinHz}) {  // at bins' centres: no leaking
    const std::vector<float> bands = spectrum.Bands(Tone(hertz, 1.0).data(), kBands);
    ASSERT_EQ(bands.size(), static_cast<std::size_t>(kBands));
    const int own = BandOf(hertz, kBands);
    EXPECT_EQ(std::max_element(bands.begin(), bands.end()) - bands.begin(), own) << hertz;
    EXPECT_GT(bands[own], 0.9f) << hertz;  // full scale, within a few dB
    EXPECT_LT(bands[own > kBands / 2 ? 0 : kBands - 1], 0.2f) << hertz;
  }
}

TEST(Spectrum, QuieterIsLowerAndSilenceIsNothing) {
  CSpectrum spectrum;
  const double hertz = 12 * CSpectrum::kRate / CSpectrum::kWindow;
  const int own = BandOf(hertz, 19);
  const float loud = spectrum.Bands(Tone(hertz, 1.0).data(), 19)[own];
  const float quiet = spectrum.Bands(Tone(hertz, 0.01).data(), 19)[own];  // 40 dB down
  EXPECT_NEAR(loud - quiet, 40.0 / CSpectrum::kFloorDb, 0.1);
  const std::vector<float> silence(CSpectrum::kWindow, 0.0f);
  for (float band : spectrum.Bands(silence.data(), 19)) EXPECT_EQ(band, 0.0f);
  EXPECT_TRUE(spectrum.Bands(silence.data(), 0).empty());
}

}  // namespace
