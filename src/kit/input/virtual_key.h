// CVirtualKey: a key map. Virtual key numbers are bound to one or more key
// codes of registered keyboards; a virtual key is pressed when any of its
// codes is held at the last Input.
// UI thread only.
#pragma once

#include <vector>

class CDirectInput;

class CVirtualKey {
 public:
  virtual ~CVirtualKey() = default;

  // Registers a keyboard (not owned); returns its device number.
  int AddDevice(CDirectInput* device);
  // Binds a virtual key to a key code of a registered device.
  void AddKey(int virtualKey, int device, int keyCode);
  void ClearKeys();

  // Polls every registered device once.
  void Input();
  bool IsVKeyPress(int virtualKey) const;

 private:
  struct Binding {
    int virtualKey;
    int device;
    int keyCode;
  };
  std::vector<CDirectInput*> devices_;
  std::vector<Binding> bindings_;
};
