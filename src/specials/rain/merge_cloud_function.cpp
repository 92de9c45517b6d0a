/*
 * Runs the life of a merge cloud from the behavior tree: MergeCloudAction finds the function on
 * entry and calls Rain each time the leaf acts. Rain measures real seconds from its first call,
 * rains at most once, and lets the cloud die when its time is up. On an empty cell the rain is a
 * drop message; on an article it goes through Adjust, which reads the rain tables and asks the
 * article to shorten its timers.
 */
#include "specials/rain/merge_cloud_function.h"

#include "ads_analytics/messages.h"
#include "ai/functions/function_steps.h"
#include "ai/tree/behavior_config_node.h"
#include "base/format.h"
#include "config/table_datas.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "map/map_transfer.h"
#include "map/occupancy/treasure_proxy.h"
#include "merge/drops/drop_input_drop_data.h"
#include "merge/drops/messages.h"
#include "merge/normal_article.h"
#include "platform/app/clock.h"
#include "specials/rain/adjust_data.h"
#include "specials/rain/merge_cloud_article.h"

namespace fern {
namespace {

using namespace GameConstants;

// The kinds of timer that a rain can shorten, in the order in which they are tried.
struct AdjustKind {
  // One bit of the correction row's RainFunction mask, and also the number that ends the names of
  // that kind's columns.
  int64_t kind;
  int64_t function;
  int index;
};
constexpr AdjustKind kAdjustKinds[] = {
    {MERGE_OUTPUT_CLOUD_ADJUST_TYPE_CLICK1, ARTICLE_FUNCTION_TOUCHDROP, 0},
    {MERGE_OUTPUT_CLOUD_ADJUST_TYPE_CLICK2, ARTICLE_FUNCTION_TOUCHDROP, 1},
    {MERGE_OUTPUT_CLOUD_ADJUST_TYPE_TIME1, ARTICLE_FUNCTION_TIMEDROP, 0},
    {MERGE_OUTPUT_CLOUD_ADJUST_TYPE_TIME2, ARTICLE_FUNCTION_TIMEDROP, 1},
    {MERGE_OUTPUT_CLOUD_ADJUST_TYPE_COLLECT, ARTICLE_FUNCTION_COLLECT, -1},
};

TableRow CloudRow(int cloudId) { return TableRow("table_weather_rain", cloudId); }

}  // namespace

// A sprite of another class leaves the owner null, and Rain then answers Error.
void MergeCloudFunction::Init(ISprite& sprite) { owner = dynamic_cast<MergeCloudArticle*>(&sprite); }

std::string MergeCloudFunction::EffectName() const { return CloudRow(owner->TableID()).Text("ImageEffect"); }

FunctionResultType MergeCloudFunction::Rain() {
  if (!owner) return FunctionResultType::Error;
  const double now = platform::Clock::RealTimeSinceStartup();
  // The negative start marks a cloud that has not begun. The first call only shows the effect and
  // takes the time, so elapsed counts from here and not from the making of the cloud.
  if (startTime < 0) {
    owner->AddEffect(EffectName(), Vec3(0));
    startTime = now;
    return FunctionResultType::Doing;
  }
  const double elapsed = now - startTime;
  // The end is tested before the rain. If one call sees 0.5 seconds and the next sees 5, the cloud
  // dies without raining, because this branch returns before the trigger is reached.
  if (elapsed > totalTime) {
    owner->RemoveEffect(EffectName());
    owner->Dying();
    return FunctionResultType::Done;
  }
  if (!dropDone && elapsed > triggerTime) {
    // Set before the cell is looked at, so a cell that is not in the normal state uses up the one
    // rain too.
    dropDone = true;
    const GameServer& server = GameServer::GetInstance();
    const Cell cell = MapTransfer::ConvertWorldToCell(owner->Position());
    if (server.mapProxy && server.mapProxy->IsState(cell, CellState::Normal)) {
      if (const Ptr<NormalArticle> article = server.treasureProxy->GetNormalArticle(cell)) {
        Adjust(*article);
      } else {
        const int drop = CloudRow(owner->TableID()).Int("drop");
        Notify(MSG_DROP, DropInputDropData(owner->SpriteID(), SPRITE_SOURCE_WEATHER_RAIN, cell, -1, -1, drop));
      }
    }
  }
  return FunctionResultType::Doing;
}

void MergeCloudFunction::Adjust(NormalArticle& article) {
  // An article without a row in the rain rules gets neither a shorter timer nor an effect.
  if (!TableDatas::HasWeatherRainRuleID(article.TableID())) return;
  const int cloudId = owner->TableID();
  // The rule row has a column for each cloud id: cloud 7 reads Article7, which names the
  // correction row to use.
  const int adjustID = TableRow("table_weather_rainrule", article.TableID()).Int(Format("Article{0}", cloudId));
  const int64_t mask = TableRow("table_weather_raincorrection", adjustID).Long("RainFunction");
  bool adjusted = false;
  // Every kind is tried, whatever became of the one before.
  for (const AdjustKind& kind : kAdjustKinds) {
    if ((mask & kind.kind) == 0) continue;
    adjusted |= article.TryAdjustTime(CreateAdjustData(kind.function, kind.index, adjustID, kind.kind));
  }
  // The effect and the analytics event come once, however many timers were shortened, and not at
  // all when none was.
  if (!adjusted) return;
  const TableRow row = CloudRow(cloudId);
  article.AddEffect(row.Text("SpeedupEffect"), row.Text("SpeedupEffectLocation"));
  biParas.Clear();
  biParas.Add("Rain_speedup", "1");
  Notify(MSG_BI_EVENT, std::string("Weather"), biParas);
}

AdjustData MergeCloudFunction::CreateAdjustData(int64_t funcType, int index, int adjustID, int64_t adjustType) const {
  const TableRow row("table_weather_raincorrection", adjustID);
  AdjustData data;
  data.functionType = funcType;
  data.index = index;
  // The table holds the method as a plain number, so the enumerators of AdjustMethod must keep
  // their values. For a kind whose bit is 4, the columns read are Function4 and Num4.
  data.method = static_cast<AdjustData::AdjustMethod>(row.Int(Format("Function{0}", adjustType)));
  data.value = row.Float(Format("Num{0}", adjustType));
  return data;
}

void MergeCloudAction::OnEnter() {
  function = Owner<MergeCloudArticle>().GetFunction<MergeCloudFunction>(MERGE_OUTPUT_CLOUD_FUNCTION);
}

ResultType MergeCloudAction::DoAction() { return function ? StepResult(function->Rain()) : ResultType::Fail; }

void RegisterMergeCloudLeaves(BehaviorConfigNode& registry) { registry.Config<MergeCloudAction>(); }

}  // namespace fern
