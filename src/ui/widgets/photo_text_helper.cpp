/*
 * Replaces characters that have a picture numeral with sprite tags for rich text.
 * SetNumAndLevelText converts the content and puts it on a text; the conversion asks
 * GetSpriteIndex about one character at a time and fills FormatString with the set's name and the
 * index.
 */
#include "ui/widgets/photo_text_helper.h"

#include "base/format.h"
#include "base/ordered_map.h"
#include "platform/widgets/text.h"

namespace fern {
namespace {

using enum PhotoTextHelper::SpriteAssetType;

// Each SpriteAssetType needs an entry here, because SpriteAssetName looks its name up without a
// fallback.
const OrderedMap<PhotoTextHelper::SpriteAssetType, std::string>& SpriteAssetDic() {
  static const OrderedMap<PhotoTextHelper::SpriteAssetType, std::string> names{{EmojiOne, "EmojiOne"},
                                                                               {NumAndLevel, "SpriteAsset_Number"}};
  return names;
}

// Texts are set one at a time on the main thread, so one buffer serves every conversion.
std::string stringBuilder;

}  // namespace

const std::string& PhotoTextHelper::SpriteAssetName(SpriteAssetType type) { return SpriteAssetDic().At(type); }

bool PhotoTextHelper::SetNumAndLevelText(const Ref<platform::Text>& text, std::string_view content) {
  if (!text || content.empty()) return false;
  text->SetText(ConvertString2RichText_NumAndLevel(content));
  return true;
}

// "Lv5" becomes three tags with the indices 1, 2 and 9.
std::string PhotoTextHelper::ConvertString2RichText_NumAndLevel(std::string_view content) {
  stringBuilder.clear();
  const std::string& asset = SpriteAssetName(NumAndLevel);
  for (const char character : content) {
    const int index = GetSpriteIndex(character);
    if (index < 0) {
      // Bytes of a multi-byte character have no index, so they pass through in order and the
      // character stays whole.
      stringBuilder += character;
    } else {
      stringBuilder += Format(FormatString, asset, index);
    }
  }
  // Returns a copy, so the next conversion can reuse the buffer without changing this result.
  return stringBuilder;
}

std::string PhotoTextHelper::GetRichText_Emoji(int index) {
  return Format(FormatString, SpriteAssetName(EmojiOne), index);
}

int PhotoTextHelper::GetSpriteIndex(char character) {
  // Digits take the places 4 to 13: '0' is 4 and '9' is 13. The order must match the pictures in
  // the sprite set.
  if (character >= '0' && character <= '9') return 4 + (character - '0');
  switch (character) {
    case '.': return 0;
    case 'L':
    case 'l': return 1;
    case 'V':
    case 'v': return 2;
    case 'X':
    case 'x': return 3;
    case '%': return 14;
    case '+': return 15;
    case '-': return 16;
    case '/': return 17;
    default: return -1;
  }
}

bool PhotoTextHelper::AdjustCharacterSpacing(const Ref<platform::Text>& text, float characterSpacing) {
  if (!text) return false;
  text->SetCharacterSpacing(characterSpacing);
  return true;
}

}  // namespace fern
