/*
 * Drives the popup queue, the waiting mask, the dialogue box and the buy button as a player would.
 * Requests go out as bus messages or opened views, taps land on widgets or on the background, and
 * results are read back from the texts on screen. Button callbacks made by Note write to one list,
 * so a test sees which button replied and in what order. Title lets half a second pass before it
 * reads, which gives a queued popup time to open.
 */
#include <gmock/gmock.h>

#include "articles/messages.h"
#include "config/localization.h"
#include "platform/draw/material.h"
#include "platform/scene/node.h"
#include "platform/widgets/canvas_group.h"
#include "platform/widgets/image.h"
#include "shop/pay_type.h"
#include "tests/support/interface.h"
#include "tests/support/tables.h"
#include "tutorial/messages.h"
#include "ui/messages.h"
#include "ui/popups/ui_common_pop_up_model.h"
#include "ui/popups/ui_dialog_box_model.h"
#include "ui/popups/ui_pure_text_pop_up_model.h"
#include "ui/popups/ui_waiting_model.h"
#include "ui/widgets/ui_buy_button.h"

namespace fern {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kText = UIDefine::UIPureTextPopUpView;
constexpr std::string_view kCommon = UIDefine::UICommonPopUpView;
// Has to stay clear of the popups' windows, or a tap here would no longer count as one on the
// background.
constexpr Vec2 kBackground{60, 540};

class Popups : public InterfaceTest {
 protected:
  // The bool is ignored: answers records that a button replied, not the value it gave. The text is
  // captured by copy because the callback runs long after this call has returned.
  Action<bool> Note(std::string what) {
    return {this, [this, what](bool) { answers.push_back(what); }};
  }
  // A tap on the background arrives as CLOSE too, so "nested closed" means that the notice was
  // tapped away, while "second ok" means its button was used.
  Ptr<UIPureTextPopUpModel> Notice(const std::string& title) {
    const auto model = UIPureTextPopUpModel::Notice(title, "", Note(title + " ok"));
    model->AddButtonCB(PopUpButtonType::CLOSE, Note(title + " closed"));
    return model;
  }
  static void Ask(const Ptr<UIPopUpBaseModel>& model) { Notify(MSG_UI_OPEN_POPUPPANEL, model); }
  // Each call spends half a second of game time, which also counts towards countdowns and waits
  // that are running.
  std::string Title() {
    Wait(0.5f);
    return views.PanelIsOpen(kText) ? TextOf(kText, "text_Title") : "none";
  }

