/*
 * Fixes the rules of object lifetime on which handles, delegates and events rest. Dropping the
 * last Ptr kills an object for its Refs and callbacks at once, but on the main thread its memory
 * stays until FreeReleasedObjects runs. The tests stand in for the frame loop by calling that
 * function themselves.
 */
#include "base/object.h"

#include <gtest/gtest.h>

#include <thread>

#include "base/errors.h"
#include "base/event.h"

namespace fern {
namespace {

struct IBell {
  virtual ~IBell() = default;
  virtual void Ring(int times) = 0;
};

class Bell : public Object, public IBell {
 public:
  // self is a weak handle, so it does not keep the bell alive; the flag lets a test see the
  // destructor run.
  explicit Bell(bool* freedFlag = nullptr) : self(this), freed(freedFlag) {}
  ~Bell() override {
    if (freed) *freed = true;
  }

  void Ring(int times) override { rung += times; }
  void Crack() { Expire(); }

  Ref<Bell> self;
  Ptr<Bell> next;
  bool* freed;
  int rung = 0;
};

TEST(Object, DroppedInsideItsOwnCallbackLastsUntilTheFrameEnds) {
  bool freed = false;
  Ptr<Bell> bell = Make<Bell>(&freed);
  Bell* raw = bell.Get();
  const Ref<Bell> watcher = bell->self;
  const Action<> close(raw, [&] {
    // This drops the last owner while the callback runs, so the next line works on a released
    // object whose memory must still be there.
    bell = nullptr;
    raw->Ring(1);
  });

  close();
  // The bell is dead by now, so the second call must do nothing and rung stays at 1.
  close();
  EXPECT_FALSE(watcher);
  EXPECT_EQ(raw->rung, 1);
  EXPECT_FALSE(freed);
  FreeReleasedObjects();
  EXPECT_TRUE(freed);
}

TEST(Object, TakenUpAgainBeforeTheFrameEndsSurvives) {
  bool freed = false;
  // The temporary Ptr ends with this statement, so the bell is already waiting to be freed when
  // the next line takes it up.
  Bell* raw = Make<Bell>(&freed).Get();
  const Ptr<Bell> again = raw;
  FreeReleasedObjects();
  EXPECT_FALSE(freed);
  EXPECT_TRUE(again->self);
}

TEST(Object, ALongChainIsFreedInOneFrameWithoutRecursion) {
  bool freed = false;
  // The flagged bell ends up last in the chain, so its flag shows that all links before it were
  // freed too.
  Ptr<Bell> head = Make<Bell>(&freed);
  for (int i = 0; i < 50000; ++i) {
    const Ptr<Bell> link = Make<Bell>();
    link->next = head;
    head = link;
  }
  head = nullptr;
  FreeReleasedObjects();
  EXPECT_TRUE(freed);
}

TEST(Object, ReleasedOnAWorkerIsFreedAtOnce) {
  bool freed = false;
  // No call to FreeReleasedObjects follows, because a worker has no frame end to wait for.
  std::thread([&] { Make<Bell>(&freed); }).join();
  EXPECT_TRUE(freed);
}

TEST(Object, EmptyAndDeadHandlesThrow) {
  Ref<Bell> byValue;
  {
    Bell bell;
    byValue = &bell;
    EXPECT_TRUE(byValue);
  }
  const Ptr<Bell> cracked = Make<Bell>();
  // Expiring ends the bell for its weak handles although a Ptr still holds it.
  cracked->Crack();
  EXPECT_THROW(byValue->Ring(1), NullError);
  EXPECT_THROW(cracked->self->Ring(1), NullError);
  EXPECT_THROW(Ptr<Bell>()->Ring(1), NullError);
  EXPECT_THROW(Make<Object>().Cast<Bell>(), CastError);
}

TEST(Object, AnInterfaceHandleOwnsTheWholeObject) {
  const Ptr<IBell> bell = Make<Bell>();
  FreeReleasedObjects();
  Action<int>(bell.Get(), &IBell::Ring)(2);
  EXPECT_EQ(bell.As<Bell>()->rung, 2);
  EXPECT_EQ(bell.As<Object>()->TypeName(), "Bell");
}

TEST(Delegate, MayBeReplacedFromInsideItsOwnCall) {
  Object owner;
  Delegate<std::string()> once;
  // The callable destroys itself and then returns its captured text, so the call must keep it
  // alive; an emptied delegate returns a default value.
  once = {&owner, [&once, text = std::string(100, 'x')] {
            once = nullptr;
            return text;
          }};
  EXPECT_EQ(once().size(), 100u);
  EXPECT_EQ(once(), "");
}

TEST(Event, RemovesByObjectAndMethodOneAtATime) {
  Bell first;
  Bell second;
  Event<void(int)> hour;
  for (Bell* bell : {&first, &second, &first}) hour.Add({bell, &Bell::Ring});
  // first was added twice and loses one entry, so it hears 3 once, neither 0 nor 6.
  hour.Remove({&first, &Bell::Ring});
  hour(3);
  EXPECT_EQ(first.rung, 3);
  EXPECT_EQ(second.rung, 3);
}

TEST(Event, DeliversOverASnapshotButNeverToTheDead) {
  Bell added;
  Bell removed;
  Ptr<Bell> dropped = Make<Bell>();
  const Bell* droppedRaw = dropped.Get();
  Event<void(int)> hour;
  hour.Add({&added, [&](int) {
              hour.Add({&added, &Bell::Ring});
              hour.Remove({&removed, &Bell::Ring});
              dropped = nullptr;
            }});
  hour.Add({&removed, &Bell::Ring});
  hour.Add({dropped.Get(), &Bell::Ring});

  // The round runs over the list as it was: the new entry waits, the removed one still hears 1,
  // the dead one is skipped.
  hour(1);
  hour(10);
  EXPECT_EQ(added.rung, 10);
  EXPECT_EQ(removed.rung, 1);
  // Reading the dropped bell is possible because its memory has not been freed yet.
  EXPECT_EQ(droppedRaw->rung, 0);
}

}  // namespace
}  // namespace fern
