/*
 * Checks how EmbedLogic handles slots in the ground that wait for a certain article: previewing
 * it, taking it in, healing the cells and opening a plot. The slots come from the drawn cells'
 * configurations, which the fixture fills in before it calls OnLevelLoaded. Results are read from
 * the slot entries, the cell states and two message listeners.
 */
#include <gmock/gmock.h>

#include "level/level_persistent_controller.h"
#include "map/cell_proxy.h"
#include "map/inlays/embed_logic.h"
#include "map/messages.h"
#include "platform/scene/node.h"
#include "tests/map/cell_map.h"

namespace fern {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kDaisy = 20103;

// A slot of 2 × 1 cells that waits for a daisy and opens plot 7, and a slot of one cell for a seedling that opens
// nothing.
class EmbedTest : public CellMapTest {
 protected:
  EmbedTest() {
    Draw({". . . .", ". e e .", ". . e ."});
    // A slot is described on its first cell alone. The drawing's lowest cell is (-1, 0) for the 2
    // × 1 slot, whose second cell (0, 0) has no settings; (0, -1) touches it but is a slot of its
    // own.
    ConfigAt({-1, 0}).embedArticleId = kDaisy;
    ConfigAt({-1, 0}).embedParameter = 7;
    ConfigAt({0, -1}).embedArticleId = 20101;
    ConfigAt({0, -1}).embedFunction = static_cast<EmbedFunction>(1);
    inlays->SetController(save);
    inlays->OnLevelLoaded();
    AddEventListener(MSG_MAP_GROUP_UNLOCK, {this, [this](int groupId) { opened.push_back(groupId); }});
    AddEventListener(MSG_MAP_EMBED, {this, [this](RectInt cells, int, int) { embedded.push_back(cells); }});
  }

  // Also false when no entry starts at the cell, so it cannot tell a slot that is not previewing
  // from one that is gone.
  bool Previewing(Cell first) const {
    for (const auto& entry : inlays->Entries()) {
      if (entry->cp.coordinate == first) return entry->isInPreview;
    }
    return false;
  }

  Ptr<EmbedLogic> inlays = Make<EmbedLogic>();
  std::vector<int> opened;
  std::vector<RectInt> embedded;
};

TEST_F(EmbedTest, EverySlotShowsItsArticleSunkAndASign) {
  ASSERT_EQ(inlays->Entries().size(), 2u);
  EXPECT_EQ(inlays->Entries()[0]->Go()->Name(), "embed_entry_20103");
  EXPECT_EQ(inlays->Entries()[0]->Sign()->Name(), "embed_sign_20103");
}

TEST_F(EmbedTest, TheRightArticleOverItsSlotPreviewsOnceAndStopsWhenItMovesOff) {
  const RectInt slot{-1, 0, 2, 1};
  inlays->OnPreembed(slot, kDaisy);
  EXPECT_TRUE(Previewing({-1, 0}));
  inlays->OnPreembed(slot, kDaisy);
  EXPECT_TRUE(Previewing({-1, 0}));
  // One cell to the right the article still covers half of the slot, but that is no match, so the
  // preview ends.
  inlays->OnPreembed({0, 0, 2, 1}, kDaisy);
  EXPECT_FALSE(Previewing({-1, 0}));
}

TEST_F(EmbedTest, AnotherArticleOrAPollutedCellNeitherPreviewsNorInlays) {
  const RectInt slot{-1, 0, 2, 1};
  inlays->OnPreembed(slot, 20101);
  EXPECT_FALSE(Previewing({-1, 0}));
  // Only the second cell of the slot is polluted, and that is enough to block both the preview and
  // the inlay, even with the right article.
  Pollute({0, 0}, 2);
  inlays->OnPreembed(slot, kDaisy);
  EXPECT_FALSE(Previewing({-1, 0}));
  inlays->OnTryToUnlockEmbedArticle(slot, kDaisy);
  EXPECT_THAT(opened, IsEmpty());
  EXPECT_EQ(StateAt({-1, 0}), CellState::Embedded);
}

TEST_F(EmbedTest, AnInlaidArticleHealsTheSlotAndOpensItsPlot) {
  inlays->OnTryToUnlockEmbedArticle({-1, 0, 2, 1}, kDaisy);
  EXPECT_EQ(StateAt({-1, 0}), CellState::Normal);
  EXPECT_EQ(StateAt({0, 0}), CellState::Normal);
  EXPECT_THAT(opened, ElementsAre(7));
  EXPECT_THAT(embedded, ElementsAre(RectInt{-1, 0, 2, 1}));
  // The filled slot's entry is removed, which leaves the one for the seedling.
  EXPECT_EQ(inlays->Entries().size(), 1u);

  inlays->OnTryToUnlockEmbedArticle({0, -1, 1, 1}, 20101);
  // The unlock message is still sent for the second slot, but with 0 where the first one carried
  // plot 7.
  EXPECT_THAT(opened, ElementsAre(7, 0)) << "a slot with another function opens nothing";
}

TEST_F(EmbedTest, AMapLoadedAfterAnInlayMakesNoSlotForIt) {
  inlays->Embed({-1, 0, 2, 1}, kDaisy);
  inlays->Release();
  // The new logic reads the same save, where the first slot's cells have been healed, so it makes
  // an entry for (0, -1) alone.
  const auto reloaded = Make<EmbedLogic>();
  reloaded->SetController(save);
  reloaded->OnLevelLoaded();
  ASSERT_EQ(reloaded->Entries().size(), 1u);
  EXPECT_EQ(reloaded->Entries()[0]->cp.coordinate, Cell(0, -1));
}

}  // namespace
}  // namespace fern
