/*
 * Checks the quality system's lookups against small rows written for the test: which table an id
 * reads, which records are kept, and what empty, unreadable or absent entries give. The sprite
 * table decides whether an id is an article or a creature, and quality, name, description and
 * level then come from that kind's own table. Tokens and the rows of table_article_uishow are
 * looked up by their own ids.
 */
#include <gtest/gtest.h>

#include "config/table_datas.h"
#include "core/game_constants.h"
#include "tests/support/error_log.h"
#include "tests/support/tables.h"
#include "ui/widgets/quality_system.h"

namespace fern {
namespace {

class QualitySystemTest : public testing::Test {
 protected:
  void SetUp() override {
    LoadTables();
    // Type 1 leads to table_article and 524288 to table_creature. 990003 is an article with
    // quality 0, which the test on keeping records needs.
    SetRows("table_sprite", "id,Type\n990001,1\n990002,524288\n990003,1");
    SetRows("table_article",
            "id,ArticleQuality,Namekey,DescriptKey,ArticleLevel\n990001,3,名甲,说明甲,4\n990003,0,,,2");
    SetRows("table_creature", "id,CreatureQuality,NameKey,DesKey,CreatureLevel\n990002,2,名乙,说明乙,");
  }
  QualitySystem& quality = QualitySystem::GetInstance();
};

TEST_F(QualitySystemTest, ArticlesAndCreaturesReadTheirOwnColumns) {
  EXPECT_EQ(quality.GetQualityLevelByTableID(990001), 3);
  EXPECT_EQ(quality.GetSpriteNameKey(990001), "名甲");
  EXPECT_EQ(quality.GetSpriteDescKey(990001), "说明甲");
  EXPECT_EQ(quality.GetSpriteLv(990001), 4);

  EXPECT_EQ(quality.GetQualityLevelByTableID(990002), 2);
  EXPECT_EQ(quality.GetSpriteNameKey(990002), "名乙");
  EXPECT_EQ(quality.GetSpriteDescKey(990002), "说明乙");
  EXPECT_EQ(quality.GetSpriteLv(990002), 0) << "a creature without a level reads as level 0";

  // An id that the sprite table lacks has the plain record.
  EXPECT_EQ(quality.GetQualityLevelByTableID(990404), 0);
  // The plain record has level 1, unlike the 0 of a creature whose level cell is empty.
  EXPECT_EQ(quality.GetSpriteLv(990404), 1);
  EXPECT_EQ(quality.GetSpriteNameKey(990404), "");
}

TEST_F(QualitySystemTest, OnlyItemsWithAQualityAreKeptAndTheRestAreReadAgain) {
  EXPECT_EQ(quality.GetQualityLevelByTableID(990003), 0);
  EXPECT_FALSE(quality.SpriteQualityLevelDic.Contains(990003));
  // Quality 0 was not kept, so the changed cell is seen at the next read, and the record is kept
  // from then on.
  SetCell("table_article", 990003, "ArticleQuality", 5);
  EXPECT_EQ(quality.GetQualityLevelByTableID(990003), 5);
  EXPECT_TRUE(quality.SpriteQualityLevelDic.Contains(990003));

  // Once kept, the record is served as it was.
  quality.GetQualityLevelByTableID(990001);
  SetCell("table_article", 990001, "ArticleQuality", 1);
  EXPECT_EQ(quality.GetQualityLevelByTableID(990001), 3);
}

TEST_F(QualitySystemTest, LevelColoursCoverFiveLevelsAndComplainOutsideThem) {
  EXPECT_EQ(quality.GetLvTextColor(1), Color::FromBytes(64, 109, 58));
  EXPECT_EQ(quality.GetLvTextColor(3), Color::FromBytes(116, 77, 175));
  EXPECT_EQ(quality.GetLvTextColor(4), quality.GetLvTextColor(5));
  GameConstants::DEBUG_MODEL = true;
  for (const int level : {0, 6, -1}) {
    // A fresh log for each level, so that one level's complaint cannot stand in for the next
    // one's.
    ErrorLog errors;
    EXPECT_EQ(quality.GetLvTextColor(level), Color::FromBytes(64, 109, 58)) << level;
    EXPECT_NE(errors.text.find("品质等级错误"), std::string::npos) << level;
  }
}

TEST_F(QualitySystemTest, TokensNameTheirIconRowAndLevel) {
  SetRows("table_token", "id,TokenIcon,TokenChr,NameKey\n99001,7,3,代币名\n99002,x,y,");
  SetRows("table_article_uishow", "id,TokenChr\n990010,\n990011,abc\n990012,2");
  EXPECT_EQ(quality.GetTokenIconID(99001), 7);
  EXPECT_EQ(quality.GetTokenLv(99001), 3);
  EXPECT_EQ(quality.GetTokenNameKey(99001), "代币名");
  EXPECT_EQ(quality.GetTokenIconID(99002), 0);
  // Letters in place of a number give -1, the same as for 99404, which has no row at all.
  EXPECT_EQ(quality.GetTokenLv(99002), -1);
  EXPECT_EQ(quality.GetTokenLv(99404), -1);

  EXPECT_EQ(quality.GetUIShowQualityLevel(990010), 0);
  // Here text that is no number gives 0, as an empty cell does, and not the -1 of token levels.
  EXPECT_EQ(quality.GetUIShowQualityLevel(990011), 0);
  EXPECT_EQ(quality.GetUIShowQualityLevel(990012), 2);
  EXPECT_FALSE(quality.GetQualityFrameByUIShowID(990010));
  EXPECT_FALSE(quality.GetQuqlityEffect_Lv5(EffectSizeTypeOfLV5::Big, nullptr));
}

}  // namespace
}  // namespace fern
