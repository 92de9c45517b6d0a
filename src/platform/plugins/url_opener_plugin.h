#pragma once

#include <string_view>

#include "base/object.h"

namespace fern::platform {

// Opens a web address outside the game: the store page, a survey. Called on the main thread.
class IUrlOpenerPlugin {
 public:
  // The opener in use: the system's browser, until another is installed.
  static IUrlOpenerPlugin& Current();
  static void Install(const Ptr<IUrlOpenerPlugin>& plugin);

  virtual ~IUrlOpenerPlugin() = default;

  // False when the address was refused or could not be opened.
  virtual bool Open(std::string_view url) = 0;
};

// The desktop's: the system's browser, for web and mail addresses only (Device::OpenUrl, which its listeners hear).
class SystemUrlOpener : public Object, public IUrlOpenerPlugin {
 public:
  bool Open(std::string_view url) override;
};

}  // namespace fern::platform
