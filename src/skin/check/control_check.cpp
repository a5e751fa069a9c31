// The checks of the controls a layout builds: a button or slider is built
// from its first part and draws its states from the parts that follow.
#include "kit/text/translated_text.h"
#include "skin/check/check_facts.h"

namespace {

struct Control {
  const char* base;    // the part it is built from
  const char* states;  // its state parts, by number
  int drawn[5];        // the numbers of those it draws (0 ends the list)
};

constexpr Control kControls[] = {
    {"#btn_play1", "#btn_play", {2, 3, 4}},        {"#btn_stop1", "#btn_stop", {2, 3, 4}},
    {"#btn_pause1", "#btn_pause", {2, 3, 4}},      {"#btn_exit1", "#btn_exit", {2, 3, 4}},
    {"#btn_mute1", "#btn_mute", {2, 3, 4, 5, 6}},  {"#btn_open1", "#btn_open", {4, 5, 6}},
    {"#play_slider", "#play_box", {1, 2, 3}},      {"#volume_slider", "#volume_box", {1, 2, 3}},
};

constexpr const char* kNotBuilt[] = {"#btn_next1", "#btn_prev1", "#btn_forward1", "#btn_backward1"};

std::string Text(const char* text, std::initializer_list<std::string> arguments) {
  return FillArguments(Translate("SkinCheck", text), arguments);
}

int LineOf(const CheckFacts& facts, const std::string& part) { return facts.partLine[FindPart(part)]; }

}  // namespace

void CheckControls(const CheckFacts& facts, std::vector<LayoutProblem>& problems) {
  for (const Control& control : kControls) {
    const int line = LineOf(facts, control.base);
    if (line == 0) continue;
    for (int number : control.drawn) {
      const std::string part = control.states + std::to_string(number);
      if (number != 0 && LineOf(facts, part) == 0)
        problems.push_back({Severity::kWarning, line,
                            Text(QT_TRANSLATE_NOOP("SkinCheck", "%1 without %2: that picture is never drawn"),
                                 {control.base, part})});
    }
  }
  for (const char* part : kNotBuilt)
    if (const int line = LineOf(facts, part))
      problems.push_back({Severity::kNote, line,
                          Text(QT_TRANSLATE_NOOP("SkinCheck", "%1 is read, but Bramble builds no button from it"),
                               {part})});
}
