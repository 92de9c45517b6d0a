/*
 * Gives a text the font, letter spacing and material that suit a language. SwitchTextMeshAsset
 * leads: it gets the font by language, then builds the name of a material from language and style
 * and looks it up among the TMPFontAssetDefine names. Fonts and materials both turn their define
 * into an asset name through m_config, are loaded by ResourceManager, and are then kept in a map,
 * so that later calls skip the load.
 */
#include "ui/widgets/font_helper.h"

#include "assets/resource_manager.h"
#include "base/format.h"
#include "platform/draw/material.h"
#include "platform/text/font.h"
#include "platform/widgets/text.h"

namespace fern {
namespace {

using enum LanguageType;

constexpr float kEnglishSpacing = 2;

// The font of each language that has one.
TMPFontAssetDefine FontDefineOf(LanguageType languageType) {
  // A new language needs a case here as well as its entry in the enum; until then it counts as
  // having no font.
  switch (languageType) {
    case EN: return TMPFontAssetDefine::TMPFont_EN;
    case CN: return TMPFontAssetDefine::TMPFont_CN;
    case TC: return TMPFontAssetDefine::TMPFont_TC;
    case JA: return TMPFontAssetDefine::TMPFont_JA;
    case KO: return TMPFontAssetDefine::TMPFont_KO;
    case FR: return TMPFontAssetDefine::TMPFont_FR;
    case DE: return TMPFontAssetDefine::TMPFont_DE;
    default: return TMPFontAssetDefine::None;
  }
}

}  // namespace

void FontHelper::SwitchTextMeshAsset(const Ref<platform::Text>& text, MeterialType materialType,
                                     LanguageType languageType) {
  if (!text) return;
  const Ptr<platform::Font> font = GetTMPFontAsset(languageType);
  // Leaves the text wholly as it was, rather than with the spacing or material of a language whose
  // font it lacks.
  if (!font) return;
  text->SetFont(font);
  // Set on every switch, so that the wider English spacing doesn't stay on when the text changes
  // to another language.
  text->SetCharacterSpacing(GetCharacterSpaceing(languageType));
  // A font's own look is the plain one: no material.
  if (materialType == MeterialType::Default) return text->SetMaterial(nullptr);

  // The name is the language and the style joined by an underscore, so a material is found only if
  // an enumerator of TMPFontAssetDefine is spelled just like that. Renaming a value in any of the
  // three enums breaks the match without a compile error.
  const TMPFontAssetDefine define =
      GetMaterialDefineEnum(Format("{0}_{1}", EnumName(languageType), EnumName(materialType)));
  if (const Ptr<platform::Material> material = GetTMPFontMaterial(define)) text->SetMaterial(material);
}

Ptr<platform::Font> FontHelper::GetTMPFontAsset(LanguageType languageType) {
  if (const Ptr<platform::Font>* cached = m_tmpFontAsset.Find(languageType)) return *cached;
  const std::string name = GetFontAssetName(languageType);
  // Whatever the load returns is stored, null included, and the lookup above then returns it
  // without another try.
  return m_tmpFontAsset.Add(languageType, ResourceManager::GetInstance().LoadAssets<platform::Font>(name));
}

std::string FontHelper::GetFontAssetName(LanguageType languageType) const {
  const TMPFontAssetDefine define = FontDefineOf(languageType);
  return define == TMPFontAssetDefine::None ? "" : GetAssetName(define);
}

std::string FontHelper::GetAssetName(TMPFontAssetDefine define) const {
  // None and Max stand for no asset, so the config is not asked about them.
  if (define == TMPFontAssetDefine::None || define == TMPFontAssetDefine::Max) return "";
  return m_config.GetTMPFontAsset(define);
}

TMPFontAssetDefine FontHelper::GetMaterialDefineEnum(std::string_view name) {
  // Goes through the enumerators one by one, which SwitchTextMeshAsset does on every call with a
  // style other than Default.
  for (const TMPFontAssetDefine define : EnumValues<TMPFontAssetDefine>()) {
    if (define != TMPFontAssetDefine::Max && EnumName(define) == name) return define;
  }
  return TMPFontAssetDefine::None;
}

Ptr<platform::Material> FontHelper::GetTMPFontMaterial(TMPFontAssetDefine define) {
  if (const Ptr<platform::Material>* cached = m_tmpFontMaterial.Find(define)) return *cached;
  const std::string name = GetAssetName(define);
  return m_tmpFontMaterial.Add(define, ResourceManager::GetInstance().LoadAssets<platform::Material>(name));
}

float FontHelper::GetCharacterSpaceing(LanguageType languageType) { return languageType == EN ? kEnglishSpacing : 0; }

}  // namespace fern
