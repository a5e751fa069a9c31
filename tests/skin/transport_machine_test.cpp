// The transport state machine: every state under every event, and what
// the transport buttons and the play slider show in each state, by their
// control table rules.
#include "skin/transport_machine.h"

#include <gtest/gtest.h>

#include <string>

#include "skin/control_table.h"
#include "skin/still_control_host.h"

namespace {

using State = CTransportMachine::State;

const char* Name(State state) {
  switch (state) {
    case State::kNothingOpened: return "nothing opened";
    case State::kOpened: return "opened";
    case State::kPlaying: return "playing";
    case State::kPaused: return "paused";
  }
  return "?";
}

// A machine in state, reached the way the player gets there.
CTransportMachine In(State state) {
  CTransportMachine machine;
  if (state == State::kNothingOpened) return machine;
  machine.Open(true);
  if (state == State::kOpened) return machine;
  machine.Play(true);
  if (state == State::kPaused) machine.Pause();
  return machine;
}

struct Event {
  const char* name;
  void (*apply)(CTransportMachine&);
};

const Event kEvents[] = {
    {"open", [](CTransportMachine& m) { m.Open(true); }},
    {"failed open", [](CTransportMachine& m) { m.Open(false); }},
    {"play", [](CTransportMachine& m) { m.Play(true); }},
    {"failed play", [](CTransportMachine& m) { m.Play(false); }},
    {"stop", [](CTransportMachine& m) { m.Stop(); }},
    {"pause", [](CTransportMachine& m) { m.Pause(); }},
    {"resume", [](CTransportMachine& m) { m.Resume(); }},
};

TEST(TransportMachine, EveryEventInEveryState) {
  const State N = State::kNothingOpened, O = State::kOpened, P = State::kPlaying, Z = State::kPaused;
  const struct {
    State from;
    State to[std::size(kEvents)];  // in the order of kEvents
  } table[] = {
      //  open failed play failed stop pause resume
      {N, {O, N, N, N, N, N, N}},
      {O, {O, N, P, O, O, O, O}},
      {P, {O, N, P, P, O, Z, P}},
      {Z, {O, N, P, Z, O, Z, P}},
  };
  for (const auto& row : table) {
    for (std::size_t e = 0; e < std::size(kEvents); ++e) {
      CTransportMachine machine = In(row.from);
      kEvents[e].apply(machine);
      EXPECT_EQ(Name(machine.GetState()), std::string(Name(row.to[e]))) << kEvents[e].name << " when " << Name(row.from);
    }
  }
}

// A control host over the machine alone, for the rules that read it.
class MachineHost : public CStillControlHost {
 public:
  MachineHost(const CTransportMachine& machine, int lengthMs) : machine_(machine), lengthMs_(lengthMs) {}
  TransportFlags GetTransport() const override { return machine_.Flags(); }
  int GetLength() const override { return lengthMs_; }

 private:
  const CTransportMachine& machine_;
  int lengthMs_;
};

// E enabled, D disabled, as the player's state table has them: Play, Stop,
// Pause, and the play slider (E: free, D: locked), which a radio station
// (no length) leaves locked.
TEST(TransportMachine, TheTransportControlsFollowTheStateTable) {
  const struct {
    State state;
    int lengthMs;
    const char* controls;
  } table[] = {{State::kNothingOpened, 0, "DDDD"}, {State::kOpened, 2000, "EDDD"}, {State::kPlaying, 2000, "DEEE"},
               {State::kPaused, 2000, "EEDE"},     {State::kPlaying, 0, "DEED"},    {State::kPaused, 0, "EEDD"}};
  for (const auto& row : table) {
    const CTransportMachine machine = In(row.state);
    MachineHost host(machine, row.lengthMs);
    std::string controls;
    for (const char* stem : {"#btn_play", "#btn_stop", "#btn_pause", "#play"}) {
      const ControlRow& control = *FindControl(stem);
      controls += control.enabled(host, control.command) ? 'E' : 'D';
    }
    EXPECT_EQ(controls, row.controls) << Name(row.state) << " " << row.lengthMs << " ms";
  }
}

TEST(TransportMachine, MutingIsAFlagOfItsOwn) {
  CTransportMachine machine = In(State::kPlaying);
  machine.SetMuted(true);
  machine.Stop();
  EXPECT_TRUE(machine.Flags().muted);
  EXPECT_EQ(machine.GetState(), State::kOpened);
  machine.Open(false);
  EXPECT_TRUE(machine.Flags().muted);
  EXPECT_FALSE(machine.Flags().fileOpened);
}

}  // namespace
