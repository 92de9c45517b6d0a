/*
 * Checks the helpers that dress labels and icons: numerals turned into sprite tags, the font and
 * outline of a language, the outline colour of one label, and the fitting of a picture into a box.
 * The string test needs no scene; the others stand on TextHelpers, which adds an interface base
 * without views, so each builds its own node. The icon tests call LoadTableCaches before they ask
 * for a size and then read the result from the node's RectLayout. Both the string test and the
 * label test spell the expected tags through Numerals.
 */
#include <gtest/gtest.h>

#include "assets/resource_manager.h"
#include "config/data_center.h"
#include "config/localization/language_type.h"
#include "core/game_constants.h"
#include "platform/draw/material.h"
#include "platform/draw/picture.h"
#include "platform/scene/node.h"
#include "platform/text/font.h"
#include "platform/widgets/image.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/text.h"
#include "sprites/graphics/sprite_mount_config.h"
#include "tests/support/interface.h"
#include "tests/support/tables.h"
#include "ui/widgets/custom_text_colors.h"
#include "ui/widgets/font_helper.h"
#include "ui/widgets/photo_text_helper.h"
#include "ui/widgets/ui_image_size_helper.h"

namespace fern {
namespace {

using platform::Node;
using platform::Text;

// Joins one tag for each index with nothing between them, so the result can be compared as a whole
// string: {3, 6} gives the tag with index=3 followed at once by the tag with index=6, which is
// what "x2" should become.
std::string Numerals(std::initializer_list<int> indices) {
  std::string tags;
  for (const int index : indices) tags += "<sprite=\"SpriteAsset_Number\" index=" + std::to_string(index) + ">";
  return tags;
}

// The cases fix the picture index of each character: "." is 0, "L" 1, "v" 2, "x" 3, a digit d is 4
// + d, "%" 14, "+" 15, "-" 16 and "/" 17. So the 5 of "Lv5" is picture 9. Characters without a
// picture pass through in place, and the conversion works by character and not by word, which is
// why the x of "Max" turns into a picture too.
TEST(PhotoTextHelper, WritesEachCharacterThatHasANumeralAsItsPicture) {
  const struct {
    std::string_view content;
    std::string expected;
  } cases[] = {
      {"Lv5", Numerals({1, 2, 9})},
      {"x10", Numerals({3, 5, 4})},
      {"12.5%", Numerals({5, 6, 0, 9, 14})},
      {"+3/-7", Numerals({15, 7, 17, 16, 11})},
      {"Max", "Ma" + Numerals({3})},
      {"", ""},
      {"abc", "abc"},
  };
  for (const auto& [content, expected] : cases) {
    EXPECT_EQ(PhotoTextHelper::ConvertString2RichText_NumAndLevel(content), expected) << content;
  }
  EXPECT_EQ(PhotoTextHelper::GetRichText_Emoji(4), "<sprite=\"EmojiOne\" index=4>");
}

class TextHelpers : public InterfaceTest {
 protected:
  TextHelpers() : InterfaceTest(Views::None) {}

