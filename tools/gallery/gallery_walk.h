#pragma once

#include <functional>
#include <string>
#include <vector>

#include "config/localization/language_type.h"
#include "gallery/gallery.h"
#include "playtest/playtest.h"

namespace fern {

// Starts the game, then brings samples up one by one and notes what is wrong with each.
class GalleryWalk {
 public:
  GalleryWalk();

  // `look` is called while each sample is on the screen.
  void Visit(const std::vector<Gallery::Sample>& samples, LanguageType language,
             const std::function<void(const Gallery::Sample&)>& look = {});
  // One line each: logged errors, untranslated keys, and views that stayed shut.
  const std::vector<std::string>& Faults() const { return faults; }

 private:
  void Put(int tableId);
  void ClearScreen();
  void Inspect(const Gallery::Sample& sample, LanguageType language);
  void NoteLoggedErrors(const std::string& sample);

  Playtest game;
  size_t errorsNoted = 0;
  std::vector<std::string> faults;
};

}  // namespace fern
