/*
 * Drives a state machine whose states append marks to a string, so an expected string spells out
 * the order of entries, exits and updates. The fixture registers states 1 to 3, Link adds
 * transitions that are open at once, and Update runs one frame and returns that frame's marks
 * alone.
 */
#include "core/state_machine.h"

#include <gtest/gtest.h>

namespace fern {
namespace {

using Machine = StateMachine<std::string, int>;

// Writes +1 on entry, -1 on exit and u1 on update; an entry's content follows in brackets.
struct Logged : State<std::string, int> {
  using State::State;
  void Entry(std::string& log, const int& content) override {
    // Content 0 is written without brackets, so +2 stands for an entry with 0 and +2(4) for one
    // with 4.
    log += Format(content ? "+{0}({1})" : "+{0}", StateID(), content);
  }
  void Exit(std::string& log, const int&) override { log += Format("-{0}", StateID()); }
  void Update(std::string& log) override { log += Format("u{0}", StateID()); }
};

class StateMachineTest : public testing::Test {
 protected:
  StateMachineTest() {
    for (int id : {1, 2, 3}) machine.RegisterState(Make<Logged>(id));
  }
  void Link(int from, int to) {
    machine.GetState(from)->AddTransition(to, [] { return true; });
  }
  std::string Update() {
    std::string log;
    machine.Update(log);
    return log;
  }

  Machine machine;
};

TEST_F(StateMachineTest, StartsInTheFirstStateOnItsFirstUpdate) {
  // A second state under a taken id must not replace the first: the marks below still come from
  // the Logged one.
  machine.RegisterState(Make<State<std::string, int>>(1));
  machine.DefaultEntryParameter = 9;
  EXPECT_FALSE(machine.CurrentState());
  EXPECT_EQ(Update(), "+1(9)u1");
  // Removing the state the machine stands in has no effect.
  machine.RemoveState(machine.GetState(1));
  EXPECT_EQ(Update(), "u1");
  EXPECT_TRUE(machine.GetState(1));
}

TEST_F(StateMachineTest, FollowsAChainOfFirstOpenTransitionsInOneUpdate) {
  // There is no state 42, so this open transition is passed over and the next one, to 2, wins.
  Link(1, 42);
  Link(1, 2);
  Link(1, 3);
  machine.GetState(2)->AddTransition(3, [] { return true; }, [] { return 7; });
  EXPECT_EQ(Update(), "+1-1+2-2+3(7)u3");
  EXPECT_EQ(machine.PreviousState()->StateID(), 2);
}

TEST_F(StateMachineTest, CanSkipTheUpdateOfAStateJustEntered) {
  machine.IgnoreTranslationUpdate = true;
  Link(1, 2);
  EXPECT_EQ(Update(), "+1-1+2");
  EXPECT_EQ(Update(), "u2");
}

TEST_F(StateMachineTest, ANestedMachineResumesWhereItWasLeft) {
  Link(1, 2);
  Update();
  std::string log;
  machine.Exit(log, 0);
  machine.Entry(log, 4);
  EXPECT_EQ(log, "-2+2(4)");
}

TEST_F(StateMachineTest, NeitherAMissingTargetNorACycleHangsTheFrame) {
  // With no target the machine leaves state 1, stays in it without a new entry and still updates
  // it.
  const auto broken = Make<Machine::Link>(machine.GetState(1), nullptr, [] { return true; });
  machine.GetState(1)->AddTransition(broken);
  EXPECT_EQ(Update(), "+1-1u1");
  // The broken link no longer opens, so the link from 1 to itself is followed. How many rounds run
  // before the machine gives up is left open; only the end is fixed.
  broken->onCanTransition = nullptr;
  Link(1, 1);
  EXPECT_TRUE(Update().ends_with("-1+1u1"));
}

}  // namespace
}  // namespace fern
