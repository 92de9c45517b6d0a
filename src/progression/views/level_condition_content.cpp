/*
 * Fills the win-condition card from the level's table row and the player's count in the run. The
 * condition's id leads to a sprite row, whose type decides which table gives the name.
 */
#include "progression/views/level_condition_content.h"

#include "base/format.h"
#include "config/localization.h"
#include "config/table_row.h"
#include "core/game_server.h"
#include "persistence/player.h"
#include "ranking/level_activity_control.h"

namespace fern {
namespace {

constexpr int64_t kCreatureType = 524288;
constexpr int64_t kArticleType = 1;

}  // namespace

void LevelConditionContent::SetData(int levelId) const {
  const TableRow level("table_level", levelId);
  const Ptr<Player>& player = GameServer::GetInstance().player;
  const int done =
      player && player->levelActivityControl ? player->levelActivityControl->GetLevelPassLevelConditionNum(levelId) : 0;
  // Kept as text because it is only printed: 3 done of "10" reads 3/10.
  const std::string target = level.Text("CompletedConditionNum");
  const int id = level.Int("CompletedConditionId");
  const bool shown = id > 0 && TableRow("table_sprite", id);
  // Hidden when there is no sprite, so a reused card does not keep the last level's picture.
  Show("img_Bg/img_showBg/img_show", shown);
  if (shown) SetItem("img_Bg/img_showBg/img_show", id);
  // Stays empty for a missing sprite or another type, which clears the label.
  std::string name;
  if (const TableRow sprite("table_sprite", id); sprite) {
    const int64_t type = sprite.Long("Type", 0);
    // The column is NameKey for creatures but Namekey for articles.
    if (type == kCreatureType) name = Localize(TableRow("table_creature", id).Text("NameKey"));
    if (type == kArticleType) name = Localize(TableRow("table_article", id).Text("Namekey"));
  }
  SetText("text_name", name);
  SetText("text_num", Format("{0}/{1}", done, target));
  SetText("text_Title", Localize(level.Text("CompletedConditionTitleKey")));
  SetText("text_msg", Localize(level.Text("CompletedConditionDescribeKey")));
}

}  // namespace fern
