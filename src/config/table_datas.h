/*
 * Gives static access to the loaded tables by name. LoadCsv fills them and PostProcess then builds
 * the two-key index, before which Get2dId finds nothing. GetData reports a missing table, row or
 * field in the error log, whereas the Has functions answer quietly, so they suit rows that may be
 * missing. The accessors named after single tables fix the table name and end in GetData, GetIds,
 * HasId or HasField, whose rules on missing data they share. Some of their names differ from the
 * table's, so the string in the body decides.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"
#include "config/row_id.h"

namespace fern {

class Table;

// The store of all configuration tables: table name, row id and field name give a cell's text. Reads never allocate,
// and a cell's text stays valid for the whole run. To parse several cells of one row, see TableRow.
class TableDatas {
 public:
  using Field = std::string_view;
  using Ids = std::vector<std::string>;

  // Adds the rows of a comma-separated text; loading a name again merges into the table, later cells winning.
  static void LoadCsv(std::string_view tabName, std::string_view content);
  // Builds the two-key index of the cloud groups, once every table is in.
  static void PostProcess();

  // Absent when the table, the row or the field is; an empty cell is the empty text.
  static MaybeText GetData(std::string_view tabName, RowId id, Field field);
  // True also for a table that has a header but no rows.
  static bool HasTable(std::string_view tabName);
  // False for an unknown table as well as for an unknown row.
  static bool HasId(std::string_view tabName, RowId id);
  // In file order; empty for a table that is not loaded.
  static const Ids& GetIds(std::string_view tabName);
  // Both look at the first row only. Without one, GetFields gives twenty absent names.
  static std::vector<MaybeText> GetFields(std::string_view tabName);
  // False for a field that only later rows fill, and for a table without rows.
  static bool HasField(std::string_view tabName, Field field);
  // The id of the row with these two key values, or the empty text. Only "table_level_cloudgroup" has such an index.
  static std::string_view Get2dId(std::string_view tableName, RowId id1, RowId id2);
  // Null for a name that was never loaded. The store owns the table, and a later load of the name
  // merges into the same object, so the pointer stays good.
  static const Table* FindTable(std::string_view tabName);

  // The same, table by table.
  static MaybeText GetActivityOrder(RowId id, Field field) { return GetData("table_activity_order", id, field); }
  // Looks in a table apart from table_activity_order, so a row in one does not imply a row in the
  // other.
  static MaybeText GetActivityOrderGroup(RowId id, Field field) {
    return GetData("table_activity_order_group", id, field);
  }
  static MaybeText GetDataArticle(RowId id, Field field) { return GetData("table_article", id, field); }
  // Tests the table that GetDataArticle reads, without that function's error log for a missing
  // row.
  static bool HasArticleID(RowId id) { return HasId("table_article", id); }
  static MaybeText GetDataBorder(RowId id, Field field) { return GetData("table_article_border", id, field); }
  // The list is the table's own and not a copy: loading table_article_crops again can lengthen it
  // and so end iterators into it.
  static const Ids& GetArticleCropsIDs() { return GetIds("table_article_crops"); }
  static MaybeText GetDataArticleCrops(RowId id, Field field) { return GetData("table_article_crops", id, field); }
  // Empty before the table is loaded, which looks the same as a loaded table without rows.
  static const Ids& GetArticleLevelUpIDs() { return GetIds("table_article_levelup"); }
  static MaybeText GetDataArticleLevel(RowId id, Field field) { return GetData("table_article_levelup", id, field); }
  static const Ids& GetArticleLopIDs() { return GetIds("table_article_lop"); }
  static MaybeText GetDataArticleLop(RowId id, Field field) { return GetData("table_article_lop", id, field); }
  // An absent result can come from the table, the row or the field; the text of the log line tells
  // which.
  static MaybeText GetDataArticleOperation(RowId id, Field field) {
    return GetData("table_article_operation", id, field);
  }
  static MaybeText GetDataArticleReplace(RowId id, Field field) { return GetData("table_article_replace", id, field); }
  // An id listed here finds its row in GetDataArticleReplace, though single cells of that row can
  // still be absent.
  static const Ids& GetArticleReplaceIDs() { return GetIds("table_article_replace"); }
  // Reads table_article_show, in spite of the name.
  static MaybeText GetArticleBornAni(RowId id, Field field) { return GetData("table_article_show", id, field); }
  static bool HasArticleBornAniID(RowId id) { return HasId("table_article_show", id); }
  static MaybeText GetDataArticleTips(RowId id, Field field) { return GetData("table_article_tips", id, field); }
  // Says nothing of the fields: GetDataArticleTips can still find a cell absent in a row that
  // exists.
  static bool HasArticleTipsID(RowId id) { return HasId("table_article_tips", id); }
  static MaybeText GetDataArticleTrade(RowId id, Field field) { return GetData("table_article_trade", id, field); }
  static MaybeText GetDataArticleUIShow(RowId id, Field field) { return GetData("table_article_uishow", id, field); }
  // Reads table_article_zoom, the table that HasFieldInArticleCollect tests too.
  static MaybeText GetArticleCollect(RowId id, Field field) { return GetData("table_article_zoom", id, field); }
  // Judges by the first row, so true does not promise that the cell exists in another row.
  static bool HasFieldInArticleCollect(Field field) { return HasField("table_article_zoom", field); }
  static MaybeText GetDataAwardEveryDay(RowId id, Field field) { return GetData("table_award_everyday", id, field); }
  static MaybeText GetDataBaseConfig(RowId id, Field field) { return GetData("table_baseconfig", id, field); }
  static MaybeText GetDataBubble(RowId id, Field field) { return GetData("table_bubble", id, field); }
  static MaybeText GetBubbleBall(RowId id, Field field) { return GetData("table_bubbleball", id, field); }
  static MaybeText GetDataBuff(RowId id, Field field) { return GetData("table_buff", id, field); }
  // An id that the file repeats is listed once, at its first place.
  static const Ids& GetBuffIDs() { return GetIds("table_buff"); }
  static MaybeText GettCellCure(RowId id, Field field) { return GetData("table_cell_cure", id, field); }
  static MaybeText GetDataComboShow(RowId id, Field field) { return GetData("table_combo_show", id, field); }
  static MaybeText GetDataContactUs(RowId id, Field field) { return GetData("table_contactus", id, field); }
  static const Ids& GetContactUsIDs() { return GetIds("table_contactus"); }
  static MaybeText GetDataCreature(RowId id, Field field) { return GetData("table_creature", id, field); }
  static MaybeText GetDataCreatureVitality(RowId id, Field field) {
    return GetData("table_creature_vitality", id, field);
  }
  // An id from this list can be passed to GetDataCreatureVitality as it is, since RowId takes a
  // std::string.
  static const Ids& GetCreatureVitalityIDs() { return GetIds("table_creature_vitality"); }
  // The design tables are stored apart from those without "design" in their names, so
  // table_design_article shares no rows with table_article.
  static MaybeText GetDataDesignArticle(RowId id, Field field) { return GetData("table_design_article", id, field); }
  static MaybeText GetDataDesignControl(RowId id, Field field) { return GetData("table_design_control", id, field); }
  static MaybeText GetDataDesignCreature(RowId id, Field field) { return GetData("table_design_creature", id, field); }
  static MaybeText GetDataDesignProcess(RowId id, Field field) { return GetData("table_design_process", id, field); }
  static MaybeText GetDataDesignScript(RowId id, Field field) { return GetData("table_design_script", id, field); }
  static MaybeText GetDataDesignSprite(RowId id, Field field) { return GetData("table_design_sprite", id, field); }
  static MaybeText GetDataDesignTask(RowId id, Field field) { return GetData("table_design_task", id, field); }
  static MaybeText GetDataDrop(RowId id, Field field) { return GetData("table_drop", id, field); }
  static const Ids& GetDropIDs() { return GetIds("table_drop"); }
  static MaybeText GetDataEncyclopaedia(RowId id, Field field) { return GetData("table_encyclopaedia", id, field); }
  static bool HasEncyclopaediaID(RowId id) { return HasId("table_encyclopaedia", id); }
  static const Ids& GetEncyclopaediaIDs() { return GetIds("table_encyclopaedia"); }
  // Entries, groups and pages stand in three tables, and an id is looked up in the one named here
  // alone.
  static MaybeText GetDataEncyclopaediaGroup(RowId id, Field field) {
    return GetData("table_encyclopaedia_group", id, field);
  }
  static const Ids& GetEncyclopaediaGroupIDs() { return GetIds("table_encyclopaedia_group"); }
  static MaybeText GetDataEncyclopaediaPage(RowId id, Field field) {
    return GetData("table_encyclopaedia_page", id, field);
  }
  static MaybeText GetDataHero(RowId id, Field field) { return GetData("table_hero", id, field); }
  static MaybeText GettHeroSkin(RowId id, Field field) { return GetData("table_heroskin", id, field); }
  static MaybeText GetHotfix(RowId id, Field field) { return GetData("table_hotfix", id, field); }
  static MaybeText GetHotfixCondition(RowId id, Field field) { return GetData("table_hotfix_condition", id, field); }
  static MaybeText GetDataLevel(RowId id, Field field) { return GetData("table_level", id, field); }
  // Takes a number or a text: HasLevelID(7) looks for the row whose id is written "7".
  static bool HasLevelID(RowId id) { return HasId("table_level", id); }
  // Reads the table that has the two-key index, so an id found by Get2dId can be passed straight
  // in. Test it for emptiness first, because the empty text for no match would be looked up like
  // any other id.
  static MaybeText GetDataGroup(RowId id, Field field) { return GetData("table_level_cloudgroup", id, field); }
  static MaybeText GetDataMerge(RowId id, Field field) { return GetData("table_merge", id, field); }
  static const Ids& GetMergeIDs() { return GetIds("table_merge"); }
  static bool HasMergeID(RowId id) { return HasId("table_merge", id); }
  static MaybeText GetDataPass(RowId id, Field field) { return GetData("table_pass", id, field); }
  // The table is table_pass_task, with the two words the other way round.
  static MaybeText GetDataTaskPass(RowId id, Field field) { return GetData("table_pass_task", id, field); }
  static MaybeText GetPurpleBall(RowId id, Field field) { return GetData("table_purpleball", id, field); }
  static MaybeText GetRank(RowId id, Field field) { return GetData("table_ranking_rank", id, field); }
  // Rewards have a table of their own, so the id is not looked up in table_ranking_rank.
  static MaybeText GetRankReward(RowId id, Field field) { return GetData("table_ranking_reward", id, field); }
  static MaybeText GetDataSound(RowId id, Field field) { return GetData("table_sound_config", id, field); }
  static MaybeText GetDataSprite(RowId id, Field field) { return GetData("table_sprite", id, field); }
  static bool HasSpriteID(RowId id) { return HasId("table_sprite", id); }
  static MaybeText GetDataTask(RowId id, Field field) { return GetData("table_task", id, field); }
  static MaybeText GetDataTaskEveryDay(RowId id, Field field) { return GetData("table_task_everyday", id, field); }
  // Reads table_task_newhome; a row that is only in table_task is reported as missing.
  static MaybeText GetDataNewHomeTask(RowId id, Field field) { return GetData("table_task_newhome", id, field); }
  static MaybeText GetTextClues(RowId id, Field field) { return GetData("table_text_clues", id, field); }
  static MaybeText GetDataToken(RowId id, Field field) { return GetData("table_token", id, field); }
  // An absent text becomes the empty id, so the answer for it is false unless a row has an empty
  // id.
  static bool HasTokenID(RowId id) { return HasId("table_token", id); }
  static MaybeText GetWeatherRain(RowId id, Field field) { return GetData("table_weather_rain", id, field); }
  static MaybeText GetWeatherRainCorrection(RowId id, Field field) {
    return GetData("table_weather_raincorrection", id, field);
  }
  static MaybeText GetWeatherRainRule(RowId id, Field field) { return GetData("table_weather_rainrule", id, field); }
  static const Ids& GetWeatherRainRuleIDs() { return GetIds("table_weather_rainrule"); }
  // Looks the id up in the table's map, which spares a caller the walk through
  // GetWeatherRainRuleIDs.
  static bool HasWeatherRainRuleID(RowId id) { return HasId("table_weather_rainrule", id); }
  static MaybeText GetDataThunder(RowId id, Field field) { return GetData("table_weather_thunder", id, field); }
  // Another name for GetDataThunder. Going through it keeps the table name in one place.
  static MaybeText GetThunder(RowId id, Field field) { return GetDataThunder(id, field); }
};

}  // namespace fern
