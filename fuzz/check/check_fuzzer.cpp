// Fuzzes the layout checker against the layout reader: the checker walks
// the grammar on its own, to go on past the first bad line, so the two
// must agree on every text. It reports an error exactly when the player
// would refuse the layout, and one on the line where the reader stopped.
#include <algorithm>
#include <cstdint>

#include "skin/check/layout_check.h"
#include "skin/layout_reader.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string playerPath = ScratchFolder() + "player/checked";
  SkinDescription description;
  const LayoutReadResult read = ReadLayoutText(data, size, playerPath, description);
  const bool refused = read.result != 0 || !description.windowDefined || !description.movieDefined ||
                       !description.partTable[FindPart("#main_window")].defined;
  const std::vector<LayoutProblem> problems = CheckLayoutText(data, size, playerPath);
  FUZZ_CHECK(HasError(problems) == refused);
  if (read.line > 0)
    FUZZ_CHECK(std::any_of(problems.begin(), problems.end(), [&read](const LayoutProblem& p) {
      return p.severity == Severity::kError && p.line == read.line;
    }));
  for (const LayoutProblem& problem : problems) FUZZ_CHECK(problem.line >= 0 && !problem.text.empty());
  return 0;
}
