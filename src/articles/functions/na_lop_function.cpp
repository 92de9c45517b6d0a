/*
 * Fells an article in steps, each going from WaittingLop through Lopping to LoppingDone and back.
 * Status, steps left and seconds left live in the article's data, so FirstEnter can pick up after
 * a load where things stood. CheckStatus ends a step when its time runs out, and ToLopDone then
 * files the goods. TryGetProduce hands them out, and only when none are left does it close the
 * step. lopTimes drops at that moment and not before, so every value looked up for a step must be
 * read ahead of it.
 */
#include "articles/functions/na_lop_function.h"

#include "ads_analytics/messages.h"
#include "ads_analytics/obtain_path.h"
#include "ai/drops/sprite_dead_drop_proxy.h"
#include "ai/energy/common_fun.h"
#include "ai/messages.h"
#include "articles/felling/lop_table_data_cache.h"
#include "articles/work/messages.h"
#include "base/format.h"
#include "base/parse.h"
#include "base/routine.h"
#include "config/base_config.h"
#include "config/caches/table_cache_proxy.h"
#include "config/table_row.h"
#include "core/bi_parameters.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "hud/messages.h"
#include "map/global_grid.h"
#include "map/messages.h"
#include "merge/drops/messages.h"
#include "merge/drops/pending/drop_archive_data.h"
#include "merge/drops/pending/drop_data_proxy.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "persistence/player/coin_helper.h"
#include "persistence/save_soon.h"
#include "platform/draw/camera.h"
#include "progression/messages.h"
#include "sprites/handles/handle_proxy.h"

