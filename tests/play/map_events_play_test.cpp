/*
 * Drives a live map through bus messages, shovel drags and a tap, lets frames or seconds pass, and
 * then reads what stands on the map, what was paid and what was announced. Where saving matters, a
 * game plays inside InAnotherRun on a temporary folder, and a later MapGame opened on the same
 * folder must find the same state. The folder is the link between those runs, so each game has to
 * end before the next one opens it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ai/messages.h"
#include "core/bus/game_notifycation.h"
#include "core/bus/subscriptions.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/messages.h"
#include "hud/messages.h"
#include "level/messages.h"
#include "map/cell_state.h"
#include "map/global_grid.h"
#include "map/map_transfer.h"
#include "map/messages.h"
#include "merge/normal_article.h"
#include "merge/views/ui_delete_article_views.h"
#include "platform/app/files.h"
#include "platform/draw/camera.h"
#include "platform/scene/node.h"
#include "platform/widgets/text.h"
#include "tests/support/another_run.h"
#include "tests/support/map_game.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

constexpr int kSeedling = 20101;
// What the shovel digs up on the new homeland: a thing that sells for nothing (its price there is -1), such as the
// jar that a raccoon bandit leaves.
constexpr int kMudSpitter = 45101;

// Goes from cell to world to screen through the main camera, so the point holds only while the
// camera neither moves nor zooms; callers work it out right before use.
Vec2 ScreenOf(Cell cell) {
  return Vec2(platform::Camera::Main()->WorldToScreenPoint(GlobalGrid::ConvertCellToWorld(cell)));
}

// The shovel taken from its button, let go over the cell and confirmed.
void DigUp(MapGame& game, Cell cell) {
  // The gate view is looked up only after this message and two frames, because the lookup needs
  // the view to be open by then.
  Notify(MSG_SYSTEM_OPEN, 209, int64_t{0});
  game.Frames(2);
  const Ptr<UIDeleteArticleGateView> gate =
      UIManager::GetInstance().GetPanelView<UIDeleteArticleGateView>(UIDefine::UIDeleteArticleGateView);
  // A fatal assertion leaves only this helper, not the test that called it; the test then goes on
  // and fails on its own checks because nothing was dug up.
  ASSERT_TRUE(gate);
  // The shovel first appears two cells away on both axes and then comes to the target, so there is
  // a real movement; the drag ends at the very point of its last move.
  gate->OnDragShovel(ScreenOf(cell + Cell(2, 2)), Vec2(0));
  gate->OnDragShovel(ScreenOf(cell), Vec2(0));
  gate->OnDragEndShovel(ScreenOf(cell));
  game.Frames(2);
  game.Tap("UIDeleteArticleConfirmView/BtnOK");
  game.Wait(2);
}

// Collects the text of each label under the tips view. With no tips view open the list is empty,
// so a caller that counts a message gets 0.
std::vector<std::string> Toasts() {
  std::vector<std::string> texts;
  const Ptr<UIBaseView> tips = UIManager::GetInstance().GetPanelView(UIDefine::UITipsView);
  if (!tips) return texts;
  for (const auto& text : tips->Root()->GetComponentsInChildren<platform::Text>()) texts.push_back(text->GetText());
  return texts;
}

TEST(MapEventsInPlay, AShovelledArticleLeavesTheMapAndIsGoneInTheNextRun) {
  const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
  InAnotherRun([&] {
    MapGame game({.dataFolder = folder});
    game.Put(kMudSpitter, {0, 0});
    // A second one of the same kind stands as a control: digging must remove the article on the
    // aimed cell, not whatever shares its table id.
    game.Put(kMudSpitter, {2, 0});
    DigUp(game, {0, 0});
    EXPECT_EQ(game.TableIdAt({0, 0}), 0);
    EXPECT_EQ(game.TableIdAt({2, 0}), kMudSpitter);
    EXPECT_EQ(game.CountOf(kMudSpitter), 1);
  });

  // The first game was local to the lambda and is gone by now, so this one has to rebuild the map
  // from the folder. An empty cell reads as table id 0.
  MapGame game({.dataFolder = folder});
  EXPECT_EQ(game.TableIdAt({0, 0}), 0);
  EXPECT_EQ(game.TableIdAt({2, 0}), kMudSpitter);
  EXPECT_EQ(game.CountOf(kMudSpitter), 1);
}

TEST(MapEventsInPlay, ADestroyForASpriteThatIsGoneChangesNothing) {
  MapGame game;
  game.Put(kSeedling, {0, 0});
  // The id belongs to no sprite put here; the seedling shows that the message does not fall on
  // another article instead.
  Notify(MSG_SPRITE_DESTROY, 99999);
  game.Frames(2);
  EXPECT_EQ(game.CountOf(kSeedling), 1);
}

TEST(MapEventsInPlay, WhenNoCreatureIsFreeTheMapSaysEveryoneIsResting) {
  MapGame game;
  Notify(MSG_DOUBLE_CLICK_NO_CHARACTER_ANSWER, 7);
  game.Frames(1);
  // This map plays without the web service, so the new account's report of its portrait has failed and said so too.
  const std::vector<std::string> toasts = Toasts();
  // The resting message must come exactly once, while the loop below lets the portrait message
  // come any number of times and rejects other texts.
  EXPECT_EQ(std::count(toasts.begin(), toasts.end(), "Everyone is resting right now"), 1);
  for (const std::string& toast : toasts) {
    if (toast != "Everyone is resting right now")
      EXPECT_EQ(toast, "Your portrait could not be saved. Please try again later.");
  }
}

TEST(MapEventsInPlay, ASoldArticleShrinksAwayAndPaysItsPriceInGoldOrItsOwnCurrency) {
  MapGame game;
  // Sales name the sprite, not its kind, so the two seedlings are told apart by SpriteID.
  const int first = game.Put(kSeedling, {0, 0})->SpriteID();
  const int second = game.Put(kSeedling, {2, 0})->SpriteID();
  const int gold = game.Coins(1000);
  const int ore = game.Coins(1001);
  // Currency 0 pays into coin 1000 and currency 1001 into its own count. The third sale names a
  // sprite that does not exist and must pay nothing: if it paid, gold would rise by 107 instead of
  // 7.
  Notify(MSG_SPRITE_SELL, first, 0, 7);
  Notify(MSG_SPRITE_SELL, second, 1001, 3);
  Notify(MSG_SPRITE_SELL, 99999, 0, 100);
  game.Wait(2);
  EXPECT_EQ(game.CountOf(kSeedling), 0);
  EXPECT_EQ(game.Coins(1000), gold + 7);
  EXPECT_EQ(game.Coins(1001), ore + 3);
}

TEST(MapEventsInPlay, ATapOnAnArticlePointsAtIt) {
  MapGame game;
  const int seedling = game.Put(kSeedling, {0, 0})->SpriteID();
  Object listener;
  Subscriptions heard;
  std::vector<int> pointed;
  // Arrows that a decider asks for are left out, so that only the one caused by the tap is
  // recorded. The comparison with a one-element list also fails if the tap points twice.
  heard.Add(MSG_HUD_NOTIFYHUD_SHOW_ARROW, {&listener, [&](int id, bool fromDecider, float, float, float, std::string) {
                                             if (!fromDecider) pointed.push_back(id);
                                           }});
  game.Tap(Cell(0, 0));
  game.Frames(2);
  EXPECT_EQ(pointed, std::vector<int>{seedling});
}

bool IsState(Cell cell, CellState state) { return GameServer::GetInstance().mapProxy->IsState(cell, state); }

TEST(MapEventsInPlay, PollutionTakesTheGroundUnderAnArticleAndHealingGivesItBackWithAScore) {
  const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
  InAnotherRun([&] {
    MapGame game({.dataFolder = folder});
    const Ptr<BaseSprite> seedling = game.Put(kSeedling, {0, 0});
    // The first cell is infected twice, with 3 and then 2, yet the single cure in the next run
    // must bring it back to normal. The cell at (2, 0) is never cured and shows that healing stays
    // local.
    Notify(MSG_CELL_DO_INFECT, Cell(0, 0), 3);
    Notify(MSG_CELL_DO_INFECT, Cell(0, 0), 2);
    Notify(MSG_CELL_DO_INFECT, Cell(2, 0), 4);
    game.Frames(2);
    EXPECT_TRUE(IsState({0, 0}, CellState::Infected));
    EXPECT_TRUE(IsState({2, 0}, CellState::Infected));
    // The article carries a polluted state of its own beside the cell's, and healing has to clear
    // both.
    EXPECT_TRUE(seedling->IsInState(GameConstants::ARTICLE_POLLUTE));
  });

  // Kept outside the lambda, though only the second run adds to it through its listener.
  std::vector<int> scores;
  InAnotherRun([&] {
    MapGame game({.dataFolder = folder});
    EXPECT_TRUE(IsState({0, 0}, CellState::Infected));
    Object listener;
    Subscriptions heard;
    heard.Add(MSG_SCORE_ADDED, {&listener, [&](int score, int, Cell, uint8_t) { scores.push_back(score); }});
    Notify(MSG_CELL_DO_CURE, Cell(0, 0));
    game.Frames(2);
    EXPECT_TRUE(IsState({0, 0}, CellState::Normal));
    EXPECT_FALSE(game.ArticleAt({0, 0})->IsInState(GameConstants::ARTICLE_POLLUTE));
    EXPECT_EQ(scores, std::vector<int>{50});
    // Healed ground is not healed again for a second score.
    Notify(MSG_CELL_DO_CURE, Cell(0, 0));
    EXPECT_EQ(scores, std::vector<int>{50});
  });

  // A third run proves that the cure was saved as well as the infection: one cell is back to
  // normal, the other still infected.
  MapGame game({.dataFolder = folder});
  EXPECT_TRUE(IsState({0, 0}, CellState::Normal));
  EXPECT_TRUE(IsState({2, 0}, CellState::Infected));
}

}  // namespace
}  // namespace fern
