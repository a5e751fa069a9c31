// CMouseEx: the polled mouse shared by the application and the skin
// controls. The platform feeds it events as they happen (OnMove,
// OnButton); Poll, once at the start of each frame, takes the state the
// controls read during that frame. Press and release edges are latched
// between polls, so a click, or a release and new press, shorter than one
// frame is never lost: it is spread over this poll and the next.
//
// UI thread only.
#pragma once

class CMouseEx {
 public:
  static constexpr int kRight = 1;
  static constexpr int kLeft = 2;

  // Platform side.
  void OnMove(int x, int y);
  void OnButton(int button, bool down);  // button: kLeft or kRight
  void OnLeave();                        // the pointer left the window: (-1, -1)

  // Once per frame: latch position, buttons and edges; count the guard down.
  void Poll();

  // Position in client coordinates and the buttons held (kLeft | kRight).
  void GetInfo(int& x, int& y, int& buttons) const;
  // True while the guard counter is not 0: the frames of the next `polls`
  // polls after SetGuardTime(polls) see no mouse action, and so does the
  // rest of the frame that set it.
  bool IsGuardTime() const { return guard_ != 0 || guardedPoll_; }
  void SetGuardTime(int polls) { guard_ = polls; }
  // Whether the next poll has a button change to latch, such as the
  // release of a quick click, which one poll holds back for the next.
  bool HasUnpolledButtons() const { return pressedSincePoll_ != 0 || buttons_ != liveButtons_; }
  // Clears this frame's press and release edges (a control consumed them).
  void ResetButton();
  // Edges of this poll: pressed now and not at the previous poll, and the
  // reverse; false once ResetButton ran or while in guard time.
  bool IsPushLButton() const;
  bool IsPushRButton() const;
  bool IsReleaseLButton() const;
  bool IsReleaseRButton() const;

 private:
  // Live state from events.
  int liveX_ = -1, liveY_ = -1, liveButtons_ = 0;
  int pressedSincePoll_ = 0;  // buttons pressed at least once since the last poll
  // Latched by Poll.
  int x_ = -1, y_ = -1, buttons_ = 0;
  int pushEdges_ = 0, releaseEdges_ = 0;
  int guard_ = 2;
  bool guardedPoll_ = false;  // the counter was not 0 when this poll took it
};
