/*
 * Builds the font asset names once and then looks them up by enum value.
 */
#include "config/localization/tmp_font_asset_config.h"

#include "base/format.h"
#include "core/logger.h"

namespace fern {

void TMPFontAssetConfig::Register() {
  // The counter walks the enum in step with both loops, so languages and styles must keep the
  // enum's order. TMPFont_CN is 1, so EN_DropShadow is 6: second language, second style,
  // "ui_font_en_SDF_DropShadow".
  int define = ToNumber(TMPFontAssetDefine::TMPFont_CN);
  for (const char* language : {"cn", "en", "tc", "fr", "de", "ja", "ko"}) {
    for (const char* style : {"", "_DropShadow", "_Outline", "_Outline_brown"}) {
      configDic.Add(static_cast<TMPFontAssetDefine>(define++), Format("ui_font_{0}_SDF{1}", language, style));
    }
  }
}

std::string TMPFontAssetConfig::GetTMPFontAsset(TMPFontAssetDefine assetDefine) const {
  if (const std::string* name = configDic.Find(assetDefine)) return *name;
  const std::string name = assetDefine == TMPFontAssetDefine::None  ? "None"
                           : assetDefine == TMPFontAssetDefine::Max ? "Max"
                                                                    : ToText(assetDefine);
  Logger::LogError("TMPFontAssetConfig.GetTMPFontAsset -- " + name + " Not Exist!");
  return "";
}

}  // namespace fern
