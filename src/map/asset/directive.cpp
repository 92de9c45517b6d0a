/*
 * Splits a line into words and options, converts option values on request and throws ParseError on
 * what does not fit. The words and values are views into the line, so its text must outlive the
 * Directive.
 */
#include "map/asset/directive.h"

#include "base/format.h"
#include "base/parse.h"

namespace fern {

Directive::Directive(std::string_view line) {
  for (const std::string_view word : SplitNonEmpty(Trim(line), ' ')) {
    // The search starts at 1 so that a name is never empty: "=a" is a plain word, while "a=b=c"
    // sets a to "b=c".
    const size_t equals = word.find('=', 1);
    if (equals == word.npos) {
      words.push_back(word);
    } else if (!options.TryAdd(std::string(word.substr(0, equals)), word.substr(equals + 1))) {
      throw ParseError(Format("'{0}' is given twice", word.substr(0, equals)));
    }
  }
}

std::string_view Directive::Word(size_t index) const {
  if (index >= words.size()) throw ParseError("A word is missing");
  return words[index];
}

void Directive::Finish() const {
  // Read removes what it finds, so anything left was never asked for.
  if (!options.Empty()) throw ParseError(Format("'{0}' means nothing here", options.begin()->first));
}

void Directive::Parse(std::string_view text, bool& field) { field = ParseBool(text); }
void Directive::Parse(std::string_view text, int& field) { field = ParseInt(text); }
void Directive::Parse(std::string_view text, float& field) { field = ParseFloat(text); }
void Directive::Parse(std::string_view text, std::string& field) { field = text; }

void Directive::Parse(std::string_view text, Vec2& field) {
  const std::vector<std::string_view> parts = Split(text, ',');
  if (parts.size() != 2) throw ParseError(Format("'{0}' is not of the form x,y", text));
  field = {ParseFloat(parts[0]), ParseFloat(parts[1])};
}

void Directive::Parse(std::string_view text, Vec3& field) {
  Vec2 point;
  Parse(text, point);
  // With z at 7, "1,2" gives (1,2,7).
  field = {point, field.z};
}

}  // namespace fern
