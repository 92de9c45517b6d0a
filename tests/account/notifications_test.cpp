/*
 * Checks local notifications from a single message up to a whole pause and return of the running
 * game. Producers registered with a handler fill a body when a dispatch asks them, and what
 * results lands in a pretend plugin whose scheduled and shown lists the tests read. That plugin
 * and the clock are shared by all tests here, so the ones that drive the plugin directly first set
 * the clock by hand and cancel whatever is left over. The last test lets the game itself do the
 * scheduling and the withdrawing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/notifications/base_notification.h"
#include "account/notifications/native_notification_handler.h"
#include "account/notifications/notification_body.h"
#include "core/bus/subscriptions.h"
#include "core/game_server.h"
#include "core/services/event_hub.h"
#include "platform/app/application.h"
#include "platform/app/clock.h"
#include "platform/plugins/pretend_notifications.h"
#include "playtest/playtest.h"
#include "ui/messages.h"

namespace fern {
namespace {

// The cast is to a reference, so it throws if another plugin is the current one, instead of giving
// null.
platform::PretendNotifications& Pretend() {
  return dynamic_cast<platform::PretendNotifications&>(platform::INotificationPlugin::Current());
}

// Keeps the order of the list, which the tests use to check the order in which producers were
// asked.
std::vector<std::string> Titles(const std::vector<platform::LocalNotification>& notifications) {
  std::vector<std::string> titles;
  for (const platform::LocalNotification& notification : notifications) titles.push_back(notification.title);
  return titles;
}

int Count(const std::vector<std::string>& titles, std::string_view title) {
  return static_cast<int>(std::ranges::count(titles, title));
}

// The one rule of a message: a date not later than now is dropped, a span from now is always sent.
TEST(LocalNotifications, ADateNotLaterThanNowIsDroppedAndASpanIsAlwaysSent) {
  // With the clock held still, the times worked out below match the scheduled ones to the second.
  platform::Clock::UseManual(1'800'000'000'000);
  Pretend().CancelAll();
  const DateTime now = DateTime::UtcNow();
  struct Case {
    const char* title;
    NotificationMessage message;
    bool sent;
    // In Unix seconds, and compared only when the message is expected to be sent.
    int64_t fireAt;
  };
  NotificationMessage never{.title = "never set"};
  NotificationMessage atNow{.title = "now", .dateTime = now};
  NotificationMessage earlier{.title = "earlier", .dateTime = now.AddSeconds(-60)};
  NotificationMessage later{.title = "a second later", .dateTime = now.AddSeconds(1), .isRepeat = true};
  NotificationMessage zero{.title = "zero span"};
  // A span of 0 is due at this very second, which as a date would be dropped. The span of -30
  // below goes out too, with a time 30 seconds in the past: 1,799,999,970 against a now of
  // 1,800,000,000.
  zero.SetTimeSpan(0);
  NotificationMessage negative{.title = "negative span"};
  negative.SetTimeSpan(-30);
  // Repeating does not rescue a passed date: it is dropped, not moved on to the next day.
  NotificationMessage pastRepeat{
      .title = "a daily one whose time passed", .dateTime = now.AddHours(-1), .isRepeat = true};
  const int64_t seconds = now.Milliseconds() / 1000;
  const Case cases[] = {
      {"never set", never, false, 0},
      {"now", atNow, false, 0},
      {"earlier", earlier, false, 0},
      {"a second later", later, true, seconds + 1},
      {"zero span", zero, true, seconds},
      {"negative span", negative, true, seconds - 30},
      {"a daily one whose time passed", pastRepeat, false, 0},
  };
  for (const Case& test : cases) {
    const size_t before = Pretend().Scheduled().size();
    AndroidNotification::SendNotification(test.message);
    // Stops the test on a mismatch, so the last entry read below is the one just sent.
    ASSERT_EQ(Pretend().Scheduled().size(), before + (test.sent ? 1 : 0)) << test.title;
    if (!test.sent) continue;
    const platform::LocalNotification& sent = Pretend().Scheduled().back();
    EXPECT_EQ(sent.fireAtUnixSeconds, test.fireAt) << test.title;
    EXPECT_EQ(sent.channelId, "1000");
    EXPECT_EQ(sent.smallIcon, "notifyiconsmall");
    EXPECT_EQ(sent.largeIcon, "notifyiconlarge");
    // A repeat is daily, 86400 seconds; 0 means once.
    EXPECT_EQ(sent.repeatSeconds, test.message.isRepeat ? 86400 : 0) << test.title;
  }
  Pretend().CancelAll();
}

// Producers are asked in the order they were added, as often as they were added; removing one takes its last.
TEST(LocalNotifications, EachProducerAddedIsAskedAndEachPauseSchedulesAFreshSet) {
  platform::Clock::UseManual(1'800'000'000'000);
  Pretend().CancelAll();
  auto notification = Make<AndroidNotification>();
  auto handler = Make<NativeNotificationHandler>();
  handler->SetHandler(notification);
  Object owner;
  std::vector<std::string> asked;
  const DelMessageHandler first = {&owner, [&asked](NotificationBody& body) {
                                     asked.push_back("first");
                                     body.AddMsg({"first", "", DateTime::UtcNow().AddHours(1)});
                                   }};
  const DelMessageHandler second = {&owner, [&asked](NotificationBody& body) {
                                      asked.push_back("second");
                                      body.AddMsg({"second", "", DateTime::UtcNow().AddHours(2)});
                                    }};
  handler->AddListener(first);
  handler->AddListener(second);
  handler->AddListener(first);
  notification->DispatchNotification();
  EXPECT_EQ(asked, (std::vector<std::string>{"first", "second", "first"}));
  EXPECT_EQ(Titles(Pretend().Scheduled()), (std::vector<std::string>{"first", "second", "first"}));
  // Three notifications are scheduled, yet the badge is 1: it does not count them.
  EXPECT_EQ(notification->BadgeNumber(), 1);

  // Withdraws the first set, so the second dispatch starts from an empty list. Otherwise five
  // titles would be found below instead of two.
  notification->Reset();
  EXPECT_TRUE(Pretend().Scheduled().empty());
  EXPECT_EQ(notification->BadgeNumber(), 0);
  // The list is first, second, first. Taking the last match leaves first, second; taking the
  // earliest would leave second, first, which the order check below would catch.
  handler->RemoveListener(first);
  asked.clear();
  notification->DispatchNotification();
  EXPECT_EQ(asked, (std::vector<std::string>{"first", "second"})) << "the last one added went";
  EXPECT_EQ(Titles(Pretend().Scheduled()), (std::vector<std::string>{"first", "second"})) << "nothing of the first";
  handler->RemoveListener({&owner, [](NotificationBody&) {}});  // never added: ignored
  notification->Reset();
}

// A notification whose time came while the game was away shows once, as a pretend toast, when the game comes back.
TEST(LocalNotifications, OneThatCameDueWhileAwayShowsAsAPretendToastOnReturn) {
  platform::Clock::UseManual(1'800'000'000'000);
  Pretend().CancelAll();
  // Read after the cancelling above, which can itself show notifications that are already due.
  const size_t shownBefore = Pretend().Shown().size();
  Pretend().Send({.title = "due", .fireAtUnixSeconds = platform::Clock::UnixSeconds() + 10});
  Pretend().Send({.title = "later", .fireAtUnixSeconds = platform::Clock::UnixSeconds() + 1000});
  // Moves past the one due in 10 seconds but not the one due in 1000. The cancelling that follows
  // shows the first and drops the second unseen.
  platform::Clock::Advance(60);
  Pretend().CancelAll();
  ASSERT_EQ(Pretend().Shown().size(), shownBefore + 1);
  EXPECT_EQ(Pretend().Shown().back().title, "due");
  EXPECT_TRUE(Pretend().Scheduled().empty());
}

// On the shipped island: leaving schedules what the game's producers add, and coming back withdraws all of it.
TEST(LocalNotificationsInPlay, GoingAwaySchedulesTheRemindersAndComingBackWithdrawsThem) {
  Playtest game;
  game.Start();
  game.Wait(2);
  Object listener;
  std::vector<std::string> scheduledWhileAway;
  // Starts at a value the test does not expect, so a return that is never reported cannot pass as
  // an empty schedule.
  size_t scheduledOnReturn = 99;
  int cancelsOnReturn = 0;
  // The lists are read in the middle of the pause and of the return, since by the end of the
  // absence the schedule is empty again. This relies on the game's own pause handling having run
  // before this listener, which is added after the start.
  platform::Application::OnPause().Add({&listener, [&](bool paused) {
                                          if (paused) {
                                            scheduledWhileAway = Titles(Pretend().Scheduled());
                                          } else {
                                            scheduledOnReturn = Pretend().Scheduled().size();
                                            cancelsOnReturn = Pretend().CancelCalls();
                                          }
                                        }});
  // The plugin's count runs on from earlier cancelling, so only the difference is checked.
  const int cancelsBefore = Pretend().CancelCalls();
  std::vector<std::string> toasts;
  Subscriptions subscriptions;
  subscriptions.Add(MSG_UI_TIPSBAR_SHOW, {&listener, [&toasts](std::string text) { toasts.push_back(text); }});
  // A reminder of the game's own that comes due while the player is away.
  const DelMessageHandler soon = {&listener, [](NotificationBody& body) {
                                    NotificationMessage message{.title = "Soon", .message = "A test reminder"};
                                    // Thirty seconds falls well inside the absence of 600, so this
                                    // one comes due before the return.
                                    message.SetTimeSpan(30);
                                    body.AddMsg(message);
                                  }};
  GameServer::GetInstance().eventHub->notificationHandler->AddListener(soon);
  game.Away(600);
  GameServer::GetInstance().eventHub->notificationHandler->RemoveListener(soon);

  EXPECT_EQ(Count(scheduledWhileAway, "The hollow misses you"), 2) << "two reminders, three and six days ahead";
  EXPECT_EQ(Count(scheduledWhileAway, "Soon"), 1);
  // The energy wheel's windows open at 8, 12, 18 and 21; those still to come today are scheduled, daily.
  const int hour = platform::Clock::ToLocal(platform::Clock::UnixSeconds() - 600).hour;
  const int windowsLeft =
      static_cast<int>(std::ranges::count_if(std::vector{8, 12, 18, 21}, [hour](int h) { return h > hour; }));
  EXPECT_EQ(Count(scheduledWhileAway, "The Energy Wheel is open!"), windowsLeft);
  EXPECT_EQ(scheduledOnReturn, 0u);
  EXPECT_EQ(cancelsOnReturn, cancelsBefore + 1);
  // The toast is looked for a little after the return, not within it. Its text is a fixed prefix,
  // the title, a full stop and the message.
  game.Wait(0.5f);
  ASSERT_FALSE(toasts.empty());
  EXPECT_EQ(toasts.back(), "Pretend notification: Soon. A test reminder");
}

}  // namespace
}  // namespace fern