  std::vector<std::string> answers;
};

// nested is asked for after second and still shows before it, because the request comes from
// inside the answer of first. That notice has a callback of its own, so it leaves nothing in
// answers.
TEST_F(Popups, TakeTurnsAlsoWhenOneIsAskedForByAnothersButton) {
  Ask(UIPureTextPopUpModel::Notice("first", "", {this, [&](bool) { Ask(Notice("nested")); }}));
  Ask(Notice("second"));
  EXPECT_EQ(Title(), "first");
  Tap(kText, "btn_OK");
  EXPECT_EQ(Title(), "nested");
  TapAt(kBackground);
  EXPECT_EQ(Title(), "second");
  Tap(kText, "btn_OK");
  EXPECT_EQ(Title(), "none");
  EXPECT_THAT(answers, ElementsAre("nested closed", "second ok"));
}

// A button's answer that closes its own popup once more, or another view, leaves the queue going.
TEST_F(Popups, TakeTurnsAlsoWhenAButtonClosesViewsItself) {
  // Both closes run while the button is still answering, and kCommon was never opened here. If
  // either one moved the queue a step too far, second would be missed below.
  Ask(UIPureTextPopUpModel::Notice("first", "", {this, [&](bool) {
                                                   views.Close(kText);
                                                   views.Close(kCommon);
                                                 }}));
  Ask(Notice("second"));
  Ask(Notice("third"));
  EXPECT_EQ(Title(), "first");
  Tap(kText, "btn_OK");
  EXPECT_EQ(Title(), "second");
  Tap(kText, "btn_OK");
  EXPECT_EQ(Title(), "third");
  TapAt(kBackground);
  EXPECT_EQ(Title(), "none");
  EXPECT_THAT(answers, ElementsAre("second ok", "third closed"));
}

// Neither a type without a view nor one whose view is not in the game yet may hold up the line.
TEST_F(Popups, ARequestThatOpensNothingDoesNotBlockTheOthers) {
  // One request that opens nothing stands at the head of the line and another between two notices,
  // so both starting the queue and moving it on are covered.
  Ask(Make<UIPopUpBaseModel>(PopUpType::PictureAndTextPopUp));
  Ask(Notice("first"));
  Ask(Make<UIPopUpBaseModel>(PopUpType::PlotTreasureRewardPreview));
  Ask(Notice("second"));
  EXPECT_EQ(Title(), "first");
  Tap(kText, "btn_OK");
  EXPECT_EQ(Title(), "second");
}

TEST_F(Popups, APurchaseNamesTheArticleThatItBuys) {
  // The last argument is the article's id, and the question is built from that article's name.
  Ask(Make<UIPureTextPopUpModel>(UIPureTextPopUpModel::SubType::CONFIRM_BUY, "", 0, 5, 20102));
  Wait(0.5f);
  EXPECT_EQ(TextOf(kText, "text_Desc"), "Buy Sprig?");
}

TEST_F(Popups, TheBackgroundAnswersOnlyWhenItClosesThePopup) {
  const auto model = Notice("locked");
  model->clickBG_closeView = false;
  Ask(model);
  Wait(0.5f);
  TapAt(kBackground);
  EXPECT_EQ(Title(), "locked");
  // Since no tap on the background closes this one, the message does, naming the popup by the
  // number of its subtype. Closing this way calls no button, so nothing about locked appears in
  // answers.
  Notify(MSG_HUD_NOTIFYPOPUP_CLOSE, ToNumber(model->subType));
  Ask(Notice("open"));
  Wait(0.5f);
  Tap(kText, "btn_OK");
  // The button has already closed the popup, so this tap must not add a second answer.
  TapAt(kBackground);
  EXPECT_THAT(answers, ElementsAre("open ok"));
}

// A purchase that the player thinks better of has a way out in plain sight: its cross does what a tap on the
// background does. A popup that only its buttons close shows none.
TEST_F(Popups, APurchaseClosesByItsCrossAsByTheBackgroundAndAPopupThatHoldsShowsNoCross) {
  const auto buy = Make<UIPureTextPopUpModel>(UIPureTextPopUpModel::SubType::CONFIRM_BUY, "", 0, 5, 20102);
  buy->AddButtonCB(PopUpButtonType::BUY, Note("bought"));
  buy->AddButtonCB(PopUpButtonType::CLOSE, Note("not bought"));
  Ask(buy);
  Wait(0.5f);
  // Looked up anew on each call, since the view closes and opens again between the checks.
  const auto cross = [&] { return View(kText).Child("btn_Close")->ActiveInHierarchy(); };
  EXPECT_TRUE(cross());
  Tap(kText, "btn_Close");
  EXPECT_EQ(Title(), "none");
  EXPECT_THAT(answers, ElementsAre("not bought"));

  const auto locked = Notice("locked");
  locked->clickBG_closeView = false;
  Ask(locked);
  Wait(0.5f);
  EXPECT_FALSE(cross());
  Notify(MSG_HUD_NOTIFYPOPUP_CLOSE, ToNumber(locked->subType));
  // The same view serves the next notice, so the cross that was hidden for locked has to come
  // back.
  Ask(Notice("open"));
  EXPECT_EQ(Title(), "open");
  EXPECT_TRUE(cross());
}

TEST_F(Popups, TheCacheHearsOfAPromptThatTheNextPopupFollowsAtOnce) {
  int ends = 0;
  AddEventListener(MSG_POPUP_PROCESSING_END, {this, [&] { ++ends; }});
  const auto prompt = Notice("");
  // Changing the subtype after the model is built is enough for the popup to show that subtype's
  // own localized title.
  prompt->subType = UIPureTextPopUpModel::SubType::OPEN_PUSH_FUNCTION;
  prompt->inProcess = true;
  Ask(prompt);
  Ask(Notice("next"));
  EXPECT_EQ(Title(), Localize("索要推送权限标题"));
  Tap(kText, "btn_OK");
  EXPECT_EQ(Title(), "next");
  // next is open but not yet closed, so the single end counted here belongs to the prompt.
  EXPECT_EQ(ends, 1);
}

TEST_F(Popups, ABalloonShowsItsDiscountAndTheCloseButtonAnswersNothing) {
  // The factor is the share to pay, not the share taken off: 50 * 0.8 = 40 on the button, with the
  // full 50 beside it and "Pay 80%" as the label.
  Notify(MSG_BALLOON_UNLOCK, 7, 101, NormalArticleTableData::CostType::Diamond, 50, 0.8f, Note("paid"), nullptr);
  Wait(0.5f);
  EXPECT_EQ(TextOf(kCommon, "Panel/img_Bg_0/BtnGroup/UIBuyButton/Layout/Layout_V/text_Count"), "40");
  EXPECT_EQ(TextOf(kCommon, "text_Count_up"), "50");
  EXPECT_EQ(TextOf(kCommon, "DiscountPart"), "Pay 80%");
  Tap(kCommon, "btn_Close");
  EXPECT_FALSE(views.PanelIsOpen(kCommon));
  EXPECT_THAT(answers, IsEmpty());
}

TEST_F(Popups, ACountDownClosesItsPopupWhenItRunsOut) {
  const auto model = Make<UICommonPopUpModel>(UICommonPopUpModel::SubType::PHYSICAL_POWER_BUY);
  model->countDownTime = 2;
  Ask(model);
  // After 1.5 of the 2 seconds, half a second is left and reads as 1, so the display rounds up.
  // The further 0.6 brings the total to 2.1, just past the end.
  Wait(1.5f);
  EXPECT_EQ(TextOf(kCommon, "Panel/img_Bg_0/Content/Panel_2/text_UnlockTime/text_Count"), "00:00:01");
  Wait(0.6f);
  EXPECT_FALSE(views.PanelIsOpen(kCommon));
}

TEST_F(Popups, ABuyButtonShowsEachKindOfPrice) {
  // The notice only lends its view, whose buy button is then set by hand.
  Ask(Notice("shop"));
  const UIElement button = View(kText).Part("UIBuyButton");
  const auto shown = [&](std::string_view path) { return button.Child(path)->ActiveSelf(); };
  button.Get<UIBuyButton>()->SetButton(PayType::USD, 4.99f);
  EXPECT_EQ(TextOf(kText, "text_RealMoney"), "$4.99");
  EXPECT_TRUE(shown("img_BuyBg_0") && !shown("Layout_V"));
  // Gold cuts 99.9 down to 99 instead of rounding it, while the replacement price keeps its
  // fraction. With 0 as the third argument text_Count_up stays hidden; the next test passes 45
  // there and sees it.
  button.Get<UIBuyButton>()->SetButton(PayType::GOLD, 99.9f, 0, {{true, PayType::DIAMOND, 12.5f}});
  EXPECT_EQ(TextOf(kText, "Panel/BtnGroup/UIBuyButton/Layout/Layout_V/text_Count"), "99");
  EXPECT_EQ(TextOf(kText, "Price_Now"), "12.5");
  EXPECT_TRUE(shown("img_BuyBg_1") && shown("Layout/Price_Now/img_Icon_2") && !shown("text_Count_up"));
}

TEST_F(Popups, ABuyButtonKeepsItsLastPriceAndGreysOutIntoTheLooksItHad) {
  Ask(Notice("shop"));
  const UIElement button = View(kText).Part("UIBuyButton");
  const auto buy = button.Get<UIBuyButton>();
  const auto shown = [&](std::string_view path) { return button.Child(path)->ActiveSelf(); };
  buy->SetButton(PayType::DIAMOND, 30, 45);
  EXPECT_TRUE(shown("img_BuyBg_2") && shown("Layout/img_Icon_2") && shown("text_Count_up"));
  // The same prices again change nothing, whatever replacement comes with them.
  buy->SetButton(PayType::DIAMOND, 30, 45, {{true, PayType::USD, 1}});
  EXPECT_FALSE(shown("Price_Now"));

  // An ad has no price, so the parts that the diamond price lit a moment ago must go dark along
  // with the rest.
  buy->SetButton(PayType::VIDEO_AD, 0);
  for (const char* part : {"img_BuyBg_0", "img_BuyBg_1", "img_BuyBg_2", "Layout_V", "text_Free", "text_RealMoney"}) {
    EXPECT_FALSE(shown(part)) << part;
  }

  // Remembered before greying, to prove that this very material comes back and not some default.
  // The image is hidden at this point and is greyed all the same.
  const auto background = button.Get<platform::Image>("img_BuyBg_1");
  const auto own = background->GetMaterial();
  // Passing false greys the button, and true gives it back its looks.
  buy->SetButtonDisableShowing(false);
  ASSERT_TRUE(background->GetMaterial());
  EXPECT_EQ(background->GetMaterial()->Shader(), "Tovrel/UI/UIDesaturate");
  buy->SetButtonDisableShowing(true);
  EXPECT_EQ(background->GetMaterial(), own);
}

// A wait that ends before its limit reports nothing; one that runs out reports its own failure.
TEST_F(Popups, TheWaitingMaskTimesOutWithItsOwnModelAndOnlyWhileOpen) {
  const auto wait = [&](UIWaitingModel::WaitingType type) {
    Notify(MSG_UI_OPEN_WAITING_VIEW, true, Make<UIWaitingModel>(type, "", 1));
  };
  // Ended at once, well within its limit of 1 second. The 2 seconds waited afterwards go past that
  // limit, so a timer left running would open its failure popup and Title would not read "none".
  wait(UIWaitingModel::WaitingType::PAY);
  EXPECT_TRUE(views.PanelIsOpen(UIDefine::UITopMaskView));
  Notify(MSG_UI_OPEN_WAITING_VIEW, false, nullptr);
  EXPECT_FALSE(views.PanelIsOpen(UIDefine::UITopMaskView));
  Wait(2);
  EXPECT_EQ(Title(), "none");

  // A wait without a model of its own takes over the mask, and has no limit.
  wait(UIWaitingModel::WaitingType::PAY);
  Notify(MSG_UI_OPEN_WAITING_VIEW, true, nullptr);
  // Twice the first wait's limit: its timer must have stopped when the second wait took over.
  Wait(2);
  EXPECT_THAT(views.OpenViewNames(), ElementsAre(UIDefine::UITopMaskView));
  Notify(MSG_UI_OPEN_WAITING_VIEW, false, nullptr);

  wait(UIWaitingModel::WaitingType::PAY);
  const Ref<platform::Node> spinner = View(UIDefine::UITopMaskView).Child("Panel/img_Waiting");
  Wait(0.5f);
  // Half a second at 100 degrees a second makes 50, and clockwise counts downwards, so z reads 360
  // - 50 = 310. The tolerance of 5 allows for the length of a frame.
  EXPECT_NEAR(spinner->LocalEulerAngles().z, 310, 5) << "it turns clockwise, 100 degrees a second";
  // 0.5 + 0.6 = 1.1 seconds, just past the limit, so the mask has given way to the failure popup.
  Wait(0.6f);
  EXPECT_THAT(views.OpenViewNames(), ElementsAre(kText));
  EXPECT_EQ(Title(), Localize("弹窗支付异常标题"));
}

TEST_F(Popups, ADialogueStepsByTapsAndReportsItsLastLine) {
  // Lines follow one another by id: a tap leads from 880001 to 880002, and since 880003 has no
  // row, the next tap ends the talk and reports 880002.
  SetRows("table_story_line", "id,TextKey\n880001,按钮好的\n880002,按钮取消");
  std::vector<int> ended;
  AddEventListener(MSG_TUTORIAL_TRIGGER, {this, [&](TutorialTriggerKind, int line, int) { ended.push_back(line); }});
  Wait(0.3f);  // opening is a tap, and the clock starts at 0
  views.Open(UIDefine::UIDialogBoxView, Make<UIDialogBoxModel>("880001"));
  Wait(0.3f);
  TapAt(kBackground);
  TapAt(kBackground);
  EXPECT_EQ(TextOf(UIDefine::UIDialogBoxView, "Board"), "Cancel");
  EXPECT_THAT(ended, IsEmpty()) << "the second tap came too soon";
  Wait(0.3f);
  TapAt(kBackground);

  int opened = 0;
  // Listening starts only now, so the opening of the first dialogue is not counted.
  AddEventListener(MSG_UI_VIEW_OPEN, {this, [&](const std::string&) { ++opened; }});
  // This line has no row, so the box never opens, and the id before it, 880009 - 1 = 880008, is
  // reported as the last line.
  views.Open(UIDefine::UIDialogBoxView, Make<UIDialogBoxModel>("880009"));
  EXPECT_EQ(opened, 0);
  EXPECT_THAT(views.OpenViewNames(), IsEmpty());
  EXPECT_THAT(ended, ElementsAre(880002, 880008));
}

// Opening the box is its first tap, and keeps the guard of the line shown last.
TEST_F(Popups, ADialogueOpenedJustAfterALineWasShownWaitsForATap) {
  // Stepping on from 880001 cannot reach 880005, so "Cancel" can only come from the second
  // opening.
  SetRows("table_story_line", "id,TextKey\n880001,按钮好的\n880005,按钮取消");
  Wait(0.3f);
  views.Open(UIDefine::UIDialogBoxView, Make<UIDialogBoxModel>("880001"));
  EXPECT_EQ(TextOf(UIDefine::UIDialogBoxView, "Board"), "OK");
  views.Close(UIDefine::UIDialogBoxView);
  // Shorter than the guard, which the waits of 0.3 get past. Closing the box in between does not
  // reset it.
  Wait(0.1f);
  views.Open(UIDefine::UIDialogBoxView, Make<UIDialogBoxModel>("880005"));
  EXPECT_NE(TextOf(UIDefine::UIDialogBoxView, "Board"), "Cancel") << "too soon after the last line";
  Wait(0.3f);
  TapAt(kBackground);
  EXPECT_EQ(TextOf(UIDefine::UIDialogBoxView, "Board"), "Cancel");
}

// A window over another darkens it, and the one beneath keeps no close button in sight, which no finger could reach:
// one way out shows at a time. The one beneath has its own back once the one on top has shut.
TEST_F(Popups, AWindowUnderAnotherShowsNoCloseButtonUntilTheOneOnTopHasShut) {
  // A button counts as out of sight when it is inactive or when its own canvas group has faded it
  // to 0, so the test holds whichever way a view hides it.
  const auto shown = [this](std::string_view view) {
    const Ref<platform::Node> close = View(view).Root()->FindDescendant("btn_Close");
    if (!close || !close->ActiveInHierarchy()) return false;
    const Ref<platform::CanvasGroup> group = close->GetComponent<platform::CanvasGroup>();
    return !group || group->Alpha() > 0;
  };
  views.Open(UIDefine::UISettingView);
  Wait(0.5f);
  ASSERT_TRUE(shown(UIDefine::UISettingView));
  Ask(Notice("over it"));
  Wait(0.5f);
  ASSERT_TRUE(views.PanelIsOpen(kText));
  EXPECT_TRUE(shown(kText));
  EXPECT_FALSE(shown(UIDefine::UISettingView)) << "under the notice's dimmer";
  // The notice lies on top and takes this tap, so it closes while the settings stay open.
  TapAt(kBackground);
  Wait(0.5f);
  EXPECT_FALSE(views.PanelIsOpen(kText));
  EXPECT_TRUE(shown(UIDefine::UISettingView)) << "on top again";
  views.Close(UIDefine::UISettingView);
  Wait(0.5f);
}

}  // namespace
}  // namespace fern
