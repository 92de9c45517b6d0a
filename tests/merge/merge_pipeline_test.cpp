#include <gmock/gmock.h>

#include "base/format.h"
#include "core/game_constants.h"
#include "merge/normal_article.h"
#include "merge/pipeline/merge_location.h"
#include "merge/pipeline/merge_system.h"
#include "platform/app/clock.h"
#include "sprites/sprite_proxy.h"
#include "tests/merge/merge_fixture.h"
#include "tests/support/tables.h"

namespace fern {
namespace {

using namespace GameConstants;
using testing::ElementsAre;
using testing::IsEmpty;

// The player's story: two seedlings lie at (0, 1) and (-1, 0), and a third is dragged from (2, 2) over (0, 0).
class MergePipelineTest : public MergeTest {
 protected:
  MergePipelineTest() {
    SetOVERLAP(false);
    up = Put(kSeedling, {0, 1})->SpriteID();
    left = Put(kSeedling, {-1, 0})->SpriteID();
    dragged = Put(kSeedling, {2, 2})->SpriteID();
  }

  std::string Group() const { return Format("{0},{1},{2}", dragged, up, left); }
  std::string Preview(bool on, int id) const { return Format("preview {0} {1} {2}", on, dragged, id); }

  int up = -1;
  int left = -1;
  int dragged = -1;
};

// One step a frame: the search on the frame after the move, the preview from the next on, the merge on the frame after
// the drop, and its success once it has played.
TEST_F(MergePipelineTest, ThreePreviewWhileTheFingerRestsAndMergeAfterTheirPlayTime) {
  EXPECT_EQ(merge->RetrievalMerge(*treasure, {0, 0}, dragged), dragged);
  EXPECT_THAT(story, IsEmpty());
  Tick();
  EXPECT_THAT(story, ElementsAre("search True " + Group()));
  for (int frame = 0; frame < 2; ++frame) {
    story.clear();
    Tick();
    EXPECT_THAT(story, ElementsAre(Preview(true, dragged), Preview(true, up), Preview(true, left)));
  }

  story.clear();
  merge->ConfirmMerge(dragged, {0, 0});
  Tick();
  EXPECT_THAT(story, ElementsAre(Preview(false, dragged), Preview(false, up), Preview(false, left),
                                 Format("moment 0,0 {0} 0 {0}", dragged)));
  story.clear();
  Wait(0.3f);
  EXPECT_THAT(story, IsEmpty());
  Wait(0.1f);
  EXPECT_THAT(story, ElementsAre(Format("merged 0,0 {0} {1} 0 {1}", Group(), dragged)));
  EXPECT_FALSE(merge->IsBusy(dragged));
}

// A drop in the frame of the last move still waits for the search and shows the preview once.
TEST_F(MergePipelineTest, AQuickDropIsSearchedAndPreviewedBeforeItMerges) {
  merge->RetrievalMerge(*treasure, {0, 0}, dragged);
  merge->ConfirmMerge(dragged, {0, 0});
  Tick();
  EXPECT_THAT(story, ElementsAre("search True " + Group()));
  story.clear();
  Tick();
  EXPECT_THAT(story, ElementsAre(Preview(true, dragged), Preview(true, up), Preview(true, left)));
  story.clear();
  Tick();
  EXPECT_THAT(story, ElementsAre(Preview(false, dragged), Preview(false, up), Preview(false, left),
                                 Format("moment 0,0 {0} 0 {0}", dragged)));
}

TEST_F(MergePipelineTest, ThePlayTimeRunsOnTheScaledClock) {
  merge->RetrievalMerge(*treasure, {0, 0}, dragged);
  Tick(2);
  merge->ConfirmMerge(dragged, {0, 0});
  Tick();
  story.clear();
  platform::Clock::SetTimeScale(0.5f);
  Wait(0.5f);
  EXPECT_THAT(story, IsEmpty());
  Wait(0.3f);
  EXPECT_THAT(story, testing::SizeIs(1));
  platform::Clock::SetTimeScale(1);
}

TEST_F(MergePipelineTest, TwoDoNotPreviewAndADropThenFailsOnce) {
  merge->RetrievalMerge(*treasure, {1, -1}, dragged);  // next to neither
  Tick();
  EXPECT_THAT(story, ElementsAre(Format("search False {0}", dragged)));
  // The drop waits for the search to end, and then fails.
  merge->ConfirmMerge(dragged, {1, -1});
  Tick();
  EXPECT_THAT(story, ElementsAre(Format("search False {0}", dragged)));
  Tick(3);
  EXPECT_THAT(story, ElementsAre(Format("search False {0}", dragged), Format("failed 1,-1 {0}", dragged)));
  EXPECT_FALSE(merge->IsBusy(dragged));
}

TEST_F(MergePipelineTest, EachMoveEndsTheOldPreviewBeforeTheNewSearch) {
  merge->RetrievalMerge(*treasure, {0, 0}, dragged);
  Tick(2);
  story.clear();
  merge->RetrievalMerge(*treasure, {2, -2}, dragged);
  Tick();
  EXPECT_THAT(story, ElementsAre(Preview(false, dragged), Preview(false, up), Preview(false, left),
                                 Format("search False {0}", dragged)));
}

TEST_F(MergePipelineTest, ASecondConfirmStopsTheMergeAndItsPipelineForgetsTheGroup) {
  merge->RetrievalMerge(*treasure, {0, 0}, dragged);
  Tick();
  merge->ConfirmMerge(dragged, {0, 0});
  merge->ConfirmMerge(dragged, {0, 0});
  EXPECT_FALSE(merge->IsBusy(dragged));
  story.clear();
  Wait(1);
  EXPECT_THAT(story, IsEmpty()) << "stopped silently";

  // The same pipeline serves the next article, which must not be paid the old group.
  const int other = Put(kAcorn, {2, -2})->SpriteID();
  merge->RetrievalMerge(*treasure, {1, -2}, other);
  merge->ConfirmMerge(other, {1, -2});
  Tick(3);
  EXPECT_THAT(story, ElementsAre(Format("search False {0}", other), Format("failed 1,-2 {0}", other)));
}

TEST_F(MergePipelineTest, AnArticleWhoseMergeFailedCanSearchAgainInTheSameFrame) {
  merge->RetrievalMerge(*treasure, {1, -1}, dragged);
  Tick();
  merge->ConfirmMerge(dragged, {1, -1});
  Tick(2);  // fails, and frees the id
  merge->RetrievalMerge(*treasure, {0, 0}, dragged);
  merge->ConfirmMerge(dragged, {0, 0});
  story.clear();
  Tick();
  Wait(0.5f);
  EXPECT_THAT(story.back(), Format("merged 0,0 {0} {1} 0 {1}", Group(), dragged));
}

TEST_F(MergePipelineTest, AGroupThatLosesAMemberDuringThePreviewIsSearchedAgain) {
  merge->RetrievalMerge(*treasure, {0, 0}, dragged);
  Tick(2);
  registry->GetSprite(left)->Dying();
  story.clear();
  Tick();
  EXPECT_THAT(story.back(), Format("search False {0},{1}", dragged, up));
  merge->ConfirmMerge(dragged, {0, 0});
  Tick(2);
  EXPECT_EQ(story.back(), Format("failed 0,0 {0}", dragged));
}

TEST_F(MergePipelineTest, ArticlesThatAreMergingJoinNoOtherMerge) {
  merge->RetrievalMerge(*treasure, {0, 0}, dragged);
  Tick(2);
  merge->ConfirmMerge(dragged, {0, 0});
  Tick();  // the merge plays

  // A second seedling is dragged beside the group, and a third is previewing with it when the first merge starts.
  const int second = Put(kSeedling, {-2, 2})->SpriteID();
  merge->RetrievalMerge(*treasure, {-1, 1}, second);
  story.clear();
  Tick();
  EXPECT_THAT(story, ElementsAre(Format("search False {0}", second)));
  Wait(0.5f);
  EXPECT_EQ(story.back(), Format("merged 0,0 {0} {1} 0 {1}", Group(), dragged));
}

TEST_F(MergePipelineTest, APreviewLosesTheArticlesThatAnotherMergeTakes) {
  const int other = Put(kSeedling, {-2, 1})->SpriteID();
  merge->RetrievalMerge(*treasure, {-1, 1}, other);  // with the one to the left and the one above
  Tick();
  merge->RetrievalMerge(*treasure, {0, 0}, dragged);
  Tick();
  merge->ConfirmMerge(dragged, {0, 0});
  story.clear();
  Tick(3);
  EXPECT_THAT(story, testing::Contains(Format("search False {0}", other)))
      << "the first preview gives up the members that are merging";
  merge->ConfirmMerge(other, {-1, 1});
  Wait(0.5f);
  EXPECT_THAT(story, testing::Contains(Format("failed -1,1 {0}", other)));
  EXPECT_EQ(story.back(), Format("merged 0,0 {0} {1} 0 {1}", Group(), dragged));
}

TEST_F(MergePipelineTest, ARowThatCannotBePaidOutIsNeverPreviewed) {
  SetCell("table_merge", kSeedling, "AdditionalRate_1", "lots");
  merge->RetrievalMerge(*treasure, {0, 0}, dragged);
  Tick();
  EXPECT_THAT(story, ElementsAre("search False " + Group()));
}

TEST_F(MergePipelineTest, ASpriteThatIsNoArticleCannotMerge) {
  EXPECT_EQ(merge->RetrievalMerge(*treasure, {0, 0}, 9999), -1);
}

// With chains on, what a merge made merges again by itself, each time with a higher combo index. The test plays the
// hub: when a merge succeeds, the merged die and their product stands on the merge cell.
class ComboTest : public MergePipelineTest {
 protected:
  ComboTest() {
    SetCHAIN(true);
    merge->AddMergeSucceedListener({this, [this](Cell cell, std::vector<int> ids, int mergeID, int, int, int) {
                                      for (const int id : ids) registry->GetSprite(id)->Dying();
                                      for (const int table : products) {
                                        const Cell place = places.empty() ? cell : places.at(made.size());
                                        made.push_back(Put(table, place)->SpriteID());
                                        merge->AddDerivate(mergeID, made.back());
                                      }
                                    }});
  }
  ~ComboTest() override { SetCHAIN(false); }

