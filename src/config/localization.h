#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/format.h"
#include "base/ordered_map.h"
#include "config/localization/language.h"
#include "config/localization/language_type.h"
#include "core/singleton.h"

namespace fern {

class LanguageHelper;

// Serves the game's texts in the player's language. Most callers want Localize, below.
class Localization : public SingletonObject<Localization> {
 public:
  // Reads the language list and the text ids, once the tables are in. Until then every text is its key.
  void Init();
  bool Diagnoses() const { return loaded; }

  // The text of a key or of a numeric id with {0}, {1} filled in. An unknown key or id comes back as it is.
  template <class... Args>
  std::string Format(std::string_view key, const Args&... args) {
    const std::initializer_list<FormatArgument> arguments = {FormatArgument(args)...};
    return FormatKey(key, {arguments.begin(), arguments.size()});
  }
  template <class... Args>
  std::string Format(int id, const Args&... args) {
    const std::string* key = identities.Find(id);
    return key ? Format(*key, args...) : std::to_string(id);
  }
  std::string FormatKey(std::string_view key, std::span<const FormatArgument> arguments);
  // Like Format, but translates each argument first.
  static std::string FormatKV(std::string_view key, const std::vector<std::string>& args);
  bool HasIdentity(int id) const { return identities.Contains(id); }

  // Both load the language's texts and send MSG_LOCALIZATION_CHANGE_LANGUAGE_TYPE.
  void SetLanguage(LanguageType type);
  void SetLanguage(std::string_view abbreviation);
  // Quietly takes the device's language if the game offers it, else English.
  void CheckLanguage();
  LanguageType GetLanguageType() const { return languageType; }

  // A number in the one fixed format; ParseFloat gives 0 for anything else.
  static float ParseFloat(MaybeText text);
  static std::optional<float> TryParseFloat(MaybeText text);

  // The language outlives the account.
  void ChangeUser() override;

  Ptr<LanguageHelper> languageHelper;  // made by Init

 private:
  // One row of the language list.
  struct Collector {
    std::string LanguageContent;
    std::string Abbreviation;
    std::string FromTable;
  };

  void ReadLanguageList();
  void ReadIdentities();
  const Language& CurrentLanguage();
  Language ReadLanguage(std::string_view abbreviation) const;

  bool loaded = false;
  LanguageType languageType = LanguageType::EN;
  OrderedMap<int, std::string> identities;        // text id to key
  OrderedMap<std::string, Collector> collectors;  // by abbreviation
  OrderedMap<std::string, Language> languages;    // those needed so far, by abbreviation
};

// Localization::Format, for short: Localize("等级{0}", level).
template <class... Args>
std::string Localize(std::string_view key, const Args&... args) {
  return Localization::GetInstance().Format(key, args...);
}

}  // namespace fern
