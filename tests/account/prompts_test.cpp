#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/notifications/notification_push_proxy.h"
#include "account/notifications/notification_push_system.h"
#include "account/user.h"
#include "core/bus/subscriptions.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/states/game_control.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "persistence/player/user_data_proxy.h"
#include "platform/app/clock.h"
#include "platform/app/device.h"
#include "platform/app/preferences.h"
#include "platform/input/input.h"
#include "platform/scene/node.h"
#include "platform/widgets/dropdown.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/scroll_bar.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/text.h"
#include "platform/widgets/text_field.h"
#include "playtest/playtest.h"
#include "services/service.h"
#include "services/stand_ins.h"
#include "tests/support/map_game.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"

namespace fern {
namespace {

using services::StandIns;

bool Open(std::string_view view) { return UIManager::GetInstance().PanelIsOpen(view); }

// What the player is told and which addresses leave the game.
struct Heard {
  Heard() {
    subscriptions.Add(MSG_UI_TIPSBAR_SHOW, {&listener, [this](std::string text) { toasts.push_back(text); }});
    platform::Device::OnOpenUrl().Add({&listener, [this](std::string_view url) { urls.emplace_back(url); }});
  }
  Object listener;
  Subscriptions subscriptions;
  std::vector<std::string> toasts;
  std::vector<std::string> urls;
};

void WaitOpen(Playtest& game, std::string_view view) {
  game.WaitUntil(view, [view] { return Open(view); });
  game.Wait(1);
}

void WaitClosed(Playtest& game, std::string_view view) {
  game.WaitUntil(view, [view] { return !Open(view); });
  game.Wait(1);
}

void Type(Playtest& game, std::string_view field, std::string_view text) {
  game.Find(field)->GetComponent<platform::TextField>()->SetText(text);
}

NotificationPushProxy& PushStore() { return *GameServer::GetInstance().player->notificationPushProxy; }

// Spacing 3 and five showings at most: the prompt is due on days 1, 3, 6, 9 and 12 after the milestone, never twice on
// one day, and never again after the fifth.
// The contact form, opened from the settings' contact button.
void OpenTheContactForm(Playtest& game) {
  game.Start();
  game.Wait(2);
  UIManager::GetInstance().Open(UIDefine::UISettingView);
  WaitOpen(game, UIDefine::UISettingView);
  game.Tap("UISettingView/btn_Contact");
  WaitOpen(game, UIDefine::UIContactUsView);
}

TEST(RatingPromptInPlay, ItIsDueOnTheFirstDayAndEveryThirdDayFiveTimesAtMost) {
  Playtest game;
  game.Start();
  game.Wait(1);
  NotificationPushSystem& prompts = NotificationPushSystem::GetInstance();
  ASSERT_EQ(prompts.DaySpcace_appraise, 3);
  ASSERT_EQ(prompts.TotleTimes_appraise, 5);
  PushStore().ActivateTotleDays_AfterUnlockGroup_appraise();
  std::vector<int> shown;
  for (int day = 1; day <= 16; ++day) {
    if (day > 1) {
      platform::Clock::Advance(86400);
      PushStore().LoginOrNewDay();
    }
    for (int check = 0; check < 2; ++check) {
      if (!prompts.CheckCondition_appraise(true)) continue;
      shown.push_back(day);
      PushStore().PopUpPushViewOneTimes_appraise();
    }
  }
  EXPECT_EQ(shown, (std::vector<int>{1, 3, 6, 9, 12}));
}

// An account switch stops the daily count only until the next sign-in's start: the new day is counted again.
TEST(RatingPromptInPlay, AfterAnAccountSwitchTheNextStartCountsTheDaysAgain) {
  Playtest game;
  game.Start();
  game.Wait(1);
  NotificationPushSystem& prompts = NotificationPushSystem::GetInstance();
  PushStore().ActivateTotleDays_AfterUnlockGroup_appraise();
  prompts.ChangeUser();
  prompts.Init();
  const int64_t now = platform::Clock::UnixSeconds();
  game.Away(static_cast<double>((now / 86400 + 1) * 86400 - now + 10));
  game.Wait(2);
  EXPECT_EQ(PushStore().GetTotleDays_AfterUnlockGroup_appraise(), 2) << "the day's timer runs again";
}

// The milestone opens the prompt at once; "Rate it" closes it and opens the store page, and the prompt does not come
// again that day. "Write to us" opens the form, which refuses an empty text, keeps a text that the service refused,
// and closes empty once the service has taken it.
TEST(RatingPromptInPlay, TheMilestoneAsksForARatingAndTheFormNeedsTheServicesYes) {
  Playtest game;
  game.Start();
  game.Wait(1);
  Heard heard;
  NotificationPushSystem::GetInstance().UnlockGroup(9998, NotificationPushSystem::GetInstance().UnlockGroupID_appraise);
  WaitOpen(game, UIDefine::UIFiveStarView);
  EXPECT_EQ(PushStore().GetPopUpPushViewTimes_appraise(), 1);
  game.Tap("UIFiveStarView/btn_Appraise");
  WaitClosed(game, UIDefine::UIFiveStarView);
  ASSERT_EQ(heard.urls.size(), 1u);
  EXPECT_EQ(heard.urls[0], "https://store.example/fernhollow");
  EXPECT_FALSE(NotificationPushSystem::GetInstance().CheckCondition_appraise(false)) << "once a day";

  NotificationPushSystem::GetInstance().PopUpView_appraise();
  WaitOpen(game, UIDefine::UIFiveStarView);
  game.Tap("UIFiveStarView/btn_Feedback");
  WaitOpen(game, UIDefine::UIFeedbackView);
  services::WebService& web = StandIns::Current().Web();
  game.Tap("UIFeedbackView/btn_Send");
  game.Wait(1);
  EXPECT_EQ(heard.toasts.back(), "Please write something first.");
  EXPECT_TRUE(web.Received("feedback/send").empty());

  web.SetRoute("feedback/send", [](const RequestFields&) -> nlohmann::json {
    throw services::Refusal(services::kBadRequest, "not today");
  });
  Type(game, "UIFeedbackView/input_Feedback", "More hedgehogs, please");
  EXPECT_EQ(game.Find("UIFeedbackView/text_Count")->GetComponent<platform::Text>()->GetText(), "22/200");
  game.Tap("UIFeedbackView/btn_Send");
  game.Wait(2);
  EXPECT_NE(heard.toasts.back(), "Thank you! We have your message.") << "a refusal is no success";
  EXPECT_TRUE(Open(UIDefine::UIFeedbackView));
  EXPECT_EQ(game.Find("UIFeedbackView/input_Feedback")->GetComponent<platform::TextField>()->GetText(),
            "More hedgehogs, please");

  web.SetRoute("feedback/send", [](const RequestFields&) { return nlohmann::json::object(); });
  game.Tap("UIFeedbackView/btn_Send");
  WaitClosed(game, UIDefine::UIFeedbackView);
  EXPECT_EQ(heard.toasts.back(), "Thank you! We have your message.");
  const std::vector<RequestFields> sent = web.Received("feedback/send");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].GetOr("type"), "5");
  EXPECT_EQ(sent[1].GetOr("content"), "More hedgehogs, please");
  EXPECT_EQ(sent[1].GetOr("user_id"), User::GetUID());
}

