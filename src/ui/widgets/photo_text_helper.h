#pragma once

#include <string>
#include <string_view>

#include "base/object.h"

namespace fern {

namespace platform {
class Text;
}

// Writes counts and levels (x10, Lv5, 12.5%) in the game's own picture numerals, and faces among the letters.
class PhotoTextHelper {
 public:
  // The sets of pictures that a rich text can show among its letters.
  enum class SpriteAssetType { EmojiOne, NumAndLevel };

  static constexpr std::string_view FormatString = "<sprite=\"{0}\" index={1}>";

  // False, and the text untouched, without a text or a content.
  static bool SetNumAndLevelText(const Ref<platform::Text>& text, std::string_view content);
  // Each character that has a numeral becomes its picture; the others stay letters.
  static std::string ConvertString2RichText_NumAndLevel(std::string_view content);
  static std::string GetRichText_Emoji(int index);
  // The numeral's place in its set, or -1.
  static int GetSpriteIndex(char character);
  static bool AdjustCharacterSpacing(const Ref<platform::Text>& text, float characterSpacing);

  static const std::string& SpriteAssetName(SpriteAssetType type);
};

}  // namespace fern
