#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "base/parse.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/score/score_system_data.h"
#include "core/states/game_control.h"
#include "core/states/game_state.h"
#include "level/messages.h"
#include "map/cell_state.h"
#include "map/global_grid.h"
#include "map/map_transfer.h"
#include "newhome/orders/order_config.h"
#include "newhome/orders/views/order_models.h"
#include "persistence/player.h"
#include "persistence/player/player_score_proxy.h"
#include "platform/app/files.h"
#include "platform/draw/camera.h"
#include "platform/draw/draw_list.h"
#include "platform/draw/screen.h"
#include "platform/motion/clip_player.h"
#include "platform/scene/node.h"
#include "platform/widgets/rect_layout.h"
#include "playtest/playtest.h"
#include "progression/views/ui_level_up_model.h"
#include "progression/views/ui_level_up_presenter.h"
#include "specials/bubbles/bubble_article.h"
#include "sprites/base_sprite.h"
#include "sprites/sprite_proxy.h"
#include "tests/support/another_run.h"
#include "tests/support/bubbles_in_sight.h"
#include "tests/support/map_game.h"
#include "tests/support/map_queries.h"
#include "tests/support/tables.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_manager.h"
#include "ui/overlays/ui_fly_animation_view.h"

namespace fern {
namespace {

using namespace GameConstants;
using platform::Files;
using Award = ScoreSystem_TableData::Award;

constexpr int kDiamond = 1002;
constexpr int kGold = 1013;
constexpr int kArticle = 1;
constexpr int kCreature = 524288;

// Levels 5 and 6 of the new homeland, with awards of every kind.
constexpr char kLevels[] =
    "id,LevelID,HomeLevel,OrderCD,TaskAward1,ArticleID1,TaskAwardPara1,TaskAward2,ArticleID2,TaskAwardPara2,"
    "TaskAward3,ArticleID3,TaskAwardPara3,TaskAward4\n"
    "9905,9998,5,30,1002,0,4,1,20101,1,1013,0,100,-1\n"
    "9906,9998,6,30,1013,0,50,524288,3001,1,1002,0,6,-1\n"
    "9907,9998,7,30,524288,40102,1,-1,0,0,-1,0,0,-1";

Ptr<UILevelUpModel> Reached(std::initializer_list<int> rows) {
  const auto model = Make<UILevelUpModel>();
  for (const int row : rows) model->tableDatas.push_back(Make<ScoreSystem_TableData>(TableRow("table_homelevel", row)));
  return model;
}

std::vector<std::tuple<int, int, int>> Flat(const std::vector<Award>& awards) {
  std::vector<std::tuple<int, int, int>> flat;
  for (const Award& award : awards) flat.emplace_back(award.type, award.articleID, award.count);
  return flat;
}

TEST(LevelUpAward, SpritesComeOneByOneAndCurrenciesSummedOnceInTheOrderTheyFirstAppear) {
  LoadTables();
  SetRows("table_homelevel", kLevels);
  const auto awards = UILevelUpPresenter::SummaryData(*Reached({9905, 9906}));
  const std::vector<std::tuple<int, int, int>> expected = {
      {kArticle, 20101, 1}, {kCreature, 3001, 1}, {kDiamond, 0, 10}, {kGold, 0, 150}};
  EXPECT_EQ(Flat(awards), expected);
}

TEST(LevelUpAward, AQuitInTheSecondBeforeTheGrantStillPaysItAndOnlyOnce) {
  const std::filesystem::path folder = Files::MakeTemporaryFolder();
  const std::map<std::string, std::string> rows = {{"table_homelevel", kLevels}};
  InAnotherRun([&] {
    MapGame game({.rows = rows, .dataFolder = folder});
    const int gold = game.Coins(kGold);
    Files::Write(folder / "gold_before", std::to_string(gold));
    UIManager::GetInstance().Open(UIDefine::UILevelUpView, Reached({9906}));
    game.Wait(0.3f);
    EXPECT_EQ(game.Coins(kGold), gold);  // still on its way
  });

  MapGame game({.rows = rows, .dataFolder = folder});
  const int before = ParseInt(*Files::Read(folder / "gold_before"));
  EXPECT_EQ(game.Coins(kGold), before + 50);
  EXPECT_TRUE(GameServer::GetInstance().player->playerScoreProxy->QuerySendRewardOrNot(HeroicInstanceLevelID, 6));
  game.Wait(2);
  EXPECT_EQ(game.Coins(kGold), before + 50);
}

TEST(LevelUpAward, ALogoutInTheSecondBeforeTheGrantStillPaysItAndOnlyOnce) {
  MapGame game({.rows = {{"table_homelevel", kLevels}}});
  const int gold = game.Coins(kGold);
  UIManager::GetInstance().Open(UIDefine::UILevelUpView, Reached({9906}));
  game.Wait(0.3f);
  GameStateTool::TurnToGameLogout();
  game.WaitUntil("the logout", [] { return GameControl::GetCurrentStateId() != GAME_STATE_HEROIC_INSTANCE; });
  game.RunToState(GAME_STATE_HEROIC_INSTANCE);
  EXPECT_EQ(game.Coins(kGold), gold + 50);
  game.Wait(2);
  EXPECT_EQ(game.Coins(kGold), gold + 50);
}

TEST(LevelUpAward, CurrenciesArriveASecondAfterOpeningEvenWhenThePopupIsClosedAtOnce) {
  MapGame game({.rows = {{"table_homelevel", kLevels}}});
  const int gold = game.Coins(kGold);
  const int diamonds = game.Coins(kDiamond);
  UIManager::GetInstance().Open(UIDefine::UILevelUpView, Reached({9905, 9906}));
  game.Wait(0.1f);
  UIManager::GetInstance().Close(UIDefine::UILevelUpView);
  game.Wait(0.5f);
  EXPECT_EQ(game.Coins(kGold), gold);
  game.Wait(1);
  EXPECT_EQ(game.Coins(kGold), gold + 150);
  EXPECT_EQ(game.Coins(kDiamond), diamonds + 10);
}

// A creature is listed among the level's awards but not granted: no bubble comes down and no helper appears.
TEST(LevelUpAward, ACreatureIsListedButNotGranted) {
  MapGame game({.rows = {{"table_homelevel", kLevels}}});
  const int helpers = game.CountOf(40102);
  const std::vector<std::tuple<int, int, int>> listed = {{kCreature, 40102, 1}};
  EXPECT_EQ(Flat(UILevelUpPresenter::SummaryData(*Reached({9907}))), listed);
  UIManager::GetInstance().Open(UIDefine::UILevelUpView, Reached({9907}));
  game.Wait(2);
  UIManager::GetInstance().Close(UIDefine::UILevelUpView);
  game.Wait(3);
  std::vector<Ptr<BaseSprite>> bubbles = GameServer::GetInstance().spriteProxy->GetAllSprites();
  std::erase_if(bubbles, [](const Ptr<BaseSprite>& sprite) { return !dynamic_cast<BubbleArticle*>(sprite.Get()); });
  EXPECT_TRUE(bubbles.empty());
  EXPECT_EQ(game.CountOf(40102), helpers);
}

// A level that brings three articles on a crowded island: each comes down in a bubble of its own where the player
// finds it, on the screen, on free ground, clear of the buttons and of the other two.
TEST(LevelUpAward, EachArticlesBubbleLandsWhereThePlayerSeesItOnACrowdedIsland) {
  constexpr int kGiftBubble = 10;
  MapGame game({.level = CrowdedMeadow(20101),
                .rows = {{"table_homelevel",
                          "id,LevelID,HomeLevel,OrderCD,TaskAward1,ArticleID1,TaskAwardPara1,TaskAward2,ArticleID2,"
                          "TaskAwardPara2,TaskAward3,ArticleID3,TaskAwardPara3,TaskAward4\n"
                          "9905,9998,5,30,1,20102,1,1,20102,1,1,20102,1,-1"}}});
  UIManager::GetInstance().Open(UIDefine::UILevelUpView, Reached({9905}));
  game.Wait(1.5f);
  UIManager::GetInstance().Close(UIDefine::UILevelUpView);
  game.Wait(2);
  const std::vector<Ptr<BaseSprite>> bubbles =
      GameServer::GetInstance().spriteProxy->GetSprites<BaseSprite>(kGiftBubble);
  ASSERT_EQ(bubbles.size(), 3u);
  for (const Ptr<BaseSprite>& bubble : bubbles) {
    const std::optional<std::string> unfound = Unfound(*bubble, bubbles);
    EXPECT_FALSE(unfound) << "a bubble is " << unfound.value_or("");
  }
}

// As home level 2 brings the first customer in a gift, the camera often stands at the clouds' edge, framing the
// shore that opens next. The gift's bubble comes down clear of the clouds and of the shore's sign, where a tap pops it.
TEST(LevelUpAward, AGiftAtTheCloudsEdgeLandsWhereATapPopsIt) {
  constexpr int kGiftBubble = 10;
  constexpr int kSprig = 20101;
  const std::filesystem::path content = Files::MakeTemporaryFolder();
  Files::Write(content / "tables" / "table_homelevel" / "gift.csv",
               "id,LevelID,HomeLevel,OrderCD,TaskAward1,ArticleID1,TaskAwardPara1,TaskAward2\n"
               "9990,9998,5,30,1,20101,1,-1");
  Playtest game({.content = content});
  game.Start();
  game.Wait(3);
  // The free ground beside the clouds nearest the middle of the view.
  const MapTransfer& map = *GameServer::GetInstance().mapProxy;
  const Vec2 middle(platform::Camera::Main()->GetNode().Position());
  std::optional<Cell> edge;
  for (int y = -20; y <= 20; ++y) {
    for (int x = -20; x <= 20; ++x) {
      const Cell cell(x, y);
      if (!map.IsState(cell, CellState::Normal) || TableIdAt(cell) != 0) continue;
      bool byTheClouds = false;
      for (const Cell step : {Cell(0, 1), Cell(1, 0), Cell(0, -1), Cell(-1, 0)}) {
        byTheClouds = byTheClouds || map.IsState(cell + step, CellState::Locked);
      }
      const auto distance = [&](Cell c) { return glm::length(Vec2(GlobalGrid::ConvertCellToWorld(c)) - middle); };
      if (byTheClouds && (!edge || distance(cell) < distance(*edge))) edge = cell;
    }
  }
  ASSERT_TRUE(edge);
  Notify(MSG_CAMERA_FOCUS_POSITION, GlobalGrid::ConvertCellToWorld(*edge), true, false);
  game.Wait(2);
  const int sprigs = CountOf(kSprig);
  UIManager::GetInstance().Open(UIDefine::UILevelUpView, Reached({9990}));
  game.Wait(1.5f);
  UIManager::GetInstance().Close(UIDefine::UILevelUpView);
  game.Wait(2);
  const std::vector<Ptr<BaseSprite>> bubbles =
      GameServer::GetInstance().spriteProxy->GetSprites<BaseSprite>(kGiftBubble);
  ASSERT_EQ(bubbles.size(), 1u);
  const std::optional<std::string> unfound = Unfound(*bubbles.front(), bubbles);
  EXPECT_FALSE(unfound) << "the gift is " << unfound.value_or("");
  game.TapAt(OnScreen(*bubbles.front()).Center());
  game.WaitUntil("the gift pops", [&] { return CountOf(kGiftBubble) == 0; });
  game.Wait(2);
  EXPECT_EQ(CountOf(kSprig), sprigs + 1);
}

// What a node covers on the screen, in pixels with y down.
struct ScreenBox {
  float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;

