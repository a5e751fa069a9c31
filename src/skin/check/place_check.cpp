// The check that every part the player draws at a place of the window lies
// inside it: a part that reaches outside is cut off where the window ends.
#include "kit/text/translated_text.h"
#include "skin/check/check_facts.h"

namespace {

// How a part is placed: its width and height as the player draws it at
// its place (a time part draws cells glyphs side by side), and the width
// and height a negative place subtracts (buttons and sliders subtract
// nothing, time parts one glyph, the background its own size).
struct Placed {
  const char* part;
  int cells;
  bool subtractsSize;
};

constexpr Placed kPlaced[] = {
    {"#main_window", 1, true},  {"#playtime1", 5, true},    {"#playtime2", 5, true},  {"#playtime3", 1, true},
    {"#btn_play1", 1, false},   {"#btn_stop1", 1, false},   {"#btn_pause1", 1, false}, {"#btn_exit1", 1, false},
    {"#btn_mute1", 1, false},   {"#btn_open1", 1, false},   {"#play_slider", 1, false},
    {"#volume_slider", 1, false},
};

std::string Text(const char* text, std::initializer_list<std::string> arguments) {
  return FillArguments(Translate("SkinCheck", text), arguments);
}

}  // namespace

void CheckPlaces(const CheckFacts& facts, std::vector<LayoutProblem>& problems) {
  const RECT& window = facts.window;
  if (window.right <= 0 || window.bottom <= 0) return;
  for (const Placed& placed : kPlaced) {
    const int index = FindPart(placed.part);
    const PartRecord& p = facts.parts[index];
    if (facts.partLine[index] == 0) continue;
    const POINT at = placed.subtractsSize ? FixPosition(p.x, p.y, p.width, p.height, window)
                                          : FixPosition(p.x, p.y, 0, 0, window);
    const long long right = static_cast<long long>(at.x) + static_cast<long long>(p.width) * placed.cells;
    const long long bottom = static_cast<long long>(at.y) + p.height;
    if (at.x >= 0 && at.y >= 0 && right <= window.right && bottom <= window.bottom) continue;
    problems.push_back(
        {Severity::kWarning, facts.partLine[index],
         Text(QT_TRANSLATE_NOOP("SkinCheck", "%1 at %2, %3 (%4 x %5) reaches outside the %6 x %7 window: what "
                                             "lies outside is not drawn"),
              {placed.part, std::to_string(at.x), std::to_string(at.y),
               std::to_string(right - at.x), std::to_string(p.height), std::to_string(window.right),
               std::to_string(window.bottom)})});
  }
}
