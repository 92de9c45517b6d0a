#include <gmock/gmock.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "activities/activity_config.h"
#include "activities/operational_activities.h"
#include "assets/resource_manager.h"
#include "base/errors.h"
#include "base/format.h"
#include "base/parse.h"

#include "config/table_datas.h"
#include "config/table_row.h"
#include "core/bus/subscriptions.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/states/game_control.h"
#include "heroes/buffs/buff_manager.h"
#include "heroes/pets/feed_system.h"
#include "heroes/pets/na_feed_function.h"
#include "heroes/pets/pet_back_pack_proxy.h"
#include "heroes/pets/views/ui_exchange_views.h"
#include "heroes/pets/views/ui_pets_back_pack_views.h"
#include "heroes/views/ui_hero_view.h"
#include "hud/core/hud_base.h"
#include "hud/core/hud_type.h"
#include "hud/hud_manager.h"
#include "level/level_persistent_controller.h"
#include "level/level_persistent_data.h"
#include "map/map_transfer.h"
#include "merge/normal_article.h"
#include "outpost/views/ui_entrance_view.h"
#include "persistence/levels/level.h"
#include "persistence/levels/level_cache_manager.h"
#include "persistence/player.h"
#include "platform/app/files.h"
#include "platform/draw/camera.h"
#include "platform/draw/material.h"
#include "platform/draw/picture.h"
#include "platform/draw/sprite_renderer.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/text/world_text.h"
#include "platform/widgets/image.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/text.h"
#include "playtest/playtest.h"
#include "shop/messages.h"
#include "shop/shop_bubble_data.h"
#include "shop/shop_in_bubble_data.h"
#include "sprites/base_sprite.h"
#include "sprites/data/bubble_sprite_data.h"
#include "sprites/data/parcel_sprite_data.h"
#include "sprites/sprite_proxy.h"
#include "tests/support/another_run.h"
#include "tests/support/map_queries.h"
#include "tests/support/views.h"
#include "tests/support/widgets_on_map.h"
#include "tutorial/tutorial.h"
#include "tutorial/tutorial_proxy.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/overlays/ui_animation_input.h"
#include "ui/overlays/ui_fly_animation_view.h"
#include "ui/widgets/recycle_scroll_view.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr char kCards[] = "UIEntranceView/Panel/CardPanel/Scroll View/Viewport/Content/";
constexpr int kNest = 47701;
constexpr int kChick = 47101;
constexpr int kCrate = 47801;
constexpr int kGiftBox = 147102;
constexpr int kRooster = 47104;
constexpr int kHeron = 46301;
constexpr int kHeronsReeds = 61301;
constexpr int kBadger = 46201;
constexpr int kBadgersSett = 61201;

bool Shows(Playtest& game, std::string_view path) {
  const Ref<platform::Node> node = game.Find(path);
  return node && node->ActiveInHierarchy();
}

std::string Card(std::string_view card, std::string_view part) { return Format("{0}{1}/Bg/{2}", kCards, card, part); }

// The island opens at home level 9; these scenarios start with it open, as a player who has got that far.
std::filesystem::path IslandOpen() {
  const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
  platform::Files::Write(folder / "tables/table_system_open/pets_island_open.csv", "id,ConditionOpen0\n214,0\n213,0\n");
  return folder;
}

void WaitForState(Playtest& game, int state) {
  game.WaitUntil(Format("state {0}", state), [state] { return GameControl::GetCurrentStateId() == state; }, 60);
  game.Wait(2);
}

void GoToIsland(Playtest& game) {
  game.Tap("UIHeroInstanceView/Panel/Content_RB/btn_WorldMap");
  WaitForView(game, UIDefine::UIEntranceView);
  game.Tap(Card("SecondHomeCard", "ButtonPanel/btn_Go"));
  WaitForState(game, GAME_STATE_PETS_EDEN);
}

// Once the island is open, its card's go takes the player there: the island's own screen shows over its map, with
// the nest and the first pets. Its world-map button opens the chooser, now with "here" on the island's card, and the
// home island's go leads back to the new homeland as it was left.
TEST(PetsIsland, TheChooserTakesThePlayerThereAndBackWithTheHomeMapKept) {
  Playtest game({.content = IslandOpen()});
  game.Start();
  game.Wait(2);
  const int homeSprites = int(GameServer::GetInstance().spriteProxy->GetAllNormalArticle().size());
  GoToIsland(game);

  EXPECT_TRUE(IsOpen(UIDefine::UIPetsEdenView));
  EXPECT_FALSE(IsOpen(UIDefine::UIHeroInstanceView));
  EXPECT_EQ(GameServer::GetInstance().mapProxy->LevelId(), PetsEdenLevelID);
  EXPECT_EQ(CountOf(kNest), 1);
  EXPECT_GE(CountOf(kChick), 1);

  game.Tap("UIPetsEdenView/Panel/Content_RB/btn_WorldMap");
  WaitForView(game, UIDefine::UIEntranceView);
  const Ref<platform::Node> here = game.Find(Card("SecondHomeCard", "ButtonPanel/Here"));
  EXPECT_TRUE(here && here->ActiveInHierarchy());
  game.Tap(Card("FirstHomeCard", "ButtonPanel/btn_Go"));
  WaitForState(game, GAME_STATE_HEROIC_INSTANCE);
  EXPECT_EQ(GameServer::GetInstance().mapProxy->LevelId(), HeroicInstanceLevelID);
  EXPECT_EQ(int(GameServer::GetInstance().spriteProxy->GetAllNormalArticle().size()), homeSprites);
}

