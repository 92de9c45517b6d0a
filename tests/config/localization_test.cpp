#include "config/localization.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "config/localization/localization_helper.h"
#include "config/localization/tmp_font_asset_config.h"
#include "config/messages.h"
#include "config/table_datas.h"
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
// and that a merge heals it too, for the arrow may be used up.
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

// Nothing can be put down on bad ground, so no text tells the player to merge things that stand on it: a merge of
// seedlings, acorns or mushrooms sends its cure to the nearest bad ground, and every text that tells how to heal it
// names those merges and the Cure Arrow.
TEST(Localization, HealingTextsNameTheMergesThatHealAndTheArrow) {
  LoadTables();
  Localization& texts = Localization::GetInstance();
  for (const char* key : {"新家园任务1009", "新家园任务1020", "每日任务提示20009", "污染地块放不下飘字"}) {
    for (const char* language : {"CN", "EN"}) {
      texts.SetLanguage(language);
      const bool english = language == std::string("EN");
      const std::string text = Localize(key);
      EXPECT_EQ(text.find(english ? "stand on" : "站在"), std::string::npos) << key << " " << language << ": " << text;
      for (const char* merged :
           {english ? "seedlings" : "幼苗", english ? "acorns" : "橡果", english ? "mushrooms" : "蘑菇"})
        EXPECT_NE(text.find(merged), std::string::npos)
            << key << " " << language << " names no " << merged << ": " << text;
      EXPECT_NE(text.find(Localize("article_name_91601")), std::string::npos) << key << " " << language << ": " << text;
    }
  }
}

// A shore opens by the button that its clouds show at their edge, once its home level is reached: Hazel's page at
// the second level and every shore task name that button by the words it shows.
TEST(Localization, TheShoresGuideAndTaskNameTheButtonThatTheCloudsShow) {
  LoadTables();
  Localization& texts = Localization::GetInstance();
  for (const char* language : {"CN", "EN"}) {
    texts.SetLanguage(language);
    const std::string button = Localize("家园可清除迷雾提示内容");
    for (const std::string& text : {Localize("引导二级海岸1"), Localize("新家园任务1005"), Localize("新家园任务1011"),
                                    Localize("新家园任务1015"), Localize("新家园任务1019"), Localize("新家园任务1023"),
                                    Localize("新家园任务1026"), Localize("任务前往海岸未到等级飘字", 2)}) {
      EXPECT_NE(text.find(button), std::string::npos)
          << language << ": \"" << text << "\" does not name \"" << button << "\"";
    }
  }
}

// A felling task counts fellings, and a tree may stand through several: a task that a felling ends before its tree
// comes down says how many it asks for, so that the tree still standing reads as meant.
TEST(Localization, AFellingTaskSaysHowManyFellingsItCounts) {
  LoadTables();
  Localization& texts = Localization::GetInstance();
  constexpr int kFell = 22;
  int checked = 0;
  for (const std::string& id : TableDatas::GetIds("table_task_newhome")) {
    const TableRow task("table_task_newhome", id);
    if (task.Int("TaskAim", 0) != kFell || task.Int("TaskAimPara4", -1) != 1) continue;
    ++checked;
    for (const auto& [language, once] : {std::pair{"EN", "once"}, std::pair{"CN", "一次"}}) {
      texts.SetLanguage(language);
      const std::string text = Localize(task.Text("TaskdecKey"));
      EXPECT_NE(text.find(once), std::string::npos) << "task " << id << " " << language << ": " << text;
    }
  }
  EXPECT_GE(checked, 1);
}

