#include <gmock/gmock.h>

#include "activities/activity_config.h"
#include "activities/operational_activities.h"
#include "checkin_mail/mail_post_controller.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "outpost/views/entrance_item.h"
#include "outpost/views/ui_entrance_view.h"
#include "platform/draw/picture.h"
#include "platform/scene/node.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/text.h"
#include "playtest/playtest.h"
#include "tests/support/views.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

constexpr char kWorldMap[] = "UIHeroInstanceView/Panel/Content_RB/btn_WorldMap";
constexpr char kCards[] = "UIEntranceView/Panel/CardPanel/Scroll View/Viewport/Content/";

bool Shows(Playtest& game, std::string_view path) {
  const Ref<platform::Node> node = game.Find(path);
  return node && node->ActiveInHierarchy();
}

std::string Card(std::string_view card, std::string_view part) { return Format("{0}{1}/Bg/{2}", kCards, card, part); }

bool GoTakesTaps(Playtest& game, std::string_view card) {
  return game.Find(Card(card, "ButtonPanel/btn_Go"))->GetComponent<platform::Button>()->Interactable();
}

void OpenChooser(Playtest& game) {
  game.Tap(kWorldMap);
  WaitForView(game, UIDefine::UIEntranceView);
}

// A closed card's enable button opens the explanation of the home level its feature row opens at, which its close
// button shuts again.
void ExpectItsExplanation(Playtest& game, const char* card, std::string_view level, std::string_view hint) {
  SCOPED_TRACE(card);
  game.Tap(Card(card, "ButtonPanel/btn_Enable"));
  WaitForView(game, UIDefine::UIEntranceUnlockExplainView);
  EXPECT_EQ(game.Find("UIEntranceUnlockExplainView/Panel/PetsEdenMsgPanel/img_level/text_Level")
                ->GetComponent<platform::Text>()
                ->GetText(),
            level)
      << "the home level of the card's feature row";
  EXPECT_EQ(game.Find("UIEntranceUnlockExplainView/Panel/PetsEdenMsgPanel/text_Hint")
                ->GetComponent<platform::Text>()
                ->GetText(),
            hint);
  game.Tap("UIEntranceUnlockExplainView/Panel/btn_Close");
  game.Wait(1.5f);
  EXPECT_FALSE(IsOpen(UIDefine::UIEntranceUnlockExplainView));
}

// On the new homeland the chooser shows its three home maps, with "here" on the new homeland's. The pets' island is
// not open yet: its card is grey, has neither go nor here, and its enable button explains at which home level it
// opens. The home decoration opens later too, and its card and its explanation say so the same way.
TEST(MapChooser, OnTheNewHomelandItShowsHereAndExplainsTheClosedIsland) {
  Playtest game;
  game.Start();
  game.Wait(2);
  OpenChooser(game);

  EXPECT_TRUE(Shows(game, Card("FirstHomeCard", "ButtonPanel/Here")));
  EXPECT_FALSE(Shows(game, Card("FirstHomeCard", "ButtonPanel/btn_Go")));
  for (const char* closed : {"SecondHomeCard", "HomeDecorationCard"}) {
    SCOPED_TRACE(closed);
    EXPECT_TRUE(Shows(game, Card(closed, "ButtonPanel/btn_Enable")));
    EXPECT_FALSE(Shows(game, Card(closed, "ButtonPanel/btn_Go")));
    EXPECT_FALSE(Shows(game, Card(closed, "ButtonPanel/Here")));
  }
  EXPECT_TRUE(Shows(game, Card("SecondHomeCard", "UnlockCondition")));
  EXPECT_TRUE(Shows(game, Card("HomeDecorationCard", "UnlockCondition")));
  EXPECT_FALSE(Shows(game, Format("{0}ActivityCard", kCards))) << "no activity runs";

  ExpectItsExplanation(game, "SecondHomeCard", "9", "Grow your home to open the pets' island");
  EXPECT_TRUE(IsOpen(UIDefine::UIEntranceView));
  // The decoration's explains the decoration, not the island it was opened after.
  ExpectItsExplanation(game, "HomeDecorationCard", "6", "Grow your home to open the home decoration");
}

Ptr<ActivityBundle> Running(int id, int levelId) {
  const Ptr<ActivityBundle> bundle = Make<ActivityBundle>();
  bundle->ActivityState = ActivityState::START;
  bundle->ActivityInfo = Make<ActivityInfo>();
  bundle->ActivityInfo->Id = id;
  bundle->ActivityInfo->LevelId = levelId;
  return bundle;
}

