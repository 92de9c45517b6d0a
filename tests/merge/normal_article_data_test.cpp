/*
 * Builds an article record through a bare store, loads and syncs it, then asks the record which
 * field names reached its archive.
 */
#include "merge/normal_article_data.h"

#include <gtest/gtest.h>

#include "core/game_constants.h"
#include "persistence/base_storage.h"
#include "persistence/storage_manager.h"
#include "tests/support/archive.h"

namespace fern {
namespace {

class ArticleStore : public StorageOf<NormalArticleData> {
 public:
  using StorageOf::data;

 private:
  // These hooks are empty, so the store itself puts nothing into the record beyond the calls that
  // the test makes.
  void FirstCreateData() override {}
  void OnLoadData() override {}
  void ParseData() override {}
};

TEST(NormalArticleData, AFreshRecordSavesEveryMarkedFieldButTheUnsetAndTheDerivedOnes) {
  OpenArchive();
  const auto store = Make<ArticleStore>();
  store->InitFromLevelTable(GameConstants::HeroicInstanceLevelID);
  store->LoadArchive();
  const NormalArticleData& record = *store->data;
  EXPECT_EQ(std::tuple(record.treasureCost, record.treasureIndex, record.coin, record.articleStateType),
            std::tuple(-1, -1, -1, 1));
  store->SyncData();
  // A value of -1 does not count as unset: treasureCost was just seen at -1 and is saved all the
  // same.
  for (const char* saved : {"spineOrder", "treasureCost", "survialData", "_timeDropSerializeDataList", "hp"}) {
    EXPECT_TRUE(record.HasArchive(saved)) << saved;
  }
  for (const char* unsaved : {"_altarID", "altarID", "_activityOrderData", "sleepingStorageIDList"}) {
    EXPECT_FALSE(record.HasArchive(unsaved)) << unsaved;
  }
}

}  // namespace
}  // namespace fern
