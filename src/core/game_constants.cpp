#include "core/game_constants.h"

#include "platform/app/preferences.h"

namespace fern::GameConstants {
namespace {

using platform::Preferences;

// An on/off setting of the device, stored as 1 or 0. It reads the store once and then answers from its copy, and writes
// only a change; any stored number but 1 reads as off.
class SettingValue {
 public:
  constexpr SettingValue(std::string_view key, bool onByDefault) : key(key), defaultValue(onByDefault ? 1 : 0) {}

  bool Get() {
    if (iValue == -1) iValue = Preferences::GetInt(key, defaultValue);
    return iValue == 1;
  }
  void Set(bool on) {
    const int value = on ? 1 : 0;
    if (value == iValue) return;
    iValue = value;
    Preferences::SetInt(key, value);
  }

 private:
  int iValue = -1;  // not read yet
  std::string_view key;
  int defaultValue;
};

// A text setting of the device. An empty copy counts as not read, so an empty value is read afresh each time.
class SettingValue_string {
 public:
  constexpr explicit SettingValue_string(std::string_view key) : key(key) {}

  const std::string& Get() {
    if (strValue.empty()) strValue = Preferences::GetString(key);
    return strValue;
  }
  void Set(std::string_view value) {
    strValue = value;
    Preferences::SetString(key, value);
  }

 private:
  std::string strValue;
  std::string_view key;
};

SettingValue kLockMap{"LockMapSetting", false};
SettingValue kOverlap{"OverlapSetting", true};
SettingValue kChain{"CharinSetting", false};
SettingValue kMusic{"MusicSetting", true};
SettingValue kSound{"SoundSetting", true};
SettingValue_string kLanguage{"LanguageTypeSetting"};

}  // namespace

bool LockMap() { return kLockMap.Get(); }
void SetLockMap(bool on) { kLockMap.Set(on); }

bool OVERLAP() { return kOverlap.Get(); }
void SetOVERLAP(bool on) { kOverlap.Set(on); }

bool CHAIN() { return kChain.Get(); }
void SetCHAIN(bool on) { kChain.Set(on); }

bool Music() { return kMusic.Get(); }
void SetMusic(bool on) { kMusic.Set(on); }

bool Sound() { return kSound.Get(); }
void SetSound(bool on) { kSound.Set(on); }

std::string Localozation_LanguageType() { return kLanguage.Get(); }
void SetLocalozation_LanguageType(std::string_view language) { kLanguage.Set(language); }

}  // namespace fern::GameConstants
