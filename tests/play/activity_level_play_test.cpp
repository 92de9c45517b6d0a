#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <glm/geometric.hpp>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "activities/operational_activities.h"
#include "activities/views/ui_activity_model.h"
#include "activitylevel/activity_dial_control.h"
#include "activitylevel/activity_order_spine.h"
#include "activitylevel/activity_worker_physical_control.h"
#include "activitylevel/na_activity_order_conversion_function.h"
#include "activitylevel/new_activity_task_control.h"
#include "activitylevel/views/ui_activity_dial_view.h"
#include "ads_analytics/bi_parameters.h"
#include "ads_analytics/messages.h"
#include "ads_analytics/obtain_path.h"
#include "base/errors.h"
#include "base/parse.h"
#include "base/text.h"
#include "checkin_mail/mail_post_controller.h"
#include "config/localization.h"
#include "config/table_datas.h"
#include "config/table_row.h"
#include "core/bus/message.h"
#include "core/bus/subscriptions.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/states/game_control.h"
#include "hud/core/hud_base.h"
#include "hud/core/hud_type.h"
#include "hud/hud_manager.h"
#include "level/messages.h"
#include "map/cell_state.h"
#include "map/global_grid.h"
#include "map/occupancy/treasure_proxy.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/drops/messages.h"
#include "merge/normal_article.h"
#include "outpost/views/ui_entrance_view.h"
#include "packs/activity_shop_proxy.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "persistence/player/player_data_helper.h"
#include "persistence/storage_manager.h"
#include "platform/app/files.h"
#include "platform/app/random.h"
#include "platform/app/settings.h"
#include "platform/draw/affine.h"
#include "platform/draw/camera.h"
#include "platform/draw/picture.h"
#include "platform/draw/renderer.h"
#include "platform/draw/screen.h"
#include "platform/draw/sprite_renderer.h"
#include "platform/scene/node.h"
#include "platform/text/world_text.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/text.h"
#include "playtest/playtest.h"
#include "progression/messages.h"
#include "shop/messages.h"
#include "shop/pay_type.h"
#include "shop/shop_bubble_data.h"
#include "specials/bubbles/bubble_article.h"
#include "sprites/data/bubble_sprite_data.h"
#include "sprites/graphics/sprite_graphic.h"
#include "sprites/sprite_proxy.h"
#include "tasks/task_control.h"
#include "tasks/task_model.h"
#include "tests/support/another_run.h"
#include "tests/support/arrival_windows.h"
#include "tests/support/console.h"
#include "tests/support/map_queries.h"
#include "tests/support/views.h"
#include "tests/support/widgets_on_map.h"
#include "tutorial/tutorial.h"
#include "tutorial/tutorial_proxy.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"

