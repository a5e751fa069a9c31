#include "skin/part_record.h"

const std::array<const char*, kPartCount> kPartNames = {
    "#main_window",   "#mousecursor",   "#playtime1",     "#playtime2",     "#playtime3",
    "#volume_slider", "#volume_box1",   "#volume_box2",   "#volume_box3",   "#volume_box4",
    "#play_slider",   "#play_box1",     "#play_box2",     "#play_box3",     "#play_box4",
    "#btn_play1",     "#btn_play2",     "#btn_play3",     "#btn_play4",     "#btn_stop1",
    "#btn_stop2",     "#btn_stop3",     "#btn_stop4",     "#btn_next1",     "#btn_next2",
    "#btn_next3",     "#btn_next4",     "#btn_prev1",     "#btn_prev2",     "#btn_prev3",
    "#btn_prev4",     "#btn_forward1",  "#btn_forward2",  "#btn_forward3",  "#btn_forward4",
    "#btn_backward1", "#btn_backward2", "#btn_backward3", "#btn_backward4", "#btn_mute1",
    "#btn_mute2",     "#btn_mute3",     "#btn_mute4",     "#btn_mute5",     "#btn_mute6",
    "#btn_open1",     "#btn_open2",     "#btn_open3",     "#btn_open4",     "#btn_open5",
    "#btn_open6",     "#btn_exit1",     "#btn_exit2",     "#btn_exit3",     "#btn_exit4",
    "#btn_pause1",    "#btn_pause2",    "#btn_pause3",    "#btn_pause4",
};

int FindPart(std::string_view name) {
  for (int i = 0; i < kPartCount; ++i)
    if (name == kPartNames[i]) return i;
  return -1;
}

const PartRecord& RecordAt(const PartTable* table, int index) {
  static const PartRecord kNoRecord{};
  if (!table || index < 0 || index >= kPartCount) return kNoRecord;
  return (*table)[index];
}

POINT FixPosition(int x, int y, int width, int height, const RECT& window) {
  if (x < 0) x = window.right + 1 + x - width;
  if (y < 0) y = window.bottom + 1 + y - height;
  return {x, y};
}