// From the settings: the contact form sends the kind chosen in its list, and closes when the service has the words.
TEST(ContactFormInPlay, TheSettingsContactButtonSendsTheChosenKindAndText) {
  Playtest game;
  OpenTheContactForm(game);
  EXPECT_FALSE(Open(UIDefine::UISettingView)) << "the settings close behind it";
  const Ref<platform::Dropdown> kinds = game.Find("UIContactUsView/dd_Kind")->GetComponent<platform::Dropdown>();
  ASSERT_EQ(kinds->Options(),
            (std::vector<std::string>{"A problem in the game", "Payments and purchases", "An idea", "Something else"}));
  kinds->SetValue(2);
  Type(game, "UIContactUsView/input_Content", "   ");
  game.Tap("UIContactUsView/btn_Send");
  WaitClosed(game, UIDefine::UIContactUsView);
  const std::vector<RequestFields> sent = StandIns::Current().Web().Received("feedback/send");
  ASSERT_EQ(sent.size(), 1u) << "only an empty text is refused";
  EXPECT_EQ(sent[0].GetOr("type"), "3");
  EXPECT_EQ(sent[0].GetOr("content"), "   ");
}

// A text longer than the field scrolls: typing keeps its last line in sight, and the slider beside it, which runs the
// other way from the field's own bar, follows the text and moves it when dragged.
TEST(ContactFormInPlay, ALongTextScrollsAndTheSliderBesideItMovesIt) {
  Playtest game;
  OpenTheContactForm(game);
  const Ref<platform::TextField> field =
      game.Find("UIContactUsView/input_Content")->GetComponent<platform::TextField>();
  const Ref<platform::Slider> slider = game.Find("UIContactUsView/Slider")->GetComponent<platform::Slider>();
  const Ref<platform::ScrollBar> bar = game.Find("UIContactUsView/Scrollbar")->GetComponent<platform::ScrollBar>();
  platform::RectLayout& label = field->Label()->GetRect();
  const float rest = label.AnchoredPosition().y;
  EXPECT_EQ(bar->Value(), 1);
  EXPECT_EQ(slider->Value(), 0);

  // Short: nothing to scroll.
  game.Tap("UIContactUsView/input_Content");
  platform::Input::Type("One line");
  game.Frames(2);
  EXPECT_EQ(label.AnchoredPosition().y, rest);
  EXPECT_EQ(slider->Value(), 0);

  std::string text = "One line";
  for (int line = 2; line <= 14; ++line) text += "\nLine " + std::to_string(line);
  platform::Input::Type(text.substr(std::string("One line").size()));
  game.Frames(2);
  ASSERT_EQ(field->GetText(), text);
  const float overflow = field->Label()->PreferredHeight() - label.LocalRect().height;
  ASSERT_GT(overflow, 100) << "fourteen lines are taller than the field";
  EXPECT_NEAR(label.AnchoredPosition().y, rest + overflow, 1) << "the last line, being typed, is in sight";
  EXPECT_NEAR(bar->Value(), 0, 0.01f);
  EXPECT_NEAR(slider->Value(), 1, 0.01f);
  EXPECT_LT(bar->HandleSize(), 1);

  // The slider's top is the text's start.
  const auto along = [&](float share) {
    const platform::RectLayout& rect = *game.Find("UIContactUsView/Slider")->GetComponent<platform::RectLayout>();
    const Rect local = rect.LocalRect();
    return rect.LocalToScreen({local.x + local.width / 2, local.y + local.height * share});
  };
  game.DragAt(along(0.1f), along(1.2f));
  game.Frames(2);
  EXPECT_NEAR(slider->Value(), 0, 0.01f);
  EXPECT_NEAR(bar->Value(), 1, 0.01f);
  EXPECT_NEAR(label.AnchoredPosition().y, rest, 1) << "back at the first line";
  game.DragAt(along(0.9f), along(0.5f));
  game.Frames(2);
  EXPECT_NEAR(slider->Value(), 0.5f, 0.1f);
  EXPECT_NEAR(bar->Value(), 1 - slider->Value(), 0.001f);
  EXPECT_NEAR(label.AnchoredPosition().y, rest + overflow * slider->Value(), 1);
  EXPECT_EQ(field->GetText(), text) << "scrolling leaves the text alone";

  // Typing again brings the caret, at the end, back into sight.
  if (!field->IsFocused()) game.Tap("UIContactUsView/input_Content");
  platform::Input::Type("!");
  game.Frames(2);
  EXPECT_NEAR(label.AnchoredPosition().y - rest, field->Label()->PreferredHeight() - label.LocalRect().height, 1);
  EXPECT_NEAR(slider->Value(), 1, 0.01f);
}

