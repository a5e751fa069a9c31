// CAppFrame: the application body's frame loop, run by the kit application
// on the UI thread.
#pragma once

class CAppFrame {
 public:
  virtual ~CAppFrame() = default;
  virtual void Run() = 0;
};
