/*
 * Turns the recipe files into ".wav" files, one for each name that a sound is given. A "sound"
 * line opens a recipe, the lines below it add voices, and the next such line or the end of the
 * file closes and writes it. A fault is reported with its line, and reading goes on with the next
 * one.
 */
#include <optional>

#include "base/errors.h"
#include "base/format.h"
#include "base/ordered_map.h"
#include "base/parse.h"
#include "pack/pack_context.h"
#include "pack/sound_recipe.h"
#include "pack/steps.h"

namespace fern::pack {
namespace {

// Reads recipe files line by line, and writes each sound when the next begins.
class SoundReader {
 public:
  explicit SoundReader(PackContext& packContext) : context(packContext) {}

  void Read(const SourceFile& file) {
    const std::string text = file.Read();
    int number = 0;
    for (std::string_view line : Split(text, '\n')) {
      ++number;
      line = Trim(line);
      if (line.empty() || line.starts_with('#')) continue;
      try {
        if (line.starts_with("sound ")) {
          Begin(file, number, line);
        } else if (recipe) {
          recipe->AddVoice(line);
        } else {
          throw ParseError("expected \"sound NAME\"");
        }
      } catch (const Error& error) {
        context.Error(file, number, error.what());
      }
    }
    Finish(file);
  }

 private:
  void Begin(const SourceFile& file, int number, std::string_view line) {
    Finish(file);
    headLine = number;
    // Set before the words are read, so that after a fault in this line the voices below still
    // have a recipe to go to.
    recipe.emplace(0);
    for (std::string_view word : SplitNonEmpty(line.substr(line.find(' ')), ' ')) {
      if (word.starts_with("loop=")) {
        recipe.emplace(ParseFloat(word.substr(word.find('=') + 1)));
        continue;
      }
      const std::string key = ToLower(word);
      // Names are compared in lower case. Another layer may define the same sound again, but one
      // layer may not.
      if (layerOf.GetOr(key, -1) == file.layer) throw ParseError(Format("the sound {0} is defined twice", word));
      layerOf.Set(key, file.layer);
      names.push_back(key);
    }
  }

  void Finish(const SourceFile& file) {
    if (!recipe) return;
    if (recipe->Empty()) context.Error(file, headLine, "the sound has no notes");
    const std::string wav = recipe->ToClip()->ToWav();
    // Every name on the head line gets the same sound. The exchange empties the list for the next
    // one.
    for (const std::string& name : std::exchange(names, {})) context.Write("sounds/" + name + ".wav", wav);
    recipe.reset();
  }

  PackContext& context;
  OrderedMap<std::string, int> layerOf;
  std::optional<SoundRecipe> recipe;
  std::vector<std::string> names;
  int headLine = 0;
};

}  // namespace

void PackSounds(PackContext& context) {
  // One reader serves all files, so that it also notices a name repeated in another file.
  SoundReader reader(context);
  for (const SourceFile& file : context.Sources("sounds", ".sounds")) reader.Read(file);
}

}  // namespace fern::pack
