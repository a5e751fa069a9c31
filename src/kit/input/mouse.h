// CMouseEx: the polled mouse shared by the application and the skin
// controls. The platform feeds it events as they happen (OnMove,
// OnButton); Poll, once per frame-loop turn, takes the state the controls
// read during the next frame. Press and release edges are latched between
// polls, so a click shorter than one turn is never lost.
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

  // Once per turn: latch position, buttons and edges; count the guard down.
  void Poll();

  // Position in client coordinates and the buttons held (kLeft | kRight).
  void GetInfo(int& x, int& y, int& buttons) const;
  // True while the guard counter is not 0: the frames of the next `polls`
  // polls after SetGuardTime(polls) see no mouse action, and so does the
  // rest of the frame that set it.
  bool IsGuardTime() const { return guard_ != 0 || guardedPoll_; }
  void SetGuardTime(int polls) { guard_ = polls; }
  // Whether this poll latched a press or a release (guard time aside).
  bool HasButtonEdges() const { return (pushEdges_ | releaseEdges_) != 0; }
  // Whether the next poll has button events to latch, such as the release
  // of a quick click, which one poll holds back for the next.
  bool HasUnpolledButtons() const { return (pressedSincePoll_ | releasedSincePoll_) != 0; }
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
  int pressedSincePoll_ = 0;   // buttons pressed at least once since the last poll
  int releasedSincePoll_ = 0;  // buttons released at least once since the last poll
  // Latched by Poll.
  int x_ = -1, y_ = -1, buttons_ = 0;
  int pushEdges_ = 0, releaseEdges_ = 0;
  int guard_ = 2;
  bool guardedPoll_ = false;  // the counter was not 0 when this poll took it
};