// With an activity on, the island's screen shows its gate over the map beside its own buttons: the gate's time and
// progress, as every panel there, take the taps on them, so that nothing under them is tapped by mistake and what
// stands over the map keeps clear of them.
TEST(PetsIsland, WhatTheIslandsScreenDrawsOverTheMapTakesTheTapsOnIt) {
  constexpr int64_t kFirstMorning = 1'767'607'200;  // when a play test's clock begins
  constexpr int kTide = 3101;
  const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
  const nlohmann::json tide = {{"act_id", kTide},
                               {"type", 1},
                               {"line_id", kTide * 100},
                               {"level_id", 9101},
                               {"anchor", kFirstMorning - 10},
                               {"period", 7 * 24 * 3600},
                               {"preview", 0},
                               {"start", 0},
                               {"reward", 24 * 3600},
                               {"close", 25 * 3600}};
  platform::Files::MakeFolder(folder / "services");
  platform::Files::Write(folder / "services" / "activities.json",
                         nlohmann::json{{"activities", nlohmann::json::array({tide})}}.dump());
  Playtest game({.dataFolder = folder, .content = IslandOpen()});
  game.Start();
  game.Wait(3);
  // The windows that come on arrival are put away.
  for (int round = 0; round < 8; ++round) {
    bool any = false;
    for (const char* popup : {UIDefine::UINewHomeCompleteTaskView, UIDefine::UINewHomeCreateTaskView}) {
      if (!IsOpen(popup)) continue;
      any = true;
      game.Tap(std::string(popup) + "/BG");
      game.Wait(1.5f);
    }
    if (IsOpen(UIDefine::UIActivityStartView)) {
      any = true;
      game.Tap("UIActivityStartView/CodeControl/Close");
      game.Wait(1.5f);
    }
    if (!any) break;
  }
  GoToIsland(game);
  const Ref<platform::Node> gate = game.Find("UIActivityGateView/ActivityGate_Tide/Btn");
  ASSERT_TRUE(gate && gate->ActiveInHierarchy()) << "the activity's gate on the island";
  EXPECT_EQ(PartsThatLetTapsThrough(), std::vector<std::string>{});
}

// The island has no way to the old homeland, which is reached from the home island. The old homeland's card in the
// chooser greys its go and says where the map is reached from, while the home island's card stays live; a tap on the
// grey go closes the chooser, the island stays, its screen comes back, and a tip says which way leads there.
TEST(PetsIsland, TheOldHomelandsGoFromTheIslandSaysToGoByTheHomeIsland) {
  Playtest game({.content = IslandOpen()});
  game.Start();
  game.Wait(2);
  GoToIsland(game);
  game.Tap("UIPetsEdenView/Panel/Content_RB/btn_WorldMap");
  WaitForView(game, UIDefine::UIEntranceView);
  const Ref<UIEntranceView> chooser = UIManager::GetInstance().GetPanelView<UIEntranceView>(UIDefine::UIEntranceView);
  const Ptr<ActivityBundle> jar = Make<ActivityBundle>();
  jar->ActivityState = ActivityState::START;
  jar->ActivityInfo = Make<ActivityInfo>();
  jar->ActivityInfo->Id = 3701;
  jar->ActivityInfo->LevelId = HomeLandLevelID;
  chooser->RefreshActivityItems({jar}, UIEntranceView::CurrentLevelID());
  game.Wait(0.5f);

  const auto grey = [&](std::string_view card) {
    const Ref<platform::Node> go = game.Find(Card(card, "ButtonPanel/btn_Go"));
    EXPECT_TRUE(go && go->ActiveInHierarchy()) << card;
    const Ptr<platform::Material> drawn = go ? go->GetComponent<platform::Image>()->GetMaterial() : nullptr;
    return drawn && drawn->Shader() == ResourceManager::GetInstance().GetUIDesaturateMaterial()->Shader();
  };
  EXPECT_TRUE(grey("Activity3701")) << "the old homeland's go looks live";
  EXPECT_FALSE(grey("FirstHomeCard")) << "the home island's go is grey";
  EXPECT_TRUE(game.Find(Card("Activity3701", "UnlockCondition"))->ActiveInHierarchy());
  EXPECT_EQ(game.Find(Card("Activity3701", "UnlockCondition/Text"))->GetComponent<platform::Text>()->GetText(),
            "Reached from the Home Island");
  EXPECT_FALSE(game.Find(Card("FirstHomeCard", "UnlockCondition"))->ActiveInHierarchy());

  game.Tap(Card("Activity3701", "ButtonPanel/btn_Go"));
  game.WaitUntil("the chooser closes", [] { return !IsOpen(UIDefine::UIEntranceView); }, 10);
  game.Wait(3);
  EXPECT_EQ(GameControl::GetCurrentStateId(), GAME_STATE_PETS_EDEN);
  EXPECT_TRUE(IsOpen(UIDefine::UIPetsEdenView));
  ASSERT_TRUE(IsOpen(UIDefine::UITipsView)) << "the go said nothing";
  std::string tip;
  for (const auto& text :
       UIManager::GetInstance().GetPanelView(UIDefine::UITipsView)->Root()->GetComponentsInChildren<platform::Text>())
    tip += text->GetText();
  EXPECT_THAT(tip, testing::HasSubstr("Old Homeland"));
  EXPECT_THAT(tip, testing::HasSubstr("Home Island"));
}

// Where the player sees a node of the interface.
void TapNode(Playtest& game, const Ref<platform::Node>& node) {
  ASSERT_TRUE(node && node->ActiveInHierarchy());
  game.TapAt(Vec2(UIManager::GetInstance().UICamera()->WorldToScreenPoint(node->Position())));
}

int Stored(int tableId) {
  const Ptr<ParcelSpriteData> parcel = GameServer::GetInstance().petBackPackProxy->GetData(tableId);
  return parcel ? parcel->Count : 0;
}

Cell CellOf(int tableId) {
  for (const Ptr<NormalArticle>& article : GameServer::GetInstance().spriteProxy->GetAllNormalArticle()) {
    if (article->TableID() == tableId) return article->Coordinate();
  }
  throw Error(Format("no {0} on the map", tableId));
}

std::string TextOf(Playtest& game, std::string_view path) {
  return game.Find(path)->GetComponent<platform::Text>()->GetText();
}