// A building task names the site that it counts by the name that the site's own card shows, so that two building
// tasks on one shore never read as one: the cottage's plot, which the player builds, and the cottage's frame, which
// only a helper's build finishes. Neither says the player may not build, for the other task asks just that.
TEST(Localization, BuildingTasksNameTheSiteTheyCount) {
  LoadTables();
  Localization& texts = Localization::GetInstance();
  constexpr int kBuilt = 6;
  constexpr int kCompleteBuild = 31;
  int checked = 0;
  for (const std::string& id : TableDatas::GetIds("table_task_newhome")) {
    const TableRow task("table_task_newhome", id);
    const int aim = task.Int("TaskAim", 0);
    if (aim != kBuilt && aim != kCompleteBuild) continue;
    ++checked;
    const TableRow site("table_article", task.Int("TaskAimPara3", -1));
    for (const auto& [language, notYou] : {std::pair{"EN", "not you"}, std::pair{"CN", "自己盖不算"}}) {
      texts.SetLanguage(language);
      const std::string text = Localize(task.Text("TaskdecKey"));
      const std::string name = Localize(site.Text("Namekey"));
      EXPECT_NE(text.find(name), std::string::npos)
          << "task " << id << " " << language << ": \"" << text << "\" does not name \"" << name << "\"";
      EXPECT_EQ(text.find(notYou), std::string::npos) << "task " << id << " " << language << ": " << text;
    }
  }
  texts.SetLanguage("EN");
  EXPECT_GE(checked, 2);
}

// An order cooks from its own store of ingredients, which taps on the sources fill, never from what stands on the
// island: the first order's guide says so on Hazel's first page after it shows the dish's needs, by the names of the
// button that the ingredients fly to and of the tab that lists them, and it names the source of what the first
// porridge needs, before the player's first Make would have to find it out.
TEST(Localization, TheFirstOrdersGuideSaysWhereItsIngredientsComeFrom) {
  LoadTables();
  constexpr int kGardenBasket = 30101;
  constexpr int kFlour = 117001;
  constexpr int kBerries = 117003;
  TableRow page("table_tutorial_steps", TableRow("table_tutorial_steps", 36704).Int("NextID"));
  for (int step = 0; step < 5 && page && page.Text("Portrait") != "npc_hazel"; ++step) {
    page = TableRow("table_tutorial_steps", page.Int("NextID"));
  }
  ASSERT_TRUE(page) << "no page of Hazel's after the dish's needs";
  Localization& texts = Localization::GetInstance();
  for (const auto& [language, island] : {std::pair{"EN", "island"}, std::pair{"CN", "岛上"}}) {
    texts.SetLanguage(language);
    const std::string needs = Localize(page.Text("PageTextKey"));
    for (const char* name : {"新家园按钮订单", "订单页签文字103"}) {
      EXPECT_NE(needs.find(Localize(name)), std::string::npos)
          << language << ": \"" << needs << "\" does not name \"" << Localize(name) << "\"";
    }
    // The basket by its name; the ingredients as words in the sentence, lower case in English.
    for (const int article : {kGardenBasket, kFlour, kBerries}) {
      std::string name = Localize(TableRow("table_article", article).Text("Namekey"));
      ASSERT_FALSE(name.empty()) << article;
      if (article != kGardenBasket && language == std::string_view("EN"))
        name[0] = static_cast<char>(std::tolower(name[0]));
      EXPECT_NE(needs.find(name), std::string::npos) << language << ": \"" << needs << "\" does not name " << name;
    }
    EXPECT_NE(needs.find(island), std::string::npos) << language << ": nothing said of what stands on the island";
  }
}

