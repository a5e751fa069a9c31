/*
 * Input refreshes the devices, and IsVKeyPress then looks through the bindings for one whose key
 * is held.
 */
#include "kit/input/virtual_key.h"

#include "kit/input/direct_input.h"

int CVirtualKey::AddDevice(CDirectInput* device) {
  devices_.push_back(device);
  // Device numbers are positions in devices_, which only grows, so they stay valid.
  return static_cast<int>(devices_.size()) - 1;
}

void CVirtualKey::AddKey(int virtualKey, int device, int keyCode) { bindings_.push_back({virtualKey, device, keyCode}); }

void CVirtualKey::ClearKeys() { bindings_.clear(); }

void CVirtualKey::Input() {
  for (CDirectInput* device : devices_) device->Poll();
}

bool CVirtualKey::IsVKeyPress(int virtualKey) const {
  for (const Binding& binding : bindings_) {
    if (binding.virtualKey != virtualKey) continue;
    // AddKey stores device numbers unchecked, so one out of range is skipped here.
    if (binding.device < 0 || binding.device >= static_cast<int>(devices_.size())) continue;
    if (devices_[binding.device]->IsKeyPressed(binding.keyCode)) return true;
  }
  return false;
}
