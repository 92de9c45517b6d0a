#pragma once

#include <string>
#include <string_view>

#include "base/enums.h"
#include "base/ordered_map.h"
#include "config/localization/language_type.h"
#include "config/localization/tmp_font_asset_config.h"
#include "core/singleton.h"

namespace fern {

namespace platform {
class Font;
class Material;
class Text;
}  // namespace platform

// Puts the font of a language, and one of its styles, on a text. Fonts and styles are loaded once each.
class FontHelper : public SingletonObject<FontHelper> {
 public:
  // The styles of a language's font.
  enum class MeterialType { Nont, Default, DropShadow, Outline, Outline_Brown, Max };

  // A language without a font of its own leaves the text as it is.
  void SwitchTextMeshAsset(const Ref<platform::Text>& text, MeterialType materialType, LanguageType languageType);

  // None for a language without a font; a font that failed to load stays none.
  Ptr<platform::Font> GetTMPFontAsset(LanguageType languageType);
  // Empty for a language without a font.
  std::string GetFontAssetName(LanguageType languageType) const;
  std::string GetAssetName(TMPFontAssetDefine define) const;
  // None for a name that is no style.
  static TMPFontAssetDefine GetMaterialDefineEnum(std::string_view name);
  Ptr<platform::Material> GetTMPFontMaterial(TMPFontAssetDefine define);
  static float GetCharacterSpaceing(LanguageType languageType);

  // Fonts belong to the game, not to an account.
  void ChangeUser() override {}

 private:
  OrderedMap<LanguageType, Ptr<platform::Font>> m_tmpFontAsset;
  OrderedMap<TMPFontAssetDefine, Ptr<platform::Material>> m_tmpFontMaterial;
  TMPFontAssetConfig m_config;
};
FERN_ENUM_NAMES(FontHelper::MeterialType, Nont, Default, DropShadow, Outline, Outline_Brown, Max)

}  // namespace fern
