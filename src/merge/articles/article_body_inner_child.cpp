/*
 * Edits the id and source lists in the carrier's record, then brings the carrier's picture in line
 * with them. Body articles become child sprites on numbered mounts, while inner ones get no sprite
 * here and only count towards the carrier's effect. The constructor shows what the record already
 * holds. Each change to the lists ends in CheckFlagEffect, so the effect follows whether the
 * carrier holds anything.
 */
#include "merge/articles/article_body_inner_child.h"

#include "base/format.h"
#include "base/lists.h"
#include "config/data_center.h"
#include "config/table_row.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "sprites/graphics/sprite_child.h"
#include "sprites/graphics/sprite_mount_config.h"

namespace fern {
namespace {

constexpr float kBodyScale = 0.6f;

// The two lists run in parallel by index, so both lose the same position. With articles {7, 9, 7},
// removing 7 leaves {7, 9} and drops the source at index 2. An id that is not found changes
// nothing, and the size check allows for a source list that is shorter.
void RemoveLast(std::vector<int>& articles, std::vector<int64_t>& sources, int articleId) {
  for (int i = Count(articles) - 1; i >= 0; --i) {
    if (articles[i] != articleId) continue;
    articles.erase(articles.begin() + i);
    if (i < Count(sources)) sources.erase(sources.begin() + i);
    return;
  }
}

}  // namespace

ArticleBodyInnerChild::ArticleBodyInnerChild(NormalArticle& carrier) : normalArticle(carrier) {
  ShowBodyArticles();
  CheckFlagEffect();
}

void ArticleBodyInnerChild::SetBodyArticle(int articleId, int64_t sourceType) {
  NormalArticleData& data = normalArticle.ArticleData();
  data.bodyArticleList.push_back(articleId);
  data.bodySourceTypeList.push_back(sourceType);
  // Mounts count from 1, so the size after the push is the new article's mount number: the second
  // article goes to mount 2.
  CreateBodyArticle(articleId, Count(data.bodyArticleList));
  CheckFlagEffect();
}

// Those that stay move up, so that the next one finds the last mount free.
void ArticleBodyInnerChild::RemoveBodyArticle(int articleId) {
  NormalArticleData& data = normalArticle.ArticleData();
  // This runs before the list is edited, because the list still names every child to take off,
  // including the one that leaves.
  for (const int shown : data.bodyArticleList) normalArticle.RemoveChild(shown);
  RemoveLast(data.bodyArticleList, data.bodySourceTypeList, articleId);
  ShowBodyArticles();
  CheckFlagEffect();
}

void ArticleBodyInnerChild::SetInnerArticle(int articleId, int64_t sourceType) {
  NormalArticleData& data = normalArticle.ArticleData();
  data.innerArticleList.push_back(articleId);
  data.innerSourceTypeList.push_back(sourceType);
  CheckFlagEffect();
}

void ArticleBodyInnerChild::RemoveInnerArticle(int articleId) {
  NormalArticleData& data = normalArticle.ArticleData();
  RemoveLast(data.innerArticleList, data.innerSourceTypeList, articleId);
  CheckFlagEffect();
}

void ArticleBodyInnerChild::ShowBodyArticles() {
  int index = 0;
  for (const int articleId : normalArticle.ArticleData().bodyArticleList) CreateBodyArticle(articleId, ++index);
}

void ArticleBodyInnerChild::CreateBodyArticle(int articleId, int index) {
  SpriteChildLook look;
  look.localPos = normalArticle.GetSpriteMount(Format("{0}{1}", NormalArticleTableData::BodyMountLocation, index));
  look.localScale = Vec3(kBodyScale);
  const Ptr<SpriteChild> child = normalArticle.AddChild(articleId, look);

  const TableRow carrier("table_article", normalArticle.TableID());
  const std::string effect = carrier.Text("TimeDropEffect1");
  if (!child || effect.empty()) return;
  // The carrier's row names the effect and its location, but the mount is looked up for the image
  // of the carried article, since the effect hangs on the child.
  child->AddEffect(effect, DataCenter::spriteMountConfig->GetSpriteMount(NormalArticleTableData::Of(articleId).Image,
                                                                         carrier.Text("TimeDropEffect1Location")));
}

void ArticleBodyInnerChild::CheckFlagEffect() {
  const bool carries = normalArticle.BodyChildCount() + normalArticle.InnerChildCount() > 0;
  // Stores the new state and goes on only when it differs from the old one. A first article
  // switches the effect on, a second changes nothing, and losing the last one switches it off.
  if (std::exchange(flagEffect, carries) == carries) return;
  const TableRow row("table_article", normalArticle.TableID());
  const std::string effect = row.Text("ReceiveEffect");
  if (effect.empty()) return;
  if (!carries) return normalArticle.RemoveEffect(effect);
  if (const std::string mount = row.Text("ReceiveEffectLocation"); !mount.empty())
    normalArticle.AddEffect(effect, mount);
}

}  // namespace fern
