/*
 * Chooses the interface language from the stored setting, or leaves the choice to Localization,
 * and tests whether a language can be used. A language passes only with an offered row, a text
 * table and a font. The font is asked for by a message whose handler writes to a local variable,
 * so the answer has to arrive before Notify returns.
 */
#include "account/settings/language_helper.h"

#include <algorithm>

#include "assets/messages.h"
#include "base/text.h"
#include "config/localization.h"
#include "config/localization/localization_helper.h"
#include "config/table_datas.h"
#include "core/game_constants.h"
#include "core/logger.h"
#include "platform/text/font.h"

namespace fern {
namespace {

constexpr char kTextTablePrefix[] = "table_text_localization_";
constexpr char kFallbackFont[] = "ui_font_{0}_SDF";

}  // namespace

void LanguageHelper::SetLocalizationLanguageType() {
  const std::string saved = GameConstants::Localozation_LanguageType();
  Localization& localization = Localization::GetInstance();
  if (saved.empty() || !CheckLanguageAvailableOrNot(std::string_view(saved))) {
    localization.CheckLanguage();
    return;
  }
  const LanguageType type = LocalizationHelper::Convert2LanguageType(saved);
  localization.SetLanguage(type);
  Logger::Log("LanguageHelper SetLocalizationLanguageType ", type);
}

bool LanguageHelper::CheckLanguageAvailableOrNot(LanguageType type) {
  return CheckLanguageAvailableOrNot(LocalizationHelper::LanguageTypeFormat(type));
}

bool LanguageHelper::CheckLanguageAvailableOrNot(std::string_view abbreviation) {
  const auto& offered = languages.TableDatasList();
  const bool switchedOn = std::ranges::any_of(
      offered, [&](const UISettingTableData_Language& row) { return row.Switch && row.abbreviation == abbreviation; });
  // Table and font names use lower case, while the rows are compared as given: "CN" needs
  // table_text_localization_cn and ui_font_cn_SDF.
  const std::string lower = ToLower(abbreviation);
  const bool hasTexts = TableDatas::HasTable(kTextTablePrefix + lower);
  // English skips the request, as its own font is the one whose fallbacks would be searched.
  bool hasFont = abbreviation == LocalizationHelper::LanguageTypeFormat(LanguageType::EN);
  if (!hasFont) {
    // The loading screen answers with its English font, whose fallbacks name the fonts of the other languages.
    Notify(MSG_FontAsset_GetENFontAsset, std::string(abbreviation),
           Action<std::string, Ptr<platform::Font>>{
               this, [&](const std::string&, const Ptr<platform::Font>& font) {
                 // If nobody answers, or the font is null, hasFont stays false and the language is
                 // refused.
                 hasFont =
                     font && std::ranges::find(font->fallbacks, Format(kFallbackFont, lower)) != font->fallbacks.end();
               }});
  }
  return switchedOn && hasTexts && hasFont;
}

}  // namespace fern
