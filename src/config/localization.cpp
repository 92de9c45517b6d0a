/*
 * Turns a key into text in steps: the language type gives an abbreviation, the language list gives
 * that abbreviation's table, and the table gives the texts for the ids found in the English one.
 * Init must run first; until then lookups echo the key and language changes are ignored. A
 * language is read when first needed and then kept.
 */
#include "config/localization.h"

#include "account/settings/language_helper.h"
#include "base/errors.h"
#include "base/parse.h"
#include "config/localization/localization_helper.h"
#include "config/messages.h"
#include "config/table_row.h"
#include "core/logger.h"
#include "platform/app/device.h"
#include "platform/app/log.h"

namespace fern {

void Localization::Init() {
  loaded = true;
  // Cached languages were built from the earlier list and ids, so a repeated Init must drop them.
  languages.Clear();
  ReadLanguageList();
  ReadIdentities();
  languageHelper = Make<LanguageHelper>();
}

void Localization::ReadLanguageList() {
  collectors.Clear();
  for (const TableRow& row : TableRow::All("table_text_settinglanguage")) {
    const Collector collector = {row.Text("Language"), row.Text("Abbreviation"), row.Text("Form")};
    // The first row of an abbreviation wins; a later one is only logged.
    if (collectors.TryAdd(collector.Abbreviation, collector)) continue;
    platform::Log::Error("table_text_settinglanguage lists " + collector.Abbreviation + " twice");
  }
}

void Localization::ReadIdentities() {
  identities.Clear();
  for (const TableRow& row : TableRow::All("table_text_localization_en")) {
    // The try sits inside the loop so that one bad row costs only its own id.
    try {
      identities.Add(row.Id(), row.Text("TextKey"));
    } catch (const Error& error) {
      platform::Log::Error(std::string("@@@") + error.what());
    }
  }
}

std::string Localization::FormatKV(std::string_view key, const std::vector<std::string>& args) {
  Localization& self = GetInstance();
  std::vector<FormatArgument> translated;
  // An argument that is no key comes back unchanged, so plain names can be passed too.
  for (const std::string& argument : args) translated.emplace_back(self.Format(argument));
  return self.FormatKey(key, translated);
}

std::string Localization::FormatKey(std::string_view key, std::span<const FormatArgument> arguments) {
  if (!loaded) return std::string(key);
  const Language& language = CurrentLanguage();
  // HasKey is asked first because operator[] logs a missing key as an error.
  return language.HasKey(key) ? FormatList(language[key], arguments) : std::string(key);
}

const Language& Localization::CurrentLanguage() {
  const std::string abbreviation = LocalizationHelper::LanguageTypeFormat(languageType);
  if (const Language* language = languages.Find(abbreviation)) return *language;
  return languages.Add(abbreviation, ReadLanguage(abbreviation));
}

Language Localization::ReadLanguage(std::string_view abbreviation) const {
  Language language;
  const Collector* collector = collectors.Find(abbreviation);
  // The caller caches this empty language as well, and each key then shows as itself.
  if (!collector) return language;
  for (const auto& [id, englishKey] : identities) {
    const TableRow row(collector->FromTable, id);
    // A row without a key is left out, while one without a value gives the empty text.
    if (const MaybeText key = row.Get("TextKey")) language.Set(*key, row.Get("TextValue").value_or(""));
  }
  return language;
}

void Localization::SetLanguage(LanguageType type) {
  if (!loaded) return;
  languageType = type;
  // Called for its caching: the texts are in place before the message goes out.
  CurrentLanguage();
  Notify(MSG_LOCALIZATION_CHANGE_LANGUAGE_TYPE);
  Logger::Log(type);
}

void Localization::SetLanguage(std::string_view abbreviation) {
  SetLanguage(LocalizationHelper::Convert2LanguageType(abbreviation));
}

void Localization::CheckLanguage() {
  if (!loaded) return;
  const LanguageType type =
      LocalizationHelper::Convert2LanguageType(platform::Device::Language(), platform::Device::Country());
  // No message goes out here; the next lookup loads the language.
  languageType = languageHelper->CheckLanguageAvailableOrNot(type) ? type : LanguageType::EN;
}

float Localization::ParseFloat(MaybeText text) { return TryParseFloat(text).value_or(0); }

std::optional<float> Localization::TryParseFloat(MaybeText text) { return fern::TryParseFloat(text); }

void Localization::ChangeUser() { Logger::Log("Localization ChangeUser"); }

}  // namespace fern
