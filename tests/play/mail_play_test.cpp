#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/format.h"
#include "checkin_mail/mail_system_control.h"
#include "config/localization.h"
#include "core/bus/subscriptions.h"
#include "core/game_server.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "platform/app/files.h"
#include "platform/draw/camera.h"
#include "platform/draw/picture.h"
#include "platform/draw/screen.h"
#include "platform/scene/node.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/text.h"
#include "services/mail_stand_in.h"
#include "services/stand_ins.h"
#include "tests/support/another_run.h"
#include "tests/support/map_game.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/overlays/clear_of_views.h"
#include "ui/widgets/quality_system.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {
namespace {

using Json = nlohmann::json;

constexpr int64_t kDiamond = 1002;
constexpr int64_t kGold = 1013;

bool Open(std::string_view view) { return UIManager::GetInstance().PanelIsOpen(view); }

bool Shown(MapGame& game, std::string_view path) {
  const Ref<platform::Node> node = game.Find(path);
  return node && node->ActiveInHierarchy();
}

// Until the part shows, and the window that holds it has finished opening.
void WaitFor(MapGame& game, std::string_view what, const std::function<bool()>& reached) {
  game.WaitUntil(what, reached);
  game.Wait(0.5f);
}

// A tap beside the gifts closes them.
void CloseGifts(MapGame& game) {
  game.Wait(1);
  game.TapAt({100, 100});
  game.WaitUntil("the gifts close", [] { return !Open(UIDefine::UIMailRewardView); });
  game.Wait(0.5f);
}

// Where an interface part stands on the screen.
Rect ScreenRect(const platform::Node& node) {
  const platform::RectLayout* layout = platform::RectLayout::Of(node);
  if (!layout) throw Error(Format("{0} has no rectangle", node.Name()));
  Vec2 low(1e9f), high(-1e9f);
  for (const Vec3 corner : layout->WorldCorners()) {
    const Vec2 point(UIManager::GetInstance().UICamera()->WorldToScreenPoint(corner));
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  return Rect::FromCorners(low, high);
}

int Coins(int64_t kind) { return GameServer::GetInstance().player->coin->CoinValue(kind); }

void OpenMail(MapGame& game) {
  // The check-in opens by itself on a new player's island; it goes first.
  game.Wait(2);
  if (Open(UIDefine::UICheckInView)) game.Tap("UICheckInView/btn_Close");
  game.Wait(1);
  game.Tap("UIPlayerLevelHeroicView/btn_Mail");
  WaitFor(game, "the mail list", [&] { return Shown(game, "UIMailView/Item"); });
}

// The welcome mail shows a red dot; taking all its goods credits them once, and taking again is refused.
TEST(MailInPlay, TheWelcomeMailsGoodsAreCreditedOnce) {
  MapGame game({.offline = false});
  WaitFor(game, "the red dot of the mail", [&] { return Shown(game, "UIPlayerLevelHeroicView/btn_Mail/RedPoint"); });
  const int diamonds = Coins(kDiamond);
  const int gold = Coins(kGold);
  OpenMail(game);
  game.Tap("UIMailView/Item");
  WaitFor(game, "the mail opens", [&] { return Shown(game, "UIMailView/btn_Receive"); });
  game.Tap("UIMailView/btn_TakeItAll");
  try {
    game.Tap("UIMailView/btn_TakeItAll");  // twice, as an impatient finger does
  } catch (const Error&) {
    // The gifts came up first.
  }
  WaitFor(game, "the gifts", [] { return Open(UIDefine::UIMailRewardView); });
  game.Wait(2);
  EXPECT_EQ(Coins(kDiamond), diamonds + 20);
  EXPECT_EQ(Coins(kGold), gold + 200);
  EXPECT_FALSE(Shown(game, "UIMailView/btn_Receive"));

  // The currencies are counted, and the gift box is not: the toast as the gifts close says where it will be.
  Object owner;
  Subscriptions heard;
  std::vector<std::string> toasts;
  heard.Add(MSG_UI_TIPSBAR_SHOW, {&owner, [&toasts](std::string text) { toasts.push_back(std::move(text)); }});
  CloseGifts(game);
  ASSERT_FALSE(toasts.empty());
  EXPECT_NE(toasts.back().find("in a bubble as you close the mailbox"), std::string::npos) << toasts.back();
  heard.Clear();
  // The gift box gathers in its bubble over the mailbox until the mailbox closes, on none of its buttons or words, nor
  // on the counters into which the mail's currencies have flown.
  const Ref<platform::Node> gathering = game.Find("UIShopBubbleView/Bubble/Icon");
  ASSERT_TRUE(gathering && gathering->ActiveInHierarchy());
  const Rect gathered = ScreenRect(*gathering);
  if (const char* shots = std::getenv("FERN_SHOTS")) game.Shot(std::filesystem::path(shots) / "mail_gathered.png");
  for (const char* part : {"UIMailView/btn_Close", "UIMailView/btn_TakeItAll", "UIMailView/btn_DeleteRead",
                           "UIMailView/btn_Delete", "UIMailView/ItemScrollView", "UIMailView/MailTitlePanel/text_Title",
                           "UIMailView/MailAddresserNamePanel", "UIMailView/MailDescPanel", "UIMailView/img_TitleBg",
                           "UIHeroCoinBarView/Panel/Content/Gold", "UIHeroCoinBarView/Panel/Content/Diamond"}) {
    const Ref<platform::Node> node = game.Find(part);
    ASSERT_TRUE(node) << part;
    const Rect there = ScreenRect(*node);
    EXPECT_FALSE(gathered.Overlaps(there))
        << "clear of " << part
        << Format(": the bubble at {0},{1} {2}x{3}, it at {4},{5} {6}x{7}", gathered.x, gathered.y, gathered.width,
                  gathered.height, there.x, there.y, there.width, there.height);
  }
  // The letter, read and emptied, lies open: no red seal that reads as a dot still waiting.
  EXPECT_FALSE(Shown(game, "UIMailView/Item/img_RedPoint"));
  ASSERT_TRUE(Shown(game, "UIMailView/Item/Icon/img_2"));
  const auto pictureOf = [&](std::string_view icon) {
    const Ptr<platform::Picture>& picture = game.Find(icon)->GetComponent<platform::Image>()->Sprite();
    return picture ? picture->Name() : std::string();
  };
  EXPECT_NE(pictureOf("UIMailView/Item/Icon/img_2"), pictureOf("UIMailView/Item/Icon/img_1"));
  game.Tap("UIMailView/btn_TakeItAll");
  game.Wait(2);
  EXPECT_EQ(Coins(kDiamond), diamonds + 20) << "nothing is paid twice";
  EXPECT_FALSE(Open(UIDefine::UIMailRewardView));
  game.Tap("UIMailView/btn_Close");
  game.WaitUntil("the mail closes", [] { return !Open(UIDefine::UIMailView); });
  EXPECT_FALSE(GameServer::GetInstance().mailSystemControl->IsShowMailPoint());
}

// "Tap anywhere to close" holds on the gifts themselves: the first tap on one, once the popup has opened, closes it,
// as the first tap on the dimmed screen around them does.
TEST(MailInPlay, TheFirstTapOnTheGiftsClosesThem) {
  MapGame game({.offline = false});
  WaitFor(game, "the red dot of the mail", [&] { return Shown(game, "UIPlayerLevelHeroicView/btn_Mail/RedPoint"); });
  OpenMail(game);
  game.Tap("UIMailView/Item");
  WaitFor(game, "the mail opens", [&] { return Shown(game, "UIMailView/btn_Receive"); });
  game.Tap("UIMailView/btn_TakeItAll");
  WaitFor(game, "the gifts", [] { return Open(UIDefine::UIMailRewardView); });
  ASSERT_EQ(UIManager::GetInstance().GetPanelView(UIDefine::UIMailRewardView)->animationState,
            UIBaseView::AnimationState::None)
      << "it has opened";
  game.Tap("UIMailRewardView/RewardItem");
  game.Wait(1);
  EXPECT_FALSE(Open(UIDefine::UIMailRewardView)) << "the first tap, on a gift";
}

// While the web service fails, or answers what cannot be read, a receive calls nothing back: the window's buttons
// take taps again, no gifts show and nothing is credited; once the service is well, the same button takes the goods.
TEST(MailInPlay, AReceiveThatGetsNoAnswerCallsNothingBackAndFreesTheButtons) {
  for (const services::Fault fault : {services::Fault::Refuse, services::Fault::Garbage})
    InAnotherRun([fault] {
      MapGame game({.offline = false});
      game.ExpectError("has error[");
      game.ExpectError("Receive");
      OpenMail(game);
      game.Tap("UIMailView/Item");
      WaitFor(game, "the mail opens", [&] { return Shown(game, "UIMailView/btn_Receive"); });
      const int diamonds = Coins(kDiamond);
      services::StandIns::Current().SetFault(services::Service::Web, fault);
      MailSystemControl& mail = *GameServer::GetInstance().mailSystemControl;
      Object owner;
      int answers = 0;
      int unanswered = 0;
      mail.ReceiveItems(1, {&owner, [&](EmailReceiveItemsData) { ++answers; }}, {&owner, [&] { ++unanswered; }});
      mail.ReceiveAllItems({&owner, [&](EmailReceivedAllItemsData) { ++answers; }});
      game.Tap("UIMailView/btn_Receive");
      game.Tap("UIMailView/btn_TakeItAll");
      game.Wait(8);  // past the requests' time limit
      EXPECT_EQ(answers, 0);
      EXPECT_EQ(unanswered, 1);
      EXPECT_FALSE(Open(UIDefine::UIMailRewardView));
      EXPECT_EQ(Coins(kDiamond), diamonds);
      for (const char* button : {"UIMailView/btn_Receive", "UIMailView/btn_TakeItAll"})
        EXPECT_TRUE(game.Find(button)->GetComponent<platform::Button>()->Interactable()) << button;
      services::StandIns::Current().SetFault(services::Service::Web, services::Fault::None);
      game.Tap("UIMailView/btn_Receive");
      WaitFor(game, "the gifts", [] { return Open(UIDefine::UIMailRewardView); });
      game.Wait(2);
      EXPECT_EQ(Coins(kDiamond), diamonds + 20);
    });
}

std::string Hint(MapGame& game) {
  return game.Find("UIMailView/NonePanel/text_Hint")->GetComponent<platform::Text>()->GetText();
}

// With nothing chosen the right half says what is the matter: a letter to pick, no mail at all once the last letter is
// gone, or, with the service out of reach, that the mail cannot be fetched.
TEST(MailInPlay, TheEmptyMailboxSaysWhetherItHoldsNoMailOrCannotBeReached) {
  InAnotherRun([] {
    MapGame game({.offline = true});
    game.Wait(2);
    game.Tap("UIPlayerLevelHeroicView/btn_Mail");
    WaitFor(game, "the mail window", [] { return Open(UIDefine::UIMailView); });
    game.Wait(8);  // past the request's time limit
    EXPECT_TRUE(Shown(game, "UIMailView/NonePanel"));
    EXPECT_EQ(Hint(game), Localize("邮件服务无法连接"));
    EXPECT_FALSE(Shown(game, "UIMailView/btn_TakeItAll"));
  });
  MapGame game({.offline = false});
  OpenMail(game);
  EXPECT_EQ(Hint(game), Localize("邮件信息文字103")) << "a letter waits to be picked";
  game.Tap("UIMailView/Item");
  WaitFor(game, "the mail opens", [&] { return Shown(game, "UIMailView/btn_Receive"); });
  game.Tap("UIMailView/btn_TakeItAll");
  WaitFor(game, "the gifts", [] { return Open(UIDefine::UIMailRewardView); });
  CloseGifts(game);
  game.Tap("UIMailView/btn_DeleteRead");
  WaitFor(game, "the confirmation", [] { return Open(UIDefine::UIPureTextPopUpView); });
  game.Tap("UIPureTextPopUpView/btn_OK");
  game.WaitUntil("the read mail goes", [&] { return !Shown(game, "UIMailView/Item"); });
  game.Wait(1);
  EXPECT_TRUE(Shown(game, "UIMailView/NonePanel"));
  EXPECT_EQ(Hint(game), Localize("邮件列表为空"));
}

// A letter's goods claimed just before the game is killed, with the web service out of reach: the next start pulls the
// red dot while the goods still wait, then sends the claim again. Once it is settled the dot shows what the service
// holds: gone with the only letter taken, kept while another letter waits unread.
TEST(MailInPlay, TheRedDotFollowsAClaimThatARestartSettles) {
  for (const bool another : {false, true}) {
    SCOPED_TRACE(another ? "another letter waits" : "the only letter");
    const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
    const std::filesystem::path before = folder / "diamonds_before";
    KilledIn([&] {
      MapGame game({.dataFolder = folder, .offline = false});
      OpenMail(game);
      game.Tap("UIMailView/Item");
      WaitFor(game, "the mail opens", [&] { return Shown(game, "UIMailView/btn_Receive"); });
      if (another) {
        services::MailStandIn::Post(services::StandIns::Current().Folder(),
                                    {{"to", "*"}, {"title", "A note from the harbour"}, {"items", Json::array()}});
      }
      platform::Files::Write(before, std::to_string(Coins(kDiamond)));
      services::StandIns::Current().SetFault(services::Service::Web, services::Fault::Refuse);
      game.Tap("UIMailView/btn_Receive");
      game.Wait(1);
      std::fflush(nullptr);
      kill(getpid(), SIGKILL);
    });
    InAnotherRun([&] {
      MapGame game({.dataFolder = folder, .offline = false});
      game.Wait(6);
      EXPECT_EQ(Coins(kDiamond), std::stoi(platform::Files::Read(before).value_or("0")) + 20) << "the claim is settled";
      EXPECT_EQ(GameServer::GetInstance().mailSystemControl->IsShowMailPoint(), another);
      EXPECT_EQ(Shown(game, "UIPlayerLevelHeroicView/btn_Mail/RedPoint"), another);
    });
  }
}

// Mail that the operator sends while the game runs arrives at the next pull, two minutes on.
TEST(MailInPlay, TheOperatorsMailArrivesAtTheNextPull) {
  MapGame game({.offline = false});
  OpenMail(game);
  game.Tap("UIMailView/btn_TakeItAll");
  WaitFor(game, "the gifts", [] { return Open(UIDefine::UIMailRewardView); });
  CloseGifts(game);
  game.Tap("UIMailView/btn_Close");
  game.WaitUntil("the mail closes", [] { return !Open(UIDefine::UIMailView); });
  game.Wait(1);
  ASSERT_FALSE(GameServer::GetInstance().mailSystemControl->IsShowMailPoint());

  services::MailStandIn::Post(
      services::StandIns::Current().Folder(),
      {{"to", "*"}, {"title", "A gift from the harbour"}, {"items", {{{"type", 1002}, {"num", 5}}}}});
  game.Wait(125);
  EXPECT_TRUE(GameServer::GetInstance().mailSystemControl->IsShowMailPoint());
  const int diamonds = Coins(kDiamond);
  game.Tap("UIPlayerLevelHeroicView/btn_Mail");
  WaitFor(game, "the mail list", [&] { return Shown(game, "UIMailView/Item"); });
  game.Tap("UIMailView/btn_TakeItAll");
  WaitFor(game, "the gifts", [] { return Open(UIDefine::UIMailRewardView); });
  game.Wait(1);
  EXPECT_EQ(Coins(kDiamond), diamonds + 5);
}

// The gifts show each article in the frame of its quality; the mail's own slots keep the frame they have.
TEST(MailInPlay, TheGiftsFrameEachArticleByItsQuality) {
  constexpr int kArticle = 20903;
  MapGame game({.offline = false});
  const int quality = QualitySystem::GetInstance().GetQualityLevelByTableID(kArticle);
  ASSERT_GE(quality, 1);
  const std::string frame = Format("ui_slot_{0}", std::min(quality, 5));
  services::MailStandIn::Post(services::StandIns::Current().Folder(),
                              {{"to", "*"},
                               {"title", "A gift from the harbour"},
                               {"items", {{{"type", 1}, {"id", kArticle}, {"num", 1}, {"item_send_location", 9998}}}}});
  OpenMail(game);
  const auto frameOf = [](const platform::Node& slot) {
    const Ptr<platform::Picture>& picture = slot.GetComponent<platform::Image>()->Sprite();
    return picture ? picture->Name() : std::string();
  };
  const std::string plain = frameOf(*game.Find("UIMailView/RewardItem"));
  ASSERT_NE(plain, frame);
  game.Tap("UIMailView/btn_TakeItAll");
  WaitFor(game, "the gifts", [] { return Open(UIDefine::UIMailRewardView); });
  std::vector<std::string> frames;
  for (const Ptr<platform::Node>& slot : game.Find("UIMailRewardView/Content")->Children()) {
    if (slot->ActiveSelf() && slot->GetComponent<platform::Image>()) frames.push_back(frameOf(*slot));
  }
  EXPECT_NE(std::ranges::find(frames, frame), frames.end()) << "the article's gift is framed by its quality";
  EXPECT_EQ(frameOf(*game.Find("UIMailView/RewardItem")), plain) << "the mail's own slot keeps its frame";
}

// The toasts on show, where they stand on the screen.
std::vector<Rect> Toasts() {
  std::vector<Rect> toasts;
  const Ptr<UIBaseView> bar = UIManager::GetInstance().GetPanelView(UIDefine::UITipsView);
  if (!bar || !bar->IsOpen()) return toasts;
  for (const Ref<platform::Node>& toast : bar->Root()->ChildList()) {
    if (toast->ActiveInHierarchy() && toast->Name() == "Bg") toasts.push_back(ScreenRect(*toast));
  }
  return toasts;
}

// Gifts taken, the toast says where the rest will land. On a squat window the mailbox leaves no room clear of it:
// the toast lies on its frame at the foot, under its buttons, rather than on its title; where the window leaves room
// below it, it stands there, whole on the screen.
TEST(MailInPlay, TheToastAfterTheGiftsStandsClearOfTheMailboxsTitleAndButtons) {
  MapGame game({.offline = false});
  platform::Screen::SetWindowSize(1024, 640);
  OpenMail(game);
  game.Tap("UIMailView/Item");
  WaitFor(game, "the mail opens", [&] { return Shown(game, "UIMailView/btn_Receive"); });
  game.Tap("UIMailView/btn_TakeItAll");
  WaitFor(game, "the gifts", [] { return Open(UIDefine::UIMailRewardView); });
  CloseGifts(game);
  for (const auto& [width, height] : {std::pair{1024, 640}, std::pair{1024, 768}, std::pair{2520, 1080}}) {
    SCOPED_TRACE(Format("{0}x{1}", width, height));
    if (width != 1024 || height != 640) {
      game.Wait(4.5f);  // the last toast has gone
      platform::Screen::SetWindowSize(width, height);
      game.Wait(0.5f);
      UICommonTools::GetInstance().ShowCommonTips(Localize("邮件奖励泡泡飘字"));
      game.Wait(0.3f);
    }
    if (const char* shots = std::getenv("FERN_SHOTS")) {
      game.Shot(std::filesystem::path(shots) / Format("mail_toast_{0}x{1}.png", width, height));
    }
    const std::vector<Rect> toasts = Toasts();
    ASSERT_EQ(toasts.size(), 1u);
    const Rect toast = toasts[0];
    const Vec2 screen = platform::Screen::Size();
    EXPECT_TRUE(toast.x >= 0 && toast.y >= 0 && toast.Max().x <= screen.x && toast.Max().y <= screen.y);
    for (const char* part :
         {"UIMailView/img_TitleBg", "UIMailView/btn_Close", "UIMailView/btn_TakeItAll", "UIMailView/btn_DeleteRead",
          "UIMailView/btn_Delete", "UIMailView/ItemScrollView", "UIMailView/MailDescPanel"}) {
      const Ref<platform::Node> node = game.Find(part);
      ASSERT_TRUE(node) << part;
      if (!node->ActiveInHierarchy()) continue;
      const Rect there = ScreenRect(*node);
      EXPECT_FALSE(toast.Overlaps(there))
          << Format("on {0}: the toast at {1},{2} {3}x{4}, it at {5},{6} {7}x{8}", part, toast.x, toast.y, toast.width,
                    toast.height, there.x, there.y, there.width, there.height);
    }
  }
}

// The gifts taken over the mailbox: "Tap anywhere to close" stands under them, with them, and not across the
// mailbox's buttons behind, on a squat window, at 4:3 and on a wide phone.
TEST(MailInPlay, TapAnywhereToCloseStandsUnderTheGiftsOffTheMailboxsButtons) {
  MapGame game({.offline = false});
  OpenMail(game);
  game.Tap("UIMailView/Item");
  WaitFor(game, "the mail opens", [&] { return Shown(game, "UIMailView/btn_Receive"); });
  game.Tap("UIMailView/btn_TakeItAll");
  WaitFor(game, "the gifts", [] { return Open(UIDefine::UIMailRewardView); });
  for (const auto& [width, height] : {std::pair{1024, 640}, std::pair{1024, 768}, std::pair{2520, 1080}}) {
    SCOPED_TRACE(Format("{0}x{1}", width, height));
    platform::Screen::SetWindowSize(width, height);
    game.Wait(0.3f);
    const Rect hint = ScreenRect(*game.Find("UIMailRewardView/text_Hint"));
    float giftsFoot = 1e9f;
    for (const Ptr<platform::Node>& gift : game.Find("UIMailRewardView/Content")->Children()) {
      if (gift->ActiveSelf()) giftsFoot = std::min(giftsFoot, ScreenRect(*gift).y);
    }
    ASSERT_LT(giftsFoot, 1e9f);
    EXPECT_LT(hint.Max().y, giftsFoot) << "under the gifts";
    EXPECT_GT(hint.Max().y, giftsFoot - 3 * hint.height) << "close under them";
    for (const char* part :
         {"UIMailView/btn_TakeItAll", "UIMailView/btn_DeleteRead", "UIMailView/btn_Delete", "UIMailView/btn_Receive"}) {
      const Ref<platform::Node> node = game.Find(part);
      ASSERT_TRUE(node) << part;
      if (!node->ActiveInHierarchy()) continue;
      EXPECT_FALSE(hint.Overlaps(ScreenRect(*node))) << part;
    }
  }
  CloseGifts(game);
}

// The gifts taken over the letter stand on a plate that holds them and "Tap anywhere to close", so that the letter's
// lines behind never read between the gifts, on the small laptop windows and on a wide phone.
TEST(MailInPlay, TheGiftsOverTheLetterStandOnAPlateThatHoldsThemAndTheirHint) {
  MapGame game({.offline = false});
  OpenMail(game);
  game.Tap("UIMailView/Item");
  WaitFor(game, "the mail opens", [&] { return Shown(game, "UIMailView/btn_Receive"); });
  game.Tap("UIMailView/btn_Receive");
  WaitFor(game, "the gifts", [] { return Open(UIDefine::UIMailRewardView); });
  const auto holds = [](const Rect& outer, const Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.Max().x >= inner.Max().x && outer.Max().y >= inner.Max().y;
  };
  for (const auto& [width, height] : {std::pair{1024, 640}, std::pair{1024, 768}, std::pair{2520, 1080}}) {
    SCOPED_TRACE(Format("{0}x{1}", width, height));
    platform::Screen::SetWindowSize(width, height);
    game.Wait(0.3f);
    ASSERT_TRUE(Shown(game, "UIMailRewardView/Plate"));
    const Rect plate = ScreenRect(*game.Find("UIMailRewardView/Plate"));
    int gifts = 0;
    for (const Ptr<platform::Node>& gift : game.Find("UIMailRewardView/Content")->Children()) {
      if (!gift->ActiveSelf()) continue;
      ++gifts;
      EXPECT_TRUE(holds(plate, ScreenRect(*gift))) << gift->Name();
    }
    EXPECT_EQ(gifts, 3);
    // The hint's words, not its wide box.
    EXPECT_TRUE(holds(plate, ClearOfViews::OnScreen(*game.Find("UIMailRewardView/text_Hint")))) << "the hint";
  }
  CloseGifts(game);
}

}  // namespace
}  // namespace fern
