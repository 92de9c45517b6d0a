/*
 * Parses the text of ".art" files into recipes and presets. RecipeBook::Read has the text cut into
 * statements of words, and the first word of each chooses between a file-wide option, a preset and
 * a recipe. Options keeps its values as plain text and converts them when a getter asks, so a
 * malformed number or colour throws at that time and not while the book is read.
 */
#include "pack/art/recipe.h"

#include <algorithm>

#include "base/errors.h"
#include "base/format.h"
#include "base/parse.h"
#include "base/text.h"

namespace fern::pack {

namespace {

// A line together with its indented sequels.
struct Statement {
  int line = 0;
  std::vector<std::string> words;
};

// A # begins a comment only where a word would begin, so color=#ff0000 stays whole. A word that
// opens with a quote runs to the first blank after the closing quote and keeps its quotes; without
// a closing quote it takes the rest of the line.
void AppendWords(std::string_view line, std::vector<std::string>& words) {
  while (!(line = Trim(line)).empty() && line[0] != '#') {
    const size_t closingQuote = line[0] == '"' ? line.find('"', 1) : 0;
    const size_t end = std::min(line.find_first_of(" \t", closingQuote), line.size());
    words.emplace_back(line.substr(0, end));
    line.remove_prefix(end);
  }
}

std::vector<Statement> ReadStatements(std::string_view text) {
  std::vector<Statement> statements;
  int number = 0;
  for (const std::string_view line : Split(text, '\n')) {
    ++number;
    // Only a leading space continues a statement. An empty line starts one of its own, which ends
    // the statement above and is dropped below if it gets no words.
    if (statements.empty() || !line.starts_with(' ')) statements.push_back({number, {}});
    AppendWords(line, statements.back().words);
  }
  std::erase_if(statements, [](const Statement& statement) { return statement.words.empty(); });
  return statements;
}

Recipe ReadRecipe(const std::vector<std::string>& words) {
  Recipe recipe;
  recipe.name = words[0];
  for (size_t i = 1; i < words.size(); ++i) {
    // The first separator is a colon and each later one a plus: "cup a=1 : mug b=2 + shine" gives
    // the recipe a=1, the layer mug b=2 and the layer shine no options.
    if (words[i] != (recipe.layers.empty() ? ":" : "+")) {
      (recipe.layers.empty() ? recipe.options : recipe.layers.back().options).Read(words[i]);
    } else if (++i < words.size()) {
      recipe.layers.push_back({words[i], {}});
    } else {
      throw ParseError("a layer is missing at the end");
    }
  }
  if (recipe.layers.empty()) throw ParseError("expected \"name options : layers\", with blanks round the colon");
  return recipe;
}

}  // namespace

void Options::Read(std::string_view word) {
  const size_t equals = word.find('=');
  values.Set(std::string(word.substr(0, equals)), std::string(equals == word.npos ? "" : word.substr(equals + 1)));
}

void Options::Inherit(const Options& others) {
  for (const auto& [name, value] : others.values) values.TryAdd(name, value);
}

std::vector<std::string> Options::List(std::string_view name) const {
  const std::string text = ReplaceAll(Text(name), " ", ",");
  const std::vector<std::string_view> pieces = SplitNonEmpty(text, ',');
  return {pieces.begin(), pieces.end()};
}

float Options::Number(std::string_view name, float fallback) const {
  return Has(name) ? ParseFloat(Text(name)) : fallback;
}

std::optional<Vec2> Options::Pair(std::string_view name) const {
  if (!Has(name)) return std::nullopt;
  // One number is both the front and the back of the list: "64x32" gives 64 and 32, "64" gives 64
  // twice.
  const std::string text = ReplaceAll(ReplaceAll(Text(name), "x", ","), " ", ",");
  const std::vector<std::string_view> numbers = Split(text, ',');
  if (numbers.size() > 2) throw ParseError(Format("{0} takes one number or two", name));
  return Vec2(ParseFloat(numbers.front()), ParseFloat(numbers.back()));
}

std::optional<Color> Options::GetColor(std::string_view name) const {
  return Has(name) ? std::optional(ParseColor(Text(name))) : std::nullopt;
}

Color ParseColor(std::string_view text) {
  const std::optional<Color> color = TryParseColor(text);
  if (!color) throw ParseError(Format("\"{0}\" is not a colour", text));
  return *color;
}

void RecipeBook::Read(std::string_view fileName, std::string_view text) {
  Options fileOptions;
  for (const auto& [line, words] : ReadStatements(text)) {
    const std::string where = Format("{0}:{1}", fileName, line);
    try {
      if ((words[0] == "atlas" || words[0] == "use") && words.size() <= 2) {
        // Holds for the recipes further down in this file, as each inherits from fileOptions when
        // it is read.
        fileOptions.Read((words[0] == "use" ? "like=" : "atlas=") + (words.size() > 1 ? words[1] : ""));
      } else if (words[0] == "preset" && words.size() > 1) {
        if (!presets.TryAdd(words[1], {})) throw ParseError(Format("there is already a preset \"{0}\"", words[1]));
        for (size_t i = 2; i < words.size(); ++i) presets.At(words[1]).Read(words[i]);
      } else {
        recipes.push_back(ReadRecipe(words));
        recipes.back().where = where;
        recipes.back().options.Inherit(fileOptions);
      }
    } catch (const ParseError& error) {
      throw ParseError(Format("{0}: {1}", where, error.what()));
    }
  }
}

}  // namespace fern::pack
