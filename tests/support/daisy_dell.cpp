#include "tests/support/daisy_dell.h"

#include <map>
#include <utility>
#include <vector>

#include "base/errors.h"
#include "base/format.h"
#include "base/geometry.h"
#include "playtest/playtest.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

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
        {{-2, 3}, {3, 0}},
        {{2, -3}, {1, -3}},
        {{1, -3}, {3, -1}}}},
      // A row of cherries and the stray one grow apples for the apple at the top; a hook of cherries for the two at
      // the left.
      {205,
       {{{-1, -3}, {-2, -3}},
        {{-2, -3}, {1, 3}},
        {{-3, 2}, {0, 0}},
        {{0, 0}, {2, 3}},
        {{3, -2}, {3, -1}},
        {{3, -1}, {-5, 0}}}},
      // Two apple pairs made from cherries and apples, brought beside the one that lies ready, fill the basket.
      {206,
       {{{-1, 3}, {-2, 3}},
        {{-2, 3}, {1, 1}},
        {{1, 1}, {-2, -2}},
        {{2, -3}, {1, -3}},
        {{1, -3}, {3, 0}},
        {{0, 1}, {-5, 0}},
        {{-5, 0}, {3, -1}},
        {{3, -1}, {-1, -2}}}},
      // As the basket day's, with one more stray mushroom to bring to its pair.
      {208,
       {{{-1, 3}, {-2, 3}},
        {{-2, 3}, {1, 1}},
        {{1, 1}, {-2, -2}},
        {{2, -3}, {1, -3}},
        {{1, -3}, {3, 0}},
        {{0, 1}, {-5, 0}},
        {{-5, -1}, {-5, 0}},
        {{-5, 0}, {3, -1}},
        {{3, -1}, {-1, -2}}}},
      // Two conches made for the one at the top, and two more, from a hook of shells and a pair at the right, for the
      // one at the left.
      {209,
       {{{-1, -3}, {-2, -3}},
        {{-2, -3}, {1, 3}},
        {{-3, 2}, {0, 0}},
        {{0, 0}, {2, 3}},
        {{3, -2}, {3, -1}},
        {{3, -1}, {-5, 0}},
        {{-1, 2}, {4, 1}},
        {{4, 1}, {-5, 1}}}},
  };
  return drags;
}

}  // namespace

void WinLevel(Playtest& game, int levelId, LevelDrags which) {
  const auto found = DragsOf().find(levelId);
  if (found == DragsOf().end()) throw Error(Format("no drags are written down for level {0}", levelId));
  const Drags& drags = found->second;
  const size_t first = which == LevelDrags::TheLast ? drags.size() - 1 : 0;
  const size_t end = which == LevelDrags::AllButTheLast ? drags.size() - 1 : drags.size();
  for (size_t at = first; at < end; ++at) {
    game.Drag(drags[at].first, drags[at].second);
    game.Wait(1);
  }
}

void WinDaisyDell(Playtest& game) { WinLevel(game, kDaisyDell); }

void CloseTheNewFind(Playtest& game) {
  if (!UIManager::GetInstance().PanelIsOpen(UIDefine::UIIllustrationPopUpNewOneView)) return;
  game.Tap("UIIllustrationPopUpNewOneView/Panel");
  game.Wait(1);
}

}  // namespace fern