// An activity card with mail: go flies the bubble into the card for a second, during which no go button takes taps.
// When the web service then cannot be reached to record the entry, a tip says so, the chooser stays, and every go
// button takes taps again, so that the player can retry.
TEST(MapChooser, AFailedActivityEntryLeavesTheGoButtonsWorking) {
  Playtest game({.offline = true});
  game.Start();
  game.Wait(2);
  GameServer::GetInstance().mailPost->SendMailByArticle(9001, 20103, "test", 0);
  OpenChooser(game);
  UIManager& views = UIManager::GetInstance();
  const Ref<UIEntranceView> chooser = views.GetPanelView<UIEntranceView>(UIDefine::UIEntranceView);
  chooser->RefreshActivityItems({Running(501, 9001)}, UIEntranceView::CurrentLevelID());
  ASSERT_EQ(chooser->ActivityCards().size(), 1u);
  ASSERT_TRUE(chooser->ActivityCards()[0]->IsShowBubble);
  const Ref<platform::Node> card = chooser->ActivityCards()[0]->Root();
  EXPECT_EQ(card->Name(), "Activity501");
  // Scrolled into sight as a player would, by a swipe along the list.
  game.DragAt({1500, 540}, {300, 540});
  game.Wait(1);

  game.Tap(Card("Activity501", "ButtonPanel/btn_Go"));
  game.Wait(0.5f);
  EXPECT_FALSE(GoTakesTaps(game, "SecondHomeCard")) << "while the bubble flies";
  EXPECT_TRUE(Shows(game, Card("Activity501", "img_RewardBubble")));
  game.Wait(1);
  EXPECT_FALSE(Shows(game, Card("Activity501", "img_RewardBubble")));
  EXPECT_TRUE(IsOpen(UIDefine::UIEntranceView));
  EXPECT_TRUE(IsOpen(UIDefine::UITipsView));
  EXPECT_TRUE(GoTakesTaps(game, "SecondHomeCard"));
  EXPECT_TRUE(GoTakesTaps(game, "Activity501"));
}

// The homeland's mystery jar is the way to the old homeland: its card is named after the homeland and shows it, and
// its go takes the player there.
TEST(MapChooser, TheHomelandJarsCardLeadsToTheOldHomeland) {
  Playtest game;
  game.Start();
  game.Wait(2);
  OpenChooser(game);
  UIManager& views = UIManager::GetInstance();
  const Ref<UIEntranceView> chooser = views.GetPanelView<UIEntranceView>(UIDefine::UIEntranceView);
  const Ptr<ActivityBundle> jar = Running(3701, GameConstants::HomeLandLevelID);
  chooser->RefreshActivityItems({jar}, UIEntranceView::CurrentLevelID());
  ASSERT_EQ(chooser->ActivityCards().size(), 1u);
  EXPECT_EQ(game.Find(Card("Activity3701", "text_Name"))->GetComponent<platform::Text>()->GetText(), "Old Homeland");
  const Ptr<platform::Picture>& picture =
      game.Find(Card("Activity3701", "bg"))->GetComponent<platform::Image>()->Sprite();
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Name(), "travel_9999");
}

// Two activities' maps beside the three home maps: every card stands wholly in the chooser's sight, so that no map
// waits behind a swipe that nothing points to.
TEST(MapChooser, FiveMapsStandSideBySideWithoutASwipe) {
  Playtest game;
  game.Start();
  game.Wait(2);
  OpenChooser(game);
  const Ref<UIEntranceView> chooser = UIManager::GetInstance().GetPanelView<UIEntranceView>(UIDefine::UIEntranceView);
  chooser->RefreshActivityItems({Running(3402, 9102), Running(3701, GameConstants::HomeLandLevelID)},
                                UIEntranceView::CurrentLevelID());
  game.Wait(0.5f);
  const Rect sight =
      platform::RectLayout::Of(*game.Find("UIEntranceView/Panel/CardPanel/Scroll View/Viewport"))->WorldBounds();
  for (const char* card : {"FirstHomeCard", "SecondHomeCard", "HomeDecorationCard", "Activity3402", "Activity3701"}) {
    ASSERT_TRUE(Shows(game, std::string(kCards) + card)) << card;
    const Rect bounds = platform::RectLayout::Of(*game.Find(std::string(kCards) + card))->WorldBounds();
    EXPECT_TRUE(sight.Contains(bounds.Min()) && sight.Contains(bounds.Max())) << card << " lies beyond the list's edge";
  }
}