// A survey that is shipped shows its button on the main screen; answering opens its page, and the diamonds are paid
// once: a second collect pays nothing, and the button stays away.
TEST(QuestionnaireInPlay, TheSurveyPaysItsDiamondsOnceAndItsButtonGoes) {
  MapGame game({.rows = {{"table_baseconfig", "id,Parameter6\n214,https://survey.example/fernhollow"}}});
  game.Wait(1);
  Heard heard;
  constexpr char kButton[] = "UIQuestionnaireBtnView/Panel/View/Btn";
  ASSERT_TRUE(game.Find(kButton)->ActiveInHierarchy());
  game.Tap(kButton);
  WaitOpen(game, UIDefine::UIQuestionnaireView);
  game.Tap("UIQuestionnaireView/btn_Answer");
  game.Wait(0.5f);
  EXPECT_EQ(heard.urls, (std::vector<std::string>{"https://survey.example/fernhollow"}));
  const CoinProxy& coin = *GameServer::GetInstance().player->coin;
  const int diamonds = coin.Diamond();
  game.Tap("UIQuestionnaireView/btn_Collect");
  WaitClosed(game, UIDefine::UIQuestionnaireView);
  EXPECT_EQ(coin.Diamond(), diamonds + 50);
  EXPECT_TRUE(GameServer::GetInstance().player->userDataProxy->HasAnsweredQuestionnaire());
  EXPECT_FALSE(game.Find(kButton)->ActiveInHierarchy());

  UIManager::GetInstance().Open(UIDefine::UIQuestionnaireView);
  WaitOpen(game, UIDefine::UIQuestionnaireView);
  game.Tap("UIQuestionnaireView/btn_Collect");
  WaitClosed(game, UIDefine::UIQuestionnaireView);
  EXPECT_EQ(coin.Diamond(), diamonds + 50) << "answered already";
}

