// CSpectrum: how loud bands of frequencies are in a short stretch of sound,
// for a visualiser's bars. The stretch is kWindow mono samples (-1 to 1) at
// kRate; the bands are spaced evenly on a logarithmic scale from kLowest
// to kHighest hertz, as ears hear pitch. A band's loudness runs from 0
// (kFloorDb below full scale, or quieter) to 1 (a full-scale sine).
// One object per caller; any thread, but one call at a time.
#pragma once

#include <memory>
#include <vector>

class CSpectrum {
 public:
  static constexpr int kWindow = 512;
  static constexpr double kRate = 44100.0;
  static constexpr double kLowest = 40.0;
  static constexpr double kHighest = 16000.0;
  static constexpr double kFloorDb = 60.0;

  CSpectrum();
  ~CSpectrum();
  CSpectrum(const CSpectrum&) = delete;
  CSpectrum& operator=(const CSpectrum&) = delete;

  // The loudness of bands bands of samples[0 .. kWindow); empty for no
  // bands or a failed set-up.
  std::vector<float> Bands(const float* samples, int bands);

 private:
  struct Fft;
  std::unique_ptr<Fft> fft_;
};