  bool Overlaps(const ScreenBox& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
};

ScreenBox BoxOf(const platform::Node& node) {
  ScreenBox box;
  const platform::RectLayout* rect = platform::RectLayout::Of(node);
  if (!rect) return box;
  for (const Vec3 corner : rect->WorldCorners()) {
    const Vec3 point = UIManager::GetInstance().UICamera()->WorldToScreenPoint(corner);
    const float y = static_cast<float>(platform::Screen::kHeight) - point.y;
    box.left = std::min(box.left, point.x);
    box.right = std::max(box.right, point.x);
    box.top = std::min(box.top, y);
    box.bottom = std::max(box.bottom, y);
  }
  return box;
}

// The screens the level-up is drawn at: 4:3, 16:10 and 16:9 windows, and a 21:9 phone.
constexpr std::pair<int, int> kShapes[] = {{1024, 768}, {1024, 640}, {1280, 720}, {1920, 1080}, {2520, 1080}};

// The new homeland's second and third levels at once: gold, water, diamonds and two things for the map.
void OpenLevelUp(MapGame& game, std::pair<int, int> shape) {
  platform::Screen::SetWindowSize(shape.first, shape.second);
  game.Wait(0.2f);
  UIManager::GetInstance().Open(UIDefine::UILevelUpView, Reached({1002, 1003}));
  game.WaitUntil("the level-up", [] { return UIManager::GetInstance().PanelIsOpen(UIDefine::UILevelUpView); });
  game.Wait(0.5f);
}

// The award slots, then their heading and Tap to continue.
std::vector<ScreenBox> AwardBoxes(MapGame& game) {
  std::vector<ScreenBox> boxes;
  for (const Ptr<platform::Node>& slot : game.Find("UILevelUpView/Panel/Content")->Children()) {
    if (slot->ActiveInHierarchy()) boxes.push_back(BoxOf(*slot));
  }
  boxes.push_back(BoxOf(*game.Find("UILevelUpView/Panel/text_Reward")));
  boxes.push_back(BoxOf(*game.Find("UILevelUpView/Panel/text_Continue")));
  return boxes;
}

std::string Describe(const ScreenBox& box) {
  return fmt::format("{:.0f}..{:.0f} x {:.0f}..{:.0f}", box.left, box.right, box.top, box.bottom);
}

// The level-up's coins, water and diamonds fly from a third of the way up the screen, first out and down to the left,
// then round to their counters; on the way none of them passes over a slot of the awards, where a player would take a
// diamond lying on the water's slot for the award, nor over their heading or Tap to continue, at every shape, with the
// info bar folded and unfolded.
TEST(LevelUpAward, NoFlightToTheCountersPassesOverAnAwardsSlot) {
  MapGame game;
  game.WaitUntil("the main screen", [] { return UIManager::GetInstance().PanelIsOpen(UIDefine::UIHeroInstanceView); });
  for (const bool unfolded : {false, true}) {
    if (unfolded) {
      game.Tap("UIDetailsBarView/Panel/btn_Flex");
      game.Wait(1);
    }
    for (const auto [width, height] : kShapes) {
      OpenLevelUp(game, {width, height});
      const std::vector<ScreenBox> boxes = AwardBoxes(game);
      ASSERT_EQ(boxes.size(), 7u) << width << "x" << height;
      const auto& flights = UIManager::GetInstance().GetPanelView<UIFlyAnimationView>(UIDefine::UIFlyAnimationView);
      size_t seen = 0;
      for (float seconds = 0; seconds < 2.5f; seconds += 1.0f / 30) {
        game.Wait(1.0f / 30);
        for (const UIAnimationOutput& flight : flights->Flights()) {
          if (!flight.Go) continue;
          ++seen;
          const ScreenBox box = BoxOf(*flight.Go);
          for (size_t i = 0; i < boxes.size(); ++i) {
            ASSERT_FALSE(box.Overlaps(boxes[i]))
                << "a flight at " << Describe(box) << " over box " << i << " at " << Describe(boxes[i]) << ", " << width
                << "x" << height << (unfolded ? ", the info bar unfolded" : "");
          }
        }
      }
      EXPECT_GT(seen, 0u) << "nothing flew at " << width << "x" << height;
      UIManager::GetInstance().Close(UIDefine::UILevelUpView);
      game.Wait(0.5f);
    }
  }
}

// The awards, their heading and Tap to continue stand as one block under the banner, clear of the map screen's buttons
// down the right-hand edge (the book, the orders, the lock, the offers) and of one another, from 4:3 to 21:9, with the
// info bar unfolded (and out of sight under the popup).
TEST(LevelUpAward, TheAwardsAndTapToContinueStandClearOfTheMapsButtonsAtEveryShape) {
  MapGame game;
  game.WaitUntil("the main screen", [] { return UIManager::GetInstance().PanelIsOpen(UIDefine::UIHeroInstanceView); });
  // The book, the shop and the monthly card, as they show a few minutes in.
  for (const char* gate : {"Content_RB/btn_Prop", "Content_RB/btn_Shop", "Content_RM/btn_NewMonthCard"})
    game.Find(std::string("UIHeroInstanceView/") + gate)->SetActive(true);
  // The info bar unfolded, as a player leaves it after reading about something on the map.
  ASSERT_TRUE(UIManager::GetInstance().PanelIsOpen("UIDetailsBarView"));
  game.Tap("UIDetailsBarView/Panel/btn_Flex");
  game.Wait(1);
  const Ref<platform::Node> infoBar = game.Find("UIDetailsBarView/Panel/img_FlexBg");
  ASSERT_TRUE(infoBar && infoBar->ActiveInHierarchy());
  for (const auto [width, height] : kShapes) {
    OpenLevelUp(game, {width, height});
    const ScreenBox banner = BoxOf(*game.Find("UILevelUpView/Panel/Part_0/img_TitleBg"));
    std::vector<std::pair<std::string, ScreenBox>> buttons;
    for (const char* column : {"Content_RB", "Content_RM", "Content_RM0"}) {
      for (const Ptr<platform::Node>& button : game.Find(std::string("UIHeroInstanceView/") + column)->Children()) {
        if (button->ActiveInHierarchy()) buttons.emplace_back(button->Name(), BoxOf(*button));
      }
    }
    ASSERT_GE(buttons.size(), 5u) << width << "x" << height;
    const std::vector<ScreenBox> boxes = AwardBoxes(game);
    for (size_t i = 0; i < boxes.size(); ++i) {
      for (const auto& [name, button] : buttons) {
        EXPECT_FALSE(boxes[i].Overlaps(button)) << "box " << i << " at " << Describe(boxes[i]) << " over " << name
                                                << " at " << Describe(button) << ", " << width << "x" << height;
      }
      for (size_t j = i + 1; j < boxes.size(); ++j) {
        EXPECT_FALSE(boxes[i].Overlaps(boxes[j])) << "box " << i << " over box " << j << ", " << width << "x" << height;
      }
      EXPECT_GE(boxes[i].top, banner.bottom) << "box " << i << " at " << Describe(boxes[i]) << " beside the banner at "
                                             << Describe(banner) << ", " << width << "x" << height;
      EXPECT_GE(boxes[i].left, 0) << width << "x" << height;
    }
    UIManager::GetInstance().Close(UIDefine::UILevelUpView);
    game.Wait(0.5f);
  }
}

// The new recipes' Tap to continue stands clear of the info bar unfolded under the popup, from 4:3 to 21:9, where the
// player reads it and not the bar's words through it.
TEST(NewRecipes, TapToContinueStandsClearOfTheUnfoldedInfoBarAtEveryShape) {
  MapGame game;
  game.WaitUntil("the main screen", [] { return UIManager::GetInstance().PanelIsOpen(UIDefine::UIHeroInstanceView); });
  game.Tap("UIDetailsBarView/Panel/btn_Flex");
  game.Wait(1);
  const Ref<platform::Node> infoBar = game.Find("UIDetailsBarView/Panel/img_FlexBg");
  ASSERT_TRUE(infoBar && infoBar->ActiveInHierarchy());
  OrderConfig::LoadConfig();
  for (const auto [width, height] : kShapes) {
    platform::Screen::SetWindowSize(width, height);
    game.Wait(0.2f);
    const auto model = Make<UINewRecipeModel>();
    model->orderType = OrderType::FOOD;
    model->infoList = {OrderConfig::GetOrderInfo(118002)};
    UIManager::GetInstance().Open(UIDefine::UINewRecipeView, model);
    game.WaitUntil("the new recipes", [] { return UIManager::GetInstance().PanelIsOpen(UIDefine::UINewRecipeView); });
    game.Wait(0.5f);
    const ScreenBox bar = BoxOf(*infoBar);
    const ScreenBox words = BoxOf(*game.Find("UINewRecipeView/Content/ContinueText"));
    EXPECT_FALSE(words.Overlaps(bar)) << "Tap to continue at " << Describe(words) << " over the info bar at "
                                      << Describe(bar) << ", " << width << "x" << height;
    EXPECT_LE(words.bottom, static_cast<float>(platform::Screen::kHeight)) << width << "x" << height;
    UIManager::GetInstance().Close(UIDefine::UINewRecipeView);
    game.Wait(0.5f);
  }
}

// How many pieces of the frame are drawn with any colour at all.
int PiecesDrawn() {
  platform::DrawList list;
  int pieces = 0;
  for (platform::Camera* camera : platform::Camera::InDrawingOrder()) {
    list.Clear();
    camera->Draw(list, platform::Screen::Size());
    for (const platform::DrawList::Command& command : list.Commands()) {
      for (int i = command.firstCorner; i < command.firstCorner + command.cornerCount; ++i) {
        if (list.Corners()[static_cast<size_t>(i)].a > 0) {
          ++pieces;
          break;
        }
      }
    }
  }
  return pieces;
}

// While the level-up darkens the map, the unfolded info bar draws nothing, where its words would read through the
// popup's; it is back, unfolded as it was, when the popup goes.
TEST(LevelUpAward, TheInfoBarIsOutOfSightWhileThePopupIsUp) {
  MapGame game;
  game.WaitUntil("the main screen", [] { return UIManager::GetInstance().PanelIsOpen(UIDefine::UIHeroInstanceView); });
  game.Tap("UIDetailsBarView/Panel/btn_Flex");
  game.Wait(1);
  const Ref<platform::Node> bar = game.Find("UIDetailsBarView/Panel");
  ASSERT_TRUE(bar && game.Find("UIDetailsBarView/Panel/img_FlexBg")->ActiveInHierarchy());
  // What the bar adds to the frame: the pieces drawn with it, less those drawn with it taken away.
  const auto drawnByTheBar = [&] {
    const int with = PiecesDrawn();
    bar->SetActive(false);
    const int without = PiecesDrawn();
    bar->SetActive(true);
    return with - without;
  };
  for (const auto [width, height] : {std::pair{1024, 768}, std::pair{1024, 640}, std::pair{1280, 720}}) {
    platform::Screen::SetWindowSize(width, height);
    game.Wait(0.2f);
    ASSERT_GT(drawnByTheBar(), 0) << width << "x" << height;
    OpenLevelUp(game, {width, height});
    EXPECT_EQ(drawnByTheBar(), 0) << width << "x" << height;
    UIManager::GetInstance().Close(UIDefine::UILevelUpView);
    game.Wait(1);
    EXPECT_GT(drawnByTheBar(), 0) << width << "x" << height;
    EXPECT_TRUE(game.Find("UIDetailsBarView/Panel/img_FlexBg")->ActiveInHierarchy()) << width << "x" << height;
  }
}

// How much of the light of what lies under the screen's middle comes through the plain covers drawn over all of it.
float DarkeningOverTheWholeScreen() {
  platform::DrawList list;
  const Vec2 size = platform::Screen::Size();
  float light = 1;
  for (platform::Camera* camera : platform::Camera::InDrawingOrder()) {
    list.Clear();
    camera->Draw(list, size);
    for (const platform::DrawList::Command& command : list.Commands()) {
      if (command.picture || command.cornerCount != 4) continue;
      Vec2 low(1e9f), high(-1e9f);
      int alpha = 0;
      for (int i = command.firstCorner; i < command.firstCorner + command.cornerCount; ++i) {
        const platform::DrawList::Corner& corner = list.Corners()[static_cast<size_t>(i)];
        low = glm::min(low, Vec2(corner.x, corner.y));
        high = glm::max(high, Vec2(corner.x, corner.y));
        alpha = std::max<int>(alpha, corner.a);
      }
      if (low.x <= 1 && low.y <= 1 && high.x >= size.x - 1 && high.y >= size.y - 1) light *= 1 - alpha / 255.0f;
    }
  }
  return 1 - light;
}

// The new recipes spring up with their own clip, the screen darkening under them from clear to the popups' 66%, and go
// with their own.
TEST(NewRecipes, OpenWithTheirOwnClipOverTheDarkenedScreenAndCloseWithTheirOwn) {
  MapGame game;
  game.WaitUntil("the main screen", [] { return UIManager::GetInstance().PanelIsOpen(UIDefine::UIHeroInstanceView); });
  game.Wait(1);
  EXPECT_FLOAT_EQ(DarkeningOverTheWholeScreen(), 0);
  OrderConfig::LoadConfig();
  const auto model = Make<UINewRecipeModel>();
  model->orderType = OrderType::FOOD;
  model->infoList = {OrderConfig::GetOrderInfo(118002)};
  UIManager::GetInstance().Open(UIDefine::UINewRecipeView, model);
  const Ptr<UIBaseView> view = UIManager::GetInstance().GetPanelView(UIDefine::UINewRecipeView);
  ASSERT_TRUE(view && view->m_uiPanelObject);
  const Ref<platform::ClipPlayer> clips = view->m_uiPanelObject->GetComponent<platform::ClipPlayer>();
  ASSERT_TRUE(clips);
  EXPECT_TRUE(clips->IsPlaying("UINewRecipeViewOpen"));
  game.Frames(1);
  const float early = DarkeningOverTheWholeScreen();
  EXPECT_LT(early, 0.6f) << "the screen darkens as the popup springs up";
  game.Wait(1);
  EXPECT_NEAR(DarkeningOverTheWholeScreen(), 0.66f, 0.01f);
  EXPECT_TRUE(game.Find("UINewRecipeView/Content/RecipeContent")->ActiveInHierarchy());
  UIManager::GetInstance().Close(UIDefine::UINewRecipeView);
  EXPECT_TRUE(clips->IsPlaying("UINewRecipeViewClose"));
  game.Wait(1);
  EXPECT_FLOAT_EQ(DarkeningOverTheWholeScreen(), 0);
}

}  // namespace
}  // namespace fern
