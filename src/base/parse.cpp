/*
 * Turns text into numbers and booleans in two manners that share one reading. The lenient
 * functions trim the text, read it and give nothing on failure; the strict ones pass that result
 * to Demand, which unwraps it or throws with the offending text quoted.
 */
#include "base/parse.h"

#include <charconv>
#include <cmath>

#include "base/errors.h"

namespace fern {
namespace {

template <class Number>
std::optional<Number> TryParse(MaybeText text) {
  if (!text) return std::nullopt;
  std::string_view digits = Trim(*text);
  // from_chars takes a minus but no plus, so the plus is dropped here. "+-5" keeps its plus and
  // fails, where stripping it would read as -5.
  if (digits.size() > 1 && digits[0] == '+' && digits[1] != '-') digits.remove_prefix(1);
  Number value{};
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, value);
  // Requiring the whole text to be used up rejects "12px", and "1.5" as an integer. from_chars
  // also reads "inf" and "nan", which isfinite turns away.
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

template <class Value>
Value Demand(std::optional<Value> value, MaybeText text, const char* wanted) {
  if (value) return *value;
  throw ParseError((text ? "'" + std::string(*text) + "'" : "An absent text") + " is not " + wanted);
}

}  // namespace

int ParseInt(MaybeText text) { return Demand(TryParseInt(text), text, "an integer"); }
int64_t ParseLong(MaybeText text) { return Demand(TryParseLong(text), text, "an integer"); }
float ParseFloat(MaybeText text) { return Demand(TryParseFloat(text), text, "a number"); }
double ParseDouble(MaybeText text) { return Demand(TryParseDouble(text), text, "a number"); }
bool ParseBool(MaybeText text) { return Demand(TryParseBool(text), text, "true or false"); }

std::optional<int> TryParseInt(MaybeText text) { return TryParse<int>(text); }
std::optional<int64_t> TryParseLong(MaybeText text) { return TryParse<int64_t>(text); }
std::optional<float> TryParseFloat(MaybeText text) { return TryParse<float>(text); }
std::optional<double> TryParseDouble(MaybeText text) { return TryParse<double>(text); }

std::optional<bool> TryParseBool(MaybeText text) {
  const std::string_view word = Trim(text.value_or(""));
  if (EqualsIgnoreCase(word, "true")) return true;
  if (EqualsIgnoreCase(word, "false")) return false;
  return std::nullopt;
}

}  // namespace fern
