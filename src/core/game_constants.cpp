#include "core/game_constants.h"

#include "platform/app/preferences.h"

namespace fern::GameConstants {
namespace {

using platform::Preferences;

// An on/off setting, stored as 1 or 0.
struct SettingValue {
  bool Get() const { return Preferences::GetInt(key, onByDefault) == 1; }
  void Set(bool on) const { Preferences::SetInt(key, on); }

  std::string_view key;
  bool onByDefault;
};

constexpr SettingValue kLockMap{"LockMapSetting", false};
constexpr SettingValue kOverlap{"OverlapSetting", true};
constexpr SettingValue kChain{"CharinSetting", false};
constexpr SettingValue kMusic{"MusicSetting", true};
constexpr SettingValue kSound{"SoundSetting", true};
constexpr std::string_view kLanguageKey = "LanguageTypeSetting";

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

std::string Localozation_LanguageType() { return Preferences::GetString(kLanguageKey); }
void SetLocalozation_LanguageType(std::string_view language) { Preferences::SetString(kLanguageKey, language); }

}  // namespace fern::GameConstants