  void MergeTheGroup() {
    merge->RetrievalMerge(*treasure, {0, 0}, dragged);
    Tick(2);
    merge->ConfirmMerge(dragged, {0, 0});
    Wait(0.5f);
  }

  std::vector<int> products = {kSprig};
  std::vector<Cell> places;
  std::vector<int> made;
};

TEST_F(ComboTest, WhatTheMergeMadeMergesAgainOnceAlive) {
  const int sprigA = Put(kSprig, {1, 0})->SpriteID();
  const int sprigB = Put(kSprig, {1, 1})->SpriteID();
  products = {kSprig, kAcorn};
  places = {{0, 0}, {-2, 2}};
  MergeTheGroup();
  ASSERT_EQ(made.size(), 2u);
  products = {};
  Wait(1);
  // Not before both products are alive, and the acorn is no reason to stop.
  EXPECT_THAT(story, testing::Contains(Format("search True {0},{1},{2}", made[0], sprigA, sprigB)));
  EXPECT_EQ(story.back(), Format("merged 0,0 {0},{1},{2} {0} 1 {0}", made[0], sprigA, sprigB));
}

TEST_F(ComboTest, AGroupOfNothingButWhatTheMergeMadeDoesNotMergeAgain) {
  products = {kSprig, kSprig, kSprig};
  places = {{0, 0}, {1, 0}, {1, 1}};
  MergeTheGroup();
  Wait(0.5f);
  EXPECT_THAT(story, testing::Contains("search False -")) << "a group of filters alone is not even reported";
  EXPECT_EQ(story.back(), Format("failed 0,0 {0}", made[0]));
  Tick();
  EXPECT_FALSE(merge->GetLocation({0, 0})) << "the chain has ended";
}

TEST_F(MergePipelineTest, WithChainsOffNoComboFollows) {
  merge->RetrievalMerge(*treasure, {0, 0}, dragged);
  Tick();
  merge->ConfirmMerge(dragged, {0, 0});
  EXPECT_FALSE(merge->GetLocation({0, 0}));
}

}  // namespace
}  // namespace fern