// A new player's three home maps stand in the middle of the chooser, not from its left edge with its right half empty;
// given more maps than it holds, the row starts at its left end with the home maps in sight.
TEST(MapChooser, FewerMapsThanItHoldsStandInItsMiddle) {
  Playtest game;
  game.Start();
  game.Wait(2);
  OpenChooser(game);
  const Ref<UIEntranceView> chooser = UIManager::GetInstance().GetPanelView<UIEntranceView>(UIDefine::UIEntranceView);
  const auto bounds = [&game](const char* card) {
    return platform::RectLayout::Of(*game.Find(std::string(kCards) + card))->WorldBounds();
  };
  const Rect sight =
      platform::RectLayout::Of(*game.Find("UIEntranceView/Panel/CardPanel/Scroll View/Viewport"))->WorldBounds();
  for (const auto& [activities, last] : {std::pair{std::vector<Ptr<ActivityBundle>>{}, "HomeDecorationCard"},
                                         std::pair{std::vector{Running(3402, 9102)}, "Activity3402"}}) {
    SCOPED_TRACE(last);
    chooser->RefreshActivityItems(activities, UIEntranceView::CurrentLevelID());
    game.Wait(0.5f);
    const float left = bounds("FirstHomeCard").x - sight.x;
    const float right = sight.Max().x - bounds(last).Max().x;
    EXPECT_GT(left, 0);
    EXPECT_NEAR(left, right, 0.02f * sight.width) << "the cards stand off to one side";
  }
  chooser->RefreshActivityItems(
      {Running(3402, 9102), Running(3403, 9103), Running(3404, 9104), Running(3701, GameConstants::HomeLandLevelID)},
      UIEntranceView::CurrentLevelID());
  game.Wait(0.5f);
  EXPECT_NEAR(bounds("FirstHomeCard").x, sight.x, 0.05f * sight.width) << "a long row starts at its left end";
}

// The chooser opens at the home maps each time: swiped to its far end and shut, it must not open there again, where
// a tap meant for one card lands on another.
TEST(MapChooser, ItOpensAtTheHomeMapsWhereverItWasLeft) {
  Playtest game;
  game.Start();
  game.Wait(2);
  const auto fill = [] {
    const Ref<UIEntranceView> chooser = UIManager::GetInstance().GetPanelView<UIEntranceView>(UIDefine::UIEntranceView);
    chooser->RefreshActivityItems(
        {Running(3402, 9102), Running(3403, 9103), Running(3404, 9104), Running(3701, GameConstants::HomeLandLevelID)},
        UIEntranceView::CurrentLevelID());
  };
  const auto scroll = [&game] {
    return game.Find("UIEntranceView/Panel/CardPanel/Scroll View/Viewport")->GetComponent<platform::ScrollView>();
  };
  OpenChooser(game);
  fill();
  game.Wait(0.5f);
  scroll()->SetHorizontalPosition(1);
  game.Wait(0.5f);
  const Rect sight =
      platform::RectLayout::Of(*game.Find("UIEntranceView/Panel/CardPanel/Scroll View/Viewport"))->WorldBounds();
  const auto inSight = [&](const char* card) {
    const Rect bounds = platform::RectLayout::Of(*game.Find(std::string(kCards) + card))->WorldBounds();
    return sight.Contains(bounds.Min()) && sight.Contains(bounds.Max());
  };
  ASSERT_FALSE(inSight("FirstHomeCard")) << "seven cards should not all fit: the list has nothing to scroll";
  UIManager::GetInstance().Close(UIDefine::UIEntranceView);
  game.Wait(1.5f);
  ASSERT_FALSE(IsOpen(UIDefine::UIEntranceView));
  // The activities are there as the chooser opens, as they are in play.
  game.Tap(kWorldMap);
  fill();
  WaitForView(game, UIDefine::UIEntranceView);
  game.Wait(0.5f);
  EXPECT_NEAR(scroll()->HorizontalPosition(), 0, 0.01f);
  EXPECT_TRUE(inSight("FirstHomeCard")) << "the new homeland's card is scrolled out of sight";
}

}  // namespace
}  // namespace fern
