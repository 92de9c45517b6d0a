/*
 * Works out the number that stands for a border's look and reads the tint back out of it. Shape,
 * size and colour are packed into one int, which Border also uses to find its picture in the
 * border table. Articles vary by purpose and size, other sprites just by their type.
 */
#include "map/borders/border_type.h"

#include "core/game_constants.h"
#include "core/util/game_utils.h"

namespace fern {
namespace {

using namespace GameConstants;

// Two decimal digits each for colour and size, so both must stay below 100: shape 2, size 3 and
// colour 4 give 20304.
int Compose(BorderShapeEnum shape, int size, BorderColorEnum color) {
  return static_cast<int>(shape) * 10000 + size * 100 + static_cast<int>(color);
}

}  // namespace

int BorderTypeAnalysis::Analysis(int64_t spriteType, PurposeEnum purpose, Cell size) {
  return GameUtils::EqualState(spriteType, GAMEOBJECT_SPRITE_ARTICLE) ? AnalysisArticle(purpose, size)
                                                                      : AnalysisOthers(spriteType);
}

int BorderTypeAnalysis::Analysis(PurposeEnum purpose, Cell size) {
  const auto color = purpose == PurposeEnum::ForDeleteToolOnNullCell ? BorderColorEnum::Red : BorderColorEnum::NoChange;
  return Compose(BorderShapeEnum::Rhombus, GetSizeEnum(size), color);
}

int BorderTypeAnalysis::AnalysisArticle(PurposeEnum purpose, Cell size) {
  BorderColorEnum color = BorderColorEnum::NoChange;
  switch (purpose) {
    case PurposeEnum::ForEnable: color = BorderColorEnum::BuleWhite; break;
    case PurposeEnum::ForDisable: color = BorderColorEnum::Yellow; break;
    case PurposeEnum::ForAIPreview: color = BorderColorEnum::BuleBlack; break;
    case PurposeEnum::ForInfectedCell: color = BorderColorEnum::Red; break;
    case PurposeEnum::ForBuildNoBind: color = BorderColorEnum::Yellow; break;
    // Leaves NoChange, for which ColorOf gives no tint.
    case PurposeEnum::ForDeleteToolOnNullCell: break;
  }
  return Compose(BorderShapeEnum::Rhombus, GetSizeEnum(size), color);
}

int BorderTypeAnalysis::AnalysisOthers(int64_t spriteType) {
  // Purpose and size do not count here: these borders are one-cell circles, and only a cloud
  // differs, in black.
  const int oneCell = static_cast<int>(BorderSizeEnum::_1X1);
  if (GameUtils::EqualState(spriteType, GAMEOBJECT_SPRITE_THUNDER)) {
    return Compose(BorderShapeEnum::Circle, oneCell, BorderColorEnum::BuleWhite);
  }
  if (GameUtils::EqualState(spriteType, GAMEOBJECT_CLOUD)) {
    return Compose(BorderShapeEnum::Circle, oneCell, BorderColorEnum::Black);
  }
  return Compose(BorderShapeEnum::Circle, oneCell, BorderColorEnum::BuleWhite);
}

std::optional<Color> BorderTypeAnalysis::ColorOf(int borderType) {
  const auto rgb = [](int r, int g, int b) { return Color::FromBytes(r, g, b); };
  // The last two digits are the colour: 20304 gives 4. Without a match the result is empty, and
  // Border leaves the picture's own colour.
  switch (static_cast<BorderColorEnum>(borderType % 100)) {
    case BorderColorEnum::BuleBlack: return rgb(5, 137, 125);
    case BorderColorEnum::BuleWhite: return rgb(124, 255, 112);
    case BorderColorEnum::Black: return rgb(26, 26, 26);
    case BorderColorEnum::Red: return rgb(202, 47, 60);
    case BorderColorEnum::Yellow: return rgb(0, 255, 255);
    default: return std::nullopt;
  }
}

}  // namespace fern
