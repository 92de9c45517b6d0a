/*
 * Draws the chosen samples once for each edition of screen shape and language, and reports what
 * was wrong with them. The samples are picked before any game starts; each edition then walks
 * through them in a run of its own, which writes its pictures to disk and hands back only its
 * lines of faults. The exit code is 0 when no edition found a fault, and 1 otherwise.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>

#include "gallery/contact_sheet.h"
#include "gallery/fresh_run.h"
#include "gallery/gallery_walk.h"
#include "platform/draw/screen.h"
#include "platform/draw/window.h"

namespace {

using namespace fern;
namespace fs = std::filesystem;

// A shape of the screen, and the window of that shape, in pixels: the editions named after a window draw at its own
// size, as a small laptop shows the game.
struct Edition {
  std::string_view name;
  LanguageType language;
  int width;
  int height = platform::Screen::kHeight;
  bool ownSize = false;
};

// The first entry is the one that --quick draws, so the order matters there.
constexpr Edition kEditions[] = {{"en-16x9", LanguageType::EN, 1920},
                                 {"cn-16x9", LanguageType::CN, 1920},
                                 {"en-20x9", LanguageType::EN, 2400},
                                 {"cn-20x9", LanguageType::CN, 2400},
                                 {"en-4x3", LanguageType::EN, 1440},
                                 {"cn-4x3", LanguageType::CN, 1440},
                                 {"en-1024x640", LanguageType::EN, 1024, 640, true},
                                 {"cn-1024x768", LanguageType::CN, 1024, 768, true}};

void Draw(GalleryWalk& walk, const std::vector<Gallery::Sample>& samples, const Edition& edition, const fs::path& out) {
  const fs::path folder = out / edition.name;
  fs::create_directories(folder);
  platform::Screen::SetWindowSize(edition.width, edition.height);
  std::vector<fs::path> pictures;
  walk.Visit(samples, edition.language, [&](const Gallery::Sample& sample) {
    // The ending is added to the name as text: replacing the extension would turn
    // `UILoginView.platforms` into `UILoginView.png` and overwrite the plain sample's picture.
    const fs::path& picture = pictures.emplace_back(folder / (sample.name + ".png"));
    if (edition.ownSize) {
      platform::Window::SaveScreenshot(picture, edition.height);
    } else {
      platform::Window::SaveScreenshot(picture);
    }
  });
  WriteContactSheets(pictures, folder);
  fmt::print("{} pictures in {}/, and their sheets beside it\n", pictures.size(), folder.string());
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> words;
  std::string out = "build/gallery";
  bool quick = false;
  std::vector<std::string> shapes;
  CLI::App options("Draws the game's screens.");
  options.add_option("names", words, "only the samples whose name contains one of these");
  options.add_option("--out", out, "the folder for the pictures");
  options.add_flag("--quick", quick, "English at 16:9 only");
  // Each --edition takes a single argument, split at its commas, so a word after it is still read
  // as a sample name.
  options.add_option("--edition", shapes, "only these editions, such as en-4x3,cn-4x3")
      ->delimiter(',')
      ->allow_extra_args(false);
  CLI11_PARSE(options, argc, argv);

  try {
    const auto samples = Gallery::OfGame().Matching(words);
    if (samples.empty()) throw std::runtime_error("No sample has such a name.");
    // Each edition starts the game afresh, so that all draw the same island: a sample that buys a pack or opens a
    // card would otherwise show in the editions after it.
    std::vector<std::string> faults;
    // Both filters apply: --edition chooses among the editions that --quick has left.
    for (const Edition& edition : std::span(kEditions).first(quick ? 1 : std::size(kEditions))) {
      if (!shapes.empty() && std::ranges::find(shapes, edition.name) == shapes.end()) continue;
      // The walk is made inside the run, because its constructor starts the game. The lambda
      // returns a copy of the faults, which outlives the walk.
      const std::vector<std::string> found = InFreshRun([&] {
        GalleryWalk walk;
        Draw(walk, samples, edition, out);
        return walk.Faults();
      });
      // A fault met in several editions, such as the same untranslated key at 16:9 and 4:3, is
      // printed once, in the order first found.
      for (const std::string& fault : found) {
        if (std::ranges::find(faults, fault) == faults.end()) faults.push_back(fault);
      }
    }
    for (const std::string& fault : faults) fmt::print(stderr, "{}\n", fault);
    return faults.empty() ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