// The kitchen's ingredients never stand on the island: the order screen's "Flour 0/1" and the missing-ingredients
// window must not name anything the player can merge there, or a dozen of it on the island reads as a cheat.
TEST(Localization, NoIngredientIsCalledAsAnythingOnTheIsland) {
  LoadTables();
  const auto ingredients = TableRow::All("table_order_material");
  ASSERT_GT(ingredients.size(), 5u);
  Localization& texts = Localization::GetInstance();
  for (const char* language : {"CN", "EN"}) {
    texts.SetLanguage(language);
    std::map<std::string, int> articles;  // name, the first article of that name that is no ingredient
    for (const TableRow& article : TableRow::All("table_article")) {
      if (TableRow("table_order_material", article.Id())) continue;
      articles.emplace(Localize(article.Text("Namekey")), article.Id());
    }
    for (const TableRow& ingredient : ingredients) {
      const std::string name = Localize(TableRow("table_article", ingredient.Id()).Text("Namekey"));
      ASSERT_FALSE(name.empty()) << ingredient.Id();
      const auto same = articles.find(name);
      EXPECT_TRUE(same == articles.end()) << language << ": the ingredient " << ingredient.Id() << " and the article "
                                          << same->second << " are both \"" << name << "\"";
    }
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

// The island's money has one name, gold beans, wherever a text speaks of it: the coins on the board are things that a
// tap turns into gold beans, and "gold" alone is the old homeland's own currency. A text may name the coins by their
// names (Copper Coin, the book's Coins), or speak of coins when it also says that they give gold beans.
TEST(Localization, TheIslandsMoneyIsCalledGoldBeansWhereverItIsNamed) {
  LoadTables();
  Localization::GetInstance().SetLanguage("EN");
  std::vector<std::string> names;  // of the things called coins or gold, longest first
  std::set<std::string> nameKeys;
  const auto addName = [&](const std::string& key) {
    if (key.empty()) return;
    nameKeys.insert(key);
    const std::string name = Localize(key);
    if (std::regex_search(name, std::regex("coin|gold", std::regex::icase))) names.push_back(name);
  };
  for (const TableRow& row : TableRow::All("table_article")) addName(row.Text("Namekey"));
  for (const TableRow& row : TableRow::All("table_encyclopaedia")) addName(row.Text("ChainGroupNameKey"));
  std::ranges::sort(names, [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  ASSERT_FALSE(names.empty());

  // The old homeland's gold, and what the island's fair and wheel are called.
  const TableRow gold("table_token", 1000);
  const std::set<std::string> goldKeys = {gold.Text("NameKey"), gold.Text("DescriptKey"), "金矿资源界面标题",
                                          "金块资源弹窗描述", "屏幕文字金块不足"};
  const std::regex things("gold beans?|gold ticket|gold wheel", std::regex::icase);
  const std::regex otherwise("\\b(coins?|gold)\\b", std::regex::icase);
  const std::regex otherwiseCn("金币|钱币|铜币|金块");

  std::map<std::string, std::string> cn;
  for (const TableRow& row : TableRow::All("table_text_localization_cn"))
    cn[row.Text("TextKey")] = row.Text("TextValue");
  int looked = 0;
  for (const TableRow& row : TableRow::All("table_text_localization_en")) {
    const std::string key = row.Text("TextKey");
    if (nameKeys.contains(key) || goldKeys.contains(key)) continue;
    std::string en = row.Text("TextValue");
    const std::string zh = cn[key];
    ++looked;
    bool namesCoins = false;  // by their names, which the Chinese may put in words of its own
    for (const std::string& name : names) {
      for (size_t at; (at = en.find(name)) != std::string::npos; namesCoins = true) en.replace(at, name.size(), " ");
    }
    const bool beans = std::regex_search(en, std::regex("gold bean", std::regex::icase));
    const std::string bare = std::regex_replace(en, things, " ");
    std::smatch word;
    if (std::regex_search(bare, word, otherwise)) {
      const bool coinsThatGiveBeans = beans && !std::regex_match(word.str(), std::regex("gold", std::regex::icase));
      EXPECT_TRUE(coinsThatGiveBeans) << key << ": \"" << row.Text("TextValue") << "\" says \"" << word.str() << "\"";
    }
    if (!namesCoins && std::regex_search(zh, word, otherwiseCn)) {
      EXPECT_NE(zh.find("金豆"), std::string::npos) << key << ": \"" << zh << "\" says \"" << word.str() << "\"";
    }
  }
  EXPECT_GT(looked, 1000);
}

// The Orders window with no order says when new customers come, which a player of any level may read: by the home
// levels whose award brings one.
TEST(Localization, TheEmptyOrdersWindowNamesEveryLevelThatBringsACustomer) {
  LoadTables();
  std::vector<int> levels;
  for (const TableRow& row : TableRow::All("table_homelevel")) {
    if (row.Int("LevelID") != 9998) continue;
    for (const char* award : {"ArticleID4", "ArticleID5"}) {
      if (TableRow("table_heroskin", row.Int(award, 0))) levels.push_back(row.Int("HomeLevel"));
    }
  }
  ASSERT_GE(levels.size(), 2u);
  Localization& texts = Localization::GetInstance();
  for (const char* language : {"CN", "EN"}) {
    texts.SetLanguage(language);
    const std::string text = Localize("暂无订单描述文字101");
    for (const int level : levels) {
      EXPECT_TRUE(std::regex_search(text, std::regex(Format("(^|[^0-9]){0}([^0-9]|$)", level))))
          << language << ": \"" << text << "\" does not name home level " << level;
    }
  }
}

// The Flowers sheet, shut until the flower customer comes, says at which home level it comes: the level whose award
// brings the customer that buys flowers (tag 116), and no other.
TEST(Localization, TheShutFlowersSheetNamesTheLevelThatBringsTheFlowerCustomer) {
  LoadTables();
  std::vector<int> levels;
  for (const TableRow& row : TableRow::All("table_homelevel")) {
    if (row.Int("LevelID") != 9998) continue;
    for (const char* award : {"ArticleID4", "ArticleID5"}) {
      const int article = row.Int(award, 0);
      if (article > 0 && TableRow("table_article", article).Int("TagType", 0) == 116) {
        levels.push_back(row.Int("HomeLevel"));
      }
    }
  }
  ASSERT_EQ(levels.size(), 1u) << "one flower customer";
  Localization& texts = Localization::GetInstance();
  for (const char* language : {"CN", "EN"}) {
    texts.SetLanguage(language);
    const std::string text = Localize("订单未开启提示文字");
    std::smatch number;
    ASSERT_TRUE(std::regex_search(text, number, std::regex("[0-9]+"))) << language << ": \"" << text << "\"";
    EXPECT_EQ(std::stoi(number.str()), levels.front()) << language << ": \"" << text << "\"";
  }
}

// The item tips say where an item is found by the name that the world map gives that place, never the game's own name
// or a word the map does not use.
TEST(Localization, TheItemTipsNameThePlaceAsTheWorldMapDoes) {
  LoadTables();
  Localization& texts = Localization::GetInstance();
  for (const char* language : {"CN", "EN"}) {
    texts.SetLanguage(language);
    EXPECT_EQ(Localize("道具tips文字key4"), Localize("地图卡片名称9998")) << language;
    EXPECT_EQ(Localize("道具tips文字key2"), Localize("地图卡片名称9999")) << language;
  }
}

// A text that a count or a name follows keeps the space before it.
TEST(Localization, TextsThatANameOrCountFollowsEndWithTheirSpace) {
  LoadTables();
  Localization& texts = Localization::GetInstance();
  texts.SetLanguage("EN");
  for (const char* key : {"剩余次数文字", "交易警告说明1"}) {
    const std::string text = Localize(key);
    ASSERT_FALSE(text.empty()) << key;
    EXPECT_EQ(text.back(), ' ') << key << ": \"" << text << "\"";
  }
  EXPECT_EQ(Localize("交易警告说明1") + "Fox" + Localize("交易警告说明2"), "This is your last Fox. Trade it anyway?");
}

// A hatchling is no article's name, so no text writes it as one.
TEST(Localization, AHatchlingIsNamedInLowerCase) {
  LoadTables();
  Localization::GetInstance().SetLanguage("EN");
  for (const char* key : {"新家园任务1101", "新家园任务1102", "新家园任务提示1101", "新家园任务提示1102"}) {
    const std::string text = Localize(key);
    EXPECT_NE(text.find("hatchling"), std::string::npos) << text;
    EXPECT_EQ(text.find("Hatchling"), std::string::npos) << text;
  }
}

// The mushroom task's Go leads to the ripe wheat on the meadow, whose reaping drops one now and then, while the Market
// Bags may still stand under clouds: the task and the mushroom's own words name both, so a player who does not tap Go
// still learns where the mushrooms come from.
TEST(Localization, TheMushroomsSayWhereTheyComeFrom) {
  LoadTables();
  ASSERT_EQ(TableRow("table_task_newhome", 1007).Long("FocusName", 0), 60103) << "the Go leads to the ripe wheat";
  Localization& texts = Localization::GetInstance();
  for (const char* language : {"CN", "EN"}) {
    texts.SetLanguage(language);
    const bool english = language == std::string("EN");
    const std::string bags = Localize("article_name_30301");
    for (const std::string& text : {Localize("新家园任务1007"), Localize("article_about_21101")}) {
      EXPECT_NE(text.find(bags), std::string::npos)
          << language << ": \"" << text << "\" does not name \"" << bags << "\"";
      EXPECT_NE(text.find(english ? "wheat" : "麦田"), std::string::npos) << language << ": " << text;
    }
  }
}

// The daily task and a starter task may both count taps on the sources, each from its own start, and show side by
// side on the Old Homeland with different counts: the daily one says that it counts the day's taps, a starter one
// that it counts its own, and each names the number it asks for, so that "3 / 15" and "4 / 5" don't read as one.
TEST(Localization, TheTasksThatCountTapsOnSourcesSayHowManyAndSinceWhen) {
  LoadTables();
  constexpr int kTapSources = 7;
  Localization& texts = Localization::GetInstance();
  for (const auto& [language, today, since] :
       {std::tuple{"EN", "today", "since it came"}, std::tuple{"CN", "今天", "出现之后"}}) {
    texts.SetLanguage(language);
    int checked = 0;
    for (const auto& [table, name, about] : {std::tuple{"table_task_everyday", "TaskTipsKey", ""},
                                             std::tuple{"table_task_newbietask", "TaskdecKey", "TaskTipsKey"}}) {
      const bool daily = table == std::string_view("table_task_everyday");
      for (const TableRow& task : TableRow::All(table)) {
        // A task of one source names it; those of any source are the ones that read alike.
        if (task.Int("TaskAim", 0) != kTapSources || task.Text("TaskAimPara3").find('&') == std::string::npos) continue;
        ++checked;
        const std::string target = task.Text("TaskAimPara4");
        const std::string title = Localize(task.Text(name));
        const std::string words = *about ? title + " " + Localize(task.Text(about)) : title;
        EXPECT_NE(words.find(target), std::string::npos) << language << " " << task.Id() << ": " << words;
        if (daily) {
          EXPECT_NE(title.find(today), std::string::npos) << language << " " << task.Id() << ": " << title;
        } else {
          EXPECT_NE(words.find(since), std::string::npos) << language << " " << task.Id() << ": " << words;
          EXPECT_EQ(title.find(today), std::string::npos) << language << " " << task.Id() << ": " << title;
        }
      }
    }
    EXPECT_GE(checked, 3) << language;  // the daily one and the starter ones of 5 and 40 taps
  }
}

// The player builds one cottage on the Cottage Plot and a helper another from the Cottage Frame, on the same shore and
// at the same time, side by side, and either may stand first: each task names its own site and not the other's, and
// says whose cottage it is, so that the one that finishes is plainly the one it says.
TEST(Localization, TheTwoCottageTasksTellTheirSitesApart) {
  LoadTables();
  Localization& texts = Localization::GetInstance();
  for (const char* language : {"CN", "EN"}) {
    texts.SetLanguage(language);
    const std::string plot = Localize("article_name_60101");
    const std::string frame = Localize("article_name_60201");
    const std::string own = Localize("新家园任务1006");
    const std::string helpers = Localize("新家园任务1101");
    EXPECT_NE(own.find(plot), std::string::npos) << language << ": " << own;
    EXPECT_EQ(own.find(frame), std::string::npos) << language << ": " << own;
    EXPECT_NE(helpers.find(frame), std::string::npos) << language << ": " << helpers;
    EXPECT_EQ(helpers.find(plot), std::string::npos) << language << ": " << helpers;
    const bool english = language == std::string("EN");
    EXPECT_NE(own.find(english ? "Your own" : "你自己"), std::string::npos) << language << ": " << own;
    EXPECT_NE(helpers.find(english ? "helper's cottage" : "帮手的小屋"), std::string::npos)
        << language << ": " << helpers;
    EXPECT_EQ(helpers.find(english ? "second" : "第二"), std::string::npos)
        << language << ": the helper's may stand first, " << helpers;
  }
}

}  // namespace
}  // namespace fern
