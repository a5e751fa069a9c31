// CSpectrum over KISS FFT's real transform.
#include <kiss_fftr.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "kit/spectrum/spectrum.h"

struct CSpectrum::Fft {
  // Null when the allocation fails; Bands tests for that before each transform.
  kiss_fftr_cfg config = kiss_fftr_alloc(kWindow, 0, nullptr, nullptr);
  std::vector<float> window = std::vector<float>(kWindow);  // Hann
  std::vector<float> input = std::vector<float>(kWindow);
  // A real transform of 512 samples gives 257 bins, from 0 Hz up to half the sample rate.
  std::vector<kiss_fft_cpx> output = std::vector<kiss_fft_cpx>(kWindow / 2 + 1);

  Fft() {
    for (int i = 0; i < kWindow; ++i)
      window[i] = static_cast<float>(0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * i / (kWindow - 1)));
  }
  ~Fft() { kiss_fftr_free(config); }
};

CSpectrum::CSpectrum() : fft_(std::make_unique<Fft>()) {}

// Defined here because unique_ptr needs the complete Fft to delete it.
CSpectrum::~CSpectrum() = default;

std::vector<float> CSpectrum::Bands(const float* samples, int bands) {
  if (bands <= 0 || !fft_->config) return {};
  Fft& f = *fft_;
  // Fading both ends to zero keeps a tone that falls between bins from smearing over distant
  // bands.
  for (int i = 0; i < kWindow; ++i) f.input[i] = samples[i] * f.window[i];
  kiss_fftr(f.config, f.input.data(), f.output.data());
  // A full-scale sine under the Hann window peaks at kWindow / 4.
  constexpr double kFullScale = kWindow / 4.0;
  constexpr double kBinHz = kRate / kWindow;
  std::vector<float> loudness(static_cast<std::size_t>(bands));
  for (int b = 0; b < bands; ++b) {
    const double low = kLowest * std::pow(kHighest / kLowest, static_cast<double>(b) / bands);
    const double high = kLowest * std::pow(kHighest / kLowest, static_cast<double>(b + 1) / bands);
    // The bins whose centres lie in the band; a band narrower than a bin
    // takes the bin nearest to its middle.
    int first = static_cast<int>(std::ceil(low / kBinHz));
    // The upper edge is exclusive, so neighbours don't share a bin here. With 10 bands, band 0
    // spans 40 to 72.8 Hz, giving first 1 and last 0; its middle, 54 Hz, then rounds to bin 1.
    int last = static_cast<int>(std::ceil(high / kBinHz)) - 1;
    if (last < first) first = last = static_cast<int>(std::lround(std::sqrt(low * high) / kBinHz));
    // Bin 0 holds the constant offset, not a tone, so it is kept out.
    first = std::clamp(first, 1, kWindow / 2);
    last = std::clamp(last, first, kWindow / 2);
    double peak = 0;
    for (int k = first; k <= last; ++k) peak = std::max(peak, static_cast<double>(std::hypot(f.output[k].r, f.output[k].i)));
    // The 1e-9 keeps silence from taking the logarithm of zero. Half of full scale is about -6 dB,
    // a loudness of 0.9.
    const double db = 20.0 * std::log10(std::max(peak / kFullScale, 1e-9));
    loudness[b] = static_cast<float>(std::clamp(1.0 + db / kFloorDb, 0.0, 1.0));
  }
  return loudness;
}
