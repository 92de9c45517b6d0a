#include "tests/support/daisy_dell.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/errors.h"
#include "base/format.h"
#include "base/geometry.h"
#include "core/game_constants.h"
#include "core/states/game_control.h"
#include "playtest/playtest.h"
#include "tests/support/map_queries.h"
#include "tests/support/screens.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/core/ui_model.h"

namespace fern {

namespace {

using Drags = std::vector<std::pair<Cell, Cell>>;

// Each level's drags, from what it lays out: a drag onto a pair of its kind merges the three, and a drag onto an empty
// cell only moves.
const std::map<int, Drags>& DragsOf() {
  static const std::map<int, Drags> drags{
      // Sprigs and seedlings into daisies, three daisies into the tulip.
      {201, {{{-2, 1}, {-2, 2}}, {{1, -1}, {1, 0}}, {{1, 0}, {2, -2}}, {{-3, -2}, {1, -2}}, {{-2, 2}, {2, -2}}}},
      // Two rows of sprouts and an L grow saplings; one pots the pair, and the other two the lone one.
      {203,
       {{{-1, 3}, {-2, 3}},
        {{1, 0}, {1, 1}},
        {{1, 1}, {-1, -2}},
        {{-2, 3}, {3, -2}},
        {{2, -3}, {1, -3}},
        {{1, -3}, {3, -1}}}},
      // A row of cherries and the stray one grow apples for the apple at the top; a hook of cherries for the two at
      // the left.
      {205,
       {{{-1, -3}, {-2, -3}},
        {{-2, -3}, {-3, 3}},
        {{-3, 2}, {0, 0}},
        {{0, 0}, {-2, 3}},
        {{3, -2}, {3, -1}},
        {{3, -1}, {-5, 0}}}},
      // Two apple pairs made from cherries and apples, brought beside the one that lies ready, fill the basket.
      {206,
       {{{-1, 3}, {-2, 3}},
        {{-2, 3}, {1, 1}},
        {{1, 1}, {-2, -2}},
        {{2, -3}, {1, -3}},
        {{1, -3}, {3, -2}},
        {{0, 1}, {-5, 0}},
        {{-5, 0}, {3, -1}},
        {{3, -1}, {-1, -2}}}},
      // As the basket day's, with one more stray mushroom to bring to its pair.
      {208,
       {{{-1, 3}, {-2, 3}},
        {{-2, 3}, {1, 1}},
        {{1, 1}, {-2, -2}},
        {{2, -3}, {1, -3}},
        {{1, -3}, {3, -2}},
        {{0, 1}, {-5, 0}},
        {{-5, -1}, {-5, 0}},
        {{-5, 0}, {3, -1}},
        {{3, -1}, {-1, -2}}}},
      // Two conches made for the one at the top, and two more, from a hook of shells and a pair at the foot, for the
      // one at the left.
      {209,
       {{{-1, -3}, {-2, -3}},
        {{-2, -3}, {-3, 3}},
        {{-3, 2}, {0, 0}},
        {{0, 0}, {-2, 3}},
        {{3, -2}, {3, -1}},
        {{3, -1}, {-5, 0}},
        {{-1, 2}, {2, -3}},
        {{2, -3}, {-5, 1}}}},
      // Daisies made from sprigs and seedlings, carried beside the others, grow the tulip.
      {202,
       {{{1, -3}, {-3, -3}},
        {{1, 1}, {-1, -1}},
        {{-1, 3}, {-3, 2}},
        {{-3, 2}, {-2, -1}},
        {{2, 0}, {-1, -1}},
        {{-1, -1}, {-3, -3}}}},
      // Sprigs into daisies and daisies into three tulips, the last of which passes 150 (a daisy's and a tulip's merges
      // heal as well, which scores).
      {204,
       {{{-2, -3}, {1, -2}},
        {{-1, 2}, {-3, -1}},
        {{-3, -1}, {1, -2}},
        {{0, -3}, {-3, 2}},
        {{-3, 2}, {-1, -1}},
        {{-2, 0}, {2, 0}},
        {{2, 0}, {-1, -2}},
        {{3, -1}, {-5, 1}},
        {{-5, 1}, {-2, 1}},
        {{-2, 3}, {-1, 1}}}},
      // Button mushrooms into toadstools, toadstools into two mushroom patches.
      {207,
       {{{-3, -3}, {2, -1}},
        {{2, -1}, {-3, 0}},
        {{0, 2}, {0, -3}},
        {{0, -3}, {-2, 0}},
        {{-1, -1}, {-2, 3}},
        {{2, -3}, {-4, 2}},
        {{-4, 2}, {-2, 2}},
        {{3, -2}, {-2, 3}}}},
      // Shells into conches, conches into three corals, and the corals into the oyster.
      {210,
       {{{-3, -2}, {0, 1}},
        {{-5, 1}, {1, -2}},
        {{1, -2}, {-2, 3}},
        {{-1, -2}, {-4, 2}},
        {{-4, 2}, {-1, 3}},
        {{-1, 3}, {0, 0}},
        {{3, -2}, {-2, -3}},
        {{-5, -1}, {2, 0}},
        {{2, 0}, {-2, -3}},
        {{-2, -3}, {0, 1}}}},
      // Shards into gems, gems into two gem pairs.
      {211,
       {{{3, -1}, {-4, -2}},
        {{-4, -2}, {-1, -1}},
        {{2, -3}, {-3, 2}},
        {{-3, 2}, {-2, -1}},
        {{1, 1}, {0, -1}},
        {{-2, 3}, {-1, -3}},
        {{-1, -3}, {0, 0}},
        {{-1, 1}, {-5, 1}},
        {{-5, 1}, {0, -1}}}},
      // A coral from shells, then rings from gems and gem pairs, and the crown that passes 200.
      {212,
       {{{2, 0}, {-4, 2}},
        {{-1, 1}, {-2, 3}},
        {{-3, -3}, {-1, -3}},
        {{-1, -3}, {2, -3}},
        {{2, -3}, {-1, 3}},
        {{0, 0}, {-5, -1}},
        {{1, 1}, {3, -1}},
        {{3, -1}, {-4, -1}},
        {{0, 2}, {-5, -1}},
        {{-5, -1}, {-2, -1}},
        {{1, -1}, {-3, 1}},
        {{-3, 1}, {-3, -1}},
        {{-3, -1}, {-2, 3}}}},
      // As the terrace's, against the clock.
      {213,
       {{{-2, -3}, {-3, 3}},
        {{1, -3}, {-3, 3}},
        {{-3, 3}, {2, -1}},
        {{-5, 1}, {-4, -2}},
        {{0, -2}, {-4, -2}},
        {{-4, -2}, {1, -1}}}},
      // Cherries into apples, apples into pairs, and the pairs into the basket.
      {214,
       {{{-2, 0}, {2, -3}},
        {{2, -3}, {-3, 1}},
        {{-2, -3}, {-4, 1}},
        {{-5, -1}, {-1, 3}},
        {{-1, 3}, {2, -1}},
        {{0, -2}, {3, -1}},
        {{3, -1}, {-5, 1}},
        {{0, 1}, {-4, 1}}}},
      // Cherries into apples, apples into two apple pairs.
      {215,
       {{{3, -2}, {-3, 0}},
        {{0, -2}, {-3, -3}},
        {{-3, -3}, {-3, -1}},
        {{-1, 3}, {-4, 2}},
        {{-4, 2}, {-3, 0}},
        {{0, 2}, {1, 1}},
        {{1, 1}, {-2, -3}},
        {{2, -1}, {-5, 1}},
        {{-5, 1}, {-1, -3}}}},
      // The missing apple pairs made and brought together for the basket.
      {216,
       {{{1, -2}, {-3, 2}},
        {{-1, -3}, {-2, -1}},
        {{-2, -1}, {-3, 3}},
        {{-1, 3}, {-3, 2}},
        {{3, -2}, {2, 0}},
        {{2, 0}, {-2, 2}},
        {{-3, -2}, {-1, 1}},
        {{-1, 1}, {-3, 2}}}},
      // Button mushrooms into toadstools, toadstools into two mushroom patches.
      {217,
       {{{-4, -2}, {-1, 3}},
        {{1, -1}, {-4, 2}},
        {{-4, 2}, {-1, 2}},
        {{-1, -2}, {-1, 3}},
        {{3, -2}, {0, 1}},
        {{-3, -3}, {1, -3}},
        {{1, -3}, {1, 1}},
        {{-1, 0}, {-2, -1}},
        {{-2, -1}, {0, 1}}}},
      // Three mushroom patches grown and ringed.
      {218,
       {{{1, -3}, {-1, 0}},
        {{-3, -1}, {-2, 2}},
        {{-2, 2}, {-1, 0}},
        {{-1, 3}, {-2, -3}},
        {{-2, -3}, {1, -2}},
        {{-4, -2}, {-5, -1}},
        {{-5, -1}, {2, -2}},
        {{2, -2}, {-1, 1}},
        {{0, 2}, {2, 0}},
        {{-3, -3}, {2, 0}},
        {{2, 0}, {-1, 0}}}},
      // Shells into conches, conches into two corals.
      {219,
       {{{-2, 2}, {2, -2}},
        {{0, -3}, {2, 0}},
        {{2, 0}, {3, -2}},
        {{-3, -3}, {2, -2}},
        {{-4, 2}, {-1, 0}},
        {{0, 1}, {-5, 1}},
        {{-5, 1}, {-2, 0}},
        {{-1, 3}, {-4, -2}},
        {{-4, -2}, {-1, 0}}}},
      // Three corals grown from shells and conches, and the oyster.
      {220,
       {{{-1, 3}, {0, -3}},
        {{0, -3}, {-1, 0}},
        {{-3, -3}, {-2, 0}},
        {{3, -2}, {1, 1}},
        {{-2, -2}, {-4, -2}},
        {{-4, -2}, {1, 0}},
        {{-5, 1}, {1, 1}},
        {{1, 1}, {-3, 0}},
        {{0, -1}, {-3, 2}},
        {{-3, 2}, {3, -1}},
        {{2, -3}, {2, -1}},
        {{2, -1}, {-2, 0}}}},
      // Shards into gems, gems into two gem pairs.
      {221,
       {{{-2, 0}, {-2, 3}},
        {{-5, 1}, {1, 1}},
        {{1, 1}, {-3, 3}},
        {{1, -3}, {0, -1}},
        {{0, -1}, {-2, 3}},
        {{-3, -3}, {-5, -1}},
        {{-1, -3}, {-4, 2}},
        {{-4, 2}, {-5, 0}},
        {{2, 0}, {3, -2}},
        {{3, -2}, {-5, -1}}}},
      // A coral from shells, then rings and the crown that passes 200.
      {222,
       {{{-2, -2}, {1, 1}},
        {{1, 1}, {2, -2}},
        {{-4, -2}, {-2, 2}},
        {{-2, 2}, {3, -2}},
        {{-3, 3}, {-2, -1}},
        {{-5, 1}, {-3, -3}},
        {{-3, -3}, {-2, -1}},
        {{-4, 2}, {0, -2}},
        {{0, -2}, {-2, 3}},
        {{2, 0}, {-5, -1}},
        {{-5, -1}, {-1, 3}},
        {{1, -3}, {2, -1}},
        {{2, -1}, {-1, 2}},
        {{2, -3}, {-1, 3}},
        {{-1, 3}, {-2, -1}}}},
      // Acorns into piles, piles into two saplings.
      {223,
       {{{-1, 0}, {0, -3}},
        {{-2, -1}, {3, -2}},
        {{3, -2}, {1, -3}},
        {{0, 1}, {-3, 3}},
        {{-3, 3}, {0, -3}},
        {{-4, 2}, {-3, -3}},
        {{-3, -3}, {2, 0}},
        {{-3, 1}, {-5, -1}},
        {{-5, -1}, {1, 0}}}},
      // Daisies from sprigs, and three tulips, the last of which passes 150.
      {224,
       {{{-2, -3}, {-5, -1}},
        {{-5, -1}, {0, -2}},
        {{0, 0}, {-1, 3}},
        {{-1, 3}, {1, -2}},
        {{2, 0}, {-4, 2}},
        {{-4, 2}, {-3, -1}},
        {{1, 1}, {-1, 1}},
        {{-1, 1}, {-3, 0}},
        {{0, 2}, {1, -3}},
        {{-5, 1}, {3, -1}},
        {{3, -1}, {0, -3}},
        {{-3, -3}, {-1, -1}},
        {{-1, -1}, {1, -3}}}},
      // Shells into conches, conches into two corals, past the strays.
      {225,
       {{{3, -2}, {-3, 3}},
        {{2, -1}, {-5, -1}},
        {{-5, -1}, {-3, 2}},
        {{-1, -3}, {-2, -1}},
        {{-2, -1}, {-3, 3}},
        {{1, -2}, {0, 0}},
        {{-3, -3}, {0, 2}},
        {{0, 2}, {1, 0}},
        {{2, -3}, {-5, 1}},
        {{-5, 1}, {0, 0}}}},
      // An oyster from shells and conches, then rings and the crown that passes 200.
      {226,
       {{{-2, 1}, {-1, 0}},
        {{-1, 0}, {-3, -1}},
        {{-2, 3}, {-3, -2}},
        {{-3, -2}, {-4, 1}},
        {{1, 0}, {-5, 1}},
        {{-2, -3}, {0, 1}},
        {{3, -2}, {-5, -1}},
        {{-5, -1}, {1, -3}},
        {{1, -3}, {0, 1}},
        {{-5, 0}, {-3, 2}},
        {{-3, 2}, {2, 0}},
        {{0, -2}, {-2, -2}},
        {{2, -2}, {-1, 2}},
        {{-1, 2}, {-2, -2}},
        {{-2, -2}, {2, -1}},
        {{2, -1}, {0, 1}}}},
      // Sprigs and seedlings into two daisies.
      {301, {{{-2, 2}, {0, 1}}, {{0, -2}, {-3, -2}}, {{-2, 0}, {-5, 1}}, {{-5, 1}, {-3, -2}}}},
      // Daisies and sprigs into the tulip.
      {302,
       {{{2, -1}, {-5, 1}},
        {{-5, 1}, {-3, -1}},
        {{-3, 1}, {1, 1}},
        {{1, -2}, {1, 1}},
        {{1, 1}, {-4, -1}},
        {{-1, 2}, {-3, -1}}}},
      // Acorns and piles into two saplings.
      {303, {{{-2, 1}, {2, -3}}, {{2, -3}, {3, -2}}, {{-1, -1}, {-1, 3}}, {{-1, 3}, {-1, -3}}, {{-4, 1}, {0, -3}}}},
      // Cherries and apples into two apple pairs.
      {304,
       {{{-1, -3}, {-1, 2}},
        {{-5, -1}, {-1, 2}},
        {{0, -1}, {-3, -1}},
        {{1, -2}, {1, 0}},
        {{1, 0}, {-4, -1}},
        {{-2, 3}, {-5, 1}},
        {{-5, 1}, {-3, -1}}}},
      // Shells and conches into two corals.
      {305,
       {{{-1, -2}, {1, -1}},
        {{-2, -3}, {-4, -2}},
        {{-4, -2}, {0, -1}},
        {{0, -3}, {1, -1}},
        {{-5, 1}, {-3, 2}},
        {{-3, -3}, {-3, 2}}}},
      // Cherries, apples and pairs into the basket.
      {306,
       {{{-1, 0}, {1, -3}},
        {{-2, 1}, {1, -3}},
        {{-3, -2}, {-2, 3}},
        {{0, -1}, {-2, 3}},
        {{-2, 3}, {0, -3}},
        {{-5, 1}, {1, -3}}}},
      // Daisies from sprigs, and three tulips, the last of which passes 150.
      {307,
       {{{-1, -2}, {2, -3}},
        {{-3, -1}, {-4, 2}},
        {{-4, 2}, {2, -3}},
        {{-1, 1}, {2, 0}},
        {{2, 0}, {-1, -1}},
        {{0, 2}, {-5, 1}},
        {{-5, 1}, {0, -1}},
        {{-2, 0}, {-2, -3}},
        {{-2, -3}, {-4, -1}},
        {{1, 1}, {-5, -1}}}},
      // Shells, conches and corals into the oyster.
      {308,
       {{{-2, -3}, {-3, 0}},
        {{-4, -2}, {0, -2}},
        {{0, -2}, {-2, 0}},
        {{-5, -1}, {-3, 0}},
        {{-3, 0}, {0, 0}},
        {{1, 1}, {-1, 3}},
        {{-5, 1}, {2, -3}},
        {{2, -3}, {-1, 3}},
        {{-1, 3}, {-1, 0}}}},
  };
  return drags;
}

// What a merge may bring up over the board, a home level's popup and what comes with it or a new find, put away as a
// player does.
void PutAwayWhatCoversTheBoard(Playtest& game) {
  for (int round = 0; round < 6; ++round) {
    bool any = false;
    for (const auto& [view, close] : PopupsAfterAMerge()) {
      if (!UIManager::GetInstance().PanelIsOpen(view)) continue;
      any = true;
      game.Wait(1);
      // What came up over it goes first.
      if (UIManager::GetInstance().PanelIsOpen(view) && !CoveredBy(game, close)) game.Tap(close);
      game.Wait(1);
    }
    if (!any) return;
  }
}

}  // namespace

void WinLevel(Playtest& game, int levelId, LevelDrags which) {
  const auto found = DragsOf().find(levelId);
  if (found == DragsOf().end()) throw Error(Format("no drags are written down for level {0}", levelId));
  const Drags& drags = found->second;
  const size_t first = which == LevelDrags::TheLast ? drags.size() - 1 : 0;
  const bool resumed = which == LevelDrags::WhatIsLeftButTheLast;
  const size_t end = which == LevelDrags::AllButTheLast || resumed ? drags.size() - 1
                     : which == LevelDrags::TheFirst               ? 1
                                                                   : drags.size();
  for (size_t at = first; at < end; ++at) {
    PutAwayWhatCoversTheBoard(game);
    if (resumed && TableIdAt(drags[at].first) == 0) continue;
    game.Drag(drags[at].first, drags[at].second);
    game.Wait(1);
  }
}

std::pair<Cell, Cell> LastDrag(int levelId) {
  const auto found = DragsOf().find(levelId);
  if (found == DragsOf().end()) throw Error(Format("no drags are written down for level {0}", levelId));
  return found->second.back();
}

void EnterDaisyDell(Playtest& game) {
  UIManager::GetInstance().Open(UIDefine::UILevelMsgView, Make<UILevelModel>(kDaisyDell));
  game.Wait(1);
  game.Tap("UILevelMsgView/btn_Begin");
  game.WaitUntil("the level is open", [] {
    return GameControl::GetCurrentStateId() == GameConstants::GAME_STATE_LEVEL &&
           UIManager::GetInstance().PanelIsOpen(UIDefine::UILevelView);
  });
  game.Wait(1);
}

void WinDaisyDell(Playtest& game) { WinLevel(game, kDaisyDell); }

void CloseTheNewFind(Playtest& game) {
  if (!UIManager::GetInstance().PanelIsOpen(UIDefine::UIIllustrationPopUpNewOneView)) return;
  game.Tap("UIIllustrationPopUpNewOneView/Panel");
  game.Wait(1);
}

}  // namespace fern
