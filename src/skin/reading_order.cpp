/*
 * Sorts by top edge, cuts the result into rows and sorts each row by left edge; both sorts are
 * stable, so controls with equal edges keep their order.
 */
#include "skin/reading_order.h"

#include <algorithm>

namespace {

long long CentreY(const IAccessibleControl& control) {
  const RECT r = control.GetRect();
  return (static_cast<long long>(r.top) + r.bottom) / 2;
}

}  // namespace

void SortInReadingOrder(std::vector<AccessibleControl>& controls) {
  std::stable_sort(controls.begin(), controls.end(),
                   [](const AccessibleControl& a, const AccessibleControl& b) { return a->GetRect().top < b->GetRect().top; });
  auto rowStart = controls.begin();
  while (rowStart != controls.end()) {
    const RECT first = (*rowStart)->GetRect();
    // With a first control from 10 to 30, one from 18 to 38 has its centre at 28 and joins the
    // row.
    const auto rowEnd = std::find_if(rowStart + 1, controls.end(), [&first](const AccessibleControl& control) {
      return CentreY(*control) >= first.bottom;
    });
    std::stable_sort(rowStart, rowEnd, [](const AccessibleControl& a, const AccessibleControl& b) {
      return a->GetRect().left < b->GetRect().left;
    });
    rowStart = rowEnd;
  }
}