  Ref<Text> MakeText() {
    const Ref<Node> node = Node::Create("text_Count");
    return node->AddComponent<Text>();
  }
};

TEST_F(TextHelpers, ACountWithoutTextOrLabelChangesNothing) {
  const Ref<Text> label = MakeText();
  label->SetText("old");
  // Empty text and a missing label are both refused with false, and the label keeps what it showed
  // before. Only the third call writes, and it writes the tags and not the plain "x2".
  EXPECT_FALSE(PhotoTextHelper::SetNumAndLevelText(label, ""));
  EXPECT_FALSE(PhotoTextHelper::SetNumAndLevelText(nullptr, "x1"));
  EXPECT_EQ(label->GetText(), "old");
  EXPECT_TRUE(PhotoTextHelper::SetNumAndLevelText(label, "x2"));
  EXPECT_EQ(label->GetText(), Numerals({3, 6}));
  // Every numeral has its picture in the packed set.
  const auto numerals = platform::InlineSprites::Find("SpriteAsset_Number");
  ASSERT_TRUE(numerals);
  // The indices 0 to 17 are the ones that the string cases above use, so a gap here would mean a
  // numeral that converts to a tag without a picture.
  for (int index = 0; index < 18; ++index) EXPECT_TRUE(numerals->At(index)) << index;
}

TEST_F(TextHelpers, ALanguagePutsItsFontSpacingAndStyleOnATextAndOneWithoutAFontLeavesIt) {
  FontHelper& fonts = FontHelper::GetInstance();
  const Ref<Text> label = MakeText();
  // The three switches work on the same label in turn, and each check relies on what the switch
  // before it left behind. This first one gives the label a spacing and a material, so that the
  // next can show that both are taken off again.
  fonts.SwitchTextMeshAsset(label, FontHelper::MeterialType::Outline, LanguageType::EN);
  ASSERT_TRUE(label->Style().font);
  EXPECT_EQ(label->Style().font->Name(), "ui_font_en_SDF");
  EXPECT_EQ(label->Style().characterSpacing, 2);
  ASSERT_TRUE(label->GetMaterial());
  EXPECT_EQ(label->GetMaterial(), fonts.GetTMPFontMaterial(TMPFontAssetDefine::EN_Outline));

  // The default style has no material, so the English outline must go and the spacing must fall
  // from 2 to 0. If either were left alone, the label would mix two languages.
  fonts.SwitchTextMeshAsset(label, FontHelper::MeterialType::Default, LanguageType::CN);
  EXPECT_EQ(label->Style().font->Name(), "ui_font_cn_SDF");
  EXPECT_EQ(label->Style().characterSpacing, 0);
  EXPECT_FALSE(label->GetMaterial());

  // This language has an empty font name, so the whole switch is dropped: the Chinese font stays,
  // and the brown outline is not put on by itself.
  fonts.SwitchTextMeshAsset(label, FontHelper::MeterialType::Outline_Brown, LanguageType::RU);
  EXPECT_EQ(label->Style().font->Name(), "ui_font_cn_SDF");
  EXPECT_FALSE(label->GetMaterial());
  EXPECT_EQ(fonts.GetFontAssetName(LanguageType::RU), "");

  // The name must match in full, upper and lower case included; whatever does not match gives
  // None.
  EXPECT_EQ(FontHelper::GetMaterialDefineEnum("KO_Outline_Brown"), TMPFontAssetDefine::KO_Outline_Brown);
  EXPECT_EQ(FontHelper::GetMaterialDefineEnum("Max"), TMPFontAssetDefine::None);
  EXPECT_EQ(FontHelper::GetMaterialDefineEnum("ko_outline_brown"), TMPFontAssetDefine::None);
}

TEST_F(TextHelpers, AnOutlineChangesOnlyForANewColourAndLeavesTheSharedStyleAlone) {
  const Ref<Text> label = MakeText();
  const auto shared = FontHelper::GetInstance().GetTMPFontMaterial(TMPFontAssetDefine::CN_Outline);
  ASSERT_TRUE(shared);
  // Kept by value before the component runs, since a write to the shared material could not be
  // noticed afterwards by reading the same material twice.
  const Color sharedColour = shared->GetColor("_UnderlayColor");
  label->SetMaterial(shared);
  const auto colours = label->GetNode().AddComponent<CustomTextColors>();
  colours->applyType = CustomTextColors::Type::ApplyOutline;
  colours->outlineWidth = 0.5f;
  Wait();
  Wait();
  const auto own = label->GetMaterial();
  // Stops the test here if the label still holds the shared material, because the SetFloat below
  // would then change it for every label that uses it.
  ASSERT_NE(own, shared);
  EXPECT_EQ(own->GetColor("_UnderlayColor"), Color::White());
  EXPECT_EQ(own->GetFloat("_UnderlayDilate"), 0.5f);
  EXPECT_EQ(shared->GetColor("_UnderlayColor"), sharedColour);
  EXPECT_TRUE(label->Enabled());

  own->SetFloat("_UnderlayDilate", 3);  // a change that a new setting would undo
  // White is already the colour in use, so the call must return without applying anything: the
  // planted 3 survives and the label is not switched off.
  colours->OutlineColor_runtime(Color::White());
  EXPECT_EQ(own->GetFloat("_UnderlayDilate"), 3);
  EXPECT_TRUE(label->Enabled());

  const Color red{1, 0, 0, 1};
  // A different colour applies all settings again, so the width comes back from 3 to the 0.5 of
  // outlineWidth. The label is switched off at once and comes on again by itself a little later.
  colours->OutlineColor_runtime(red);
  EXPECT_EQ(own->GetColor("_UnderlayColor"), red);
  EXPECT_EQ(own->GetFloat("_UnderlayDilate"), 0.5f);
  EXPECT_FALSE(label->Enabled());
  Wait(2 / 30.0f);  // the frame that is ending, and the next
  EXPECT_TRUE(label->Enabled());
}

TEST_F(TextHelpers, AnItemPictureFitsItsBoxByItsMeasuresAndTheTokenFormShowsTheTokensIcon) {
  LoadTableCaches();
  ASSERT_TRUE(DataCenter::spriteMountConfig);
  const Ref<Node> node = Node::Create("img_Icon");
  node->AddComponent<platform::RectLayout>();
  const auto image = node->AddComponent<platform::Image>();
  // Diamonds by their token: its icon is the picture of row 1002 of the interface pictures.
  UIImageSizeHelper::SetImageSize(7, GameConstants::GAMEOBJECT_FIGURE_DIAMOND, image, Vec3(5, -3, 0), Vec2(80, 80));
  ASSERT_TRUE(image->Sprite());
  EXPECT_EQ(image->Sprite(), ResourceManager::GetInstance().LoadSpriteImage("Common", "ui_icon_diamond"));
  const Vec2 picture = image->Sprite()->Size();
  // The smaller of the two ratios makes the picture fit both ways without changing its shape: one
  // of 160 by 100 has the ratios 0.5 and 0.8, takes 0.5 and becomes 80 by 50. The checks allow 1.5
  // units for rounding.
  const float factor = std::min(80 / picture.x, 80 / picture.y);
  const auto rect = platform::RectLayout::Of(*node);
  EXPECT_NEAR(rect->SizeDelta().x, std::floor(picture.x) * factor, 1.5f);
  EXPECT_NEAR(rect->SizeDelta().y, std::floor(picture.y) * factor, 1.5f);
  EXPECT_EQ(rect->AnchoredPosition(), Vec2(5, -3));

  // A type that is no token shows the id itself; the measures that the art's authors set win over the picture's own.
  DataCenter::spriteMountConfig->Analysis(
      R"({"fileName": "ui_icon_ore", "spriteBoundsItem": {"width": 100, "hight": 50, "offsetPivotX": 0.1,)"
      R"( "scale": 0.5}})");
  // The measures of 100 by 50 fit the box at min(0.8, 1.6) = 0.8, and the picture's own scale of
  // 0.5 makes that 0.4, hence 40 by 20. A tenth of the final width would be only 4, so the offset
  // of 8 is taken before that scale counts.
  UIImageSizeHelper::SetImageSize(1001, 424242, image, Vec3(0), Vec2(80, 80));
  EXPECT_EQ(image->Sprite(), ResourceManager::GetInstance().LoadSpriteImage("Common", "ui_icon_ore"));
  EXPECT_EQ(rect->SizeDelta(), Vec2(40, 20));
  EXPECT_NEAR(rect->AnchoredPosition().x, 8, 1e-4f);
}

// Every currency that a pack can hold shows its picture on the pack's tile: one without a row of the interface
// pictures would leave the tile blank.
TEST_F(TextHelpers, EveryCurrencyThatAPackHoldsHasAPicture) {
  LoadTableCaches();
  const Ref<Node> node = Node::Create("img_Icon");
  node->AddComponent<platform::RectLayout>();
  const auto image = node->AddComponent<platform::Image>();
  const std::pair<int, const char*> currencies[] = {
      {1000, "ui_icon_gold"},   {1002, "ui_icon_diamond"}, {1013, "ui_icon_gold_heroic"},
      {1015, "ui_icon_energy"}, {1024, "ui_icon_energy"},  // the stamina of an activity's own map
  };
  for (const auto& [id, picture] : currencies) {
    // Clears what the last currency left. 1015 and 1024 share a picture, so without this the
    // second would pass even if SetImageSize did nothing; in the same way a node that an earlier
    // round hid must not decide this one.
    image->SetSprite(nullptr);
    node->SetActive(true);
    UIImageSizeHelper::SetImageSize(id, id, image, Vec3(0), Vec2(80, 80));
    EXPECT_EQ(image->Sprite(), ResourceManager::GetInstance().LoadSpriteImage("Common", picture)) << id;
    EXPECT_TRUE(node->ActiveSelf()) << id;
  }
}

}  // namespace
}  // namespace fern