// A tap on a chick offers to store it; the store button takes it off the island into the backpack, whose button
// counts it. In the backpack's window the chick's card offers to take it out, and it lands on the island again.
TEST(PetsIsland, AStoredPetLeavesTheMapAndComesBackFromTheBackpack) {
  Playtest game({.content = IslandOpen()});
  game.Start();
  game.Wait(2);
  GoToIsland(game);
  const int onMap = CountOf(kChick);
  const Cell chick = CellOf(kChick);

  game.Tap(chick);
  game.Wait(0.5f);
  ASSERT_TRUE(WidgetShowing(chick, HUDType::PetsBackpack));
  TapWidget(game, chick, HUDType::PetsBackpack, "btn_Harvest");
  game.Wait(2);
  EXPECT_EQ(CountOf(kChick), onMap - 1);
  EXPECT_EQ(Stored(kChick), 1);
  EXPECT_EQ(TextOf(game, "UIPetsBackPackEntryView/Panel/Anchor/BackpackBtn/CountText"), "1/24");

  game.Tap("UIPetsBackPackEntryView/Panel/Anchor/BackpackBtn");
  WaitForView(game, UIDefine::UIPetsBackPackView);
  EXPECT_FALSE(IsOpen(UIDefine::UIPetsBackPackEntryView));
  EXPECT_EQ(TextOf(game, "UIPetsBackPackView/Panel/Left/Add/CountText"), "1/24");
  UIPetsBackPackView& window = *UIManager::GetInstance().GetPanelView<UIPetsBackPackView>(UIDefine::UIPetsBackPackView);
  ASSERT_EQ(window.Handle().CardCount(), 1) << "the chick's chain is chosen";
  ASSERT_EQ(window.Groups().CardCount(), 1);
  game.Shot("/tmp/pets_window.png");
  TapNode(game, UIElement(window.Handle().Card(0).Root()).Child("ClickArea"));
  game.Wait(0.5f);
  game.Tap("UIPetsBackPackView/Panel/RemoveTips/RemoveBtn");
  game.Wait(2);
  EXPECT_EQ(CountOf(kChick), onMap);
  EXPECT_EQ(Stored(kChick), 0);
  EXPECT_EQ(TextOf(game, "UIPetsBackPackView/Panel/Left/Add/CountText"), "0/24");

  game.Tap("UIPetsBackPackView/Panel/CloseBtn");
  WaitForView(game, UIDefine::UIPetsBackPackEntryView);
  EXPECT_TRUE(IsOpen(UIDefine::UIPetsEdenView)) << "the island's screens come back";
}

// What the backpack holds is kept with the island's map: two chicks stored and one put back are, after a restart, one
// in the backpack and the put-back one on the map, and the game opens where the player left it, on the island.
TEST(PetsIsland, TheBackpackKeepsItsParcelsOverARestart) {
  PlaytestOptions options{.content = IslandOpen()};
  options.dataFolder = platform::Files::MakeTemporaryFolder();
  InAnotherRun([&] {
    Playtest game(options);
    game.Start();
    game.Wait(2);
    GoToIsland(game);
    for (int stored = 1; stored <= 2; ++stored) {
      const Cell chick = CellOf(kChick);
      game.Tap(chick);
      game.Wait(0.5f);
      TapWidget(game, chick, HUDType::PetsBackpack, "btn_Harvest");
      game.Wait(2);
      ASSERT_EQ(Stored(kChick), stored);
    }
    // One of the two comes out again.
    game.Tap("UIPetsBackPackEntryView/Panel/Anchor/BackpackBtn");
    WaitForView(game, UIDefine::UIPetsBackPackView);
    UIPetsBackPackView& window =
        *UIManager::GetInstance().GetPanelView<UIPetsBackPackView>(UIDefine::UIPetsBackPackView);
    ASSERT_EQ(window.Handle().CardCount(), 1);
    TapNode(game, UIElement(window.Handle().Card(0).Root()).Child("ClickArea"));
    game.Wait(0.5f);
    game.Tap("UIPetsBackPackView/Panel/RemoveTips/RemoveBtn");
    game.Wait(2);
    ASSERT_EQ(Stored(kChick), 1);
    ASSERT_EQ(CountOf(kChick), 2);
    game.Quit();
  });

  Playtest game(options);
  game.Start();
  game.Wait(2);
  if (GameControl::GetCurrentStateId() != GAME_STATE_PETS_EDEN) GoToIsland(game);
  EXPECT_EQ(GameControl::GetCurrentStateId(), GAME_STATE_PETS_EDEN);
  EXPECT_EQ(Stored(kChick), 1);
  EXPECT_EQ(CountOf(kChick), 2) << "of the new island's three chicks one is in the backpack";
}

// A pet put into the backpack is there after a kill a moment later, as a move on the board would be, even when the
// tap that offered the backpack was written long before.
TEST(PetsIsland, APetStoredInTheBackpackOutlivesAKillAMomentLater) {
  PlaytestOptions options{.content = IslandOpen()};
  options.dataFolder = platform::Files::MakeTemporaryFolder();
  KilledIn([&] {
    Playtest game(options);
    game.Start();
    game.Wait(2);
    GoToIsland(game);
    const Cell chick = CellOf(kChick);
    game.Tap(chick);
    game.Wait(2);  // the tap itself has long been written
    TapWidget(game, chick, HUDType::PetsBackpack, "btn_Harvest");
    game.Wait(0.2f);
    ASSERT_EQ(Stored(kChick), 1);
    game.Wait(1.5f);
    kill(getpid(), SIGKILL);
  });
  InAnotherRun([&] {
    Playtest game(options);
    game.Start();
    game.Wait(2);
    if (GameControl::GetCurrentStateId() != GAME_STATE_PETS_EDEN) GoToIsland(game);
    EXPECT_EQ(Stored(kChick), 1);
    EXPECT_EQ(CountOf(kChick), 2) << "of the new island's three chicks one is in the backpack";
  });
}

// The gift boxes handed to the map's shop bubble, which brings them onto the island.
struct HandedBoxes : Object {
  explicit HandedBoxes(int wanted = kGiftBox) {
    subscriptions.Add(MSG_SHOP_BUBBLE,
                      {this, [this, wanted](UIShopBubbleType kind, int id, int64_t, int count, int, Vec3, Vec3) {
                         if (kind == UIShopBubbleType::SPRITE && id == wanted) boxes += count;
                       }});
  }
  int boxes = 0;
  Subscriptions subscriptions;
};

FeedSystem& Feeding() { return *GameServer::GetInstance().player->feedSystem; }

// The first pet that shows a food mark, if any.
std::optional<Cell> MarkedPet() {
  for (const Ptr<NormalArticle>& article : GameServer::GetInstance().spriteProxy->GetAllNormalArticle()) {
    if (article->TableData().Pet && WidgetShowing(article->Coordinate(), HUDType::IconWithName)) {
      return article->Coordinate();
    }
  }
  return std::nullopt;
}

