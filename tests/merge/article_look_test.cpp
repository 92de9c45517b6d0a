/*
 * Checks that the pictures on an article stay in step with the two parallel lists in its data, one
 * of body articles and one of their sources, as they are set and removed.
 */
#include <gmock/gmock.h>

#include "merge/articles/article_body_inner_child.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "tests/merge/merge_fixture.h"
#include "tests/support/tables.h"

namespace fern {
namespace {

using testing::ElementsAre;

class ArticleLookTest : public MergeTest {
 protected:
  static constexpr int kNest = 29930;

  ArticleLookTest() {
    // The nest needs its sprite and article rows before Put makes it from the id.
    SetRows("table_sprite", "id\n29930");
    SetRows("table_article", "id,ArticleFunction\n29930,2");
  }
};

TEST_F(ArticleLookTest, RemovingOneOfTwoLikeBodyArticlesKeepsThePictureOfTheOther) {
  const Ptr<NormalArticle> nest = Put(kNest, {0, 0});
  ArticleBodyInnerChild& body = *nest->articleBodyInnerChild;
  body.SetBodyArticle(kSeedling, 128);
  body.SetBodyArticle(kAcorn, 128);
  body.SetBodyArticle(kSeedling, 256);
  // The two seedlings differ only in their source. The later one goes, with its 256: had the first
  // gone, the lists would read acorn, seedling and 128, 256.
  body.RemoveBodyArticle(kSeedling);
  EXPECT_THAT(nest->ArticleData().bodyArticleList, ElementsAre(kSeedling, kAcorn));
  EXPECT_THAT(nest->ArticleData().bodySourceTypeList, ElementsAre(128, 128));
  EXPECT_EQ(nest->ChildList().size(), 2u) << "the other seedling keeps its picture";

  // The next one takes the third mount, which is free again.
  body.SetBodyArticle(kSprig, 128);
  EXPECT_EQ(nest->ChildList().size(), 3u);
  body.RemoveBodyArticle(kSprig);
  body.RemoveBodyArticle(kSprig);  // not there: nothing changes
  EXPECT_THAT(nest->ArticleData().bodyArticleList, ElementsAre(kSeedling, kAcorn));
  EXPECT_EQ(nest->ChildList().size(), 2u);
}

}  // namespace
}  // namespace fern
