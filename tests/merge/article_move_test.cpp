/*
 * Feeds finger positions to a dragged article, one event and one update at a time, and checks
 * where its picture stands. After a fast move the picture takes the place of the event before;
 * enough slow moves in a row end that.
 */
#include <gmock/gmock.h>

#include "map/global_grid.h"
#include "merge/normal_article.h"
#include "tests/merge/merge_fixture.h"

namespace fern {
namespace {

// The picture of a dragged seedling; the finger's moves come as the picking pipeline gives them.
class ArticleMoveTest : public MergeTest {
 protected:
  ArticleMoveTest() : article(Put(kSeedling, {0, 0})) {}

  void Finger(Vec3 position) {
    article->OnPersistentDrag(GlobalGrid::ConvertWorldToCell(position), position);
    article->Update();
  }

  Ptr<NormalArticle> article;
};

TEST_F(ArticleMoveTest, APictureSticksToAFastFingerOneEventBehindUntilItHasCreptSixTimes) {
  const Vec3 start = article->TransformPos();
  Finger(start + Vec3(1, 0, 0));
  EXPECT_EQ(article->TransformPos(), start) << "the first reference is the article's own place";
  Finger(start + Vec3(2, 0, 0));
  EXPECT_EQ(article->TransformPos(), start + Vec3(1, 0, 0));

  Vec3 finger = start + Vec3(2, 0, 0);
  // Steps of 0.1 are slow where steps of 1 are fast. Five of them are not enough to leave the fast
  // state.
  for (int creep = 1; creep <= 5; ++creep) {
    const Vec3 before = finger;
    finger += Vec3(0.1f, 0, 0);
    Finger(finger);
    EXPECT_EQ(article->TransformPos(), before) << "still fast after " << creep << " slow moves";
  }
  const Vec3 held = article->TransformPos();
  Finger(finger + Vec3(0.1f, 0, 0));
  // The picture stays at start + 2.4, the finger's place before the fifth slow move; had it still
  // been sticking, it would now be at 2.5.
  EXPECT_EQ(article->TransformPos(), held) << "slow now: the picture hops between cells instead";
}

TEST_F(ArticleMoveTest, AFastMoveBetweenSlowOnesStartsTheCountAgain) {
  const Vec3 start = article->TransformPos();
  Finger(start + Vec3(1, 0, 0));
  Vec3 finger = start + Vec3(1, 0, 0);
  for (int creep = 0; creep < 4; ++creep) Finger(finger += Vec3(0.1f, 0, 0));
  Finger(finger += Vec3(1, 0, 0));
  // Four slow moves came before the fast one and five come after it. That is nine in all, so a
  // count that was not reset would have let go of the finger by now.
  for (int creep = 0; creep < 5; ++creep) {
    const Vec3 before = finger;
    Finger(finger += Vec3(0.1f, 0, 0));
    EXPECT_EQ(article->TransformPos(), before);
  }
}

}  // namespace
}  // namespace fern