// The apple crate gives food; while there is food a hungry pet shows an apple, and a tap on the pet feeds it: one
// portion is eaten and the gift score grows by a feeding's worth. Five feedings fill the gift box, whose popup hands
// over exactly one gift box at the first tap, takes exactly one box of score, and closes at the second.
TEST(PetsIsland, FeedingSpendsFoodAndAFullGiftScorePaysOneGiftBox) {
  Playtest game({.content = IslandOpen()});
  game.Start();
  game.Wait(2);
  GoToIsland(game);
  ASSERT_EQ(Feeding().FoodCount(), 0);
  const Cell crate = CellOf(kCrate);
  for (int tap = 0; tap < 5; ++tap) {
    game.Tap(crate);
    game.Wait(0.6f);
  }
  game.Wait(2);
  ASSERT_EQ(Feeding().FoodCount(), 5);
  EXPECT_EQ(TextOf(game, "UIFeedBtnView/Panel/Anchor/IntroduceBtn/Image/CountText"), "5");
  EXPECT_TRUE(game.Find("UIFeedBtnView/Panel/Anchor/IntroduceBtn/Full")->ActiveInHierarchy());

  const int perFeeding = Feeding().ScorePerTime;
  ASSERT_GT(perFeeding, 0);
  for (int fed = 1; fed <= 5; ++fed) {
    game.WaitUntil("a food mark", [] { return MarkedPet().has_value(); }, 10);
    game.Tap(*MarkedPet());
    game.Wait(1.5f);
    EXPECT_EQ(Feeding().FoodCount(), 5 - fed);
    EXPECT_EQ(Feeding().GiftScore(), fed * perFeeding);
  }
  ASSERT_TRUE(Feeding().HasGift());
  EXPECT_TRUE(game.Find("UIFeedGiftBtnView/Panel/Anchor/GetBtn/Icon/Image/FullText")->ActiveInHierarchy());

  HandedBoxes handed;
  game.Tap("UIFeedGiftBtnView/Panel/Anchor/GetBtn");
  WaitForView(game, UIDefine::UIFeedGetGiftView);
  game.Tap("UIFeedGetGiftView/Panel");
  EXPECT_EQ(handed.boxes, 1);
  // The box waits in its bubble, whose note says when it lands, and the window's own words stay readable beside it:
  // the note, the box and the bubble stand clear of "A tap puts the box..." and of "Tap anywhere to continue".
  game.Wait(1.5f);
  if (const char* shots = std::getenv("FERN_SHOTS")) game.Shot(std::filesystem::path(shots) / "pets_gift.png");
  const auto bounds = [&](const std::string& path) {
    const Ref<platform::Node> node = game.Find(path);
    if (!node || !node->ActiveInHierarchy()) throw Error("no " + path);
    return platform::RectLayout::Of(*node)->WorldBounds();
  };
  for (const char* waiting : {"UIShopBubbleView/Panel/Bubble/Note", "UIShopBubbleView/Panel/Bubble/Icon"}) {
    for (const char* words : {"UIFeedGetGiftView/Panel/Note", "UIFeedGetGiftView/Panel/Reward/Title"}) {
      const Rect a = bounds(waiting);
      const Rect b = bounds(words);
      EXPECT_FALSE(a.Overlaps(b)) << waiting << " over " << words
                                  << Format(": {0},{1} {2}x{3} and {4},{5} {6}x{7}", a.x, a.y, a.width, a.height, b.x,
                                            b.y, b.width, b.height);
    }
  }
  EXPECT_EQ(Feeding().GiftScore(), 5 * perFeeding - Feeding().ScorePerBox);
  game.Tap("UIFeedGetGiftView/Panel");
  game.Wait(1);
  EXPECT_FALSE(IsOpen(UIDefine::UIFeedGetGiftView));
  EXPECT_EQ(handed.boxes, 1) << "the second tap only closes";
  EXPECT_EQ(Feeding().GiftScore(), 5 * perFeeding - Feeding().ScorePerBox);
  EXPECT_TRUE(game.Find("UIFeedGiftBtnView/Panel/Anchor/GetBtn/Icon/Image/CountText")->ActiveInHierarchy());
}

// The gift boxes that the player holds: on the map, and inside the shop's bubbles wherever they are (its window, the
// bubbles on the map and those waiting in the map's save). On the island only the gift fills the bubbles.
int GiftBoxesHeld() {
  constexpr int kShopBubble = 10;
  int boxes = CountOf(kGiftBox);
  Notify(MSG_SHOP_BUBBLE_DATA, Action<Ptr<ShopInBubbleData>>::Unowned([&](Ptr<ShopInBubbleData> data) {
           if (!data) return;
           for (const Ptr<ShopBubbleItemData>& bubble : data->_itemDataList) {
             boxes += int(bubble->_itemList.size() + bubble->_idList.size());
           }
         }));
  GameServer& server = GameServer::GetInstance();
  for (const Ptr<BaseSprite>& sprite : server.spriteProxy->GetSprites(kShopBubble)) {
    if (const Ptr<BubbleSpriteData> bubble = sprite->Record().As<BubbleSpriteData>()) {
      boxes += int(bubble->ItemDataList.size());
    }
  }
  const Ptr<Persistence::Level> level = server.levelPersist->GetLevel(PetsEdenLevelID);
  if (level && level->dataController && level->dataController->data) {
    for (const Ptr<BubbleSpriteData>& bubble : level->dataController->data->spriteArchiveData->BubbleDataList) {
      if (bubble->ID == kShopBubble && !bubble->IsCreate) boxes += int(bubble->ItemDataList.size());
    }
  }
  return boxes;
}

void FeedAMarkedPet(Playtest& game) {
  game.WaitUntil("a food mark", [] { return MarkedPet().has_value(); }, 10);
  game.Tap(*MarkedPet());
}

int ReadNumber(const std::filesystem::path& file) {
  return TryParseInt(platform::Files::Read(file).value_or("")).value_or(-1);
}