namespace fern {
namespace {

using platform::Files;

constexpr int kTide = 3101;
constexpr int kNewHomeland = GameConstants::HeroicInstanceLevelID;
constexpr int kMailBubble = 3;
constexpr int64_t kFirstMorning = 1'767'607'200;  // when a play test's clock begins
constexpr int kHour = 3600;
constexpr int kFair = 3402;
constexpr int kFloat = 50102;
constexpr int kSeaGlass = 50101;
constexpr int kTurtle = 50205;  // the crabs' chain's last, which no task of the tide pools asks for
constexpr int kBerryBush = 50801;
constexpr int kGardenBasket = 30101;
constexpr int kBottle = 50103;
constexpr int kWildBerry = 50601;
constexpr int kBerryCluster = 50602;
constexpr int kBee = 50701;
constexpr int kTideChest = 50301;  // the mystery jar's jar for money
constexpr int kStarfish = 50202;
constexpr int kUrchin = 50203;
constexpr int kSailor = 50501;
constexpr int kDriftwood = 50401;  // cleared at once, without a worker, for nothing
constexpr int kBramble = 50901;    // cleared at once, without a worker, for four activity stamina
constexpr char kCards[] = "UIEntranceView/Panel/CardPanel/Scroll View/Viewport/Content/";

// An activity running from ten seconds before the game starts for a day, by default the level activity, every week.
std::filesystem::path Scheduled(int64_t period = 7 * 24 * kHour, int actId = kTide, int type = 1, int levelId = 9101) {
  const std::filesystem::path folder = Files::MakeTemporaryFolder();
  nlohmann::json activities = nlohmann::json::array();
  activities.push_back({{"act_id", actId},
                        {"type", type},
                        {"line_id", actId * 100},
                        {"level_id", levelId},
                        {"anchor", kFirstMorning - 10},
                        {"period", period},
                        {"preview", 0},
                        {"start", 0},
                        {"reward", 24 * kHour},
                        {"close", 25 * kHour}});
  Files::MakeFolder(folder / "services");
  Files::Write(folder / "services" / "activities.json", nlohmann::json{{"activities", activities}}.dump());
  return folder;
}

int State() { return GameControl::GetCurrentStateId(); }

bool Shows(Playtest& game, std::string_view path) {
  const Ref<platform::Node> node = game.Find(path);
  return node && node->ActiveInHierarchy();
}

std::string Card(std::string_view card, std::string_view part) { return Format("{0}{1}/Bg/{2}", kCards, card, part); }

const ActivityWorkerPhysicalControl& Stamina() {
  return *GameServer::GetInstance().player->activityWorkerPhysicalControl;
}

// Dismisses the task popups in the queue as a player would: a finished task's pays when tapped.
void DismissTaskPopups(Playtest& game) {
  for (int round = 0; round < 8; ++round) {
    game.Wait(1.5f);
    bool any = false;
    for (const char* popup : {UIDefine::UINewHomeCompleteTaskView, UIDefine::UINewHomeCreateTaskView}) {
      if (!IsOpen(popup)) continue;
      any = true;
      game.Tap(std::string(popup) + "/BG");
      game.Wait(1);
    }
    if (!any) return;
  }
}

// The fair's task chain and its gifts, which open on arrival and on entering its map, are put away.
void CloseGifts(Playtest& game) {
  DismissTaskPopups(game);
  game.WaitUntil("the gifts, on entry", [] { return IsOpen(UIDefine::UINewActivityTaskGiftView); }, 10);
  game.Wait(1);
  game.Tap("UINewActivityTaskGiftView/Panel/btn_Close");
  game.WaitUntil("the gifts close", [] { return !IsOpen(UIDefine::UINewActivityTaskGiftView); });
  DismissTaskPopups(game);
}

// The tide pools, a level activity, keep no task chain: no gifts greet the player on their map, and the task popups
// that came with the arrival are put away.
void SettleOnThePools(Playtest& game) {
  DismissTaskPopups(game);
  game.Wait(1);
  EXPECT_FALSE(IsOpen(UIDefine::UINewActivityTaskGiftView)) << "the pools have no task chain to show";
}

void CloseArrivalWindows(Playtest& game) {
  game.Wait(2);
  // The popups of tasks met as the activity arrives may come before its start window.
  DismissTaskPopups(game);
  if (IsOpen(UIDefine::UIActivityStartView)) {
    game.Tap("UIActivityStartView/CodeControl/Close");
    game.WaitUntil("the start window closes", [] { return !IsOpen(UIDefine::UIActivityStartView); });
  }
  DismissTaskPopups(game);
}

void GoByChooser(Playtest& game, std::string_view worldMap, std::string_view card, bool scroll) {
  game.Tap(worldMap);
  WaitForView(game, UIDefine::UIEntranceView);
  game.Wait(1);
  // The activities' cards follow the home maps', and come into sight by a swipe along the list; the list keeps where
  // it was left.
  game.DragAt(scroll ? Vec2{1500, 540} : Vec2{300, 540}, scroll ? Vec2{300, 540} : Vec2{1500, 540});
  game.Wait(1);
  game.Tap(Card(card, "ButtonPanel/btn_Go"));
}

// Play on the start window that arrived in the popup queue goes to the activity's map; the queue's turn is ended by
// that change of map, not by the window as it closes, so no other waiting popup opens on the way.
TEST(ActivityLevel, PlayOnTheQueuedStartWindowLeavesTheQueueToTheChangeOfMap) {
  Playtest game({.dataFolder = Scheduled(), .content = ArrivalWindowsContent({3101})});
  game.Start();
  game.Wait(2);
  DismissTaskPopups(game);
  game.WaitUntil("the start window", [] { return IsOpen(UIDefine::UIActivityStartView); }, 20);
  game.Wait(1);
  // A new player has no population; the activity asks for none before it can be played, as its card in the map
  // chooser lets the player in without one.
  ASSERT_EQ(GameServer::GetInstance().player->coin->CoinValue(GameConstants::GAMEOBJECT_FIGURE_DRAGON_POWER), 0);
  Object listener;
  std::vector<std::string> heard;
  Subscriptions subscriptions;
  subscriptions.Add(MSG_POPUP_PROCESSING_END, {&listener, [&] { heard.push_back("turn ended"); }});
  subscriptions.Add(MSG_GAME_LEVELTOLEVEL, {&listener, [&](int) { heard.push_back("map changes"); }});
  game.Tap("UIActivityStartView/CodeControl/Play");
  game.Wait(0.5f);
  EXPECT_FALSE(IsOpen(UIDefine::UITipsView)) << "the start window asked for a population";
  game.WaitUntil("the activity's map", [] { return State() == GameConstants::GAME_STATE_ACTIVITYLEVEL; });
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.front(), "map changes");
}

// The level activity's card in the map chooser takes the player to its own map, whose main screen is the level
// activity's; its stamina is full there, and its world-map button leads home again.
TEST(ActivityLevel, TheChoosersActivityCardOpensTheActivitysMapWithItsStamina) {
  Playtest game({.dataFolder = Scheduled()});
  game.Start();
  CloseArrivalWindows(game);
  ASSERT_TRUE(GameServer::GetInstance().operationalActivities->Bundle(kTide));
  EXPECT_TRUE(Stamina().HasRecord(kTide)) << "made full when the activity started";

  GoByChooser(game, "UIHeroInstanceView/Panel/Content_RB/btn_WorldMap", Format("Activity{0}", kTide), true);
  game.WaitUntil("the activity's map", [] { return State() == GameConstants::GAME_STATE_ACTIVITYLEVEL; });
  game.Wait(2);
  SettleOnThePools(game);
  EXPECT_TRUE(IsOpen(UIDefine::UIActivityMainView));
  EXPECT_FALSE(IsOpen(UIDefine::UIActivityMainNewView));
  // The lock's shown icon takes the button's press.
  constexpr char kLock[] = "UIActivityMainView/Panel/RightDown/LockCamera/btn_Lock";
  for (int tap = 0; tap < 2; ++tap) {
    game.Tap(kLock);
    const bool locked = GameConstants::LockMap();
    EXPECT_EQ(game.Find(kLock)->GetComponent<platform::Button>()->TargetGraphic(),
              game.Find(Format("{0}/{1}", kLock, locked ? "img_icon_lock" : "img_icon")));
  }
  EXPECT_GT(Stamina()._WorkerPhysical(), 0);
  EXPECT_EQ(Stamina()._WorkerPhysical(), Stamina()._WorkerPhysicalUpperLimit());

  GoByChooser(game, "UIActivityMainView/Panel/RightDown/btn_WorldMap", "FirstHomeCard", false);
  game.WaitUntil("the new homeland", [] { return State() == GameConstants::GAME_STATE_HEROIC_INSTANCE; });
  EXPECT_EQ(Stamina()._WorkerPhysicalUpperLimit(), 0) << "no activity is bound at home";
}

int LivingOf(int tableId) {
  int count = 0;
  for (const Ptr<NormalArticle>& article : GameServer::GetInstance().spriteProxy->GetSprites<NormalArticle>(tableId)) {
    if (!article->MonitorDead()) ++count;
  }
  return count;
}

void EnterTidePools(Playtest& game) {
  game.Start();
  CloseArrivalWindows(game);
  GoByChooser(game, "UIHeroInstanceView/Panel/Content_RB/btn_WorldMap", Format("Activity{0}", kTide), true);
  game.WaitUntil("the activity's map", [] { return State() == GameConstants::GAME_STATE_ACTIVITYLEVEL; });
  game.Wait(2);
  SettleOnThePools(game);
}

// The fair's task gifts count the event's own task chain, whose tasks show as Task done cards and are listed in the
// chain's column down the left of the grove; the gifts' window speaks of no slots.
TEST(ActivityLevel, TheFairsTaskGiftsCountTheEventsChainAndDoNotPointAtSlots) {
  Playtest game({.dataFolder = Scheduled(7 * 24 * kHour, kFair, 4, 9102)});
  game.Start();
  game.Wait(2);
  DismissTaskPopups(game);
  GoByChooser(game, "UIHeroInstanceView/Panel/Content_RB/btn_WorldMap", Format("Activity{0}", kFair), true);
  game.WaitUntil("the grove", [] { return State() == GameConstants::GAME_STATE_ACTIVITYLEVEL; });
  game.Wait(2);
  DismissTaskPopups(game);
  game.WaitUntil("the gifts, on entry", [] { return IsOpen(UIDefine::UINewActivityTaskGiftView); }, 10);
  game.Wait(1);
  const auto text = [&](std::string_view path) {
    return game.Find(Format("UINewActivityTaskGiftView/{0}", path))->GetComponent<platform::Text>()->GetText();
  };
  const NewActivityTaskControl& chain = *GameServer::GetInstance().player->newActivityTaskControl;
  ASSERT_GT(chain.GetAllTaskCount(), 0);
  EXPECT_NE(
      text("Panel/LeftPanel/text_Desc").find(Format("{0}/{1}", chain.GetCompleteTaskCount(), chain.GetAllTaskCount())),
      std::string::npos);
  const std::string words = text("Panel/text_Desc");
  EXPECT_EQ(words.find("slot"), std::string::npos) << words;
  EXPECT_NE(words.find("Task done"), std::string::npos) << words;
  EXPECT_TRUE(Shows(game, "UINewHomeTaskItemGateView/Panel/Left")) << "the chain's column";
}

// The tide pools are a level activity, whose screen has no task gate and no task column: they carry no task chain,
// so no gifts greet the player on their map, on the first visit or a later one, and the gift button is not there.
TEST(ActivityLevel, TheTidePoolsCarryNoTaskChainAndOpenNoGifts) {
  Playtest game({.dataFolder = Scheduled()});
  game.Start();
  CloseArrivalWindows(game);
  const NewActivityTaskControl& chain = *GameServer::GetInstance().player->newActivityTaskControl;
  EXPECT_FALSE(chain.Chain(kTide));
  for (const char* visit : {"the activity's map", "the activity's map again"}) {
    GoByChooser(game, "UIHeroInstanceView/Panel/Content_RB/btn_WorldMap", Format("Activity{0}", kTide), true);
    game.WaitUntil(visit, [] { return State() == GameConstants::GAME_STATE_ACTIVITYLEVEL; });
    for (int second = 0; second < 6; ++second) {
      DismissTaskPopups(game);
      EXPECT_FALSE(IsOpen(UIDefine::UINewActivityTaskGiftView)) << visit;
    }
    EXPECT_TRUE(IsOpen(UIDefine::UIActivityMainView));
    EXPECT_FALSE(IsOpen(UIDefine::UINewActivityTaskGateView) &&
                 Shows(game, "UINewActivityTaskGateView/Panel/LeftUp/btn_ActivityGift"))
        << "no gift button";
    EXPECT_TRUE(Shows(game, "UITaskView")) << "the map's own slots";
    GoByChooser(game, "UIActivityMainView/Panel/RightDown/btn_WorldMap", "FirstHomeCard", false);
    game.WaitUntil("the new homeland", [] { return State() == GameConstants::GAME_STATE_HEROIC_INSTANCE; });
    game.Wait(2);
    DismissTaskPopups(game);
  }
  EXPECT_FALSE(chain.Chain(kTide));
}

// The tide pools teach the merge where it is played: on the first visit Hazel's page tells the rule (three alike that
// touch), before the map's own windows; it is not told again on a later visit.
TEST(ActivityLevel, TheTidePoolsTellHowToMergeOnTheFirstVisitOnly) {
  Playtest game({.dataFolder = Scheduled()});
  game.Start();
  CloseArrivalWindows(game);
  // The island's own guides are behind this player.
  for (const std::string id : {"101", "102", "104", "367", "368", "369"}) {
    GameServer::GetInstance().player->tutorialProxy->SetCompletionCount(id);
  }
  Tutorial::GetInstance().SkipTutorial(false);
  const auto mergePage = [&] {
    return Tutorial::GetInstance().InTutorial() && Shows(game, "UITutorialView/ImageTextPanel");
  };
  GoByChooser(game, "UIHeroInstanceView/Panel/Content_RB/btn_WorldMap", Format("Activity{0}", kTide), true);
  game.WaitUntil("the activity's map", [] { return State() == GameConstants::GAME_STATE_ACTIVITYLEVEL; });
  game.WaitUntil("the merge page", mergePage, 10);
  EXPECT_EQ(Tutorial::GetInstance().CurTriggerId(), "110");
  EXPECT_FALSE(IsOpen(UIDefine::UINewActivityTaskGiftView)) << "the map's windows wait for the page";
  game.Wait(1);
  game.Tap("UITutorialView/ImageTextPanel/BG");
  game.WaitUntil("the page is put away", [] { return !Tutorial::GetInstance().InTutorial(); });
  SettleOnThePools(game);

  GoByChooser(game, "UIActivityMainView/Panel/RightDown/btn_WorldMap", "FirstHomeCard", false);
  game.WaitUntil("the new homeland", [] { return State() == GameConstants::GAME_STATE_HEROIC_INSTANCE; });
  game.Wait(2);
  DismissTaskPopups(game);
  GoByChooser(game, "UIHeroInstanceView/Panel/Content_RB/btn_WorldMap", Format("Activity{0}", kTide), true);
  game.WaitUntil("the activity's map again", [] { return State() == GameConstants::GAME_STATE_ACTIVITYLEVEL; });
  for (int second = 0; second < 6; ++second) {
    game.Wait(1);
    EXPECT_FALSE(Tutorial::GetInstance().InTutorial()) << "the rule was told once, on the first visit";
  }
}

// The old sailor asks for two glass floats. With them on the map his window opens by itself, and the trade takes
// both off the map and gives a message bottle once, however often the button is tapped; his button then shows his
// next order.
TEST(ActivityLevel, ATradeTakesTheOrdersArticlesAndPaysOnce) {
  Playtest game({.dataFolder = Scheduled()});
  EnterTidePools(game);
  const int bottles = LivingOf(kBottle);
  ASSERT_EQ(LivingOf(kFloat), 1) << "the map's own";
  // The window opens as the float comes, and holds the map still while it is open.
  try {
    game.Put(kFloat, {2, -5});
  } catch (const Error&) {
  }
  ASSERT_TRUE(IsOpen(UIDefine::UIActivityOrderConversionView));
  game.Wait(1);
  const std::string convert = "UIActivityOrderConversionView/Panel/BG/Order/ConversionBtn";
  game.Tap(convert);
  game.Wait(0.2f);
  EXPECT_FALSE(IsOpen(UIDefine::UIActivityOrderConversionView));
  game.Wait(2);
  EXPECT_EQ(LivingOf(kFloat), 0);
  EXPECT_EQ(LivingOf(kBottle), bottles + 1);
  game.Tap(Format("{0}/Panel/RightDown/ActivityOrder/Item", UIDefine::UIActivityMainView));
  game.WaitUntil("the window again", [] { return IsOpen(UIDefine::UIActivityOrderConversionView); });
  game.Wait(1);
  EXPECT_FALSE(Shows(game, convert)) << "the next order wants two more floats";
  EXPECT_EQ(LivingOf(kBottle), bottles + 1);
}

// The arrow that shows a first trader the way bobs above Trade and never comes down over the word, on the small
// windows and a wide one.
TEST(ActivityLevel, TheArrowOverTradeKeepsAboveTheButton) {
  Playtest game({.dataFolder = Scheduled()});
  EnterTidePools(game);
  try {
    game.Put(kFloat, {2, -5});
  } catch (const Error&) {
  }
  ASSERT_TRUE(IsOpen(UIDefine::UIActivityOrderConversionView));
  const Ref<platform::Node> arrow = game.Find("UIActivityOrderConversionView/Panel/BG/Order/OpenArrow/Image");
  const Ref<platform::Node> button = game.Find("UIActivityOrderConversionView/Panel/BG/Order/ConversionBtn");
  for (const auto& [width, height] : {std::pair{1024, 640}, std::pair{1280, 720}, std::pair{2520, 1080}}) {
    platform::Screen::SetWindowSize(width, height);
    float lowest = 1e9f;
    for (int frame = 0; frame < 60; ++frame) {
      game.Frames(1);
      ASSERT_TRUE(arrow->ActiveInHierarchy()) << "the arrow shows until the first trade";
      lowest = std::min(lowest, platform::RectLayout::Of(*arrow)->WorldBounds().y);
    }
    if (const char* shots = std::getenv("FERN_SHOTS"); shots && *shots) {
      game.Shot(std::filesystem::path(shots) / Format("trade_arrow_{0}x{1}.png", width, height));
    }
    const Rect trade = platform::RectLayout::Of(*button)->WorldBounds();
    EXPECT_GE(lowest, trade.Max().y) << "at " << width << "x" << height << " the arrow comes down over the button";
    EXPECT_LE(lowest, trade.Max().y + trade.height / 2) << "the arrow points at the button from near it";
  }
}

// What each of the map's characters asks now, and how much of it the map holds (as their cards count it).
std::vector<std::pair<int, int>> HeldFor(int character) {
  std::vector<std::pair<int, int>> held;
  for (const Ptr<NormalArticle>& article :
       GameServer::GetInstance().spriteProxy->GetSprites<NormalArticle>(character)) {
    const auto function = article->GetFunction<NAActivityOrderConversionFunction>(
        GameConstants::ARTICLE_FUNCTION_ACTIVITY_ORDER_CONVERSION);
    if (!function) continue;
    for (const auto& [item, count] : function->GetActivityOrderSpine()->GetOrderInput()._idAndCountList) {
      held.emplace_back(item, std::min(LivingOf(item), count));
    }
    break;
  }
  return held;
}

// The two characters of the pools count what stands on the map, so they never ask for the same article: after the
// sailor's first trade, the starfish that make the keeper's order ready and go to her leave what the sailor's card
// counts as it was.
TEST(ActivityLevel, ATradeWithOneCharacterTakesNothingTheOtherCounts) {
  Playtest game({.dataFolder = Scheduled()});
  EnterTidePools(game);
  const std::string convert = "UIActivityOrderConversionView/Panel/BG/Order/ConversionBtn";
  try {
    game.Put(kFloat, {2, -5});
  } catch (const Error&) {
  }
  ASSERT_TRUE(IsOpen(UIDefine::UIActivityOrderConversionView));
  game.Wait(1);
  game.Tap(convert);
  game.Wait(2);
  ASSERT_FALSE(IsOpen(UIDefine::UIActivityOrderConversionView));
  const int starfish = LivingOf(kStarfish);
  for (const Cell cell : {Cell{3, -3}, Cell{-3, 3}, Cell{4, 2}, Cell{-2, -4}}) {
    if (LivingOf(kStarfish) >= starfish + 2 || IsOpen(UIDefine::UIActivityOrderConversionView)) break;
    try {
      game.Put(kStarfish, cell);
    } catch (const Error&) {
    }
  }
  game.WaitUntil("the keeper's window", [] { return IsOpen(UIDefine::UIActivityOrderConversionView); });
  const std::vector<std::pair<int, int>> sailor = HeldFor(kSailor);
  ASSERT_FALSE(sailor.empty());
  const int urchins = LivingOf(kUrchin);
  game.Wait(1);
  game.Tap(convert);
  game.Wait(2);
  EXPECT_EQ(LivingOf(kUrchin), urchins + 1) << "the keeper's trade paid";
  EXPECT_EQ(HeldFor(kSailor), sailor) << "the sailor's card counts what it counted before her trade";
}

// Where the player sees an article's picture on the screen, without the widgets that hang from it.
std::optional<Rect> PictureOnScreen(const NormalArticle& article) {
  const Ref<platform::Node> picture = article.Graphic() ? article.Graphic()->GetSceneObject() : nullptr;
  if (!picture || !picture->ActiveInHierarchy()) return std::nullopt;
  std::optional<Rect> drawn;
  for (const Ref<platform::Renderer>& renderer : picture->GetComponentsInChildren<platform::Renderer>()) {
    const Rect world = renderer->Bounds();
    const Vec2 low(platform::Camera::Main()->WorldToScreenPoint({world.Min(), 0}));
    const Vec2 high(platform::Camera::Main()->WorldToScreenPoint({world.Max(), 0}));
    const Rect part = Rect::FromCorners(glm::min(low, high), glm::max(low, high));
    drawn = drawn ? platform::Union(*drawn, part) : part;
  }
  return drawn;
}

// The card over a character in sight, where the player sees it.
std::optional<Rect> CardOf(const NormalArticle& character) {
  const Ptr<HUDBase> card =
      HUDManager::GetInstance().GetHUDBaseBySpriteID_HUDType(character.SpriteID(), HUDType::MultiIconMark_Heroic);
  if (!card || !card->IsShowing()) return std::nullopt;
  return OnScreen(*card);
}

// What a trade pays lands by the character, and the card of her next order gives way to whatever comes down under it
// for as long as it stays there, on the smallest window and a wide one: the bottle the old sailor pays, the urchin the
// keeper pays, and one that lands right where a card stands are never hidden under either character's card, while the
// cards still stand by their characters.
TEST(ActivityLevel, TheCardsOfTheNextOrdersLeaveWhatATradeJustPaidInSight) {
  for (const auto& [width, height] : {std::pair{1024, 640}, std::pair{1280, 720}}) {
    InAnotherRun([width, height] {
      Playtest game({.dataFolder = Scheduled()});
      game.Start();
      platform::Screen::SetWindowSize(width, height);
      CloseArrivalWindows(game);
      GoByChooser(game, "UIHeroInstanceView/Panel/Content_RB/btn_WorldMap", Format("Activity{0}", kTide), true);
      game.WaitUntil("the activity's map", [] { return State() == GameConstants::GAME_STATE_ACTIVITYLEVEL; });
      game.Wait(2);
      SettleOnThePools(game);
      const std::string convert = "UIActivityOrderConversionView/Panel/BG/Order/ConversionBtn";
      const auto idsOf = [](int tableId) {
        std::set<int> ids;
        for (const Ptr<NormalArticle>& article :
             GameServer::GetInstance().spriteProxy->GetSprites<NormalArticle>(tableId)) {
          ids.insert(article->SpriteID());
        }
        return ids;
      };
      const auto characters = [] {
        std::vector<Ptr<NormalArticle>> all;
        for (const int character : {kSailor, kSailor + 1}) {
          for (const Ptr<NormalArticle>& article :
               GameServer::GetInstance().spriteProxy->GetSprites<NormalArticle>(character)) {
            all.push_back(article);
          }
        }
        return all;
      };
      // Over the next seconds, frame by frame: whether a card hides one of `given`, or has strayed from its character.
      const auto look = [&](const std::vector<Ptr<BaseSprite>>& given, const std::string& what) {
        std::vector<std::string> faults;
        for (int frame = 0; frame < 8 * 30; frame += 10) {
          game.Frames(10);
          for (const Ptr<NormalArticle>& character : characters()) {
            const std::optional<Rect> shown = CardOf(*character);
            if (!shown) continue;
            for (const Ptr<BaseSprite>& each : given) {
              const auto* article = dynamic_cast<const NormalArticle*>(each.Get());
              const std::optional<Rect> drawn = article ? PictureOnScreen(*article) : std::nullopt;
              if (!drawn) continue;
              const Rect middle{drawn->x + drawn->width / 4, drawn->y + drawn->height / 4, drawn->width / 2,
                                drawn->height / 2};
              if (shown->Overlaps(middle)) {
                faults.push_back(Format("{0}s after {1}, {2} at {3} under {4}'s card at {5}", frame / 30.f, what,
                                        each->TableID(), middle.Center(), character->TableID(), shown->Center()));
              }
            }
            if (const std::optional<Rect> body = PictureOnScreen(*character)) {
              const Rect near{body->x - shown->width / 2, body->y - shown->height / 2, body->width + shown->width,
                              body->height + shown->height};
              if (!near.Overlaps(*shown)) {
                faults.push_back(Format("{0}s after {1}, {2}'s card at {3} strayed from it at {4}", frame / 30.f, what,
                                        character->TableID(), shown->Center(), body->Center()));
              }
            }
          }
        }
        faults.resize(std::min<std::size_t>(faults.size(), 3));
        EXPECT_EQ(faults, std::vector<std::string>{}) << width << "x" << height;
      };
      // Trades, and looks at what the trade paid, then at an urchin that comes down on the cell under the card of
      // the character's next order, as what a trade pays does on a crowded map.
      const auto trade = [&](int character, int paid, const std::string& what) {
        const std::set<int> before = idsOf(paid);
        game.Wait(1);
        game.Tap(convert);
        game.Wait(2.5f);
        ASSERT_FALSE(IsOpen(UIDefine::UIActivityOrderConversionView));
        std::vector<Ptr<BaseSprite>> landed;
        for (const Ptr<NormalArticle>& article :
             GameServer::GetInstance().spriteProxy->GetSprites<NormalArticle>(paid)) {
          if (!before.contains(article->SpriteID())) landed.push_back(article);
        }
        ASSERT_EQ(landed.size(), 1u) << what << " paid once";
        look(landed, what);
        const Ptr<NormalArticle> trader =
            GameServer::GetInstance().spriteProxy->GetSprites<NormalArticle>(character).front();
        const std::optional<Rect> card = CardOf(*trader);
        ASSERT_TRUE(card) << "the next order's card";
        Ptr<BaseSprite> under;
        for (const Vec2 at : {card->Center(), Vec2(card->Center().x, card->y + card->height / 4),
                              Vec2(card->Center().x, card->Max().y - card->height / 4)}) {
          const Cell cell = GlobalGrid::ConvertWorldToCell(platform::Camera::Main()->ScreenToWorldPoint(Vec3(at, 0)));
          try {
            under = game.Put(kUrchin, cell);
            break;
          } catch (const Error&) {
          }
        }
        ASSERT_TRUE(under) << "an urchin comes down under " << character << "'s card";
        look({under}, Format("an urchin landed under {0}'s card", character));
        if (const char* shots = std::getenv("FERN_SHOTS"); shots && *shots) {
          game.Shot(std::filesystem::path(shots) / Format("pools_paid_{0}_{1}x{2}.png", paid, width, height));
        }
      };
      try {
        game.Put(kFloat, {2, -5});
      } catch (const Error&) {
      }
      ASSERT_TRUE(IsOpen(UIDefine::UIActivityOrderConversionView));
      trade(kSailor, kBottle, "the sailor's trade");
      const int starfish = LivingOf(kStarfish);
      for (const Cell cell : {Cell{3, -3}, Cell{-3, 3}, Cell{4, 2}, Cell{-2, -4}}) {
        if (LivingOf(kStarfish) >= starfish + 2 || IsOpen(UIDefine::UIActivityOrderConversionView)) break;
        try {
          game.Put(kStarfish, cell);
        } catch (const Error&) {
        }
      }
      game.WaitUntil("the keeper's window", [] { return IsOpen(UIDefine::UIActivityOrderConversionView); });
      trade(kSailor + 1, kUrchin, "the keeper's trade");
    });
  }
}

// A trade handed in is on the disk at the end of its frame, and what it pays once it lands: a kill while the bottle
// flies or just after it has landed finds the floats gone at the next start, the bottle paid once, and the old
// sailor on his next order.
TEST(ActivityLevel, ATradeKilledSoonAfterStaysTradedAndPaysOnce) {
  for (const float after : {0.5f, 3.0f}) {
    SCOPED_TRACE(after);
    const std::filesystem::path folder = Scheduled();
    KilledIn([&] {
      Playtest game({.dataFolder = folder});
      EnterTidePools(game);
      Files::Write(folder / "bottles", ToText(LivingOf(kBottle)));
      try {
        game.Put(kFloat, {2, -5});
      } catch (const Error&) {
      }
      ASSERT_TRUE(IsOpen(UIDefine::UIActivityOrderConversionView));
      game.Wait(1);
      game.Tap("UIActivityOrderConversionView/Panel/BG/Order/ConversionBtn");
      game.Wait(after);
      kill(getpid(), SIGKILL);
    });
    const int bottles = TryParseInt(Files::Read(folder / "bottles").value_or("")).value_or(-1);
    ASSERT_GE(bottles, 0) << "the run was killed before the trade";
    InAnotherRun([&] {
      Playtest game({.dataFolder = folder});
      EnterTidePools(game);
      game.Wait(3);  // what a kill left owed is paid at the sailor
      EXPECT_EQ(LivingOf(kFloat), 0) << "the traded floats are back";
      EXPECT_EQ(LivingOf(kBottle), bottles + 1);
      game.Tap(Format("{0}/Panel/RightDown/ActivityOrder/Item", UIDefine::UIActivityMainView));
      game.WaitUntil("the sailor's window", [] { return IsOpen(UIDefine::UIActivityOrderConversionView); });
      game.Wait(1);
      EXPECT_FALSE(Shows(game, "UIActivityOrderConversionView/Panel/BG/Order/ConversionBtn"))
          << "the same trade is asked again";
    });
  }
}

// Over the pools, the gate's time and progress and every panel of the screen take the taps on them, so that nothing
// under them is tapped by mistake and what stands over the map keeps clear of them; and the cards of what the
// characters want stand whole and clear of them wherever the view puts the characters, at 4:3 and on the narrowest
// and the widest screens.
TEST(ActivityLevel, OverThePoolsTheScreenTakesItsTapsAndTheWantedCardsStandClearOfIt) {
  Playtest game({.dataFolder = Scheduled()});
  EnterTidePools(game);
  std::vector<Ptr<NormalArticle>> wanting;
  for (const Ptr<NormalArticle>& article : GameServer::GetInstance().spriteProxy->GetAllNormalArticle()) {
    const Ptr<HUDBase> card =
        HUDManager::GetInstance().GetHUDBaseBySpriteID_HUDType(article->SpriteID(), HUDType::MultiIconMark_Heroic);
    if (card && card->IsShowing()) wanting.push_back(article);
  }
  ASSERT_GE(wanting.size(), 2u) << "the old sailor and the diver ask for things";
  platform::Camera& camera = *platform::Camera::Main();
  const Vec3 home = camera.GetNode().Position();
  for (const auto& [width, height] : {std::pair{1024, 640}, std::pair{1024, 768}, std::pair{2520, 1080}}) {
    platform::Screen::SetWindowSize(width, height);
    game.Wait(0.3f);
    EXPECT_EQ(PartsThatLetTapsThrough(), std::vector<std::string>{}) << width << "x" << height;
    const Vec2 size = platform::Screen::Size();
    std::vector<std::string> faults;
    int looks = 0;
    for (const Ptr<NormalArticle>& character : wanting) {
      for (float x = -9; x <= 9; x += 1) {
        for (float y = -5; y <= 5; y += 1) {
          camera.GetNode().SetPosition(Vec3(Vec2(character->SpriteSceneObject()->Position()) + Vec2(x, y), home.z));
          game.Frames(2);
          const Vec2 seen(camera.WorldToScreenPoint(character->SpriteSceneObject()->Position()));
          if (!(Rect{0, 0, size.x, size.y}).Contains(seen)) continue;
          const Ptr<HUDBase> card = HUDManager::GetInstance().GetHUDBaseBySpriteID_HUDType(
              character->SpriteID(), HUDType::MultiIconMark_Heroic);
          if (!card || !card->IsShowing()) continue;
          ++looks;
          const Rect shown = *OnScreen(*card);
          const bool whole = shown.x >= 0 && shown.y >= 0 && shown.Max().x <= size.x && shown.Max().y <= size.y;
          const std::vector<std::string> over = ScreenPartsOver(shown);
          if (whole && over.empty()) continue;
          faults.push_back(Format("at {0}x{1}, {2} seen at {3}: {4}", size.x, size.y, character->TableID(), seen,
                                  whole ? "under " + over.front() : std::string("cut by the screen's edge")));
        }
      }
    }
    EXPECT_GT(looks, 100);
    faults.resize(std::min<std::size_t>(faults.size(), 3));
    EXPECT_EQ(faults, std::vector<std::string>{}) << "at the first three of the looks, of " << looks;
    camera.GetNode().SetPosition(home);
  }
}

// The pools' opening view on a small window, once the gifts are put away: what stands on the map in sight and the cards
// of what the characters want are not left under the buttons round the screen, where the player could not tap them.
TEST(ActivityLevel, ThePoolsOpeningViewLeavesNothingInSightUnderTheButtonsOnASmallWindow) {
  for (const auto& [width, height] : {std::pair{1024, 640}, std::pair{1024, 768}, std::pair{1280, 720}}) {
    InAnotherRun([width, height] {
      Playtest game({.dataFolder = Scheduled()});
      game.Start();
      platform::Screen::SetWindowSize(width, height);
      CloseArrivalWindows(game);
      GoByChooser(game, "UIHeroInstanceView/Panel/Content_RB/btn_WorldMap", Format("Activity{0}", kTide), true);
      game.WaitUntil("the activity's map", [] { return State() == GameConstants::GAME_STATE_ACTIVITYLEVEL; });
      game.Wait(2);
      SettleOnThePools(game);
      game.Wait(3);
      if (const char* shots = std::getenv("FERN_SHOTS"); shots && *shots) {
        game.Shot(std::filesystem::path(shots) / Format("pools_{0}x{1}.png", width, height));
      }
      const Vec2 size = platform::Screen::Size();
      std::vector<std::string> faults;
      // Where the characters' cards stand: a card over a character is no use if it hides her.
      std::vector<std::pair<int, Rect>> cards;
      for (const Ptr<NormalArticle>& article : GameServer::GetInstance().spriteProxy->GetAllNormalArticle()) {
        const Ptr<HUDBase> card =
            HUDManager::GetInstance().GetHUDBaseBySpriteID_HUDType(article->SpriteID(), HUDType::MultiIconMark_Heroic);
        if (card && card->IsShowing()) cards.emplace_back(article->TableID(), *OnScreen(*card));
      }
      ASSERT_GE(cards.size(), 2u) << "the old sailor and the keeper ask for things";
      for (const Ptr<NormalArticle>& article : GameServer::GetInstance().spriteProxy->GetAllNormalArticle()) {
        const Ptr<HUDBase> card =
            HUDManager::GetInstance().GetHUDBaseBySpriteID_HUDType(article->SpriteID(), HUDType::MultiIconMark_Heroic);
        std::vector<std::pair<std::string, Rect>> parts;
        // What the article itself draws, without the widgets that hang from it.
        std::optional<Rect> drawn;
        const Ref<platform::Node> picture = article->Graphic() ? article->Graphic()->GetSceneObject() : nullptr;
        for (const Ref<platform::Renderer>& renderer : picture ? picture->GetComponentsInChildren<platform::Renderer>()
                                                               : std::vector<Ref<platform::Renderer>>()) {
          const Rect world = renderer->Bounds();
          const Vec2 low(platform::Camera::Main()->WorldToScreenPoint({world.Min(), 0}));
          const Vec2 high(platform::Camera::Main()->WorldToScreenPoint({world.Max(), 0}));
          const Rect part = Rect::FromCorners(glm::min(low, high), glm::max(low, high));
          drawn = drawn ? platform::Union(*drawn, part) : part;
        }
        if (drawn) {
          parts.emplace_back("", Rect{drawn->Center().x - 4, drawn->Center().y - 4, 8, 8});
        }
        if (card && card->IsShowing()) parts.emplace_back("'s card", *OnScreen(*card));
        for (const auto& [what, rect] : parts) {
          if (!(Rect{0, 0, size.x, size.y}).Contains(rect.Center())) continue;
          if (what.empty()) {
            for (const auto& [whose, shown] : cards) {
              if (shown.Overlaps(rect))
                faults.push_back(Format("{0} at {1}: under {2}'s card", article->TableID(), rect.Center(), whose));
            }
          }
          const std::vector<std::string> over = ScreenPartsOver(rect);
          if (!over.empty())
            faults.push_back(Format("{0}{1} at {2}: under {3}", article->TableID(), what, rect.Center(), over.front()));
        }
      }
      EXPECT_EQ(faults, std::vector<std::string>{}) << width << "x" << height;
    });
  }
}

// A visit keeps the map as it was left, and the home island keeps what stands on it.
TEST(ActivityLevel, TheMapIsKeptBetweenVisits) {
  Playtest game({.dataFolder = Scheduled()});
  EnterTidePools(game);
  game.Put(kTurtle, {2, -5});
  game.Wait(2);
  GoByChooser(game, "UIActivityMainView/Panel/RightDown/btn_WorldMap", "FirstHomeCard", false);
  game.WaitUntil("the new homeland", [] { return State() == GameConstants::GAME_STATE_HEROIC_INSTANCE; });
  game.Wait(2);
  const int homeSources = GameServer::GetInstance().spriteProxy->GetCount(kGardenBasket);
  GoByChooser(game, "UIHeroInstanceView/Panel/Content_RB/btn_WorldMap", Format("Activity{0}", kTide), true);
  game.WaitUntil("the activity's map again", [] { return State() == GameConstants::GAME_STATE_ACTIVITYLEVEL; });
  game.Wait(2);
  SettleOnThePools(game);
  EXPECT_EQ(LivingOf(kTurtle), 1) << "kept from the first visit";
  GoByChooser(game, "UIActivityMainView/Panel/RightDown/btn_WorldMap", "FirstHomeCard", false);
  game.WaitUntil("the new homeland", [] { return State() == GameConstants::GAME_STATE_HEROIC_INSTANCE; });

  EXPECT_EQ(GameServer::GetInstance().spriteProxy->GetCount(kGardenBasket), homeSources) << "the home island untouched";
}

// The casual activity's card leads to its own berry grove, under the main screen of every kind but the level
// activity's, with the activity's stamina in the currency bar.
TEST(ActivityLevel, TheCasualActivityIsPlayedOnItsOwnMap) {
  Playtest game({.dataFolder = Scheduled(7 * 24 * kHour, kFair, 4, 9102)});
  game.Start();
  game.Wait(2);
  DismissTaskPopups(game);
  GoByChooser(game, "UIHeroInstanceView/Panel/Content_RB/btn_WorldMap", Format("Activity{0}", kFair), true);
  game.WaitUntil("the grove", [] { return State() == GameConstants::GAME_STATE_ACTIVITYLEVEL; });
  game.Wait(2);
  CloseGifts(game);
  EXPECT_TRUE(IsOpen(UIDefine::UIActivityMainNewView));
  EXPECT_FALSE(IsOpen(UIDefine::UIActivityMainView));
  EXPECT_EQ(GameServer::GetInstance().spriteProxy->GetCount(kBerryBush), 1);
  EXPECT_TRUE(Shows(game, "UIHeroCoinBarView/Panel/Content/ActivityWorkPhy"));
  EXPECT_EQ(Stamina()._WorkerPhysical(), Stamina()._WorkerPhysicalUpperLimit());
  EXPECT_GT(Stamina()._WorkerPhysical(), 0);
  // The grove's fair keeps its own tokens and days: its gate is not drawn like the island's fair.
  EXPECT_TRUE(Shows(game, "UIActivityGateView/ActivityGate_Grove/Btn"));
}

// The gold turntable stands on a window of its own, with its name, its bubble and its start button beside the wheel
// and its close button on the window's corner, clear of the counters at the top; its pointer stands clear of its name,
// from 4:3 to 21:9.
TEST(ActivityLevel, TheGoldTurntableStandsOnItsWindowWithItsNameClearOfThePointer) {
  Playtest game({.dataFolder = Scheduled()});
  EnterTidePools(game);
  game.Tap("UIActivityMainView/Panel/RightDown/btn_Dial");
  game.WaitUntil("the turntable", [] { return IsOpen(UIDefine::UIActivityDialView); });
  const auto bounds = [&](const std::string& part) {
    return platform::RectLayout::Of(*game.Find("UIActivityDialView/Panel/" + part))->WorldBounds();
  };
  const auto inside = [](const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.Max().x <= outer.Max().x && inner.Max().y <= outer.Max().y;
  };
  for (const auto& [width, height] :
       {std::pair{1024, 640}, std::pair{1280, 720}, std::pair{1024, 768}, std::pair{2520, 1080}}) {
    platform::Screen::SetWindowSize(width, height);
    game.Wait(1);
    const std::string shape = Format("at {0}x{1}", width, height);
    ASSERT_TRUE(game.Find("UIActivityDialView/Panel/DialPanel/Frame")) << "the wheel has a window behind it";
    const Rect frame = bounds("DialPanel/Frame");
    for (const char* part : {"DialPanel/Dial", "DialPanel/text_Tittle", "DialPanel/img_bubble", "DialPanel/btn_start"})
      EXPECT_TRUE(inside(bounds(part), frame)) << part << " stands off the window " << shape;
    EXPECT_FALSE(bounds("DialPanel/Dial/Pointer").Overlaps(bounds("DialPanel/text_Tittle"))) << shape;
    EXPECT_FALSE(bounds("DialPanel/text_Tittle").Overlaps(bounds("DialPanel/img_bubble"))) << shape;
    const Rect close = bounds("btn_Close");
    EXPECT_LT(glm::distance(close.Center(), frame.Max()), close.width)
        << "the close button stands on the window's corner " << shape;
    int counters = 0;
    for (const Ptr<platform::Node>& counter : game.Find("UIHeroCoinBarView/Panel/Content")->Children()) {
      if (!counter->ActiveInHierarchy()) continue;
      ++counters;
      EXPECT_FALSE(platform::RectLayout::Of(*counter)->WorldBounds().Overlaps(close))
          << counter->Name() << " " << shape;
    }
    EXPECT_GT(counters, 0);
  }
}

// An article won flies into its bubble on the wheel's hub, where it waits for the window to close: it and its note
// stand on the window, clear of the prizes round the wheel, the start button, the words and the close button.
TEST(ActivityLevel, TheTurntablesPrizeBubbleStandsOnTheHubClearOfThePrizesAndButtons) {
  Playtest game({.dataFolder = Scheduled()});
  EnterTidePools(game);
  game.Tap("UIActivityMainView/Panel/RightDown/btn_Dial");
  game.WaitUntil("the turntable", [] { return IsOpen(UIDefine::UIActivityDialView); });
  const auto bounds = [&](const std::string& path) {
    return platform::RectLayout::Of(*game.Find(path))->WorldBounds();
  };
  const std::string dial = "UIActivityDialView/Panel/";
  for (const auto& [width, height] :
       {std::pair{1024, 640}, std::pair{1280, 720}, std::pair{1024, 768}, std::pair{2520, 1080}}) {
    platform::Screen::SetWindowSize(width, height);
    game.Wait(1);
    const std::string shape = Format("at {0}x{1}", width, height);
    const Ptr<UIActivityDialView> view =
        UIManager::GetInstance().GetPanelView(UIDefine::UIActivityDialView).As<UIActivityDialView>();
    ASSERT_TRUE(view);
    Notify(MSG_SHOP_BUBBLE, UIShopBubbleType::SPRITE, 20703, int64_t{-1}, 1, -1, view->EndPosition(),
           view->SlotPosition(0, false));
    game.Wait(2);
    const Ref<platform::Node> icon = game.Find("UIShopBubbleView/Panel/Bubble/Icon");
    const Ref<platform::Node> note = game.Find("UIShopBubbleView/Panel/Bubble/Note");
    ASSERT_TRUE(icon && note && note->ActiveInHierarchy()) << shape;
    if (const char* shots = std::getenv("FERN_SHOTS")) {
      game.Shot(std::filesystem::path(shots) / Format("dial_bubble_{0}x{1}.png", width, height));
    }
    const Rect frame = bounds(dial + "DialPanel/Frame");
    for (const Rect& part :
         {bounds("UIShopBubbleView/Panel/Bubble/Icon"), bounds("UIShopBubbleView/Panel/Bubble/Note")}) {
      EXPECT_TRUE(part.x >= frame.x && part.y >= frame.y && part.Max().x <= frame.Max().x &&
                  part.Max().y <= frame.Max().y)
          << "off the window " << shape;
      for (int k = 0; k < 10; ++k) {
        const std::string prize = Format("{0}DialPanel/Dial/RewardPanel/Bg/item_{1}/", dial, k);
        EXPECT_FALSE(part.Overlaps(bounds(prize + "IconPanel"))) << "prize " << k << " " << shape;
        EXPECT_FALSE(part.Overlaps(bounds(prize + "text_Num"))) << "prize " << k << " " << shape;
      }
      for (const char* other : {"DialPanel/btn_start", "DialPanel/img_bubble", "DialPanel/text_Tittle",
                                "DialPanel/AdPanel", "DialPanel/Dial/Pointer", "btn_Close"})
        EXPECT_FALSE(part.Overlaps(bounds(dial + other))) << other << " " << shape;
    }
    UIManager::GetInstance().Close(UIDefine::UIShopBubbleView);
    game.Wait(0.5f);
  }
}

// The amount of the prize that stands under the turntable's pointer; every prize stands the right way up.
std::string UnderThePointer(Playtest& game) {
  const std::string wheel = "UIActivityDialView/Panel/DialPanel/Dial/RewardPanel/Bg";
  const Vec3 pointer = game.Find("UIActivityDialView/Panel/DialPanel/Dial/Pointer")->Position();
  Ref<platform::Node> nearest;
  for (int k = 0; k < 10; ++k) {
    const Ref<platform::Node> prize = game.Find(fmt::format("{}/item_{}", wheel, k));
    EXPECT_NEAR(std::remainder(prize->EulerAngles().z, 360.f), 0, 0.5f) << "prize " << k;
    if (!nearest || glm::distance(prize->Position(), pointer) < glm::distance(nearest->Position(), pointer))
      nearest = prize;
  }
  return nearest->Find("text_Num")->GetComponent<platform::Text>()->GetText();
}

// The gold turntable takes its price once, turns for five seconds and gives exactly one prize, and its start button
// is shut while it turns and then while it cools down.
TEST(ActivityLevel, TheGoldTurntableGivesOnePrizeASpin) {
  Playtest game({.dataFolder = Scheduled()});
  EnterTidePools(game);
  struct Prizes : Object {
    int count = 0;
    int amount = 0;
    std::string nameKey;
    Subscriptions subscriptions;
    Prizes() {
      subscriptions.Add(MSG_SHOP_BUBBLE, {this, [this](UIShopBubbleType, int id, int64_t, int num, int, Vec3, Vec3) {
                                            ++count;
                                            amount = num;
                                            nameKey = TableRow("table_article", id).Text("Name");
                                          }});
      subscriptions.Add(MSG_COIN_MODIFY_VALUE_ANIMATION, {this, [this](int64_t type, int num, Vec3, Action<float>) {
                                                            ++count;
                                                            amount = num;
                                                            nameKey = TableRow("table_token", type).Text("NameKey");
                                                          }});
    }
  } prizes;
  CoinProxy& coins = *GameServer::GetInstance().player->coin;
  coins.OperationCoin(GameConstants::GAMEOBJECT_FIGURE_DIAMOND, 100, MonitorOperation::Plus, BI::ObtainPath::GM, false);
  const int diamonds = coins.CoinValue(GameConstants::GAMEOBJECT_FIGURE_DIAMOND);
  game.Tap("UIActivityMainView/Panel/RightDown/btn_Dial");
  game.WaitUntil("the turntable", [] { return IsOpen(UIDefine::UIActivityDialView); });
  game.Wait(1);
  const std::string start = "UIActivityDialView/Panel/DialPanel/btn_start";
  game.Tap(start);
  game.Wait(0.5f);
  EXPECT_EQ(coins.CoinValue(GameConstants::GAMEOBJECT_FIGURE_DIAMOND), diamonds - 20);
  EXPECT_EQ(prizes.count, 0) << "not before the wheel stops";
  game.Wait(5);
  const int afterSpin = coins.CoinValue(GameConstants::GAMEOBJECT_FIGURE_DIAMOND);
  EXPECT_EQ(prizes.count, 1);
  // The prize given is the one that stopped under the pointer, every prize stands the right way up, and the bubble
  // says what was won.
  EXPECT_EQ(UnderThePointer(game), fmt::format("x{}", prizes.amount));
  ASSERT_FALSE(prizes.nameKey.empty());
  const std::string won =
      game.Find("UIActivityDialView/Panel/DialPanel/img_bubble/text_desc")->GetComponent<platform::Text>()->GetText();
  EXPECT_NE(won.find(fmt::format("{} {}", prizes.amount, Localize(prizes.nameKey))), std::string::npos) << won;
  EXPECT_FALSE(GameServer::GetInstance().player->activityDialControl->Pending());
  EXPECT_FALSE(game.Find(start)->GetComponent<platform::Button>()->Interactable()) << "the wheel cools down";
  const auto faces = game.Find(start)->GetComponentsInChildren<platform::Image>(true);
  ASSERT_FALSE(faces.empty());
  EXPECT_TRUE(faces.front()->GetMaterial()) << "its count-down stands on grey, not on the green of Spin";
  game.Wait(6);
  EXPECT_EQ(prizes.count, 1);
  EXPECT_EQ(coins.CoinValue(GameConstants::GAMEOBJECT_FIGURE_DIAMOND), afterSpin);
}

int Coins(int64_t kind) { return GameServer::GetInstance().player->coin->CoinValue(kind); }

// Three of a kind in a row, the third dragged onto the second.
void Merge(Playtest& game, int tableId, Cell row) {
  for (int i = 0; i < 3; ++i) game.Put(tableId, row + Cell(i, 0));
  game.Wait(1);
  game.Drag(row + Cell(2, 0), row + Cell(1, 0));
  game.Wait(1.5f);
}

// The berry fair's chain is made when the fair starts, at home, where its first task, met already, is completed and
// paid. In the grove the gift button counts the tasks done; four merges complete the rest (the basket's task comes
// and is done at once), the gifts open, the free one pays once under a double tap, and the one for money is bought
// through the pretend store and given once.
TEST(ActivityLevel, TheFairsTaskChainCompletesAndItsGiftsPayOnce) {
  Playtest game({.dataFolder = Scheduled(7 * 24 * kHour, kFair, 4, 9102)});
  game.Start();
  game.Wait(2);
  const NewActivityTaskControl& chain = *GameServer::GetInstance().player->newActivityTaskControl;
  ASSERT_TRUE(chain.Chain(kFair));
  EXPECT_EQ(chain.Chain(kFair)->completeTaskIds.size(), 1u) << "the arrival, met at the start with no activity current";
  DismissTaskPopups(game);
  GoByChooser(game, "UIHeroInstanceView/Panel/Content_RB/btn_WorldMap", Format("Activity{0}", kFair), true);
  game.WaitUntil("the grove", [] { return State() == GameConstants::GAME_STATE_ACTIVITYLEVEL; });
  game.WaitUntil("the gifts, on entry", [] { return IsOpen(UIDefine::UINewActivityTaskGiftView); }, 10);
  game.Wait(1);
  EXPECT_FALSE(game.Find("UINewActivityTaskGiftView/Panel/LeftPanel/btn_Claim")
                   ->GetComponent<platform::Button>()
                   ->Interactable());
  game.Tap("UINewActivityTaskGiftView/Panel/btn_Close");
  game.Wait(1);
  EXPECT_TRUE(Shows(game, "UINewActivityTaskGateView/Panel/LeftUp/btn_ActivityGift"));
  EXPECT_TRUE(Shows(game, "UINewHomeTaskItemGateView/Panel/Left")) << "the chain's column";

  Merge(game, kWildBerry, {-2, 1});
  DismissTaskPopups(game);
  Merge(game, kBerryCluster, {-2, -2});
  DismissTaskPopups(game);
  Merge(game, kBee, {-2, 3});
  DismissTaskPopups(game);
  ASSERT_EQ(chain.Chain(kFair)->completeTaskIds.size(), 5u);
  game.WaitUntil("the gifts, at the chain's end", [] { return IsOpen(UIDefine::UINewActivityTaskGiftView); }, 10);
  game.Wait(1.5f);

  const int diamonds = Coins(GameConstants::GAMEOBJECT_FIGURE_DIAMOND);
  const std::string free = "UINewActivityTaskGiftView/Panel/LeftPanel/btn_Claim";
  game.Tap(free);
  try {
    game.Tap(free);
  } catch (const Error&) {
  }
  game.Wait(2);
  EXPECT_EQ(Coins(GameConstants::GAMEOBJECT_FIGURE_DIAMOND), diamonds + 10);
  EXPECT_FALSE(game.Find(free)->GetComponent<platform::Button>()->Interactable());

  game.Tap("UINewActivityTaskGiftView/Panel/RightPanel/btn_Claim");
  game.WaitUntil("the purchase", [] { return IsOpen(UIDefine::UINewActivityTaskGiftMsgView); });
  game.Wait(1);
  game.Tap("UINewActivityTaskGiftMsgView/Panel/btn_Buy");
  game.WaitUntil("the store's sheet", [] { return IsOpen(UIDefine::UIPretendStoreView); });
  game.Wait(1);
  game.Tap("UIPretendStoreView/Panel/BtnGroup/btn_Pay");
  game.WaitUntil("the purchase closes", [] { return !IsOpen(UIDefine::UINewActivityTaskGiftMsgView); });
  game.Wait(2);
  EXPECT_EQ(Coins(GameConstants::GAMEOBJECT_FIGURE_DIAMOND), diamonds + 10 + 60);
  EXPECT_FALSE(game.Find("UINewActivityTaskGiftView/Panel/RightPanel/btn_Claim")
                   ->GetComponent<platform::Button>()
                   ->Interactable());
}

// The fair's first task is met as it arrives, on the new homeland, and its card waits there. A kill and then a quit,
// each before the card is tapped, leave its reward owed: each next start shows the card again on the new homeland,
// and its tap pays once.
TEST(ActivityLevel, AFairTasksCardLeftByAKillAndAQuitComesBackOnTheNewHomelandAndPaysOnce) {
  constexpr int kArrival = 340201;
  constexpr int kBeans = 1013;  // its award, 20
  const std::filesystem::path folder = Scheduled(7 * 24 * kHour, kFair, 4, 9102);
  const auto owedAndShown = [](Playtest& game) {
    game.WaitUntil("the card", [] { return IsOpen(UIDefine::UINewHomeCompleteTaskView); }, 15);
    EXPECT_EQ(State(), GameConstants::GAME_STATE_HEROIC_INSTANCE);
    EXPECT_TRUE(GameServer::GetInstance().player->newActivityTaskControl->RewardOwed(kArrival));
  };
  KilledIn([&] {
    Playtest game({.dataFolder = folder});
    game.Start();
    owedAndShown(game);
    Files::Write(folder / "beans", ToText(Coins(kBeans)));
    kill(getpid(), SIGKILL);
  });
  const int beans = TryParseInt(Files::Read(folder / "beans").value_or("")).value_or(-1);
  InAnotherRun([&] {
    Playtest game({.dataFolder = folder});
    game.Start();
    owedAndShown(game);
    game.Quit();
  });
  InAnotherRun([&] {
    Playtest game({.dataFolder = folder});
    game.Start();
    EXPECT_EQ(Coins(kBeans), beans) << "paid unseen at the quit";
    owedAndShown(game);
    game.Wait(1.5f);
    game.Tap(std::string(UIDefine::UINewHomeCompleteTaskView) + "/BG");
    game.Wait(2);
    EXPECT_EQ(Coins(kBeans), beans + 20);
    EXPECT_FALSE(GameServer::GetInstance().player->newActivityTaskControl->RewardOwed(kArrival));
    DismissTaskPopups(game);
    GoByChooser(game, "UIHeroInstanceView/Panel/Content_RB/btn_WorldMap", Format("Activity{0}", kFair), true);
    game.WaitUntil("the grove", [] { return State() == GameConstants::GAME_STATE_ACTIVITYLEVEL; });
    game.Wait(3);
    EXPECT_FALSE(IsOpen(UIDefine::UINewHomeCompleteTaskView)) << "shown once";
    EXPECT_EQ(Coins(kBeans), beans + 20) << "paid once";
  });
}

// The gifts' window may stay open while the player's stores are made anew, as the archive's loading makes them (the
// monkey met it after binding an account, which signs in again): the purchase window opened from it then read the
// gift's row from the chain that had gone. It shows the row of the player's chain as it now is.
TEST(ActivityLevel, TheGiftsWindowOpenedBeforeThePlayersStoresWereMadeAnewShowsTheNewOnes) {
  Playtest game({.dataFolder = Scheduled(7 * 24 * kHour, kFair, 4, 9102)});
  game.Start();
  game.Wait(2);
  DismissTaskPopups(game);
  GoByChooser(game, "UIHeroInstanceView/Panel/Content_RB/btn_WorldMap", Format("Activity{0}", kFair), true);
  game.WaitUntil("the grove", [] { return State() == GameConstants::GAME_STATE_ACTIVITYLEVEL; });
  game.WaitUntil("the gifts, on entry", [] { return IsOpen(UIDefine::UINewActivityTaskGiftView); }, 10);
  game.Wait(1);

  GameServer& server = GameServer::GetInstance();
  const Ref<NewActivityTaskControl> before = server.player->newActivityTaskControl;
  server.SetPlayer(Make<Player>());
  server.player->Init();
  server.player->InitArchive();
  server.player->LoadArchive();
  server.player->LoadArchived();
  game.Wait(0.5f);
  ASSERT_FALSE(before) << "the old chain has gone";
  ASSERT_TRUE(server.player->newActivityTaskControl->Chain(kFair));

  game.Tap("UINewActivityTaskGiftView/Panel/RightPanel/btn_Claim");
  game.WaitUntil("the purchase", [] { return IsOpen(UIDefine::UINewActivityTaskGiftMsgView); });
  game.Wait(1);
  const NewActivityTaskShopItemData* row = server.player->newActivityTaskControl->GetRightShopItemData();
  ASSERT_TRUE(row);
  const int first = row->rewardDatas[0].Quantity;
  EXPECT_EQ(game.Find("UINewActivityTaskGiftMsgView/Panel/RewardPanel/RewardItem_0/text_Num")
                ->GetComponent<platform::Text>()
                ->GetText(),
            Format("x{0}", first));
}

// Clears a heap put at the cell, by default driftwood, as a player does: a tap shows its felling panel, whose button
// clears it.
void ClearDriftwood(Playtest& game, Cell cell, int heap = kDriftwood) {
  game.Put(heap, cell);
  game.Wait(1);
  game.Tap(cell);
  game.Wait(0.5f);
  TapWidget(game, cell, HUDType::FellingPanel_Heroic, "btn_Harvest");
  game.Wait(1);
  // A task that asks for a clearing may be done by it.
  DismissTaskPopups(game);
}

// The name of the picture in the reap mark over a cleared heap, which shows what waits under it; empty when no mark
// shows or its icon has no picture.
std::string ReapMarkPicture(Cell cell) {
  const Ptr<NormalArticle> heap = GameServer::GetInstance().treasureProxy->GetNormalArticle(cell);
  if (!heap) return {};
  const Ptr<HUDBase> mark =
      HUDManager::GetInstance().GetHUDBaseBySpriteID_HUDType(heap->SpriteID(), HUDType::IconMark_Heroic);
  if (!mark || !mark->IsShowing()) return {};
  const Ref<platform::Node> icon = mark->HudObject()->Find("Content/iconParent/sprite_Icon");
  if (!icon || !icon->ActiveInHierarchy()) return {};
  const Ref<platform::SpriteRenderer> renderer = icon->GetComponent<platform::SpriteRenderer>();
  return renderer && renderer->GetPicture() ? renderer->GetPicture()->Name() : std::string();
}

void EnterGrove(Playtest& game);

// The tide pools' currency bar shows no activity stamina, so clearing driftwood there costs none.
TEST(ActivityLevel, DriftwoodIsClearedFreeOnTheTidePoolsWhoseBarShowsNoStamina) {
  Playtest game({.dataFolder = Scheduled()});
  EnterTidePools(game);
  EXPECT_FALSE(Shows(game, "UIHeroCoinBarView/Panel/Content/ActivityWorkPhy"));
  const int full = Stamina()._WorkerPhysical();
  ClearDriftwood(game, {2, -5});
  ClearDriftwood(game, {3, -5});
  EXPECT_EQ(Stamina()._WorkerPhysical(), full) << "nothing paid out of sight";
  // A heap's felling panel is titled for felling, which holds for driftwood as for a tree, before a felling and
  // while one runs under its clock.
  game.Put(kDriftwood, {4, -5});
  game.Wait(1);
  game.Tap({4, -5});
  game.Wait(0.5f);
  const Ptr<NormalArticle> heap = GameServer::GetInstance().treasureProxy->GetNormalArticle({4, -5});
  ASSERT_TRUE(heap);
  const Ptr<HUDBase> panel =
      HUDManager::GetInstance().GetHUDBaseBySpriteID_HUDType(heap->SpriteID(), HUDType::FellingPanel_Heroic);
  ASSERT_TRUE(panel && panel->IsShowing());
  for (const char* stage : {"sprite_Bg_0/text_Desc", "sprite_Bg_1/text_Desc"})
    EXPECT_EQ(panel->HudObject()->Find(stage)->GetComponent<platform::WorldText>()->GetText(), "Felling") << stage;
  // Each cleared heap shows what waits under it: first the tide's activity points, in their shell.
  game.Wait(9);
  EXPECT_EQ(ReapMarkPicture({2, -5}), "icon_point_tide");
  EXPECT_EQ(ReapMarkPicture({3, -5}), "icon_point_tide");
}

// On the berry grove, whose bar shows its stamina, clearing brambles spends it; time away brings a point back each
// period, and the next clearing spends from what came back.
TEST(ActivityLevel, ClearingBramblesSpendsTheStaminaTheGrovesBarShowsAndTimeAwayBringsBack) {
  Playtest game({.dataFolder = Scheduled(7 * 24 * kHour, kFair, 4, 9102)});
  EnterGrove(game);
  const auto shown = [&] {
    return game.Find("UIHeroCoinBarView/Panel/Content/ActivityWorkPhy/Text")->GetComponent<platform::Text>()->GetText();
  };
  ASSERT_TRUE(Shows(game, "UIHeroCoinBarView/Panel/Content/ActivityWorkPhy"));
  const int full = Stamina()._WorkerPhysical();
  ASSERT_GE(full, 8);
  ClearDriftwood(game, {2, -5}, kBramble);
  EXPECT_EQ(Stamina()._WorkerPhysical(), full - 4);
  ClearDriftwood(game, {3, -5}, kBramble);
  EXPECT_EQ(Stamina()._WorkerPhysical(), full - 8);
  game.Wait(1.5f);
  EXPECT_NE(shown().find(Format("{0}/{1}", full - 8, Stamina()._WorkerPhysicalUpperLimit())), std::string::npos)
      << shown();

  const int period = Stamina()._DefaultreplyWorkerPhysicalTimer();
  ASSERT_GT(period, 0);
  game.Away(3 * period + period / 2);
  game.Wait(2);
  EXPECT_EQ(Stamina()._WorkerPhysical(), full - 5);
  // The shops that open by themselves after some minutes on the map have opened: a player puts them away.
  for (int round = 0; round < 3; ++round) {
    DismissTaskPopups(game);
    if (IsOpen(UIDefine::UIMysteryJarView)) game.Tap("UIMysteryJarView/Panel/ItemContent/btn_Close");
    if (IsOpen(UIDefine::UIDiscountShopView)) game.Tap("UIDiscountShopView/Panel/btn_Close");
    game.Wait(1);
  }
  ClearDriftwood(game, {2, -4}, kBramble);
  EXPECT_EQ(Stamina()._WorkerPhysical(), full - 9) << "spent from what came back";
}

// The tide pools' activity tasks, as their slots on its map show them: the task of each of the three slots.
std::string SlotTask(int slot) {
  const TaskList& slots = GameServer::GetInstance().player->taskControl->GetLevelTaskDatas(9101);
  return slot < Count(slots) && slots[slot] ? slots[slot]->taskId : "-1";
}

int TasksDone() {
  const Ptr<ActivityBundle> tide = GameServer::GetInstance().operationalActivities->Bundle(kTide);
  return tide && tide->ActivityData ? tide->ActivityData->completeTaskCount : -1;
}

// What a player puts away between moves on the tide pools: the task popups, a trader's window that opened by itself as
// the things he asks for came (the player trades when a task asks for it), and the shops that open by themselves after
// some minutes on the map.
void PutAway(Playtest& game) {
  for (int round = 0; round < 4; ++round) {
    DismissTaskPopups(game);
    bool any = false;
    for (const char* view :
         {UIDefine::UIActivityOrderConversionView, UIDefine::UIMysteryJarView, UIDefine::UIDiscountShopView}) {
      if (!IsOpen(view)) continue;
      any = true;
      game.Close(view);
      game.Wait(1);
    }
    if (!any) return;
  }
}

// Puts an article on the tide pools; the map holds still while a trader's window that it opens is up, which the
// player closes.
void PutThere(Playtest& game, int tableId, Cell cell) {
  try {
    game.Put(tableId, cell);
  } catch (const Error&) {
    if (!IsOpen(UIDefine::UIActivityOrderConversionView)) throw;
  }
  PutAway(game);
}

// The first of three free cells in a row near the middle of the tide pools, where the player has room to merge: the
// camera keeps to the middle of the bay, and a drag at its edge would move it.
Cell FreeRow() {
  const TreasureProxy& cells = *GameServer::GetInstance().treasureProxy;
  const auto free = [&](Cell cell) {
    return std::abs(cell.x - cell.y) <= 5 && std::abs(cell.x + cell.y) <= 5 && !cells.GetNormalArticle(cell) &&
           cells.IsCellState(cell, CellState::Normal);
  };
  for (const int y : {-2, -1, 1, 0, 2, -3, 3, -4, 4}) {
    for (const int x : {-1, 0, -2, 1, -3, -4, 2}) {
      if (free({x, y}) && free({x + 1, y}) && free({x + 2, y})) return {x, y};
    }
  }
  throw Error("no room for three in a row");
}

// Three of a kind in a row on the tide pools, the third dragged onto the second.
void MergeOnTheTidePools(Playtest& game, int tableId) {
  PutAway(game);
  const Cell row = FreeRow();
  for (int i = 0; i < 3; ++i) PutThere(game, tableId, row + Cell(i, 0));
  game.Wait(1);
  game.Drag(row + Cell(2, 0), row + Cell(1, 0));
  game.Wait(1.5f);
  PutAway(game);
}

void TapTheTideChest(Playtest& game, int times) {
  const std::vector<Ptr<NormalArticle>> chests =
      GameServer::GetInstance().spriteProxy->GetSprites<NormalArticle>(kTideChest);
  ASSERT_FALSE(chests.empty());
  PutAway(game);
  for (int tap = 0; tap < times; ++tap) {
    game.Tap(chests.front()->Coordinate());
    game.Wait(0.6f);
    PutAway(game);
  }
}

// A done task is claimed as a player claims it: a tap on its slot opens its popup, whose claim button gives what it
// gives and brings the slot's next task.
void ClaimTask(Playtest& game, int slot) {
  PutAway(game);
  const std::string task = SlotTask(slot);
  const int given = TableRow("table_drop", TableRow("table_task", task).Int("TaskAward")).Int("ArticleId");
  const int before = LivingOf(given);
  game.Tap(Format("UITaskView/Task_{0}", slot));
  game.WaitUntil("the task's popup", [] { return IsOpen(UIDefine::UITaskPopUpView); });
  game.Wait(1);
  game.Tap("UITaskPopUpView/btn_Receive");
  game.WaitUntil("the popup closes", [] { return !IsOpen(UIDefine::UITaskPopUpView); });
  game.Wait(1.5f);
  EXPECT_EQ(LivingOf(given), before + 1) << "what task " << task << " gives, once";
  PutAway(game);
}

int ArticlesOf(int tableId) { return LivingOf(tableId); }

void TapTheTipsOk(Playtest& game) {
  game.Wait(1);
  game.Tap("UIPureTextPopUpView/BtnGroup/btn_OK");
  game.WaitUntil("the tip closes", [] { return !IsOpen(UIDefine::UIPureTextPopUpView); });
  game.Wait(1);
}

std::string TextOf(Playtest& game, std::string_view path) {
  return game.Find(path)->GetComponent<platform::Text>()->GetText();
}

// On the tide pools a player does the ten activity tasks of its three slots by taps, merges, a trade and a clearing,
// each counted once as it is done and claimed in its popup. The tenth sends the activity's task award to the new
// homeland's mailbox once: the reward bar stands full, a tip says where the award went, and its goods come in a
// mail bubble when the new homeland is next entered, which the player taps to set them on the map. A second visit
// home brings nothing more.
TEST(ActivityLevel, TheTenActivityTasksOfTheTidePoolsSendTheirAwardHomeOnce) {
  Playtest game({.dataFolder = Scheduled()});
  EnterTidePools(game);
  ASSERT_EQ(TasksDone(), 0);
  EXPECT_EQ((std::vector<std::string>{SlotTask(0), SlotTask(1), SlotTask(2)}),
            (std::vector<std::string>{"91011", "91021", "91031"}));
  for (int slot = 0; slot < 3; ++slot) EXPECT_TRUE(Shows(game, Format("UITaskView/Task_{0}", slot)));
  MailPostController& mail = *GameServer::GetInstance().mailPost;
  ASSERT_EQ(mail.CountDropsWaiting(kNewHomeland, 3111), 0);

  // The first slot: five taps on the tide chest.
  TapTheTideChest(game, 5);
  EXPECT_EQ(TasksDone(), 1);
  ClaimTask(game, 0);
  ASSERT_EQ(SlotTask(0), "91012");
  // Sea glass merged twice: the third slot's first task takes one, the first slot's second both.
  MergeOnTheTidePools(game, 50101);
  EXPECT_EQ(TasksDone(), 2);
  MergeOnTheTidePools(game, 50101);
  EXPECT_EQ(TasksDone(), 3);
  ClaimTask(game, 2);
  ClaimTask(game, 0);
  ASSERT_EQ((std::vector<std::string>{SlotTask(0), SlotTask(2)}), (std::vector<std::string>{"91013", "91032"}));
  MergeOnTheTidePools(game, kFloat);
  EXPECT_EQ(TasksDone(), 4);
  ClaimTask(game, 0);
  ASSERT_EQ(SlotTask(0), "91014");
  // A trade with the old sailor, whose window opens from his button: two glass floats for a message bottle.
  const Cell floats = FreeRow();
  PutThere(game, kFloat, floats);
  PutThere(game, kFloat, floats + Cell(2, 0));
  game.Tap(Format("{0}/Panel/RightDown/ActivityOrder/Item", UIDefine::UIActivityMainView));
  game.WaitUntil("the sailor's window", [] { return IsOpen(UIDefine::UIActivityOrderConversionView); });
  game.Wait(1);
  game.Tap("UIActivityOrderConversionView/Panel/BG/Order/ConversionBtn");
  game.Wait(2);
  PutAway(game);
  EXPECT_EQ(TasksDone(), 5);
  ClaimTask(game, 0);
  EXPECT_EQ(SlotTask(0), "-1") << "the first slot's tasks are all done";
  EXPECT_FALSE(Shows(game, "UITaskView/Task_0"));

  // The second slot: hermit crabs merged, a driftwood heap cleared and starfish merged.
  MergeOnTheTidePools(game, 50201);
  EXPECT_EQ(TasksDone(), 6);
  ClaimTask(game, 1);
  ClearDriftwood(game, FreeRow());
  // The worker takes a moment over the heap.
  game.WaitUntil("the heap cleared", [] { return TasksDone() == 7; });
  PutAway(game);
  ClaimTask(game, 1);
  MergeOnTheTidePools(game, kStarfish);
  EXPECT_EQ(TasksDone(), 8);
  ClaimTask(game, 1);
  EXPECT_EQ(SlotTask(1), "-1");

  // The third slot: ten more taps on the chest, and hermit crabs merged twice.
  TapTheTideChest(game, 10);
  EXPECT_EQ(TasksDone(), 9);
  ClaimTask(game, 2);
  ASSERT_EQ(SlotTask(2), "91033");
  EXPECT_EQ(mail.CountDropsWaiting(kNewHomeland, 3111), 0) << "nine tasks earn nothing yet";
  MergeOnTheTidePools(game, 50201);
  MergeOnTheTidePools(game, 50201);
  EXPECT_EQ(TasksDone(), 10);
  EXPECT_EQ(mail.CountDropsWaiting(kNewHomeland, 3111), 1);
  // A tip says where the award went.
  ASSERT_TRUE(IsOpen(UIDefine::UIPureTextPopUpView));
  EXPECT_EQ(TextOf(game, "UIPureTextPopUpView/text_Desc"), Localize("活动提示内容1004"));
  TapTheTipsOk(game);
  ClaimTask(game, 2);
  EXPECT_EQ(SlotTask(2), "-1");
  EXPECT_EQ(TextOf(game, "UIActivityMainView/Reward/Text"), "10 / 10");
  EXPECT_EQ(mail.CountDropsWaiting(kNewHomeland, 3111), 1) << "the tenth pays once";
  // With ten done, the reward bar says so again instead of showing the award.
  game.Tap("UIActivityMainView/Reward");
  game.WaitUntil("the tip", [] { return IsOpen(UIDefine::UIPureTextPopUpView); });
  EXPECT_FALSE(IsOpen(UIDefine::UIActivityTaskRewardView));
  TapTheTipsOk(game);

  // Home, where the mail bubble comes; tapped, it sets the trunk, two gems and a gift box on the map.
  GoByChooser(game, "UIActivityMainView/Panel/RightDown/btn_WorldMap", "FirstHomeCard", false);
  game.WaitUntil("the new homeland", [] { return State() == GameConstants::GAME_STATE_HEROIC_INSTANCE; });
  game.Wait(3);
  EXPECT_EQ(mail.CountDropsWaiting(kNewHomeland, 3111), 0) << "taken out on arrival";
  const int trunks = ArticlesOf(20904);
  const int gems = ArticlesOf(20802);
  const int boxes = ArticlesOf(20903);
  std::vector<Cell> bubbles;
  std::multiset<int> held;
  for (const Ptr<BaseSprite>& sprite : GameServer::GetInstance().spriteProxy->GetAllSprites()) {
    const Ptr<BubbleSpriteData> bubble = sprite->Record() ? sprite->Record().As<BubbleSpriteData>() : nullptr;
    if (!bubble || sprite->TableID() != kMailBubble) continue;
    // A bubble floats where it is drawn, which is not a cell of its own.
    bubbles.push_back(GlobalGrid::ConvertWorldToCell(sprite->Position()));
    for (const Ptr<BubbleItemData>& item : bubble->ItemDataList) {
      for (int n = 0; n < item->ProductCount; ++n) held.insert(item->ArticleId);
    }
  }
  ASSERT_EQ(bubbles.size(), 1u) << "the award's parcel, in one mail bubble";
  EXPECT_EQ(held, (std::multiset<int>{20802, 20802, 20903, 20904}));
  game.Tap(bubbles.front());
  game.Wait(3);
  EXPECT_EQ(ArticlesOf(20904), trunks + 1);
  EXPECT_EQ(ArticlesOf(20802), gems + 2);
  EXPECT_EQ(ArticlesOf(20903), boxes + 1);

  GoByChooser(game, "UIHeroInstanceView/Panel/Content_RB/btn_WorldMap", Format("Activity{0}", kTide), true);
  game.WaitUntil("the activity's map again", [] { return State() == GameConstants::GAME_STATE_ACTIVITYLEVEL; });
  game.Wait(3);
  for (int round = 0; round < 3; ++round) {
    game.Wait(1);
    PutAway(game);
  }
  EXPECT_EQ(TextOf(game, "UIActivityMainView/Reward/Text"), "10 / 10");
  GoByChooser(game, "UIActivityMainView/Panel/RightDown/btn_WorldMap", "FirstHomeCard", false);
  game.WaitUntil("the new homeland again", [] { return State() == GameConstants::GAME_STATE_HEROIC_INSTANCE; });
  game.Wait(3);
  EXPECT_EQ(TasksDone(), 10);
  EXPECT_EQ(ArticlesOf(20904), trunks + 1) << "the award stands, and came once";
  EXPECT_EQ(ArticlesOf(20802), gems + 2);
  EXPECT_EQ(ArticlesOf(20903), boxes + 1);
}

// The tide pools' mystery jar opens from its button; its jar for money is bought through the pretend store and its
// tide chest arrives on the map once, however long one waits after.
TEST(ActivityLevel, AMysteryJarBoughtThroughTheStoreArrivesOnce) {
  Playtest game({.dataFolder = Scheduled()});
  EnterTidePools(game);
  ASSERT_TRUE(Shows(game, "UIActivityMainView/Panel/RightDown/btn_MysteryJar"));
  game.Tap("UIActivityMainView/Panel/RightDown/btn_MysteryJar");
  game.WaitUntil("the jars", [] { return IsOpen(UIDefine::UIMysteryJarView); });
  game.Wait(1);
  const int chests = LivingOf(kTideChest);
  game.Tap("UIMysteryJarView/Panel/ItemContent/Item_3/img_FrontSide/UIBuyButton");
  game.WaitUntil("the store's sheet", [] { return IsOpen(UIDefine::UIPretendStoreView); });
  game.Wait(1);
  game.Tap("UIPretendStoreView/Panel/BtnGroup/btn_Pay");
  game.WaitUntil("the sheet closes", [] { return !IsOpen(UIDefine::UIPretendStoreView); });
  game.Wait(3);
  EXPECT_EQ(LivingOf(kTideChest), chests + 1);
  game.Wait(5);
  EXPECT_EQ(LivingOf(kTideChest), chests + 1);
  EXPECT_EQ(ActivityShopProxy::Current()->GetJarBuyTimes(kTide, 310204), 1);
}

// The free jar's glass float lands on the tide pools; with the one float that the pools start with, it completes the
// old sailor's order of two, and his trade window opens by itself over the jars. The float is his to take: a trade
// takes both.
TEST(ActivityLevel, TheFreeJarsFloatLandsAndCompletesTheSailorsOrder) {
  Playtest game({.dataFolder = Scheduled()});
  EnterTidePools(game);
  ASSERT_EQ(LivingOf(kFloat), 1);
  game.Tap("UIActivityMainView/Panel/RightDown/btn_MysteryJar");
  game.WaitUntil("the jars", [] { return IsOpen(UIDefine::UIMysteryJarView); });
  game.Wait(1);
  game.Tap("UIMysteryJarView/Panel/ItemContent/Item_0/img_FrontSide/UIBuyButton");
  game.WaitUntil("the sailor's trade", [] { return IsOpen(UIDefine::UIActivityOrderConversionView); }, 5);
  EXPECT_EQ(LivingOf(kFloat), 2) << "the jar's float is on the map";
  EXPECT_EQ(ActivityShopProxy::Current()->GetJarBuyTimes(kTide, 310201), 1);
}

// The discount shop shows its first pack; bought for its forty diamonds after the confirmation, it drops its two
// message bottles and two starfish on the map, and the next pack is shown once the day's two are sold.
TEST(ActivityLevel, TheDiscountShopSellsAtItsPrice) {
  Playtest game({.dataFolder = Scheduled()});
  EnterTidePools(game);
  CoinProxy& coins = *GameServer::GetInstance().player->coin;
  coins.OperationCoin(GameConstants::GAMEOBJECT_FIGURE_DIAMOND, 200, MonitorOperation::Plus, BI::ObtainPath::GM, false);
  ASSERT_TRUE(Shows(game, "UIActivityMainView/Panel/RightDown/btn_DiscountShop"));
  game.Tap("UIActivityMainView/Panel/RightDown/btn_DiscountShop");
  game.WaitUntil("the discount shop", [] { return IsOpen(UIDefine::UIDiscountShopView); });
  game.Wait(1);
  const int diamonds = coins.CoinValue(GameConstants::GAMEOBJECT_FIGURE_DIAMOND);
  const int bottles = LivingOf(kBottle);
  const int starfish = LivingOf(kStarfish);
  std::vector<BIParameters> recorded;
  Subscriptions analytics;
  analytics.Add(MSG_BI_EVENT, Action<std::string, BIParameters>::Unowned([&](std::string key, BIParameters parameters) {
                  if (key == "store") recorded.push_back(std::move(parameters));
                }));
  std::vector<std::string> toasts;
  analytics.Add(MSG_UI_TIPSBAR_SHOW,
                Action<std::string>::Unowned([&](std::string text) { toasts.push_back(std::move(text)); }));
  game.Tap("UIDiscountShopView/Panel/UIBuyButton");
  game.WaitUntil("the confirmation", [] { return IsOpen(UIDefine::UIPureTextPopUpView); });
  game.Wait(1);
  game.Tap("UIPureTextPopUpView/Panel/BtnGroup/UIBuyButton");
  game.Wait(3);
  EXPECT_EQ(coins.CoinValue(GameConstants::GAMEOBJECT_FIGURE_DIAMOND), diamonds - 40);
  EXPECT_EQ(LivingOf(kBottle), bottles + 2);
  EXPECT_EQ(LivingOf(kStarfish), starfish + 2);
  EXPECT_EQ(ActivityShopProxy::Current()->GetDiscountBuyTimes(kTide, 3111), 1);
  // The window shows the same pack again, the day's second: a word says that the first was bought, and where it went.
  EXPECT_THAT(toasts, testing::Contains(Localize("活动折扣商店购买成功")));
  // The purchase's record counts the pack bought, after it is counted.
  ASSERT_EQ(recorded.size(), 1u);
  EXPECT_EQ(recorded[0].At("activityid"), ToText(kTide));
  EXPECT_EQ(recorded[0].At("itemID"), "3111");
  EXPECT_EQ(recorded[0].At("amount"), "40");
  EXPECT_EQ(recorded[0].At("currency_type"), ToText(ToNumber(PayType::DIAMOND)));
  EXPECT_EQ(recorded[0].At("buytimes"), "1");
}

// When the activity ends while the player is away, the save of its map is dropped, so that its next run starts
// afresh; the home island keeps what stands on it.
TEST(ActivityLevel, AnEndedActivitysMapIsResetAndTheHomeIslandKept) {
  Playtest game({.dataFolder = Scheduled()});
  EnterTidePools(game);
  game.Put(kTurtle, {2, -5});
  game.Wait(2);
  GoByChooser(game, "UIActivityMainView/Panel/RightDown/btn_WorldMap", "FirstHomeCard", false);
  game.WaitUntil("the new homeland", [] { return State() == GameConstants::GAME_STATE_HEROIC_INSTANCE; });
  game.Wait(2);
  StorageManager& storage = StorageManager::GetInstance();
  const std::string table = storage.GetLevelTable(9101);
  ASSERT_TRUE(storage.Enquire(table)) << "the map is saved on leaving";
  const int homeSources = GameServer::GetInstance().spriteProxy->GetCount(kGardenBasket);

  game.Away(25.5 * kHour);
  game.WaitUntil("the tide pools' map reset", [&] { return !storage.Enquire(table); }, 60);
  EXPECT_EQ(GameServer::GetInstance().spriteProxy->GetCount(kGardenBasket), homeSources) << "the home island untouched";
}

// A player below the tide pools' level goes to their map by the console. The web service lists the activity as closed
// for them, and when the game next asks, the map is open: the player is told that the activity is over and sent home,
// and the map, played on and saved meanwhile, is reset only once they have left it.
TEST(ActivityLevel, AnActivityThatClosesWhileItsMapIsOpenSendsThePlayerHomeBeforeTheMapIsReset) {
  const std::filesystem::path folder = Scheduled();
  nlohmann::json calendar = nlohmann::json::parse(*Files::Read(folder / "services" / "activities.json"));
  calendar["activities"][0]["min_level"] = 99;
  Files::Write(folder / "services" / "activities.json", calendar.dump());
  Playtest game({.dataFolder = folder, .console = true});
  game.Start();
  game.Wait(2);
  ASSERT_FALSE(GameServer::GetInstance().operationalActivities->Bundle(kTide)) << "closed for this player";
  EnterByConsole(game, "9101");
  game.WaitUntil("the tide pools' map", [] { return State() == GameConstants::GAME_STATE_ACTIVITYLEVEL; });
  game.Wait(2);
  DismissTaskPopups(game);
  game.Put(kTurtle, {2, -5});
  game.Wait(1);
  // As the map's auto-save writes it.
  Notify(MSG_STORAGE_WRITE_INLEVEL, GameConstants::STORAGE_WRITE_INLEVEL_TYPE_LEVEL, true, false);
  StorageManager& storage = StorageManager::GetInstance();
  const std::string table = storage.GetLevelTable(9101);
  ASSERT_TRUE(storage.Enquire(table));

  game.Away(601);  // the list is asked for again
  game.WaitUntil("the notice", [] { return IsOpen(UIDefine::UIPureTextPopUpView); }, 10);
  game.Wait(1);
  EXPECT_EQ(game.Find("UIPureTextPopUpView/Panel/img_TitleBg/text_Title")->GetComponent<platform::Text>()->GetText(),
            Localize("活动提示标题1005"));
  EXPECT_EQ(State(), GameConstants::GAME_STATE_ACTIVITYLEVEL);
  EXPECT_TRUE(storage.Enquire(table)) << "not reset under the player's feet";
  EXPECT_EQ(LivingOf(kTurtle), 1);

  game.Tap("UIPureTextPopUpView/Panel/BtnGroup/btn_OK");
  game.WaitUntil("the new homeland", [] { return State() == GameConstants::GAME_STATE_HEROIC_INSTANCE; });
  game.Wait(2);
  EXPECT_FALSE(storage.Enquire(table)) << "reset once left";
  game.Away(601);
  game.Wait(2);
  EXPECT_FALSE(IsOpen(UIDefine::UIPureTextPopUpView)) << "told once";
}

// Killed while the wheel turns: the spin was paid for once, and its prize is owed in the save. Back on the activity's
// map, the turntable opens again by itself, gives the prize once and says what it was; opening it again gives nothing
// more.
TEST(ActivityLevel, ATurntablePrizeOwedOverAKillIsGivenOnce) {
  const std::filesystem::path folder = Scheduled();
  KilledIn([&] {
    Playtest game({.dataFolder = folder});
    EnterTidePools(game);
    CoinProxy& coins = *GameServer::GetInstance().player->coin;
    coins.OperationCoin(GameConstants::GAMEOBJECT_FIGURE_DIAMOND, 100, MonitorOperation::Plus, BI::ObtainPath::GM,
                        false);
    game.Tap("UIActivityMainView/Panel/RightDown/btn_Dial");
    game.WaitUntil("the turntable", [] { return IsOpen(UIDefine::UIActivityDialView); });
    game.Wait(1);
    game.Tap("UIActivityDialView/Panel/DialPanel/btn_start");
    game.Wait(1);
    if (GameServer::GetInstance().player->activityDialControl->Pending())
      Files::Write(folder / "diamonds", ToText(coins.CoinValue(GameConstants::GAMEOBJECT_FIGURE_DIAMOND)));
    kill(getpid(), SIGKILL);
  });
  const int diamonds = TryParseInt(Files::Read(folder / "diamonds").value_or("")).value_or(-1);
  ASSERT_GE(diamonds, 0) << "the spin was not under way at the kill";
  struct Prizes : Object {
    int count = 0;
    int amount = 0;
    std::string nameKey;
    Subscriptions subscriptions;
    Prizes() {
      subscriptions.Add(MSG_SHOP_BUBBLE, {this, [this](UIShopBubbleType, int id, int64_t, int num, int, Vec3, Vec3) {
                                            ++count;
                                            amount = num;
                                            nameKey = TableRow("table_article", id).Text("Name");
                                          }});
      subscriptions.Add(MSG_COIN_MODIFY_VALUE_ANIMATION, {this, [this](int64_t type, int num, Vec3, Action<float>) {
                                                            ++count;
                                                            amount = num;
                                                            nameKey = TableRow("table_token", type).Text("NameKey");
                                                          }});
    }
  };
  InAnotherRun([&] {
    Playtest game({.dataFolder = folder});
    Prizes prizes;
    EnterTidePools(game);
    game.WaitUntil("the turntable, by itself", [] { return IsOpen(UIDefine::UIActivityDialView); }, 10);
    game.Wait(3);
    ActivityDialControl& dial = *GameServer::GetInstance().player->activityDialControl;
    CoinProxy& coins = *GameServer::GetInstance().player->coin;
    EXPECT_EQ(coins.CoinValue(GameConstants::GAMEOBJECT_FIGURE_DIAMOND), diamonds) << "paid once, before the kill";
    EXPECT_EQ(prizes.count, 1);
    EXPECT_FALSE(dial.Pending());
    const std::string said =
        game.Find("UIActivityDialView/Panel/DialPanel/img_bubble/text_desc")->GetComponent<platform::Text>()->GetText();
    EXPECT_NE(said, Localize("黄金转盘气泡文字")) << "the wheel says what it paid";
    EXPECT_THAT(said, testing::HasSubstr(ToText(prizes.amount)));
    EXPECT_EQ(UnderThePointer(game), fmt::format("x{}", prizes.amount)) << "the pointer shows the prize paid";
    game.Tap("UIActivityDialView/Panel/btn_Close");
    game.Wait(1);
    game.Tap("UIActivityMainView/Panel/RightDown/btn_Dial");
    game.WaitUntil("the turntable again", [] { return IsOpen(UIDefine::UIActivityDialView); });
    game.Wait(2);
    EXPECT_EQ(prizes.count, 1) << "given once";
  });
}

// Killed while the wheel turns, and the activity is over by the next start, so its map and turntable open no more:
// the prize drops once in a bubble on the map the player is on, with a tip that says where it came from.
TEST(ActivityLevel, ATurntablePrizeOwedPastItsActivityLandsWhereThePlayerIs) {
  const std::filesystem::path folder = Scheduled();
  KilledIn([&] {
    Playtest game({.dataFolder = folder});
    EnterTidePools(game);
    GameServer::GetInstance().player->coin->OperationCoin(GameConstants::GAMEOBJECT_FIGURE_DIAMOND, 100,
                                                          MonitorOperation::Plus, BI::ObtainPath::GM, false);
    game.Tap("UIActivityMainView/Panel/RightDown/btn_Dial");
    game.WaitUntil("the turntable", [] { return IsOpen(UIDefine::UIActivityDialView); });
    game.Wait(1);
    game.Tap("UIActivityDialView/Panel/DialPanel/btn_start");
    game.Wait(1);
    if (const auto owed = GameServer::GetInstance().player->activityDialControl->Pending())
      Files::Write(folder / "prize", ToText(owed->second));
    kill(getpid(), SIGKILL);
  });
  const int prizeId = TryParseInt(Files::Read(folder / "prize").value_or("")).value_or(-1);
  ASSERT_GT(prizeId, 0) << "the spin was not under way at the kill";
  Files::Write(folder / "services" / "activities.json", R"({"activities": []})");

  struct Drops : Object {
    std::vector<DropEntityData> seen;
    Subscriptions subscriptions;
    Drops() {
      subscriptions.Add(MSG_DROP_ITEM_EVENT, {this, [this](const DropEntityData& drop) { seen.push_back(drop); }});
    }
  };
  Drops drops;
  InAnotherRun([&] {
    Playtest game({.dataFolder = folder});
    game.Start();
    const ActivityGoleTurntable prizes;
    const auto prize = prizes.GetTableData(kTide, prizeId);
    ASSERT_TRUE(prize);
    const auto paid = [&] {
      return std::ranges::count_if(drops.seen, [&](const DropEntityData& drop) {
        return drop.dropItemType == prize->type && drop.productCount == prize->num &&
               (!TableDatas::HasTokenID(prize->type) ? drop.tableId == prize->awardID : true) && drop.toLevelId < 1;
      });
    };
    bool told = false;
    game.WaitUntil(
        "the prize, on the home map",
        [&] {
          for (const std::string& text : ShownTips()) told |= text == Localize("黄金转盘结束后奖励送达");
          return paid() > 0;
        },
        20);
    game.Wait(3);
    for (const std::string& text : ShownTips()) told |= text == Localize("黄金转盘结束后奖励送达");
    EXPECT_EQ(paid(), 1);
    EXPECT_TRUE(told) << "the tip says where it came from";
    EXPECT_FALSE(GameServer::GetInstance().player->activityDialControl->Pending());
    game.Away(601);  // the list is asked for again
    game.Wait(2);
    EXPECT_EQ(paid(), 1) << "given once";
  });
}

// The casual activity's grove, whose currency bar has the activity's stamina.
void EnterGrove(Playtest& game) {
  game.Start();
  game.Wait(2);
  DismissTaskPopups(game);
  GoByChooser(game, "UIHeroInstanceView/Panel/Content_RB/btn_WorldMap", Format("Activity{0}", kFair), true);
  game.WaitUntil("the grove", [] { return State() == GameConstants::GAME_STATE_ACTIVITYLEVEL; });
  game.Wait(2);
  CloseGifts(game);
}

// The berry fair's tokens come from the merges in its grove, one for a berry, and the grove's points bar counts them;
// its first row of prizes is its own, not the seaside fair's.
TEST(ActivityLevel, TheBerryFairsTokensComeFromTheGrovesMerges) {
  Playtest game({.dataFolder = Scheduled(7 * 24 * kHour, kFair, 4, 9102)});
  EnterGrove(game);
  platform::Random::Seed(5);
  const Ptr<ActivityBundle> fair = GameServer::GetInstance().operationalActivities->Bundle(kFair);
  ASSERT_TRUE(fair && fair->ActivityData && fair->ActivityInfo);
  EXPECT_NE(fair->ActivityInfo->ActivityPointId, 401) << "the seaside fair's prizes";
  ASSERT_EQ(fair->ActivityData->activityScore, 0);
  int merges = 0;
  while (fair->ActivityData->activityScore == 0 && merges < 12) {
    const int before = fair->ActivityData->activityScore;
    Merge(game, kWildBerry, FreeRowStart(3));
    DismissTaskPopups(game);
    ++merges;
    const int gained = fair->ActivityData->activityScore - before;
    EXPECT_TRUE(gained == 0 || gained == 1) << "a berry's merge gives one token or none, not " << gained;
  }
  EXPECT_GT(fair->ActivityData->activityScore, 0) << "after " << merges << " merges in the grove";
  // The main screen's points bar shows them.
  const Ref<platform::Node> parent = game.Find("UIActivityMainNewView/Panel/ActivityMainParent");
  ASSERT_TRUE(parent && !parent->Children().empty());
  const Ref<platform::Node> text = parent->Children().front()->Find("Points/Text");
  ASSERT_TRUE(text);
  EXPECT_TRUE(
      text->GetComponent<platform::Text>()->GetText().starts_with(Format("{0} / ", fair->ActivityData->activityScore)))
      << text->GetComponent<platform::Text>()->GetText();
}

constexpr char kStaminaButton[] = "UIHeroCoinBarView/Panel/Content/ActivityWorkPhy/Button";
constexpr char kStaminaForMoney[] = "UIWorkerPhysicalShopView/Panel/img_Bg/Cards/PayCard/btn_Buy";
constexpr int kGroveStaminaPack = 60;  // the grove's stamina for money

void OpenActivityStaminaShop(Playtest& game) {
  game.Tap(kStaminaButton);
  game.WaitUntil("the stamina shop", [] { return IsOpen(UIDefine::UIWorkerPhysicalShopView); });
  game.Wait(1);
}

// Inside the activity, the currency bar's stamina opens the stamina shop, whose pack for money is paid for in the
// pretend sheet and gives the activity's stamina of that pack, once.
TEST(ActivityLevel, StaminaBoughtForMoneyInTheActivityIsGrantedOnce) {
  Playtest game({.dataFolder = Scheduled(7 * 24 * kHour, kFair, 4, 9102)});
  EnterGrove(game);
  OpenActivityStaminaShop(game);
  const int stamina = Stamina()._WorkerPhysical();
  game.Tap(kStaminaForMoney);
  game.WaitUntil("the store's sheet", [] { return IsOpen(UIDefine::UIPretendStoreView); });
  game.Wait(1);
  game.Tap("UIPretendStoreView/Panel/BtnGroup/btn_Pay");
  game.WaitUntil("the sheet closes", [] { return !IsOpen(UIDefine::UIPretendStoreView); });
  game.Wait(3);
  EXPECT_EQ(Stamina()._WorkerPhysical(), stamina + kGroveStaminaPack);
  game.Wait(5);
  EXPECT_EQ(Stamina()._WorkerPhysical(), stamina + kGroveStaminaPack) << "once";
}

// Killed as the store's answer reached the game: the next start begins at home, where the activity's stamina cannot
// be given, so the store keeps the purchase; on the activity's map it is given, once, and no later start gives it
// again.
TEST(ActivityLevel, StaminaPaidForWhenTheGameWasKilledIsGrantedOnceOnTheActivitysMap) {
  const std::filesystem::path folder = Scheduled(7 * 24 * kHour, kFair, 4, 9102);
  KilledIn([&] {
    Playtest game({.dataFolder = folder});
    EnterGrove(game);
    OpenActivityStaminaShop(game);
    Files::Write(folder / "stamina", ToText(Stamina()._WorkerPhysical()));
    platform::Settings::Set("store.pretend_answer", "pay");
    AddEventListener(MSG_BI_EVENT, Action<std::string, BIParameters>::Unowned([](std::string key, BIParameters) {
                       if (key == "payment_verification") raise(SIGKILL);
                     }));
    game.Tap(kStaminaForMoney);
    game.Frames(30);
  });
  const int stamina = TryParseInt(Files::Read(folder / "stamina").value_or("")).value_or(-1);
  ASSERT_GT(stamina, 0);
  for (int start = 0; start < 2; ++start) {
    InAnotherRun([&] {
      Playtest game({.dataFolder = folder});
      EnterGrove(game);
      game.Wait(3);
      EXPECT_EQ(Stamina()._WorkerPhysical(), stamina + kGroveStaminaPack) << "start " << start;
      game.Wait(130);  // saved again
    });
  }
}

// Each card of the super points packs shows the points that its pack gives, as the table has them.
TEST(ActivityLevel, TheSuperPointsCardsShowTheirPacksPoints) {
  Playtest game({.dataFolder = Scheduled()});
  EnterTidePools(game);
  game.Tap("UIActivityMainView/Panel/RightDown/btn_SuperPointsPack");
  game.WaitUntil("the super points packs", [] { return IsOpen(UIDefine::UISuperPointsPackView); });
  game.Wait(1);
  for (int card = 0; card < 4; ++card) {
    const int pack = 310301 + card;
    EXPECT_EQ(TextOf(game, Format("UISuperPointsPackView/Panel/Content/img_Rope_{0}/img_CardBg/Content/trans_ScorePart/"
                                  "text_Score",
                                  card)),
              TableRow("table_activity_shop3", pack).Text("ScoreTips"))
        << "card " << card;
    // Only the fourth, which waits for the other three, shows its button grey.
    const auto faces =
        game.Find(Format("UISuperPointsPackView/Panel/Content/img_Rope_{0}/img_CardBg/Content/btn_Buy", card))
            ->GetComponentsInChildren<platform::Image>(true);
    ASSERT_FALSE(faces.empty());
    EXPECT_EQ(static_cast<bool>(faces.front()->GetMaterial()), card == 3) << "card " << card;
  }
}

// The tide pools' mystery jar opens by itself once the player has spent its show time on the map, counted over visits,
// and only that once.
TEST(ActivityLevel, TheMysteryJarOpensByItselfOnceItsShowTimeIsSpentOnTheMap) {
  Playtest game({.dataFolder = Scheduled()});
  EnterTidePools(game);
  game.Wait(100);
  GoByChooser(game, "UIActivityMainView/Panel/RightDown/btn_WorldMap", "FirstHomeCard", false);
  game.WaitUntil("the new homeland", [] { return State() == GameConstants::GAME_STATE_HEROIC_INSTANCE; });
  game.Wait(2);
  const int64_t kept = ActivityShopProxy::Current()->JarTimeElapsed(kTide);
  EXPECT_GE(kept, 100);
  EXPECT_LT(kept, 120);
  GoByChooser(game, "UIHeroInstanceView/Panel/Content_RB/btn_WorldMap", Format("Activity{0}", kTide), true);
  game.WaitUntil("the activity's map", [] { return State() == GameConstants::GAME_STATE_ACTIVITYLEVEL; });
  game.Wait(2);
  SettleOnThePools(game);
  game.Wait(270 - static_cast<float>(kept));
  EXPECT_FALSE(IsOpen(UIDefine::UIMysteryJarView)) << "not before its time";
  game.WaitUntil("the jars, by themselves", [] { return IsOpen(UIDefine::UIMysteryJarView); }, 40);
  EXPECT_EQ(ActivityShopProxy::Current()->JarTimeElapsed(kTide), 300);
  game.Wait(1);
  game.Tap("UIMysteryJarView/Panel/ItemContent/btn_Close");
  game.WaitUntil("the jars close", [] { return !IsOpen(UIDefine::UIMysteryJarView); });
  game.Wait(2);
  GoByChooser(game, "UIActivityMainView/Panel/RightDown/btn_WorldMap", "FirstHomeCard", false);
  game.WaitUntil("the new homeland again", [] { return State() == GameConstants::GAME_STATE_HEROIC_INSTANCE; });
  game.Wait(2);
  GoByChooser(game, "UIHeroInstanceView/Panel/Content_RB/btn_WorldMap", Format("Activity{0}", kTide), true);
  game.WaitUntil("the activity's map again", [] { return State() == GameConstants::GAME_STATE_ACTIVITYLEVEL; });
  game.Wait(2);
  SettleOnThePools(game);
  game.Wait(330);
  EXPECT_FALSE(IsOpen(UIDefine::UIMysteryJarView)) << "only once";
  EXPECT_EQ(ActivityShopProxy::Current()->JarTimeElapsed(kTide), 300);
}

int TidePoints() {
  const Ptr<ActivityBundle> tide = GameServer::GetInstance().operationalActivities->Bundle(kTide);
  return tide && tide->ActivityData ? tide->ActivityData->activityScore : -1;
}

// The tide pools' points come from the driftwood, and merges and trades give none: a cleared heap's ten points, waiting
// in its shell, count once the player taps them in. The pools' window says so in a line of its own, under its title
// banner, and its bar shows what was gathered.
TEST(ActivityLevel, TheTidesPointsComeFromClearedDriftwoodAndItsWindowSaysSo) {
  Playtest game({.dataFolder = Scheduled()});
  EnterTidePools(game);
  ASSERT_EQ(TidePoints(), 0);
  ClearDriftwood(game, {2, -5});
  game.WaitUntil("the heap's points in their shell", [] { return ReapMarkPicture({2, -5}) == "icon_point_tide"; }, 60);
  EXPECT_EQ(TidePoints(), 0) << "not before they are taken in";
  game.Tap(Cell{2, -5});
  game.Wait(2);
  PutAway(game);
  EXPECT_EQ(TidePoints(), 10);
  game.Tap(Cell{2, -5});
  game.Wait(2);
  PutAway(game);
  EXPECT_EQ(TidePoints(), 10) << "taken once";

  // The map's own three pieces of sea glass, in a row: the outer one dragged onto the middle makes a glass float,
  // which the old sailor takes in a trade.
  std::vector<Cell> glass;
  for (const Ptr<NormalArticle>& piece : GameServer::GetInstance().spriteProxy->GetSprites<NormalArticle>(kSeaGlass))
    glass.push_back(piece->Coordinate());
  ASSERT_EQ(glass.size(), 3u);
  std::ranges::sort(glass, [](Cell a, Cell b) { return a.x < b.x; });
  game.Drag(glass[2], glass[1]);
  game.Wait(2);
  ASSERT_EQ(LivingOf(kSeaGlass), 0) << "merged";
  if (IsOpen(UIDefine::UIActivityOrderConversionView)) {
    game.Tap("UIActivityOrderConversionView/Panel/BG/Order/ConversionBtn");
    game.Wait(2);
  }
  PutAway(game);
  EXPECT_EQ(TidePoints(), 10) << "neither the merge nor the trade gives points";

  const Ptr<UIActivityModel> model = Make<UIActivityModel>();
  model->activityBundle = GameServer::GetInstance().operationalActivities->Bundle(kTide);
  UIManager::GetInstance().Open(UIDefine::UIActivityStartView, model);
  game.WaitUntil("the pools' window", [] { return IsOpen(UIDefine::UIActivityStartView); });
  game.Wait(1);
  const auto text = [&](std::string_view path) {
    const Ref<platform::Node> node = game.Find(Format("UIActivityStartView/CodeControl/{0}", path));
    return node && node->ActiveInHierarchy() ? node->GetComponent<platform::Text>()->GetText() : std::string();
  };
  EXPECT_EQ(text("Title/Text"), "Tide Pool Dash");
  EXPECT_EQ(text("HowText"),
            "Clear the driftwood in the Tide Pools (on the Map). Each heap leaves 10 points in a shell: tap it to take "
            "them.");
  EXPECT_EQ(text("PointTextRight"), "10 / 20");
  // Each prize says the points at which it is won, the first of them the 20 that the figures count toward.
  std::vector<std::string> prizes;
  for (const Ptr<platform::Node>& cell : game.Find("UIActivityStartView/CodeControl/Rewards")->Children()) {
    if (!cell->ActiveSelf()) continue;
    const Ref<platform::Node> points = cell->Find("Score");
    prizes.push_back(points && points->ActiveInHierarchy() ? points->GetComponent<platform::Text>()->GetText() : "");
  }
  std::vector<std::string> stages;
  for (const Ptr<PointItem>& stage :
       GameServer::GetInstance().operationalActivities->Bundle(kTide)->ActivityInfo->PointInfo()->items)
    stages.push_back(Format("{0}", stage->Score));
  ASSERT_EQ(stages.size(), 8u);
  EXPECT_EQ(stages[0], "20");
  EXPECT_EQ(prizes, stages);
}

}  // namespace
}  // namespace fern
