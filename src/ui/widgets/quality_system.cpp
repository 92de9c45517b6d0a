/*
 * Reads quality, level and texts from the tables, and names pictures by adding a number to a fixed
 * prefix. Lookups by sprite id go through GetSpriteQualityStruct, which caches records in
 * SpriteQualityLevelDic. Frames and level backgrounds are returned straight from ResourceManager.
 * The base plate and the count background go through SetSpriteLater instead, which holds a loader
 * in `loading` until its picture has arrived.
 */
#include "ui/widgets/quality_system.h"

#include "assets/proxies/async_image.h"
#include "assets/resource_manager.h"
#include "base/format.h"
#include "base/parse.h"
#include "config/table_datas.h"
#include "core/game_constants.h"
#include "core/logger.h"
#include "persistence/player/coin_helper.h"

namespace fern {
namespace {

// A missing or non-numeric cell counts as 0.
int IntOf(MaybeText text) { return TryParseInt(text).value_or(0); }

// Prefix and number are joined without padding: "ui_argb_cards_xlv" and 3 give
// "ui_argb_cards_xlv3".
std::string Named(std::string_view prefix, int number) { return Format("{0}{1}", prefix, number); }

Ptr<platform::Picture> Load(std::string_view atlas, std::string_view sprite) {
  return ResourceManager::GetInstance().LoadSpriteImage(atlas, sprite);
}

}  // namespace

// The colours stand in level order from level 1, and levels 4 and 5 share one.
QualitySystem::QualitySystem()
    : _levelColors{Color::FromBytes(64, 109, 58), Color::FromBytes(5, 104, 109), Color::FromBytes(116, 77, 175),
                   Color::FromBytes(172, 91, 31), Color::FromBytes(172, 91, 31)} {}

// Returns the record by value, so callers hold a copy that later changes to the cache do not
// touch.
SpriteQualityStruct QualitySystem::GetSpriteQualityStruct(int spriteTableID) {
  SpriteQualityStruct record(spriteTableID);
  // Checked before the cache, so an id without a row gets the defaults: no quality, level 1 and
  // empty keys.
  if (!TableDatas::HasId("table_sprite", spriteTableID)) return record;
  if (const SpriteQualityStruct* cached = SpriteQualityLevelDic.Find(spriteTableID)) return *cached;
  // The type decides which table holds the details. A row of another type keeps the default
  // quality, level and texts.
  record.SpriteType = TryParseLong(TableDatas::GetData("table_sprite", spriteTableID, "Type")).value_or(0);
  if (record.SpriteType == GameConstants::GAMEOBJECT_SPRITE_BIOLOGY) {
    record.QualityLevel = IntOf(TableDatas::GetDataCreature(spriteTableID, "CreatureQuality"));
    record.NameKey = OrEmpty(TableDatas::GetDataCreature(spriteTableID, "NameKey"));
    record.DescKey = OrEmpty(TableDatas::GetDataCreature(spriteTableID, "DesKey"));
    // An unreadable level gives 0 here, replacing the record's default of 1.
    record.Lv = IntOf(TableDatas::GetDataCreature(spriteTableID, "CreatureLevel"));
  } else if (record.SpriteType == GameConstants::GAMEOBJECT_SPRITE_ARTICLE) {
    record.QualityLevel = IntOf(TableDatas::GetDataArticle(spriteTableID, "ArticleQuality"));
    record.NameKey = OrEmpty(TableDatas::GetDataArticle(spriteTableID, "Namekey"));
    record.DescKey = OrEmpty(TableDatas::GetDataArticle(spriteTableID, "DescriptKey"));
    record.Lv = IntOf(TableDatas::GetDataArticle(spriteTableID, "ArticleLevel"));
  }
  // Items without a quality are read again each time, so that a table that gives them one later is seen.
  if (record.QualityLevel >= 1) SpriteQualityLevelDic.Set(spriteTableID, record);
  return record;
}

int QualitySystem::GetQualityLevelByTableID(int spriteTableID) {
  return GetSpriteQualityStruct(spriteTableID).QualityLevel;
}
std::string QualitySystem::GetSpriteNameKey(int spriteTableID) { return GetSpriteQualityStruct(spriteTableID).NameKey; }
std::string QualitySystem::GetSpriteDescKey(int spriteTableID) { return GetSpriteQualityStruct(spriteTableID).DescKey; }
int QualitySystem::GetSpriteLv(int spriteTableID) { return GetSpriteQualityStruct(spriteTableID).Lv; }

int QualitySystem::GetUIShowQualityLevel(int uiShowID) const {
  return IntOf(TableDatas::GetDataArticleUIShow(uiShowID, "TokenChr"));
}

Ptr<platform::Picture> QualitySystem::GetQualityFrameByLevel(int qualityLevel) const {
  return Load(QUALITY_FRAME_ATLAS_NAME, Named(QUALITY_FRAME_ASSET2_NAME, qualityLevel));
}

Ptr<platform::Picture> QualitySystem::GetQualityFrame2ByLevel(int qualityLevel) const {
  return GetQualityFrameByLevel(qualityLevel);
}

Ptr<platform::Picture> QualitySystem::GetQualityFrameBySpriteID(int spriteTableID) {
  // An item without a quality asks for the frame numbered 0, as there is no check for a level
  // below 1 here.
  return GetQualityFrameByLevel(GetQualityLevelByTableID(spriteTableID));
}

Ptr<platform::Picture> QualitySystem::GetQualityFrameByUIShowID(int uiShowID) const {
  const int level = GetUIShowQualityLevel(uiShowID);
  // Rows without a level stop here, so no picture numbered 0 is requested.
  return level < 1 ? nullptr : GetQualityFrameByLevel(level);
}

Ptr<platform::Picture> QualitySystem::GetQualituLvBgByLevel(int qualityLevel) const {
  return Load(LV_BG_ATLAS_NAME, Named(LV_BG_ASSET_NAME, qualityLevel));
}

Ptr<platform::Picture> QualitySystem::GetQualityLvBgBySpriteID(int spriteTableID) {
  return GetQualituLvBgByLevel(GetQualityLevelByTableID(spriteTableID));
}

Ptr<platform::Picture> QualitySystem::GetBigQualityLvBgByLevel(int qualityLevel) const {
  return Load(LV_BG_ATLAS_COMMON, Named(BIG_LV_BG_ASSET_NAME, qualityLevel));
}

Color QualitySystem::GetLvTextColor(int qualityLevel) const {
  // The cast folds both bounds into one test: level 5 gives 4 and passes, while level 0 gives -1,
  // which turns into a huge unsigned number and fails.
  if (static_cast<unsigned>(qualityLevel - 1) < _levelColors.size()) return _levelColors[qualityLevel - 1];
  Logger::LogError("获取品质对应文字颜色时，品质等级错误");
  return _levelColors[0];
}

// Starts an asynchronous load and keeps its loader alive in `loading` until the callback removes
// it. Used for pictures that are set on an image rather than returned.
void QualitySystem::SetSpriteLater(const Ref<platform::Image>& image, std::string_view atlas,
                                   const std::string& sprite) {
  // Drops this image's earlier loader, so that it has one entry at most, and clears out entries
  // whose image is gone. This happens even when the new image is null.
  std::erase_if(loading, [&](const Loading& entry) { return !entry.image || entry.image == image; });
  if (!image) return;
  const auto loader = Make<AsyncImage>(image);
  // Stored before SetSprite starts, so the callback finds the entry to remove even if it runs at
  // once.
  loading.push_back({image, loader});
  // The callback captures a plain pointer because it only compares addresses. An owning one would
  // make the loader hold itself through its own callback.
  AsyncImage* const started = loader.Get();
  loader->SetSprite(atlas, sprite, {this, [this, started] {
                                      std::erase_if(
                                          loading, [&](const Loading& entry) { return entry.loader.Get() == started; });
                                    }});
}

void QualitySystem::GetQualityBear(const Ref<platform::Image>& image, int quality) {
  SetSpriteLater(image, QUALITY_BEAR_ATLAS_NAME, Named(QUALITY_BEAR_NAME, quality));
}

void QualitySystem::GetQualityCountBT(const Ref<platform::Image>& image, int quality) {
  // The picture numbers run against the quality: quality 1 uses number 9 and quality 4 uses number
  // 6.
  SetSpriteLater(image, QUALITY_COUNT_ATLAC_NAME, Named(QUALITY_COUNT_BG, 10 - quality));
}

Ref<platform::Node> QualitySystem::GetQuqlityEffect_Lv5(EffectSizeTypeOfLV5, const Ref<platform::Node>&) const {
  return nullptr;
}

// Translates the pay type to a token id, then shares the lookup below.
int QualitySystem::GetTokenIconID(PayType paytype) const {
  return GetTokenIconID(CoinHelper::Paytype2TokenID(paytype));
}

// The result is an article display row id, not a picture; GetTolkenIcon uses it to find the atlas
// and the image name. It is 0 when the cell is missing or not a number.
int QualitySystem::GetTokenIconID(int tokenID) const {
  return IntOf(TableDatas::GetData(TOKEN_TABLE_NAME, tokenID, "TokenIcon"));
}

// Takes two steps: the token row names a display row, and that row names the atlas and the
// picture. Missing cells become empty names.
Ptr<platform::Picture> QualitySystem::GetTolkenIcon(int tokenID) const {
  const int uiShowID = GetTokenIconID(tokenID);
  return Load(OrEmpty(TableDatas::GetDataArticleUIShow(uiShowID, "AtlasName")),
              OrEmpty(TableDatas::GetDataArticleUIShow(uiShowID, "Image")));
}

int QualitySystem::GetTokenLv(int tokenID) const {
  // Does not use IntOf, whose fallback of 0 would hide the difference between a level of 0 and
  // none at all.
  return TryParseInt(TableDatas::GetData(TOKEN_TABLE_NAME, tokenID, "TokenChr")).value_or(-1);
}

Ptr<platform::Picture> QualitySystem::GetTokenFrame(int tokenID) const {
  return GetQualityFrameByLevel(GetTokenLv(tokenID));
}

// Hands on the table's own answer, so unlike GetSpriteNameKey it lets the caller tell a missing
// key from an empty one.
MaybeText QualitySystem::GetTokenNameKey(int tokenID) const {
  return TableDatas::GetData(TOKEN_TABLE_NAME, tokenID, "NameKey");
}

}  // namespace fern
