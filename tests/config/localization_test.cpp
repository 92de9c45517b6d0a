#include "config/localization.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "config/localization/localization_helper.h"
#include "config/localization/tmp_font_asset_config.h"
#include "config/messages.h"
#include "config/table_row.h"
#include "tests/support/tables.h"

namespace fern {
namespace {

TEST(Localization, ServesTheChosenLanguageAndUnknownKeysAsTheyAre) {
  Localization& texts = Localization::GetInstance();
  EXPECT_EQ(Localize("甲{0}", 5), "甲{0}");
  EXPECT_EQ(texts.Format(7001), "7001");

  LoadTables();
  SetRows("table_text_localization_en", "id,TextKey,TextValue\n7001,甲{0},Hello {0}\n7002,乙,Bee");
  SetRows("table_text_localization_cn", "id,TextKey,TextValue\n7001,甲{0},你好{0}");
  EXPECT_EQ(texts.Format(7001, 5), "Hello 5");
  EXPECT_EQ(Localization::FormatKV("甲{0}", {"乙"}), "Hello Bee");
  EXPECT_EQ(Localize("unknown {0}", 5), "unknown {0}");

  Object listener;
  std::string heard;
  AddEventListener(MSG_LOCALIZATION_CHANGE_LANGUAGE_TYPE, {&listener, [&] { heard = Localize("甲{0}", 1); }});
  texts.SetLanguage("CN");
  EXPECT_EQ(heard, "你好1");
  EXPECT_EQ(Localize("乙"), "乙");
  texts.SetLanguage("cn");
  EXPECT_EQ(heard, "Hello 1");
}

TEST(Localization, NamesLanguagesAndFonts) {
  EXPECT_EQ(LocalizationHelper::Convert2LanguageType("zh", "CN"), LanguageType::CN);
  EXPECT_EQ(LocalizationHelper::Convert2LanguageType("zh", "TW"), LanguageType::EN);
  const TMPFontAssetConfig fonts;
  EXPECT_EQ(fonts.GetTMPFontAsset(TMPFontAssetDefine::CN_Outline_Brown), "ui_font_cn_SDF_Outline_brown");
  EXPECT_EQ(fonts.GetTMPFontAsset(TMPFontAssetDefine::JA_DropShadow), "ui_font_ja_SDF_DropShadow");
  EXPECT_EQ(fonts.GetTMPFontAsset(TMPFontAssetDefine::None), "");
}

// The player tells the currencies apart by their names: no two currencies are called the same in either language.
TEST(Localization, EveryCurrencyHasANameOfItsOwn) {
  LoadTables();
  Localization& texts = Localization::GetInstance();
  for (const char* language : {"CN", "EN"}) {
    texts.SetLanguage(language);
    std::map<std::string, int> named;  // name, currency
    const auto currencies = TableRow::All("table_token");
    ASSERT_GT(currencies.size(), 1u);
    for (const TableRow& row : currencies) {
      const std::string name = Localize(row.Text("NameKey"));
      const auto [seen, fresh] = named.emplace(name, row.Id());
      EXPECT_TRUE(fresh) << language << ": " << row.Id() << " and " << seen->second << " are both \"" << name << "\"";
    }
  }
}

// The first shore task tells the player to tap the button that opens a shore, in the words that the button shows.
TEST(Localization, TheShoreTaskNamesTheButtonThatOpensAShore) {
  LoadTables();
  Localization& texts = Localization::GetInstance();
  for (const char* language : {"CN", "EN"}) {
    texts.SetLanguage(language);
    const std::string button = Localize("家园可清除迷雾提示内容");
    EXPECT_NE(Localize("新家园任务1005").find(button), std::string::npos)
        << language << ": \"" << Localize("新家园任务1005") << "\" does not name \"" << button << "\"";
  }
}

// The daily task to heal bad ground leads to a Cure Arrow; its Go says what the arrow does, by the arrow's own name,
// and that a merge beside the ground heals it too, for the arrow may be used up.
TEST(Localization, TheHealingTaskSaysWhatHealsTheGround) {
  LoadTables();
  Localization& texts = Localization::GetInstance();
  const TableRow task("table_task_everyday", 20009);
  ASSERT_EQ(task.Int("TaskAim", 0), 12) << "the cures";
  ASSERT_EQ(task.Long("GuideParabeizhu", 0), 91601) << "the Go leads to the Cure Arrow";
  for (const char* language : {"CN", "EN"}) {
    texts.SetLanguage(language);
    const std::string hint = task.Text("GuidePara").empty() ? "" : Localize(task.Text("GuidePara"));
    const std::string arrow = Localize("article_name_91601");
    EXPECT_NE(hint.find(arrow), std::string::npos)
        << language << ": \"" << hint << "\" does not name \"" << arrow << "\"";
    EXPECT_NE(hint.find(language == std::string("EN") ? "merge" : "合成"), std::string::npos)
        << language << ": " << hint;
  }
}

// The Tide Pool Dash's window has no way to the pools of its own: it says where their map is found, by the names that
// the Map button and the pools' card show.
TEST(Localization, TheTidePoolDashSaysTheWayToThePools) {
  LoadTables();
  Localization& texts = Localization::GetInstance();
  for (const char* language : {"CN", "EN"}) {
    texts.SetLanguage(language);
    const std::string how = Localize("潮池积分来源");
    for (const char* name : {"新家园按钮世界地图", "地图卡片名称9101"}) {
      EXPECT_NE(how.find(Localize(name)), std::string::npos)
          << language << ": \"" << how << "\" does not name \"" << Localize(name) << "\"";
    }
  }
}

}  // namespace
}  // namespace fern
