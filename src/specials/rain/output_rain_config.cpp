/*
 * Loads the drawings of rain paths from JSON and hands them out by id. The text is first read into
 * plain records that mirror its keys, through from_json functions that the JSON library finds by
 * argument type. LoadData then pairs each id with the way at the same position, checks it, and
 * converts it to cells. The result is built aside and replaces the old data only at the end, so a
 * throw on the way changes nothing.
 */
#include "specials/rain/output_rain_config.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>

#include "base/errors.h"
#include "base/format.h"

namespace fern {
namespace {

using Json = nlohmann::json;

// The file's own records, as it spells them.
struct Vector2IntForJson {
  int x = 0;
  int y = 0;

  Cell ToVector2Int() const { return {x, y}; }
};

struct OutputWayPathDataForJson {
  std::vector<Vector2IntForJson> Path;
};

struct OutputWayItemForJson {
  std::vector<Vector2IntForJson> Permutation;
  std::vector<OutputWayPathDataForJson> Output;
  std::string EffectName;
  Vector2IntForJson Anchor;
};

struct OutputWayDataForJson {
  std::vector<int> IDs;
  std::vector<OutputWayItemForJson> SpecificWays;
};

// A key that is missing keeps its field's starting value.
template <class T>
void Read(const Json& object, const char* key, T& field) {
  // A null counts as a missing key. The overloads for int and for lists of int are preferred to
  // this template, which brings those numbers under the range check.
  if (const auto found = object.find(key); found != object.end() && !found->is_null()) found->get_to(field);
}

// A number that an int cannot hold marks a damaged file; converting it as it stands would be undefined.
int IntOf(const Json& value) {
  constexpr double kLowest = std::numeric_limits<int>::min();
  constexpr double kHighest = std::numeric_limits<int>::max();
  // Unsigned is asked first because the library also counts an unsigned number as an integer, and
  // a huge one would turn negative as int64_t. So 3000000000 is refused, being above 2147483647. A
  // fraction within range passes and loses its decimals: 2.7 gives 2.
  const bool fits = value.is_number_unsigned()  ? value.get<uint64_t>() <= static_cast<uint64_t>(kHighest)
                    : value.is_number_integer() ? value.get<int64_t>() >= kLowest && value.get<int64_t>() <= kHighest
                    : value.is_number_float()   ? value.get<double>() >= kLowest && value.get<double>() <= kHighest
                                                : true;
  if (!fits) throw ParseError(Format("the number {0} is out of range", value.dump()));
  return value.get<int>();
}

void Read(const Json& object, const char* key, int& field) {
  if (const auto found = object.find(key); found != object.end() && !found->is_null()) field = IntOf(*found);
}

void Read(const Json& object, const char* key, std::vector<int>& field) {
  const auto found = object.find(key);
  if (found == object.end() || found->is_null()) return;
  field.clear();
  // Asking for the array itself makes a value of another type throw; a loop over a single number
  // would take it as a list of one.
  for (const Json& item : found->get_ref<const Json::array_t&>()) field.push_back(IntOf(item));
}

void from_json(const Json& j, Vector2IntForJson& cell) {
  Read(j, "x", cell.x);
  Read(j, "y", cell.y);
}
void from_json(const Json& j, OutputWayPathDataForJson& path) { Read(j, "Path", path.Path); }
void from_json(const Json& j, OutputWayItemForJson& item) {
  Read(j, "Permutation", item.Permutation);
  Read(j, "Output", item.Output);
  Read(j, "EffectName", item.EffectName);
  Read(j, "Anchor", item.Anchor);
}
void from_json(const Json& j, OutputWayDataForJson& data) {
  Read(j, "IDs", data.IDs);
  Read(j, "SpecificWays", data.SpecificWays);
}

std::vector<Cell> Cells(const std::vector<Vector2IntForJson>& cells) {
  std::vector<Cell> converted;
  converted.reserve(cells.size());
  for (const Vector2IntForJson& cell : cells) converted.push_back(cell.ToVector2Int());
  return converted;
}

}  // namespace

void OutputRainConfig::LoadData(std::string_view bytes) {
  OutputWayDataForJson file;
  try {
    // The packed file is plain JSON; the comments of the authored one allow the same file to be read here in tests.
    Json::parse(bytes, nullptr, true, true).get_to(file);
  } catch (const Json::exception& error) {
    throw ParseError(error.what());
  }
  // Ids and ways match by position, so three ids with two ways are refused. Ways beyond the last
  // id are ignored.
  if (file.SpecificWays.size() < file.IDs.size()) {
    throw ParseError(Format("it names {0} ids but draws {1} ways", file.IDs.size(), file.SpecificWays.size()));
  }
  OutputWayData loaded;
  for (size_t i = 0; i < file.IDs.size(); ++i) {
    const OutputWayItemForJson& way = file.SpecificWays[i];
    OutputWayItem item{Cells(way.Permutation), {}, way.EffectName, way.Anchor.ToVector2Int()};
    // The path helper moves a shape by its first cell, so a shape without cells could not be laid
    // anywhere.
    if (item.Permutation.empty()) throw ParseError(Format("the way of id {0} has no shape", file.IDs[i]));
    for (const OutputWayPathDataForJson& path : way.Output) item.Output.push_back(Cells(path.Path));
    // emplace does not overwrite, so a repeated id shows up as a failed insert instead of hiding
    // one of the two drawings.
    if (!loaded.SpecificWays.emplace(file.IDs[i], std::move(item)).second) {
      throw ParseError(Format("the id {0} is given twice", file.IDs[i]));
    }
  }
  outputWayData = std::move(loaded);
}

// The reference points into the loaded map and holds only until the next successful LoadData
// replaces it.
const OutputWayItem& OutputRainConfig::GetItem(int configID) const {
  const auto found = outputWayData.SpecificWays.find(configID);
  if (found == outputWayData.SpecificWays.end()) throw KeyError(Format("there are no rain paths of id {0}", configID));
  return found->second;
}

}  // namespace fern
