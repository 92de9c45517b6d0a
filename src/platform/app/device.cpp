/*
 * Answers questions about the machine through SDL, `uname` and the preferences, and passes
 * requests for the clipboard, web pages and alerts on to the desktop. Without a usable display the
 * clipboard falls back to a string in memory, while addresses and alerts reach only the listeners.
 * Listeners are called before SDL is, on the caller's thread.
 */
#include "platform/app/device.h"

#include <SDL2/SDL.h>
#include <sys/utsname.h>

#include <atomic>

#include "base/crypto.h"
#include "base/text.h"
#include "platform/app/log.h"
#include "platform/app/preferences.h"

namespace fern::platform {
namespace {

constexpr std::string_view kIdentifierKey = "device_identifier";

struct Locale {
  std::string language = "en";
  std::string country;
};

// SDL is asked once, on first use; after that `SetLocale` writes over the same object.
Locale& CurrentLocale() {
  static Locale locale = [] {
    Locale preferred;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    // "C" names no real language, so it leaves the default "en" with an empty country.
    if (locales && locales->language && !EqualsIgnoreCase(locales->language, "C")) {
      preferred = {locales->language, locales->country ? locales->country : ""};
    }
    SDL_free(locales);
    return preferred;
  }();
  return locale;
}

utsname System() {
  utsname system = {};
  uname(&system);
  return system;
}

bool HasDisplay() {
  // SDL gives null here until its video part has been started, which counts as no display.
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && std::string_view(driver) != "offscreen";
}

// Nothing here probes the network: this holds what `SetNetworkReachable` was last told.
std::atomic<bool> networkReachable = true;
std::string ownClipboard;  // stands in when there is no display

}  // namespace

std::string Device::UniqueIdentifier() {
  if (!Preferences::HasKey(kIdentifierKey)) {
    Preferences::SetString(kIdentifierKey, ReplaceAll(NewGuid(), "-", ""));
    // Saved at once, so that a crash later in the run does not cost the new identifier.
    Preferences::Save();
  }
  return Preferences::GetString(kIdentifierKey);
}

std::string Device::Model() { return std::string("Desktop ") + System().machine; }
std::string Device::Language() { return CurrentLocale().language; }
std::string Device::Country() { return CurrentLocale().country; }

void Device::SetLocale(std::string_view language, std::string_view country) {
  CurrentLocale() = {std::string(language), std::string(country)};
}

bool Device::NetworkReachable() { return networkReachable; }
void Device::SetNetworkReachable(bool reachable) { networkReachable = reachable; }

std::string Device::Clipboard() {
  if (!HasDisplay()) return ownClipboard;
  char* held = SDL_GetClipboardText();
  std::string text = held ? held : "";
  SDL_free(held);
  return text;
}

void Device::SetClipboard(std::string_view text) {
  // Kept in both cases; it also gives SDL the null-terminated text that a `string_view` does not
  // promise.
  ownClipboard = text;
  if (HasDisplay()) SDL_SetClipboardText(ownClipboard.c_str());
}

void Device::OpenUrl(std::string_view url) {
  const std::string lowered = ToLower(url);
  if (!lowered.starts_with("https://") && !lowered.starts_with("http://") && !lowered.starts_with("mailto:")) {
    return Log::Warning("refused to open \"" + std::string(url) + "\": not a web or mail address");
  }
  OnOpenUrl()(url);
  if (HasDisplay() && SDL_OpenURL(std::string(url).c_str()) != 0) {
    Log::Warning("cannot open " + std::string(url) + ": " + SDL_GetError());
  }
}

Event<void(std::string_view)>& Device::OnOpenUrl() {
  static auto* event = new Event<void(std::string_view)>;
  return *event;
}

void Device::Alert(std::string_view text) {
  OnAlert()(text);
  if (HasDisplay() &&
      SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Fernhollow", std::string(text).c_str(), nullptr) != 0) {
    Log::Warning(std::string("cannot show an alert: ") + SDL_GetError());
  }
}

Event<void(std::string_view)>& Device::OnAlert() {
  static auto* event = new Event<void(std::string_view)>;
  return *event;
}

}  // namespace fern::platform
