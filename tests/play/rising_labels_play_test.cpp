#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "core/bus/game_notifycation.h"
#include "core/game_constants.h"
#include "hud/core/hud_base.h"
#include "hud/core/hud_type.h"
#include "hud/hud_manager.h"
#include "hud/messages.h"
#include "merge/normal_article.h"
#include "playtest/playtest.h"
#include "tests/support/map_queries.h"
#include "tests/support/widgets_on_map.h"

namespace fern {
namespace {

// The shipped island's old pine, which a new player fells first.
const Cell kPineCell{-3, 0};

std::string Text(const Rect& rect) {
  return std::to_string(rect.x) + "," + std::to_string(rect.y) + " .. " + std::to_string(rect.Max().x) + "," +
         std::to_string(rect.Max().y);
}

// The pine's felling step is under way, its timer below it. The score that a step pays, the "+100" that rises from
// the pine's cell, starts above the timer rather than over its count-down, and so does a second one queued at the
// same cell.
TEST(RisingLabelsInPlay, AGainThatRisesWhereAWorkTimerShowsStartsAboveIt) {
  Playtest game({.offline = true});
  game.Start();
  game.Wait(2);
  game.Tap(kPineCell);
  game.Wait(0.5f);
  TapWidget(game, kPineCell, HUDType::FellingPanel_Heroic, "btn_Harvest");
  game.Wait(1);
  const Ptr<NormalArticle> pine = ArticleAt(kPineCell);
  ASSERT_TRUE(pine);
  std::optional<Rect> timer;
  for (const Ptr<HUDBase>& widget : HUDManager::GetInstance().GetHUDBaseBySpriteID(pine->SpriteID())) {
    if (widget && widget->Kind() == HUDType::FellingCD_Heroic) timer = OnScreen(*widget);
  }
  ASSERT_TRUE(timer) << "no felling timer over the pine";

  for (const int amount : {100, 20}) {
    Notify(MSG_HUD_NOTIFYHUD_SCORE_ADD, amount, -1, kPineCell, uint8_t{1});
    game.Wait(0.1f);
    std::optional<Rect> label;
    for (const Ptr<HUDBase>& each : HUDManager::GetInstance().AnchorPointHUDs()) {
      if (each && each->IsShowing() && each->Kind() == HUDType::IncreasePoints) label = OnScreen(*each);
    }
    ASSERT_TRUE(label) << "no label rose for +" << amount;
    EXPECT_FALSE(label->Overlaps(*timer))
        << "+" << amount << " at " << Text(*label) << " over the timer at " << Text(*timer);
    game.Wait(1);
  }
  game.Quit();
}

// The pine stands untouched, the bar of the steps that felling it takes under it. The gold that a gift beside it pays,
// the "+30" that rises from a cell by the pine, never stands over that bar while it rises, from the pine's own cell
// or from one beside it.
TEST(RisingLabelsInPlay, AGainThatRisesByATreeStaysOffItsFellingBar) {
  Playtest game({.offline = true});
  game.Start();
  game.Wait(2);
  const Ptr<NormalArticle> pine = ArticleAt(kPineCell);
  ASSERT_TRUE(pine);
  const auto bar = [&]() -> std::optional<Rect> {
    for (const Ptr<HUDBase>& widget : HUDManager::GetInstance().GetHUDBaseBySpriteID(pine->SpriteID())) {
      if (widget && widget->IsShowing() && widget->Kind() == HUDType::FellingPreview_Heroic) return OnScreen(*widget);
    }
    return std::nullopt;
  };
  ASSERT_TRUE(bar()) << "no felling bar under the pine";
  for (const Cell from : {kPineCell, kPineCell + Cell(-1, 0), kPineCell + Cell(0, 1), kPineCell + Cell(0, -1)}) {
    SCOPED_TRACE(testing::Message() << "from " << from.x << "," << from.y);
    Notify(MSG_HUD_NOTIFYHUD_OTHERVALUE_ADD, int64_t{GameConstants::GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT}, 30, -1, from);
    bool rose = false;
    std::string over;
    for (int frame = 0; frame < 60 && over.empty(); ++frame) {
      game.Frames(1);
      for (const Ptr<HUDBase>& each : HUDManager::GetInstance().AnchorPointHUDs()) {
        if (!each || !each->IsShowing() || each->Kind() != HUDType::IncreaseOtherValue) continue;
        const std::optional<Rect> label = OnScreen(*each);
        const std::optional<Rect> under = bar();
        if (!label || !under) continue;
        rose = true;
        if (const char* shot = std::getenv("FERN_SHOTS"); shot && frame == 8) {
          game.Shot(std::filesystem::path(shot) /
                    ("gain_by_pine_" + std::to_string(from.x) + "_" + std::to_string(from.y) + ".png"));
        }
        if (label->Overlaps(*under)) {
          over = "frame " + std::to_string(frame) + ": +30 at " + Text(*label) + " over the bar at " + Text(*under);
        }
      }
    }
    EXPECT_TRUE(rose) << "no +30 rose";
    EXPECT_EQ(over, "");
    game.Wait(1.5f);
  }
  game.Quit();
}

}  // namespace
}  // namespace fern