// Feeding is on the disk a moment after the tap, as the home island's play is, not only once the player leaves the
// island: a kill right after a feeding keeps the food eaten and the gift score it earned, and a kill right after the
// gift box is taken keeps the box and the score it cost, so that the box is not taken twice.
TEST(PetsIsland, FeedingAndTheGiftBoxOutliveAKillRightAfterThem) {
  PlaytestOptions options{.content = IslandOpen()};
  options.dataFolder = platform::Files::MakeTemporaryFolder();
  const std::filesystem::path& folder = options.dataFolder;
  const auto onTheIsland = [&](Playtest& game) {
    game.Start();
    game.Wait(2);
    if (GameControl::GetCurrentStateId() != GAME_STATE_PETS_EDEN) GoToIsland(game);
  };
  for (const float after : {0.1f, 0.5f}) {
    SCOPED_TRACE(after);
    platform::Files::Delete(folder / "food");
    KilledIn([&] {
      Playtest game(options);
      onTheIsland(game);
      const int had = Feeding().FoodCount();
      for (int tap = 0; tap < 3; ++tap) {
        game.Tap(CellOf(kCrate));
        game.Wait(0.6f);
      }
      game.WaitUntil("the crate's food", [had] { return Feeding().FoodCount() >= had + 3; }, 10);
      game.Wait(2);
      FeedAMarkedPet(game);
      game.Wait(0.6f);
      FeedAMarkedPet(game);
      game.Wait(after);
      platform::Files::Write(folder / "score", ToText(Feeding().GiftScore()));
      platform::Files::Write(folder / "food", ToText(Feeding().FoodCount()));
      kill(getpid(), SIGKILL);
    });
    const int food = ReadNumber(folder / "food");
    ASSERT_GE(food, 0) << "the run was killed before the feedings";
    InAnotherRun([&] {
      Playtest game(options);
      onTheIsland(game);
      EXPECT_EQ(Feeding().FoodCount(), food) << "the food eaten stays eaten";
      EXPECT_EQ(Feeding().GiftScore(), ReadNumber(folder / "score")) << "the gift bar keeps the feedings";
      game.Quit();
    });
  }

  // Fed on until the box is full, the box is taken, and the run is killed straight after the tap.
  platform::Files::Delete(folder / "boxes");
  KilledIn([&] {
    Playtest game(options);
    onTheIsland(game);
    while (!Feeding().HasGift()) {
      if (Feeding().FoodCount() < 1) {
        game.Tap(CellOf(kCrate));
        game.WaitUntil("the crate's food", [] { return Feeding().FoodCount() >= 1; }, 10);
      }
      FeedAMarkedPet(game);
      game.Wait(0.6f);
    }
    game.Wait(2);
    const int before = GiftBoxesHeld();
    game.Tap("UIFeedGiftBtnView/Panel/Anchor/GetBtn");
    WaitForView(game, UIDefine::UIFeedGetGiftView);
    game.Tap("UIFeedGetGiftView/Panel");
    game.Wait(0.1f);
    ASSERT_EQ(GiftBoxesHeld(), before + 1);
    platform::Files::Write(folder / "score", ToText(Feeding().GiftScore()));
    platform::Files::Write(folder / "boxes", ToText(before + 1));
    kill(getpid(), SIGKILL);
  });
  const int boxes = ReadNumber(folder / "boxes");
  ASSERT_GE(boxes, 1) << "the run was killed before the gift was taken";
  InAnotherRun([&] {
    Playtest game(options);
    onTheIsland(game);
    game.Wait(3);
    EXPECT_EQ(Feeding().GiftScore(), ReadNumber(folder / "score")) << "the box's score is paid";
    EXPECT_FALSE(Feeding().HasGift()) << "the box cannot be taken again";
    EXPECT_EQ(GiftBoxesHeld(), boxes) << "the box taken is kept, once";
  });
}

// A pet fed twice in a row flies its gift score twice: each feeding's score leaves the pet on its own time after its
// food has come, the second feeding not taking the first one's away.
TEST(PetsIsland, APetFedTwiceInARowFliesItsGiftScoreTwice) {
  Playtest game({.content = IslandOpen()});
  game.Start();
  game.Wait(2);
  GoToIsland(game);
  const Cell crate = CellOf(kCrate);
  for (int tap = 0; tap < 2; ++tap) {
    game.Tap(crate);
    game.Wait(0.6f);
  }
  game.Wait(2);
  ASSERT_GE(Feeding().FoodCount(), 2);
  game.WaitUntil("a food mark", [] { return MarkedPet().has_value(); }, 10);
  const Cell cell = *MarkedPet();
  Ptr<NormalArticle> pet;
  for (const Ptr<NormalArticle>& article : GameServer::GetInstance().spriteProxy->GetAllNormalArticle()) {
    if (article->TableData().Pet && article->Coordinate() == cell) pet = article;
  }
  ASSERT_TRUE(pet);
  const Ptr<NAFeedFunction> feed = pet->GetFunction<NAFeedFunction>(ARTICLE_FUNCTION_FEED);
  ASSERT_TRUE(feed);
  Object listener;
  Subscriptions heard;
  int scores = 0;
  heard.Add(MSG_UI_FLY_ITEM,
            {&listener, [&scores](int, int64_t kind, int, Action<UIAnimationOutput>, Cell, std::string, float) {
               if (kind == GAMEOBJECT_FIGURE_FEED_EXP_PETSEDEN) ++scores;
             }});
  game.Tap(cell);
  game.Wait(0.2f);
  // The same pet is hungry again before the first score has left it.
  if (!feed->IsShowing()) feed->ShowHud();
  game.Tap(cell);
  game.Wait(5);
  EXPECT_EQ(Feeding().GiftScore(), 2 * Feeding().ScorePerTime);
  EXPECT_EQ(scores, 2);
}

// A feeding's gift score flies from the pet to the gift box as hearts, never as copies of the pet: the player sees the
// score go, not little pets that come and vanish.
TEST(PetsIsland, AFeedingsGiftScoreFliesAsHeartsNotAsThePet) {
  Playtest game({.content = IslandOpen()});
  game.Start();
  game.Wait(2);
  GoToIsland(game);
  game.Tap(CellOf(kCrate));
  game.Wait(2);
  ASSERT_GE(Feeding().FoodCount(), 1);
  game.WaitUntil("a food mark", [] { return MarkedPet().has_value(); }, 10);
  const Cell cell = *MarkedPet();
  int petArticle = -1;
  for (const Ptr<NormalArticle>& article : GameServer::GetInstance().spriteProxy->GetAllNormalArticle()) {
    if (article->TableData().Pet && article->Coordinate() == cell) petArticle = article->TableData().ArticleID;
  }
  ASSERT_GT(petArticle, 0);
  const std::string petPicture(OrEmpty(TableDatas::GetDataArticle(petArticle, "Image")));
  ASSERT_FALSE(petPicture.empty());
  Object listener;
  Subscriptions heard;
  bool scoreFlew = false;
  heard.Add(MSG_UI_FLY_ITEM,
            {&listener, [&scoreFlew](int, int64_t kind, int, Action<UIAnimationOutput>, Cell, std::string, float) {
               if (kind == GAMEOBJECT_FIGURE_FEED_EXP_PETSEDEN) scoreFlew = true;
             }});
  game.Tap(cell);
  game.WaitUntil("the gift score's flight", [&scoreFlew] { return scoreFlew; }, 10);
  const Ptr<UIFlyAnimationView> fly =
      UIManager::GetInstance().GetPanelView<UIFlyAnimationView>(UIDefine::UIFlyAnimationView);
  ASSERT_TRUE(fly);
  std::vector<std::string> shown;
  for (const UIAnimationOutput& flight : fly->Flights()) {
    if (!flight.Go) continue;
    for (const Ref<platform::Image>& image : flight.Go->GetComponentsInChildren<platform::Image>()) {
      if (image->GetNode().ActiveInHierarchy() && image->Sprite()) shown.push_back(image->Sprite()->Name());
    }
  }
  ASSERT_FALSE(shown.empty()) << "the score is in the air";
  EXPECT_THAT(shown, ::testing::Each(::testing::Eq("ui_icon_heart")));
  EXPECT_THAT(shown, ::testing::Not(::testing::Contains(petPicture)));
}

