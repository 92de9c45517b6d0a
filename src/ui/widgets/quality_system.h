#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>
#include "base/color.h"
#include "base/ordered_map.h"
#include "base/text.h"
#include "core/singleton.h"

namespace fern {

class AsyncImage;
enum class PayType;
namespace platform {
class Image;
class Node;
class Picture;
}  // namespace platform

// What a sprite table row says of an item's look: its quality, level and texts.
struct SpriteQualityStruct {
  explicit SpriteQualityStruct(int id = 0) : SpriteTableID(id) {}

  int SpriteTableID = 0;
  int64_t SpriteType = 0;
  int QualityLevel = 0;  // 0 for none
  int Lv = 1;
  std::string NameKey;
  std::string DescKey;
};

enum class EffectSizeTypeOfLV5 { Samll, Middle, Big, SmallBig };

// Turns table ids into the quality look of an item card: frame, level background, level colour and token icons.
class QualitySystem : public SingletonObject<QualitySystem> {
 public:
  static constexpr std::string_view TOKEN_TABLE_NAME = "table_token";
  static constexpr std::string_view QUALITY_FRAME_ATLAS_NAME = "Cards";
  static constexpr std::string_view QUALITY_FRAME_ASSET_NAME = "ui_argb_cards_pizhi";
  static constexpr std::string_view QUALITY_FRAME_ASSET2_NAME = "ui_argb_cards_xpizhi";
  static constexpr std::string_view LV_BG_ATLAS_NAME = "Cards";
  static constexpr std::string_view LV_BG_ATLAS_COMMON = "Common";
  static constexpr std::string_view LV_BG_ASSET_NAME = "ui_argb_cards_xlv";
  static constexpr std::string_view BIG_LV_BG_ASSET_NAME = "ui_argb_common_pjtiao";
  static constexpr std::string_view LV5_EFFECT_SMALL_ASSET_NAME = "ui_qualitybox_small";
  static constexpr std::string_view LV5_EFFECT_MIDDLE_ASSET_NAME = "ui_qualitybox_middle";
  static constexpr std::string_view LV5_EFFECT_BIG_ASSET_NAME = "ui_qualitybox_big";
  static constexpr std::string_view LV5_EFFECT_SMALLBIG_ASSET_NAME = "ui_qualitybox_smallbig";
  static constexpr std::string_view QUALITY_BEAR_ATLAS_NAME = "Common";
  static constexpr std::string_view QUALITY_BEAR_NAME = "ui_argb_common_db1";
  static constexpr std::string_view QUALITY_COUNT_BG = "ui_argb_Petbag_tc";
  static constexpr std::string_view QUALITY_COUNT_ATLAC_NAME = "Petbag";

  QualitySystem();
  // The cache outlives accounts: it holds only what the tables say.
  void ChangeUser() override {}

  // A sprite table id's record.
  int GetQualityLevelByTableID(int spriteTableID);
  std::string GetSpriteNameKey(int spriteTableID);
  std::string GetSpriteDescKey(int spriteTableID);
  int GetSpriteLv(int spriteTableID);
  // The level of an article display row; 0 when it has none.
  int GetUIShowQualityLevel(int uiShowID) const;

  // Pictures; empty where the atlas has none.
  Ptr<platform::Picture> GetQualityFrameByLevel(int qualityLevel) const;
  Ptr<platform::Picture> GetQualityFrame2ByLevel(int qualityLevel) const;
  Ptr<platform::Picture> GetQualityFrameBySpriteID(int spriteTableID);
  // Empty for a row without a level.
  Ptr<platform::Picture> GetQualityFrameByUIShowID(int uiShowID) const;
  Ptr<platform::Picture> GetQualituLvBgByLevel(int qualityLevel) const;
  Ptr<platform::Picture> GetQualityLvBgBySpriteID(int spriteTableID);
  Ptr<platform::Picture> GetBigQualityLvBgByLevel(int qualityLevel) const;
  // A level outside 1 to 5 is an error, and gets the first level's colour.
  Color GetLvTextColor(int qualityLevel) const;
  // Put the base plate and the count background on an image once their atlas has loaded.
  void GetQualityBear(const Ref<platform::Image>& image, int quality);
  void GetQualityCountBT(const Ref<platform::Image>& image, int quality);
  // There is no glow for the fifth level: always empty.
  Ref<platform::Node> GetQuqlityEffect_Lv5(EffectSizeTypeOfLV5 sizeType, const Ref<platform::Node>& parent) const;

  // Tokens: the currencies and the like.
  int GetTokenIconID(PayType paytype) const;
  int GetTokenIconID(int tokenID) const;
  Ptr<platform::Picture> GetTolkenIcon(int tokenID) const;
  // -1 without one.
  int GetTokenLv(int tokenID) const;
  Ptr<platform::Picture> GetTokenFrame(int tokenID) const;
  MaybeText GetTokenNameKey(int tokenID) const;

  OrderedMap<int, SpriteQualityStruct> SpriteQualityLevelDic;
  OrderedMap<EffectSizeTypeOfLV5, Ref<platform::Node>> Lv5EffectDic;

 private:
  SpriteQualityStruct GetSpriteQualityStruct(int spriteTableID);
  void SetSpriteLater(const Ref<platform::Image>& image, std::string_view atlas, const std::string& sprite);

  // The loaders of pictures that are still on their way, one for each image; an image that asks again gets a new one.
  struct Loading {
    Ref<platform::Image> image;
    Ptr<AsyncImage> loader;
  };
  std::vector<Loading> loading;

  std::array<Color, 5> _levelColors;
};

}  // namespace fern
