/*
 * Sends messages through the bus to four listeners that each append a letter to one shared log, so
 * a single string shows who heard a message and in what order. A listener can also carry a
 * one-time action, which lets a test change registrations, send again or throw in the middle of a
 * delivery.
 */
#include <gmock/gmock.h>

#include "base/errors.h"
#include "core/bus/subscriptions.h"
#include "core/messages.h"
#include "core/singleton.h"

namespace fern {
namespace {

struct Listener : Object {
  Listener(std::string& sharedLog, char ownName) : log(sharedLog), name(ownName) {}
  void Hear(int) {
    log += name;
    // Emptied before the call, so a nested delivery or a throw does not run the action a second
    // time.
    std::exchange(once, nullptr)();
  }
  // Builds a new Action at each call; removal works because two with the same object and method
  // count as equal.
  Action<int> Handler() { return {this, &Listener::Hear}; }

  std::string& log;
  char name;
  Action<> once;
};

class Bus : public testing::Test {
 protected:
  void Add(std::initializer_list<Listener*> listeners) {
    for (Listener* listener : listeners) AddEventListener(MSG_SYSTEM_CLOSE, listener->Handler());
  }
  std::string Deliver() {
    log.clear();
    Notify(MSG_SYSTEM_CLOSE, 1);
    return log;
  }

  // Declared ahead of the listeners, which hold a reference to it.
  std::string log;
  Listener a{log, 'a'}, b{log, 'b'}, c{log, 'c'}, d{log, 'd'};
};

TEST_F(Bus, DeliversInOrderAndRemovesTheLastEqualRegistration) {
  EXPECT_EQ(Deliver(), "");
  Add({&a, &b, &a});
  EXPECT_EQ(Deliver(), "aba");
  // c was never added, so this removal changes nothing.
  RemoveEventListener(MSG_SYSTEM_CLOSE, c.Handler());
  // Of a's two registrations the later goes, which turns "aba" into "ab".
  RemoveEventListener(MSG_SYSTEM_CLOSE, a.Handler());
  SingletonManager::ChangeUser();
  EXPECT_EQ(Deliver(), "ab");
  RemoveEventListener(MSG_SYSTEM_CLOSE, a.Handler());
  RemoveEventListener(MSG_SYSTEM_CLOSE, b.Handler());
  EXPECT_FALSE(HasEventListener(MSG_SYSTEM_CLOSE));
}

TEST_F(Bus, ChangesDuringADeliveryCountFromTheNext) {
  Add({&a, &b, &c});
  // The outer delivery goes on with the listeners it began with. a logs its letter, the nested
  // message reaches a, c and d, then the outer one still reaches b and c.
  a.once = {&a, [&] {
              RemoveEventListener(MSG_SYSTEM_CLOSE, b.Handler());
              Add({&d});
              Notify(MSG_SYSTEM_CLOSE, 2);
            }};
  EXPECT_EQ(Deliver(),
            "a"
            "acd"
            "bc");
}

TEST_F(Bus, AFailingListenerEndsTheDeliveryAndReachesTheSender) {
  Add({&a, &b, &c});
  b.once = [] { throw KeyError("lost"); };
  EXPECT_THROW(Deliver(), KeyError);
  EXPECT_EQ(log, "ab");
  EXPECT_EQ(Deliver(), "abc");
}

TEST_F(Bus, AMessageHasOneSignatureAtATime) {
  // Shares its id with MSG_SYSTEM_CLOSE but carries another argument type.
  const Message<int64_t> clashing(ENUM_MSG_TYPE::MSG_SYSTEM_CLOSE);
  Add({&a});
  EXPECT_THROW(AddEventListener(clashing, [](int64_t) {}), ArgumentError);
  EXPECT_THROW(Notify(clashing, 1), CastError);
  EXPECT_EQ(Deliver(), "a");
  RemoveEventListener(MSG_SYSTEM_CLOSE, a.Handler());
  // With the last listener gone, the id is free to take the other signature.
  EXPECT_NO_THROW(AddEventListener(clashing, [](int64_t) {}));
}

TEST_F(Bus, SubscriptionsRemoveWhatTheyAddedEvenAfterASourceHasGone) {
  struct Source : Object {
    Event<void(int)> event;
  };
  Source staying;
  auto leaving = std::make_unique<Source>();
  Subscriptions subscriptions;
  subscriptions.Add(MSG_SYSTEM_CLOSE, {&a, [&](int) { log += 'x'; }});
  subscriptions.Add(&staying, staying.event, b.Handler());
  subscriptions.Add(leaving.get(), leaving->event, b.Handler());
  Add({&c});
  // b is silent because neither source raises its event.
  EXPECT_EQ(Deliver(), "xc");
  // The source dies before Clear, which must then leave its event alone.
  leaving.reset();
  subscriptions.Clear();
  EXPECT_EQ(Deliver(), "c");
  EXPECT_FALSE(staying.event);
}

}  // namespace
}  // namespace fern
