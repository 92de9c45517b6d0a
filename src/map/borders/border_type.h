#pragma once

#include <cstdint>
#include <optional>

#include "base/color.h"
#include "base/geometry.h"

namespace fern {

// A border type is shape × 10000 + size × 100 + colour; its row of table_article_border gives its pictures.
enum class BorderShapeEnum { Circle = 1, Rhombus = 2, SpecialRhombus = 3 };
// Width × 10 + height.
enum class BorderSizeEnum { _1X1 = 11, _1X2 = 12, _2X1 = 21, _2X2 = 22, _3X2 = 32, _3x3 = 33 };
// Tints of a white picture; NoChange keeps the picture's own colours. "Yellow" is drawn cyan.
enum class BorderColorEnum { NoChange, BuleBlack, BuleWhite, Black, Red, Yellow };

// Why a border is drawn.
enum class PurposeEnum {
  ForEnable,
  ForDisable,
  ForAIPreview,
  ForInfectedCell,
  ForBuildNoBind,
  ForDeleteToolOnNullCell,
};

// Works out a border's type from what stands on it and why.
struct BorderTypeAnalysis {
  static int Analysis(int64_t spriteType, PurposeEnum purpose, Cell size);
  static int Analysis(PurposeEnum purpose, Cell size);
  static int AnalysisArticle(PurposeEnum purpose, Cell size);
  static int AnalysisOthers(int64_t spriteType);
  static int GetSizeEnum(Cell size) { return size.x * 10 + size.y; }

  // The tint of a type, by its last two digits; none for NoChange.
  static std::optional<Color> ColorOf(int borderType);
};

}  // namespace fern
