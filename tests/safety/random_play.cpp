#include "tests/safety/random_play.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/errors.h"
#include "core/game_server.h"
#include "core/states/game_control.h"
#include "map/cell_state.h"
#include "map/map_transfer.h"
#include "map/occupancy/treasure_proxy.h"
#include "merge/normal_article.h"
#include "platform/draw/camera.h"
#include "platform/input/hit_test.h"
#include "platform/scene/node.h"
#include "platform/widgets/button.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/toggle.h"
#include "playtest/playtest.h"
#include "sprites/sprite_proxy.h"
#include "ui/core/ui_manager.h"
#include "ui/core/virtual_main_view.h"

namespace fern {
namespace {

int Between(std::mt19937_64& random, int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(random);
}

std::vector<Cell> ArticleCells() {
  std::vector<Cell> cells;
  for (const Ptr<NormalArticle>& article : GameServer::GetInstance().spriteProxy->GetAllNormalArticle()) {
    if (!article->MonitorDead()) cells.push_back(article->Coordinate());
  }
  return cells;
}

// What lies under the interface, or two cells that no view of the island holds at once, is out of a finger's reach:
// the player turns to something else.
template <class Gesture>
void IfInReach(Gesture&& gesture) {
  try {
    gesture();
  } catch (const Error& error) {
    if (std::string_view(error.what()).find("out of sight or under the interface") == std::string_view::npos) throw;
  }
}

bool GateName(const std::string& name) { return name.starts_with("btn_") || name.starts_with("toggle_"); }

// Buttons and toggles, such as the sign-in screen's box that agrees to the terms. With `gates`, only those called
// btn_ or toggle_, as a main screen's ways in are, or the tappable face of a btn_ (as the outpost's level-selection
// button has); else every one.
void ButtonsBelow(const Ref<platform::Node>& node, bool gates, std::vector<Ref<platform::Node>>& found,
                  bool inGate = false) {
  if (!node || !node->ActiveInHierarchy()) return;
  const bool named = GateName(node->Name());
  const bool tappable = node->GetComponent<platform::Button>() || node->GetComponent<platform::Toggle>();
  if ((!gates || named || inGate) && tappable && platform::RectLayout::Of(*node)) found.push_back(node);
  for (int child = 0; child < node->ChildCount(); ++child) ButtonsBelow(node->Child(child), gates, found, named);
}

// A gate of its own among a main screen's views, such as the pass's, whose season template names its button as it
// likes: every button in it is a way in.
bool GateView(const std::string& view) { return view.ends_with("GateView"); }

// Where a tap on the button lands, if it reaches the button: one scrolled out of its list, off the screen or under
// another window is out of a finger's reach.
std::optional<Vec2> ReachablePoint(const Ref<platform::Node>& button) {
  const Vec3 middle(platform::RectLayout::Of(*button)->WorldBounds().Center(), 0);
  const Vec2 point(UIManager::GetInstance().UICamera()->WorldToScreenPoint(middle));
  const Ref<platform::Node> hit = platform::HitTest(point).node;
  if (!hit || !(hit->IsChildOf(*button) || button->IsChildOf(*hit))) return std::nullopt;
  return point;
}

// Where to tap one of the buttons picked at random among those that a tap reaches, or nothing when none does.
std::optional<Vec2> PickReachable(std::vector<Ref<platform::Node>> buttons, std::mt19937_64& random) {
  while (!buttons.empty()) {
    const int picked = Between(random, 0, static_cast<int>(buttons.size()) - 1);
    if (const std::optional<Vec2> point = ReachablePoint(buttons[picked])) return point;
    buttons.erase(buttons.begin() + picked);
  }
  return std::nullopt;
}

}  // namespace

bool TapAButton(Playtest& game, std::mt19937_64& random) {
  const VirtualMainView* main = VirtualMainView::Of(GameControl::GetCurrentStateId(), false);
  const std::vector<std::string> open = UIManager::GetInstance().OpenViewNames();
  const auto isMain = [&](const std::string& view) {
    return main && std::ranges::find(main->viewNames, view) != main->viewNames.end();
  };
  std::optional<Vec2> point;
  for (auto view = open.rbegin(); view != open.rend() && !point; ++view) {
    if (isMain(*view)) continue;
    std::vector<Ref<platform::Node>> found;
    ButtonsBelow(game.Find(*view), false, found);
    point = PickReachable(std::move(found), random);
  }
  if (!point) {
    std::vector<Ref<platform::Node>> found;
    for (const std::string& view : open) {
      if (isMain(view)) ButtonsBelow(game.Find(view), !GateView(view), found);
    }
    point = PickReachable(std::move(found), random);
  }
  if (!point) return false;
  game.TapAt(*point);
  return true;
}

bool TapAChest(Playtest& game, std::mt19937_64& random) {
  if (!GameServer::GetInstance().spriteProxy) return false;
  std::vector<Cell> chests;
  for (const Ptr<NormalArticle>& article : GameServer::GetInstance().spriteProxy->GetAllNormalArticle()) {
    const int id = article->TableID();
    if (article->MonitorDead()) continue;
    if (id == kLockedChest || id == kWoodenChest || id == kChoiceEgg || id == kTreasureBox) {
      chests.push_back(article->Coordinate());
    }
  }
  if (chests.empty()) return false;
  bool tapped = false;
  IfInReach([&] {
    game.Tap(chests[Between(random, 0, static_cast<int>(chests.size()) - 1)]);
    tapped = true;
  });
  return tapped;
}

std::vector<std::string> OpenViews() { return UIManager::GetInstance().OpenViewNames(); }

std::optional<Cell> FreeCell(std::mt19937_64& random) {
  const TreasureProxy& treasure = *GameServer::GetInstance().treasureProxy;
  std::vector<Cell> free;
  for (const Cell cell : GameServer::GetInstance().mapProxy->GetCellsInState(CellState::Normal)) {
    if (treasure.CanPlaceArticle(RectInt::At(cell, {1, 1}))) free.push_back(cell);
  }
  if (free.empty()) return std::nullopt;
  return free[Between(random, 0, static_cast<int>(free.size()) - 1)];
}

void RandomPlay(Playtest& game, std::mt19937_64& random, int steps) {
  constexpr std::array kArticles{kSeedling, kSeedling, kSeedling, kPlot, kWheat, kPine};
  for (int step = 0; step < steps; ++step) {
    // The monkey opens views; the map's own gestures need them shut.
    UIManager::GetInstance().CloseAll();
    game.Wait(0.5f);
    const std::vector<Cell> articles = ArticleCells();
    const int kind = Between(random, 0, 9);
    if (kind < 2 || articles.empty()) {
      if (const std::optional<Cell> cell = FreeCell(random)) {
        game.Put(kArticles[Between(random, 0, kArticles.size() - 1)], *cell);
      }
    } else if (kind < 5) {
      const Cell from = articles[Between(random, 0, static_cast<int>(articles.size()) - 1)];
      const Cell to = Between(random, 0, 1) ? articles[Between(random, 0, static_cast<int>(articles.size()) - 1)]
                                            : from + Cell(Between(random, -2, 2), Between(random, -2, 2));
      if (from != to) IfInReach([&] { game.Drag(from, to); });
    } else if (kind < 7) {
      const Cell cell = articles[Between(random, 0, static_cast<int>(articles.size()) - 1)];
      IfInReach([&] { game.Tap(cell); });
    } else if (kind < 9) {
      game.Monkey(Between(random, 5, 30));
    } else {
      game.Away(Between(random, 1, 3 * 3600));
    }
    game.Wait(1);
  }
  UIManager::GetInstance().CloseAll();
  game.Wait(1);
}

}  // namespace fern
