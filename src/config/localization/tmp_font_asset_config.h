#pragma once

#include <string>

#include "base/enums.h"
#include "base/ordered_map.h"

namespace fern {

// Four text styles for each language that has a font.
// clang-format off
enum class TMPFontAssetDefine {
  None,
  TMPFont_CN, CN_DropShadow, CN_Outline, CN_Outline_Brown,
  TMPFont_EN, EN_DropShadow, EN_Outline, EN_Outline_Brown,
  TMPFont_TC, TC_DropShadow, TC_Outline, TC_Outline_Brown,
  TMPFont_FR, FR_DropShadow, FR_Outline, FR_Outline_Brown,
  TMPFont_DE, DE_DropShadow, DE_Outline, DE_Outline_Brown,
  TMPFont_JA, JA_DropShadow, JA_Outline, JA_Outline_Brown,
  TMPFont_KO, KO_DropShadow, KO_Outline, KO_Outline_Brown,
  Max,
};
FERN_ENUM_NAMES(TMPFontAssetDefine, None,
  TMPFont_CN, CN_DropShadow, CN_Outline, CN_Outline_Brown,
  TMPFont_EN, EN_DropShadow, EN_Outline, EN_Outline_Brown,
  TMPFont_TC, TC_DropShadow, TC_Outline, TC_Outline_Brown,
  TMPFont_FR, FR_DropShadow, FR_Outline, FR_Outline_Brown,
  TMPFont_DE, DE_DropShadow, DE_Outline, DE_Outline_Brown,
  TMPFont_JA, JA_DropShadow, JA_Outline, JA_Outline_Brown,
  TMPFont_KO, KO_DropShadow, KO_Outline, KO_Outline_Brown,
  Max)
// clang-format on

// Names the font asset of each language and text style.
class TMPFontAssetConfig {
 public:
  TMPFontAssetConfig() { Register(); }

  // Logs an error and gives the empty text for None and Max.
  std::string GetTMPFontAsset(TMPFontAssetDefine assetDefine) const;

 private:
  void Register();

  OrderedMap<TMPFontAssetDefine, std::string> configDic;
};

}  // namespace fern
