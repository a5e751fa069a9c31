/*
 * Runs the WAVE header check on files whose first bytes say WAVE and puts the result into words
 * for the log. Files of another kind, and files that cannot be opened here, count as having no
 * problem, so MayOpen lets them through.
 */
#include "kit/mediafile/header_check.h"

#include <fstream>

#include "kit/base/error_log.h"
#include "kit/mediafile/media_sniff.h"
#include "kit/mediafile/wave_header_check.h"

namespace media_header {

std::string FindProblem(const std::string& path) {
  if (SniffMediaFile(path) != MediaFileKind::kWave) return {};
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return {};
  const auto size = static_cast<std::uint64_t>(in.tellg());
  const std::string problem = FindWaveHeaderProblem(in, size);
  return problem.empty() ? problem : "a damaged WAVE header: " + problem;
}

bool MayOpen(const std::string& path, const char* who) {
  const std::string problem = FindProblem(path);
  if (problem.empty()) return true;
  CErrorLog::Out("%s: %s refused: %s", who, path.c_str(), problem.c_str());
  return false;
}

}  // namespace media_header
