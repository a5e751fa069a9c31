// The checks of the controls a layout builds (skin/control_table.h): a
// control is built from its first part and draws its states from the parts
// that follow; the parts of a row that builds nothing are only read.
#include "kit/text/translated_text.h"
#include "skin/check/check_facts.h"

namespace {

std::string Text(const char* text, std::initializer_list<std::string> arguments) {
  return FillArguments(Translate("SkinCheck", text), arguments);
}

void CheckStates(const ControlRow& row, const CheckFacts& facts, std::vector<LayoutProblem>& problems) {
  const int first = FirstPartOf(row);
  const int line = facts.partLine[first];
  if (line == 0) return;
  for (int offset : KindOf(row).drawn)
    if (offset != 0 && facts.partLine[first + offset] == 0)
      problems.push_back({Severity::kWarning, line,
                          Text(QT_TRANSLATE_NOOP("SkinCheck", "%1 without %2: that picture is never drawn"),
                               {PartNameOf(row, 0), PartNameOf(row, offset)})});
}

void CheckUnbuilt(const ControlRow& row, const CheckFacts& facts, std::vector<LayoutProblem>& problems) {
  if (const int line = facts.partLine[FirstPartOf(row)])
    problems.push_back({Severity::kNote, line,
                        Text(QT_TRANSLATE_NOOP("SkinCheck", "%1 is read, but Bramble builds no button from it"),
                             {PartNameOf(row, 0)})});
}

}  // namespace

void CheckControls(const CheckFacts& facts, std::vector<LayoutProblem>& problems) {
  for (const ControlRow& row : kControlTable) {
    if (row.order != 0)
      CheckStates(row, facts, problems);
    else if (KindOf(row).drawn[0] != 0)
      CheckUnbuilt(row, facts, problems);
  }
}