// A signed-in player with both platforms bound: the deletion first asks to unbind both, one at a time, then deletes
// the account, forgets the identity and logs out.
TEST(AccountDeletionInPlay, BindingsAreRemovedOneByOneAndThenTheAccountGoes) {
  Playtest game;
  game.Start();
  game.Wait(1);
  const std::string userId = "pretend-apple-user";
  User::SetUserID(userId);
  User::SetPlatformType(User::ePlatformType::APPLE);
  platform::Preferences::SetString("pretend_login_owner_apple", userId);
  platform::Preferences::SetString("pretend_login_owner_facebook", userId);
  UIManager::GetInstance().Open(UIDefine::UICancleAccountView);
  WaitOpen(game, UIDefine::UICancleAccountView);
  game.Tap("UICancleAccountView/ArchiveContent/Buttons/btn_OK");
  game.WaitUntil("the bindings", [&game] { return game.Find("UICancleAccountView/BindContent")->ActiveInHierarchy(); });
  game.Wait(1);
  EXPECT_TRUE(game.Find("UICancleAccountView/btn_Apple")->ActiveInHierarchy());
  EXPECT_TRUE(game.Find("UICancleAccountView/btn_Facebook")->ActiveInHierarchy());
  game.Tap("UICancleAccountView/btn_Facebook");
  game.Wait(1);
  EXPECT_TRUE(game.Find("UICancleAccountView/btn_Apple")->ActiveInHierarchy());
  EXPECT_FALSE(game.Find("UICancleAccountView/btn_Facebook")->ActiveInHierarchy());
  EXPECT_TRUE(platform::Preferences::GetString("pretend_login_owner_facebook").empty());
  game.Tap("UICancleAccountView/btn_Apple");
  game.WaitUntil("the logout", [] { return GameControl::GetCurrentStateId() == GameConstants::GAME_STATE_LOGIN; }, 60);
  EXPECT_FALSE(User::GetUserID().has_value() && !User::GetUserID()->empty());
  EXPECT_EQ(User::GetPlatformType(), User::ePlatformType::NONE);
  EXPECT_TRUE(platform::Preferences::GetString("pretend_login_owner_apple").empty());
}

}  // namespace
}  // namespace fern