namespace fern {

using namespace GameConstants;

namespace {

constexpr int kDefaultTimeRow = 512;  // Parameter1: seconds of a step whose row gives none

float DefaultTime() { return BaseConfig(kDefaultTimeRow).Float("Parameter1"); }

// Null while the table caches are not there; the lookups below then answer -1.
ITableLopCache* Rules() {
  const Ptr<TableCacheProxy>& tables = GameServer::GetInstance().tableCacheProxy;
  const Ptr<ITableLopCache> lop = tables ? tables->Lop() : nullptr;
  return lop.Get();
}

DropDataProxy* Archive() { return GameServer::GetInstance().dropDataProxy.Get(); }

// Waits a second, then shows the reap widget again if the goods are still waiting.
Routine ShowHudLater(Ref<NALopFunction> function) {
  co_await Seconds(1);
  // A second has passed, and the function may be gone by now.
  if (function) function->OnMapArticleChange();
}

}  // namespace

void NALopFunction::Init(ISprite& sprite) {
  owner = dynamic_cast<NormalArticle*>(&sprite);
  if (!owner) return;
  owner->AddAccelerateItem(*this);
  NormalArticleData& data = owner->ArticleData();
  const NormalArticleTableData& row = owner->TableData();
  if (data.IsNewData) {
    // The steps must be set before the time: GetInitTime finds its row through CurrentTimes, which
    // reads lopTimes.
    data.lopTimes = GetMaxTimes();
    data.lopLeftTime = GetInitTime();
    SetStatus(LopStatus::WaittingLop);
  }
  if (data.lopTimes == 0 && !FelledOut()) Logger::LogError("出现了一直在找的bug，帮忙提供给程序", owner->TableID());
  if (!row.LopBackground.empty()) {
    SpriteChildLook look;
    look.localPos = Vec3(0);
    look.sortingOrder = 1;
    look.layerName = LAYER;
    look.convertLayerName = CONVECT_LAYER;
    owner->AddChild(row.LopBackground, row.LopBackground, look);
  }
  // The waiting mark is put on in ToLopDone, which does not run again after a load. A heap felled
  // to its end has nothing left to take and gets none.
  if (Status() == LopStatus::LoppingDone && !FelledOut()) {
    if (const Ptr<HandleProxy>& handles = GameServer::GetInstance().handleProxy) {
      handles->SpriteAddState(owner->SpriteID(), WAITTING_TAKEN);
    }
  }
  // A change on the map may free room for waiting goods. OnDead and OnReleaseLevel both drop the
  // subscription.
  subscriptions.Add(MSG_MAP_ARTICLE_CHANGE, {this, &NALopFunction::OnMapArticleChange});
  // Felled to its end, it goes, and what it leaves in its place comes: both are written at the end of that frame, so
  // that a kill after it finds neither the heap again nor its place empty.
  owner->AddDeadListener({this, [this](bool dead) {
                            if (dead && FelledOut()) SaveSoon();
                          }});
}

// After the last step the status stays LoppingDone, because TryGetProduce goes back to waiting
// only with steps left. That pair, done and no steps, marks the end.
bool NALopFunction::FelledOut() const {
  return owner && Status() == LopStatus::LoppingDone && owner->ArticleData().lopTimes <= 0;
}

NALopFunction::LopStatus NALopFunction::Status() const {
  // Without an owner the answer is WaittingLop, so OnUpdate, which tests only for Lopping, never
  // touches a null owner.
  return owner ? static_cast<LopStatus>(owner->ArticleData().lopStatus) : LopStatus::WaittingLop;
}

void NALopFunction::SetStatus(LopStatus status) {
  if (owner) owner->ArticleData().lopStatus = static_cast<int>(status);
}

// Step values.

int NALopFunction::GetMaxTimes() const {
  ITableLopCache* rules = Rules();
  return rules && owner ? rules->GetLopRuleMaxTimes(owner->TableData().LopRuleID) : -1;
}

int NALopFunction::CurrentTimes() const {
  if (!owner) return -1;
  const int left = owner->ArticleData().lopTimes;
  if (left == 0) {
    Logger::LogError("出现了不应该出现的情况，帮忙交给程序");
    return -1;
  }
  // Turns steps left into a step number counted from 1: of 5 steps, 5 left is step 1 and 1 left is
  // step 5. 0 left would give a step 6, hence the -1 above.
  return GetMaxTimes() - left + 1;
}

int NALopFunction::StepRow() const {
  ITableLopCache* rules = Rules();
  if (!rules || !owner) return -1;
  return rules->GetLopTableID(owner->TableData().LopRuleID, CurrentTimes());
}

// The fallback serves both a step without a row and a cell that is no number.
int NALopFunction::StepInt(const char* column, int fallback) const {
  const int row = StepRow();
  if (row < 0) return fallback;
  return TryParseInt(TableRow("table_article_lop", row).Get(column)).value_or(fallback);
}

float NALopFunction::GetConfigTime() const { return static_cast<float>(StepInt("LopNeedTime", 0)); }

float NALopFunction::GetInitTime() const {
  const float configured = GetConfigTime();
  // A step with 0 seconds, or none that can be read, lasts the default time.
  return configured > 0 ? configured : DefaultTime();
}

// Finds the drop of the current step. A failure gives -1, which ShowHud turns away.
int NALopFunction::GetDropID() const {
  const int times = CurrentTimes();
  if (times < 0) return -1;
  const int row = StepRow();
  const std::optional<int> id = TryParseInt(TableRow("table_article_lop", row).Get("LopDropID"));
  if (!id) {
    Logger::LogError("砍伐hud，解析DropID时出现错误, LoopTimes:", times, ", tableID:", row);
    return -1;
  }
  return *id;
}

bool NALopFunction::NeedWorker() const { return StepInt("UseWorker", 0) == 1; }

int64_t NALopFunction::GetVITType() const {
  const int row = StepRow();
  if (row < 0) return 0;
  return TryParseLong(TableRow("table_article_lop", row).Get("VITType")).value_or(0);
}

int NALopFunction::GetVIT() const { return StepInt("VIT", 0); }

// Unlike StepInt it logs a cell that cannot be read. The 0 it then gives makes DropNumber skip
// that reward.
int NALopFunction::LoggedStepInt(const char* column, std::string_view error) const {
  const std::optional<int> value = TryParseInt(TableRow("table_article_lop", StepRow()).Get(column));
  if (!value) {
    Logger::LogError(error, owner->TableData().LopRuleID, ", times:", CurrentTimes());
    return 0;
  }
  return *value;
}

int NALopFunction::GetDropGem() const { return LoggedStepInt("HomeGem", "砍伐掉落金币时出错，ruleID:"); }

int NALopFunction::GetDropExp() const { return LoggedStepInt("HomeEXP", "砍伐掉落经验时出错，ruleID:"); }

bool NALopFunction::IsShowHudWhenMax() const { return owner && owner->TableData().LopShow; }

// Time.

void NALopFunction::OnUpdate(float dt) {
  // May run below 0; CheckStatus takes anything up to 0 as finished.
  if (Status() == LopStatus::Lopping) owner->ArticleData().lopLeftTime -= dt;
}

bool NALopFunction::AccelerateElapseTime(bool, int elapseTime, int) {
  // Only a step being felled uses up time away; one that waits keeps its seconds.
  if (owner && Status() == LopStatus::Lopping) owner->ArticleData().lopLeftTime -= static_cast<float>(elapseTime);
  return false;
}

void NALopFunction::CompleteRightNow() {
  // Does not end the step itself: the next CheckStatus sees 0 and goes through ToLopDone, so that
  // worker and goods are dealt with in one place.
  if (owner && Status() == LopStatus::Lopping) owner->ArticleData().lopLeftTime = 0;
}

void NALopFunction::ReduceTime(int seconds) {
  // Taking 300 from 100 leaves -200, which CheckStatus reads as done.
  if (owner) owner->ArticleData().lopLeftTime -= static_cast<float>(seconds);
}

// The steps.

void NALopFunction::FirstEnter() {
  // Announces the current status again without changing it. The flag true sets this apart from the
  // same messages sent at a real change, which carry false.
  if (!owner) return;
  const NormalArticleData& data = owner->ArticleData();
  switch (Status()) {
    case LopStatus::Lopping:
      Notify(MSG_LOP_ENTER_LOPPING_STATUS, owner->SpriteID(), true, IsShowLeftTime(), data.lopLeftTime,
             {this, &NALopFunction::CompleteRightNow}, LOPPING_SPINE_NAME, LOPPING_ANI_NAME);
      break;
    case LopStatus::LoppingDone:
      // Its last goods were taken and written just before the game stopped: it goes now, as it would have, and leaves
      // what it leaves.
      if (FelledOut()) {
        DropDeadArticle();
        break;
      }
      Notify(MSG_LOP_ENTER_LOPPING_DONE_STATUS, owner->SpriteID(), true);
      ShowHud(GetDropID());
      break;
    case LopStatus::WaittingLop:
      Notify(MSG_LOP_ENTER_WAITTING_TO_LOP_STATUS, owner->SpriteID(), true, data.lopTimes, GetMaxTimes(),
             IsShowHudWhenMax());
      break;
  }
}

void NALopFunction::OnClick() {
  if (!owner) return;
  const NormalArticleData& data = owner->ArticleData();
  switch (Status()) {
    case LopStatus::Lopping:
      // A click depends on the time left: at or below the default time it does nothing, from there
      // up to FREE_TIME it finishes the step at once, and above that it offers the choices to
      // shorten, finish or stop.
      if (data.lopLeftTime > DefaultTime()) {
        if (data.lopLeftTime <= FREE_TIME) {
          CompleteRightNow();
        } else {
          Notify(MSG_LOP_CLICK_WHEN_LOPPING, owner->SpriteID(), true, {this, &NALopFunction::ReduceTime},
                 {this, &NALopFunction::CompleteRightNow}, {this, &NALopFunction::Stop});
        }
      }
      break;
    case LopStatus::WaittingLop:
      // Must come first: its callback fills hudArticleID, which the message below passes on.
      SetDropReapID();
      Notify(MSG_LOP_CLICK_WHEN_WAITTING_TO_LOP, owner->SpriteID(), data.lopTimes, GetMaxTimes(), IsShowHudWhenMax(),
             std::pair<int64_t, int>(GetVITType(), GetVIT()), hudArticleID, IsShowLeftTime(), data.lopLeftTime,
             {this, &NALopFunction::OnStartLopping});
      break;
    case LopStatus::LoppingDone: TryGetProduce(); break;
  }
}

void NALopFunction::SetDropReapID() { Notify(MSG_DROP_TRYDROPDATA, GetDropID(), {this, &NALopFunction::DropReapIDCB}); }

void NALopFunction::DropReapIDCB(TryDropData drops) {
  if (drops.dataList.empty()) {
    Logger::LogError("砍伐掉落的id，没有任何掉落物品");
    return;
  }
  // The first item stands for the whole drop. An empty drop leaves the former id in place.
  hudArticleID = drops.dataList.front().tableId;
}

// Answers Doing while the article waits for a click or for its goods to be taken, and Done only
// when no steps are left.
FunctionResultType NALopFunction::CheckStatus() {
  if (!owner) return FunctionResultType::Error;
  if (owner->ArticleData().lopTimes <= 0) {
    Notify(MSG_LOP_OVER, owner->SpriteID());
    return FunctionResultType::Done;
  }
  if (Status() != LopStatus::Lopping) return FunctionResultType::Doing;
  if (owner->ArticleData().lopLeftTime <= 0) {
    ToLopDone();
  } else {
    Notify(MSG_LOP_DOING, owner->SpriteID(), IsShowLeftTime(), FREE_TIME, owner->ArticleData().lopLeftTime,
           GetInitTime(), {this, &NALopFunction::CompleteRightNow});
  }
  return FunctionResultType::Doing;
}

void NALopFunction::ToLopping() {
  if (!owner || Status() != LopStatus::WaittingLop) return;
  // Reset to 0 where nothing was spent, so that the report at the end shows what the attempt
  // really cost.
  int paid = GetVIT();
  switch (CommonFun::UseWorker_VIT(NeedWorker(), GetVITType(), paid, BI::ObtainPath::道具砍伐)) {
    case CommonFun::UseWorkerResult::NoWorker:
      Notify(MSG_HAS_NO_WORKER);
      paid = 0;
      break;
    case CommonFun::UseWorkerResult::NoVIT: paid = 0; break;
    case CommonFun::UseWorkerResult::Success:
      // The status changes only here, after worker and energy were granted; refused, the article
      // goes on waiting. lopLeftTime is left alone, so a step broken off by Interrupt resumes with
      // what it had.
      SetStatus(LopStatus::Lopping);
      Notify(MSG_LOP_ENTER_LOPPING_STATUS, owner->SpriteID(), false, IsShowLeftTime(), owner->ArticleData().lopLeftTime,
             {this, &NALopFunction::CompleteRightNow}, LOPPING_SPINE_NAME, LOPPING_ANI_NAME);
      break;
  }
  SendLopBI(paid);
}

void NALopFunction::ToLopDone() {
  // lopTimes has not dropped yet, so this reads the same row by which the worker was taken.
  if (NeedWorker()) CommonFun::DisbandWorker();
  SetStatus(LopStatus::LoppingDone);
  GameServer& server = GameServer::GetInstance();
  if (server.handleProxy) server.handleProxy->SpriteAddState(owner->SpriteID(), WAITTING_TAKEN);
  const int dropId = GetDropID();
  if (DropDataProxy* archive = Archive()) {
    // The goods have to be filed before ShowHud below, which looks for them in the archive.
    archive->CreateArchive(owner->SpriteID(), ARTICLE_FUNCTION_LOP, dropId, SPRITE_SOURCE_HUD_REAP);
  }
  Notify(MSG_LOP_ENTER_LOPPING_DONE_STATUS, owner->SpriteID(), false);
  ShowHud(dropId);
}

void NALopFunction::ToWaittingToLop(bool firstEnter) {
  SetStatus(LopStatus::WaittingLop);
  NormalArticleData& data = owner->ArticleData();
  // Steps left have already been counted down when goods were taken, so this is the time of the
  // next step. After Stop it is the full time of the same one.
  data.lopLeftTime = GetInitTime();
  Notify(MSG_LOP_ENTER_WAITTING_TO_LOP_STATUS, owner->SpriteID(), firstEnter, data.lopTimes, GetMaxTimes(),
         IsShowHudWhenMax());
}

// Gives up the step: the worker is freed and the time already felled is lost.
void NALopFunction::Stop() {
  if (!owner || Status() != LopStatus::Lopping) return;
  if (NeedWorker()) CommonFun::DisbandWorker();
  ToWaittingToLop(false);
}

void NALopFunction::Interrupt() {
  if (!owner || Status() != LopStatus::Lopping) return;
  // Stop would put the full time back. Kept aside, a step of 600 with 200 left goes back to
  // waiting with 200.
  const float left = owner->ArticleData().lopLeftTime;
  Stop();
  owner->ArticleData().lopLeftTime = left;
}

void NALopFunction::OnDead() {
  // Needs the owner to free the worker, so it runs before owner is cleared.
  Interrupt();
  subscriptions.Clear();
  owner = nullptr;
}

// Does not interrupt: the record stays at Lopping, and the step goes on when the level is entered
// again.
void NALopFunction::OnReleaseLevel() {
  subscriptions.Clear();
  owner = nullptr;
}

// The goods.

void NALopFunction::ShowHud(int dropId) {
  // Shows the next waiting item, with 1 if there is a cell for it and 2 if not. No drop, no
  // archive or nothing left to show means no widget.
  if (dropId < 1 || !owner) return;
  DropDataProxy* archive = Archive();
  if (!archive) return;
  const std::optional<DropDataProxy::ShowData> next =
      archive->HasShowData(owner->SpriteID(), ARTICLE_FUNCTION_LOP, dropId);
  if (!next || !next->dropArchiveItem) return;
  Notify(MSG_HUD_NOTIFIHYD_DROP_INFO, owner->SpriteID(), next->dropArchiveItem->DropItemType,
         next->dropArchiveItem->TableId, next->hasCell ? 1 : 2, {this, &NALopFunction::OnGetProduce});
}

void NALopFunction::OnMapArticleChange() {
  // Map changes reach every article of this kind, so one that is dying or has no goods waiting
  // stays quiet.
  if (owner && !owner->MonitorDead() && Status() == LopStatus::LoppingDone) ShowHud(GetDropID());
}

void NALopFunction::OnGetProduce() {
  // A failed take usually means goods are still waiting, so the widget is brought back instead of
  // leaving them without one.
  if (!TryGetProduce()) StartRoutine(this, ShowHudLater(this));
}

// Answers true only when the step's goods are all gone. Until then the status and the waiting mark
// stay, and another click tries again.
bool NALopFunction::TryGetProduce() {
  if (!owner || Status() != LopStatus::LoppingDone) return false;
  if (!GetProduce()) return false;
  NormalArticleData& data = owner->ArticleData();
  // Refilled before the test below, so that an endless article starts over at its first step
  // instead of staying felled.
  if (data.lopTimes < 1 && owner->TableData().LopIsEver) data.lopTimes = GetMaxTimes();
  if (data.lopTimes > 0) ToWaittingToLop(false);
  if (const Ptr<HandleProxy>& handles = GameServer::GetInstance().handleProxy) {
    handles->SpriteRemoveState(owner->SpriteID(), WAITTING_TAKEN);
  }
  return true;
}

bool NALopFunction::GetProduce() {
  DropDataProxy* archive = Archive();
  if (!archive) return false;
  // Kept in a local because lopTimes falls further down, and the same lookup would then name the
  // next step's drop.
  const int dropId = GetDropID();
  const int id = owner->SpriteID();
  // Gold and experience come with the first take only. Goods that need several takes would
  // otherwise pay them each time.
  if (archive->CallDropTimes(id, ARTICLE_FUNCTION_LOP, dropId) == 0) DropNumber();
  archive->Drop(id, ARTICLE_FUNCTION_LOP, dropId, -1);
  // What the mark gave, what it still holds and the step it ends are written at the end of this frame: a kill soon
  // after neither shows the goods waiting again nor takes back what they gave.
  SaveSoon();
  // Something is still in the archive, so the step stays open and lopTimes is not touched.
  if (archive->Count(id, ARTICLE_FUNCTION_LOP, dropId) > 0) return false;
  NormalArticleData& data = owner->ArticleData();
  // 1 left here means this was the last step, so the test must stand before the count goes down.
  if (data.lopTimes == 1) DropDeadArticle();
  data.lopTimes -= 1;
  Notify(MSG_LOP_EXIT_LOPPING_DONE_STATUS, id);
  return true;
}

void NALopFunction::DropDeadArticle() {
  // A value below 1 means the article leaves nothing behind. Otherwise the successor is filed
  // under this article's id, at its cell, to come when it dies.
  const int successor = owner->TableData().LopNewArticle;
  const Ptr<SpriteDeadDropProxy>& deadDrops = GameServer::GetInstance().spriteDeadDropProxy;
  if (successor < 1 || !deadDrops) return;
  deadDrops->AddData(owner->SpriteID(),
                     DropEntityData(owner->SpriteID(), SPRITE_SOURCE_LOP, successor, owner->Coordinate(), Vec3(0), -1));
}

void NALopFunction::DropNumber() {
  const Cell cell = owner->Coordinate();
  Vec3 screen(0);
  // Without a main camera the animation starts from the zero point, but the amounts are still
  // added.
  if (const Ref<platform::Camera> camera = platform::Camera::Main())
    screen = camera->WorldToScreenPoint(GlobalGrid::ConvertCellToWorld(cell));
  const int gem = GetDropGem();
  if (gem > 0) {
    Notify(MSG_COIN_MODIFY_VALUE_ANIMATION, GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT, gem, screen, nullptr);
    CoinHelper::OperationNumber(GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT, gem, MonitorOperation::Plus,
                                BI::ObtainPath::新家园_砍伐秒时间);
  }
  const int exp = GetDropExp();
  // The counter's animation, the player's stored value and the number over the cell are separate,
  // so each is told on its own.
  if (exp >= 1) {
    Notify(MSG_COIN_MODIFY_VALUE_ANIMATION, GAMEOBJECT_FIGURE_HEROIC_SCORE, exp, screen, nullptr);
    CoinHelper::OperationNumber(GAMEOBJECT_FIGURE_HEROIC_SCORE, exp, MonitorOperation::Plus,
                                BI::ObtainPath::新家园_砍伐秒时间);
    Notify(MSG_HUD_NOTIFYHUD_OTHERVALUE_ADD, GAMEOBJECT_FIGURE_HEROIC_SCORE, exp, -1, cell);
  }
}

void NALopFunction::SendLopBI(int paid) const {
  BIParameters parameters;
  // Reports the steps left once this one is over: with 3 left it sends 2.
  parameters.Set("loptime", Format("{0}", owner->ArticleData().lopTimes - 1));
  parameters.Set("articleid", Format("{0}", owner->TableID()));
  parameters.Set("physical", Format("{0}", paid));
  Notify(MSG_BI_EVENT, "article_lop", parameters);
}

}  // namespace fern