// A tap on a hungry pet feeds it and offers nothing more; a tap on a pet that is not hungry offers the backpack's
// store button over it, as before.
TEST(PetsIsland, FeedingAPetBringsNoStoreButtonOverIt) {
  Playtest game({.content = IslandOpen()});
  game.Start();
  game.Wait(2);
  GoToIsland(game);
  ASSERT_TRUE(GameServer::GetInstance().petBackPackProxy->BackpackIsOpen());
  game.Tap(CellOf(kCrate));
  game.Wait(2.6f);
  ASSERT_GE(Feeding().FoodCount(), 1);
  game.WaitUntil("a food mark", [] { return MarkedPet().has_value(); }, 10);
  const Cell cell = *MarkedPet();
  const int food = Feeding().FoodCount();
  game.Tap(cell);
  game.Wait(0.5f);
  EXPECT_EQ(Feeding().FoodCount(), food - 1) << "the tap fed the pet";
  EXPECT_FALSE(WidgetShowing(cell, HUDType::PetsBackpack)) << "and offered no store button";
  game.Wait(0.5f);
  ASSERT_FALSE(WidgetShowing(cell, HUDType::IconWithName));
  game.Tap(cell);
  game.Wait(0.5f);
  EXPECT_TRUE(WidgetShowing(cell, HUDType::PetsBackpack)) << "a pet that is not hungry can be stored";
}

// Hazel tells, on the island's first visit, how pets merge, how they are fed and what the backpack is for; the first
// time a pet shows its apple she points at it and waits for the tap that feeds it, and says where its thanks went.
TEST(PetsIsland, HazelTellsHowPetsMergeAndLeadsTheFirstFeeding) {
  Playtest game({.content = IslandOpen()});
  game.Start();
  game.Wait(2);
  // The home island's own guides are behind this player.
  for (const std::string id : {"101", "102", "104", "105", "367", "368", "369"}) {
    GameServer::GetInstance().player->tutorialProxy->SetCompletionCount(id);
  }
  Tutorial& guide = Tutorial::GetInstance();
  guide.SkipTutorial(false);
  GoToIsland(game);
  const auto page = [&] { return guide.InTutorial() && Shows(game, "UITutorialView/ImageTextPanel"); };
  game.WaitUntil("Hazel's pages", page, 10);
  EXPECT_EQ(guide.CurTriggerId(), "120");
  for (int pageRead = 0; pageRead < 3; ++pageRead) {
    ASSERT_TRUE(page()) << "page " << pageRead + 1;
    game.Wait(1);
    game.Tap("UITutorialView/ImageTextPanel/BG");
    game.Wait(0.5f);
  }
  game.WaitUntil("the pages are put away", [&] { return !guide.InTutorial(); });

  game.Tap(CellOf(kCrate));
  game.WaitUntil("the feeding guide", [&] { return guide.InTutorial() && guide.CurTriggerId() == "122"; }, 10);
  game.Wait(2);
  ASSERT_TRUE(MarkedPet().has_value());
  const int food = Feeding().FoodCount();
  game.Tap(*MarkedPet());
  game.WaitUntil("her word on the gift bar", page, 5);
  EXPECT_EQ(Feeding().FoodCount(), food - 1) << "the guided tap fed the pet";
  game.Wait(1);
  game.Tap("UITutorialView/ImageTextPanel/BG");
  game.WaitUntil("the guide ends", [&] { return !guide.InTutorial(); });
  EXPECT_EQ(GameServer::GetInstance().player->tutorialProxy->GetCompletionCount("122"), 1);
}

// A rooster, the last of the chickens, is traded for a pet of the same quality whose chain is in the book. Being the
// player's only rooster, the trade asks first: cancel changes nothing, and agreeing takes the rooster off the island
// and hands the chosen pet to the shop bubble once.
TEST(PetsIsland, TheExchangeTradesTheLastRoosterForAPlainPetAfterAsking) {
  Playtest game({.content = IslandOpen()});
  game.Start();
  game.Wait(2);
  GoToIsland(game);
  game.Put(kRooster, FreeRowStart(2));
  game.Wait(2);
  for (int i = 0; i < 6 && IsOpen(UIDefine::UIIllustrationPopUpNewOneView); ++i) {
    game.Tap("UIIllustrationPopUpNewOneView/Panel");
    game.Wait(1);
  }
  ASSERT_EQ(CountOf(kRooster), 1);

  game.Tap("UIExchangeBtnView/Panel/Anchor/Btn");
  WaitForView(game, UIDefine::UIExchangeView);
  UIExchangeView& exchange = *UIManager::GetInstance().GetPanelView<UIExchangeView>(UIDefine::UIExchangeView);
  ASSERT_EQ(exchange.Presenter().SellIDs, std::vector<int>{kRooster});
  TapNode(game, game.Find("UIExchangeView/Panel/Main/LeftScroll/Scroll View")
                    ->GetComponent<RecycleScrollView>()
                    ->GetVaildObject()
                    .front()
                    ->Find("Btn"));
  game.Wait(0.5f);
  ASSERT_EQ(exchange.Presenter().CurSellID(), kRooster);
  const std::vector<int> offered = exchange.Presenter().BuyIDs;
  ASSERT_FALSE(offered.empty()) << "the plain pool's pets whose chains the book has";
  for (int id : offered) EXPECT_EQ(TableRow("table_article", id).Int("ArticleQuality"), 2);
  TapNode(game, game.Find("UIExchangeView/Panel/Main/RightScroll/Scroll View")
                    ->GetComponent<RecycleScrollView>()
                    ->GetVaildObject()
                    .front()
                    ->Find("Btn"));
  game.Wait(0.5f);
  const int taken = exchange.Presenter().CurBuyID();
  ASSERT_EQ(taken, offered.front());
  game.Shot("/tmp/pets_exchange.png");

  HandedBoxes handed(taken);
  game.Tap("UIExchangeView/Panel/Main/RightScroll/RightSelected/ExchangeBtn");
  WaitForView(game, UIDefine::UIPureTextPopUpView);
  EXPECT_EQ(CountOf(kRooster), 1) << "nothing is traded before the player agrees";
  game.Tap("UIPureTextPopUpView/btn_Cancle");
  game.Wait(1.5f);
  EXPECT_EQ(LivingCountOf(kRooster), 1) << "cancel leaves everything as it was";
  EXPECT_EQ(handed.boxes, 0);
  EXPECT_EQ(exchange.Presenter().CurBuyID(), taken) << "and keeps the choices";

  game.Tap("UIExchangeView/Panel/Main/RightScroll/RightSelected/ExchangeBtn");
  WaitForView(game, UIDefine::UIPureTextPopUpView);
  game.Tap("UIPureTextPopUpView/btn_OK");
  game.Wait(2);
  EXPECT_EQ(LivingCountOf(kRooster), 0);
  EXPECT_EQ(handed.boxes, 1);
  EXPECT_TRUE(exchange.Presenter().SellIDs.empty()) << "no rooster is left to trade";
}

