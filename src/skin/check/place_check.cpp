// The check that every part the player draws at a place of the window lies
// inside it: a part that reaches outside is cut off where the window ends.
// How each kind of control is placed comes from the control table.
#include "kit/text/translated_text.h"
#include "skin/check/check_facts.h"
#include "skin/control_table.h"

namespace {

std::string Text(const char* text, std::initializer_list<std::string> arguments) {
  return FillArguments(Translate("SkinCheck", text), arguments);
}

// One part drawn at its place: cells glyphs of its width side by side; a
// negative place subtracts the part's own size when subtractsSize (the
// background, the time's glyphs), nothing otherwise.
struct Placed {
  int part;
  int cells;
  bool subtractsSize;
};

std::vector<Placed> PlacedParts(const ControlRow& row) {
  const int first = FirstPartOf(row);
  switch (row.kind) {
    case ControlKind::kBackground: return {{first, 1, true}};
    case ControlKind::kPointer: return {};
    case ControlKind::kTimeDisplay: return {{first, 5, true}, {first + 1, 5, true}, {first + 2, 1, true}};
    case ControlKind::kClockDigits: {
      std::vector<Placed> digits;
      for (int i = 0; i < KindOf(row).parts; ++i) digits.push_back({first + i, 1, false});
      return digits;
    }
    default: return {{first, 1, false}};  // buttons, sliders' tracks, pictures: the first part's place
  }
}

}  // namespace

void CheckPlaces(const CheckFacts& facts, std::vector<LayoutProblem>& problems) {
  const RECT& window = facts.window;
  if (window.right <= 0 || window.bottom <= 0) return;
  for (const ControlRow& row : kControlTable) {
    if (row.order == 0 && row.kind != ControlKind::kBackground) continue;  // nothing is built from it
    for (const Placed& placed : PlacedParts(row)) {
      const PartRecord& p = facts.parts[placed.part];
      if (facts.partLine[placed.part] == 0) continue;
      const POINT at = placed.subtractsSize ? FixPosition(p.x, p.y, p.width, p.height, window)
                                            : FixPosition(p.x, p.y, 0, 0, window);
      const long long right = static_cast<long long>(at.x) + static_cast<long long>(p.width) * placed.cells;
      const long long bottom = static_cast<long long>(at.y) + p.height;
      if (at.x >= 0 && at.y >= 0 && right <= window.right && bottom <= window.bottom) continue;
      problems.push_back(
          {Severity::kWarning, facts.partLine[placed.part],
           Text(QT_TRANSLATE_NOOP("SkinCheck", "%1 at %2, %3 (%4 x %5) reaches outside the %6 x %7 window: what "
                                               "lies outside is not drawn"),
                {PartNames()[placed.part], std::to_string(at.x), std::to_string(at.y), std::to_string(right - at.x),
                 std::to_string(p.height), std::to_string(window.right), std::to_string(window.bottom)})});
    }
  }
}
