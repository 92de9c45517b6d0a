/*
 * Checks rich text parsing by its characters, and layouts by line counts, caret positions and
 * links.
 */
#include "platform/text/text_layout.h"

#include <gtest/gtest.h>

namespace fern::platform {
namespace {

TEST(RichTextTest, TagsStyleCharactersAndAnythingElseStaysText) {
  const RichText text =
      RichText::Parse("<#ff0000>a<alpha=#00>b</color><size=60>c</size><br><sprite=\"x\" index=3><y>", 30);
  // These are a, b, c, the line break, the sprite and the three characters of the unknown tag.
  ASSERT_EQ(text.characters.size(), 8u);
  EXPECT_EQ(text.characters[0].color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(text.characters[1].alpha, 0);
  // Closing the colour also ends the alpha set inside it.
  EXPECT_EQ(text.characters[2].alpha, 1);
  EXPECT_FALSE(text.characters[2].color);
  EXPECT_EQ(text.characters[2].scale, 2);
  EXPECT_EQ(text.sprites.at(0).index, 3);
  EXPECT_EQ(RichText::Parse("<b>", 30, false).characters.size(), 3u);
}

TEST(TextLayoutTest, WrapsAtBlanksAndBetweenIdeographsButNotBeforeAFullStop) {
  const TextStyle style;
  const float word = TextLayout::Measure("merge", style).x;
  EXPECT_EQ(TextLayout("merge merge merge", style, {0, 0, word, 500}).LineCount(), 3);
  const TextLayout chinese("合成花。", style, {0, 0, style.size * 3, 500});
  // Three characters fit, but the full stop may not begin a line, so the third goes down with it.
  EXPECT_LT(chinese.CaretPosition(2).y, chinese.CaretPosition(1).y);
  EXPECT_EQ(chinese.CaretPosition(2).y, chinese.CaretPosition(3).y);
}

TEST(TextLayoutTest, ShrinksToFitAndFindsLinks) {
  TextStyle style;
  style.minSize = 8;
  const TextLayout layout("Read <link=\"terms\">these</link>", style, {0, 0, 120, 30});
  EXPECT_LE(layout.Bounds().width, 120.1f);
  EXPECT_EQ(layout.LineCount(), 1);
  // Tags take no index: 6 is the h of "these".
  EXPECT_EQ(layout.LinkAt(layout.CaretPosition(6) + 1.0f), 0);
  EXPECT_EQ(layout.LinkAt(layout.CaretPosition(1) + 1.0f), -1);
}

}  // namespace
}  // namespace fern::platform