// The exchange's filter narrows what may be given to one quality: the rooster is fine, the lynx rare, and each is
// named so once chosen, as the filter names its quality. Switching the filter drops the choice.
TEST(PetsIsland, TheExchangesFilterListsOneQualityAndNamesItAsTheChosenPetIs) {
  constexpr int kLynx = 47304;
  constexpr char kDrop[] = "UIExchangeView/Panel/Main/Drop/drop_down";
  Playtest game({.content = IslandOpen()});
  game.Start();
  game.Wait(2);
  GoToIsland(game);
  const Cell row = FreeRowStart(3);
  game.Put(kRooster, row);
  game.Put(kLynx, row + Cell(2, 0));
  game.Wait(2);
  for (int i = 0; i < 6 && IsOpen(UIDefine::UIIllustrationPopUpNewOneView); ++i) {
    game.Tap("UIIllustrationPopUpNewOneView/Panel");
    game.Wait(1);
  }
  game.Tap("UIExchangeBtnView/Panel/Anchor/Btn");
  WaitForView(game, UIDefine::UIExchangeView);
  UIExchangeView& exchange = *UIManager::GetInstance().GetPanelView<UIExchangeView>(UIDefine::UIExchangeView);
  EXPECT_EQ(TextOf(game, std::string(kDrop) + "/caption"), "All");
  EXPECT_EQ(exchange.Presenter().SellIDs, (std::vector<int>{kRooster, kLynx}));
  const auto choose = [&](int option) {
    game.Tap(kDrop);
    game.Wait(0.5f);
    game.Tap(Format("{0}/Open List/Item {1}", kDrop, option));
    game.Wait(0.5f);
  };
  const auto chooseFirstToGive = [&] {
    TapNode(game, game.Find("UIExchangeView/Panel/Main/LeftScroll/Scroll View")
                      ->GetComponent<RecycleScrollView>()
                      ->GetVaildObject()
                      .front()
                      ->Find("Btn"));
    game.Wait(0.5f);
  };
  const struct {
    int option;
    int pet;
    const char* caption;
  } filters[] = {{1, kRooster, "Fine"}, {2, kLynx, "Rare"}};
  for (const auto& filter : filters) {
    SCOPED_TRACE(filter.caption);
    choose(filter.option);
    EXPECT_EQ(TextOf(game, std::string(kDrop) + "/caption"), filter.caption);
    ASSERT_EQ(exchange.Presenter().SellIDs, std::vector<int>{filter.pet});
    EXPECT_EQ(exchange.Presenter().CurSellID(), -1) << "a new filter starts with nothing chosen";
    chooseFirstToGive();
    ASSERT_EQ(exchange.Presenter().CurSellID(), filter.pet);
    const std::string chosen = TextOf(game, "UIExchangeView/Panel/Main/LeftScroll/LeftSelected/Title");
    EXPECT_NE(chosen.find(filter.caption), std::string::npos) << chosen;
    for (int id : exchange.Presenter().BuyIDs) {
      EXPECT_EQ(TableRow("table_article", id).Int("ArticleQuality"),
                TableRow("table_article", filter.pet).Int("ArticleQuality"));
    }
  }
}

// The island's two altars bring out their heroes, the heron and the badger. The heron's thunder buff is on while
// the island is open; the badger's activity score buff counts only on an activity's map, where it is invited.
TEST(PetsIsland, TheHeronLendsItsThunderBuffOnTheIsland) {
  Playtest game({.content = IslandOpen()});
  game.Start();
  game.Wait(2);
  GoToIsland(game);
  game.Wait(3);
  EXPECT_EQ(CountOf(kHeronsReeds), 1);
  EXPECT_EQ(LivingCountOf(kHeron), 1) << "one heron for its reeds";
  EXPECT_EQ(LivingCountOf(kBadger), 1);
  EXPECT_TRUE(BuffManager::GetInstance().GetBuff(BuffType::THUNDER_CLOUD));
  EXPECT_FALSE(BuffManager::GetInstance().GetBuff(BuffType::ACTIVITY_SCORE));

  // Both homes are in sight as the player arrives: a tap on each, with no pan, opens its hero's panel.
  const Vec3 arrival = platform::Camera::Main()->GetNode().Position();
  for (const int altar : {kHeronsReeds, kBadgersSett}) {
    SCOPED_TRACE(altar);
    game.Tap(CellOf(altar));
    EXPECT_EQ(platform::Camera::Main()->GetNode().Position(), arrival) << "the camera did not have to move";
    WaitForView(game, UIDefine::UIHeroView);
    EXPECT_EQ(UIManager::GetInstance().GetPanelView<UIHeroView>(UIDefine::UIHeroView)->HeroParam().tableId,
              ToText(altar));
    game.Tap("UIHeroView/Panel/Frame/btn_Close");
    game.WaitUntil("the hero panel closed", [] { return !IsOpen(UIDefine::UIHeroView); });
    game.Wait(0.5f);
  }
}

// The heron and the badger greet the player on arrival, each in a bubble: every word of what they say is typed, and
// the whole line stays up a while to be read before the bubble goes.
TEST(PetsIsland, TheHeroesGreetingsShowWholeBeforeTheirBubblesGo) {
  Playtest game({.content = IslandOpen()});
  game.Start();
  game.Wait(2);
  game.Tap("UIHeroInstanceView/Panel/Content_RB/btn_WorldMap");
  WaitForView(game, UIDefine::UIEntranceView);
  game.Tap(Card("SecondHomeCard", "ButtonPanel/btn_Go"));
  struct Said {
    float shown = 0;  // seconds the bubble was up
    float whole = 0;  // of them, with every character typed
    int typed = 0;
    int characters = 0;
  };
  std::map<int, Said> said;
  constexpr float kStep = 1.0f / 30;  // one frame of the game, so that the seconds counted are the game's
  for (float t = 0; t < 40; t += kStep) {
    game.Wait(kStep);
    if (GameControl::GetCurrentStateId() != GAME_STATE_PETS_EDEN) continue;
    for (const int hero : {kHeron, kBadger}) {
      for (const Ptr<BaseSprite>& sprite : GameServer::GetInstance().spriteProxy->GetSprites<BaseSprite>(hero)) {
        const Ptr<HUDBase> bubble =
            HUDManager::GetInstance().GetHUDBaseBySpriteID_HUDType(sprite->SpriteID(), HUDType::PureText);
        if (!bubble || !bubble->IsShowing()) continue;
        const Ref<platform::Node> shape = bubble->Child("Bubble");
        if (!shape->ActiveInHierarchy() || shape->LocalScale().y < 0.99f) continue;
        const Ref<platform::WorldText> text = bubble->Get<platform::WorldText>("Bubble/Text");
        Said& line = said[hero];
        line.shown += kStep;
        line.characters = text->Layout().CharacterCount();
        line.typed = text->maxVisibleCharacters < 0 ? line.characters : text->maxVisibleCharacters;
        if (line.typed >= line.characters) line.whole += kStep;
      }
    }
    if (said.size() == 2 && t > 20) break;
  }
  for (const int hero : {kHeron, kBadger}) {
    SCOPED_TRACE(hero);
    ASSERT_TRUE(said.contains(hero)) << "the hero greets the player";
    const Said& line = said[hero];
    EXPECT_EQ(line.typed, line.characters) << "typed to its last word";
    EXPECT_GE(line.whole, 1.8f) << "and held whole to be read, of " << line.shown << " s up";
  }
}

// With chain merges on, three chicks merged beside two pullets make a pullet that merges on with them at once: that
// combo, with the heron's thunder buff on, also brings a thunder cloud onto the island.
TEST(PetsIsland, AChicksComboMergeBringsAThunderCloudWhileTheHeronLendsItsBuff) {
  constexpr int kPullet = 47102;
  constexpr int kHen = 47103;
  Playtest game({.content = IslandOpen()});
  game.Start();
  game.Wait(2);
  GoToIsland(game);
  game.Wait(3);
  ASSERT_TRUE(BuffManager::GetInstance().GetBuff(BuffType::THUNDER_CLOUD));
  SetCHAIN(true);
  const auto thunderClouds = [] {
    return static_cast<int>(
        GameServer::GetInstance().spriteProxy->GetSpritesWithType(GAMEOBJECT_SPRITE_THUNDER).size());
  };
  const int clouds = thunderClouds();
  const int hens = CountOf(kHen);
  const Cell row = FreeRowStart(5);
  game.Put(kPullet, row);
  game.Put(kPullet, row + Cell(1, 0));
  game.Put(kChick, row + Cell(2, 0));
  game.Put(kChick, row + Cell(3, 0));
  const Cell apart = FreeRowStart(1);
  game.Put(kChick, apart);
  game.Wait(1);
  game.Drag(apart, row + Cell(2, 0));
  game.Wait(5);
  SetCHAIN(false);
  EXPECT_EQ(CountOf(kHen), hens + 1) << "the new pullet merged on with the other two";
  EXPECT_EQ(thunderClouds(), clouds + 1);
}

// The pictures of the score signs that float up over the map, those showing now.
std::vector<std::string> SignPictures() {
  std::vector<std::string> pictures;
  const std::function<void(const platform::Node&)> walk = [&](const platform::Node& node) {
    if (!node.ActiveInHierarchy()) return;
    if (node.Name() == "img_SharedIcon") {
      for (const Ref<platform::SpriteRenderer>& drawn : node.GetComponentsInChildren<platform::SpriteRenderer>()) {
        if (drawn->GetPicture()) pictures.push_back(drawn->GetPicture()->Name());
      }
    }
    for (int i = 0; i < node.ChildCount(); ++i) walk(*node.Child(i));
  };
  for (const Ptr<platform::Node>& root : platform::Scene::Roots()) walk(*root);
  return pictures;
}

// A merge of pets pays the island's level score at once; the sign that floats up over the new pet shows the heart
// that flies on to the island's level star, not a gold coin, and the player's gold stays as it was.
TEST(PetsIsland, AMergesScoreSignShowsTheHeartThatFliesToTheLevelStar) {
  Playtest game({.content = IslandOpen()});
  game.Start();
  game.Wait(2);
  GoToIsland(game);
  game.Wait(3);
  const int score = Coins(GAMEOBJECT_FIGURE_PETSEDEN_SCORE);
  const int gold = Coins(GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT);
  const Cell row = FreeRowStart(4);
  game.Put(kChick, row);
  game.Put(kChick, row + Cell(1, 0));
  const Cell apart = FreeRowStart(1);
  game.Put(kChick, apart);
  game.Wait(1);
  game.Drag(apart, row + Cell(1, 0));
  std::vector<std::string> seen;
  game.WaitUntil("the merge's score sign", [&] { return !(seen = SignPictures()).empty(); }, 3);
  EXPECT_THAT(seen, testing::Each(testing::Eq("ui_icon_heart")));
  EXPECT_EQ(Coins(GAMEOBJECT_FIGURE_PETSEDEN_SCORE), score + 2) << "a chick merge pays two";
  EXPECT_EQ(Coins(GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT), gold);
}

}  // namespace
}  // namespace fern
