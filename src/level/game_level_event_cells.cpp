// The ground of the open map: healing and pollution, what a change of a cell's state means, and the articles that
// start or stop counting as their ground changes.

#include <array>

#include "ads_analytics/bi_event_helper.h"
#include "ai/messages.h"
#include "config/localization.h"
#include "config/table_datas.h"
#include "core/effects/effect_manager.h"
#include "core/game_constants.h"
#include "core/game_lookups.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/sound/sound_manager.h"
#include "hud/messages.h"
#include "illustration/illustration_library.h"
#include "illustration/illustration_runtime_controller.h"
#include "level/game_level_event.h"
#include "level/game_msg_center.h"
#include "level/level_persistent_controller.h"
#include "level/level_system.h"
#include "level/listener_wiring.h"
#include "level/messages.h"
#include "map/cell_proxy.h"
#include "map/global_grid.h"
#include "map/healing/treat_config.h"
#include "map/map.h"
#include "map/map_logic.h"
#include "map/messages.h"
#include "map/occupancy/treasure_proxy.h"
#include "map/scene_manager.h"
#include "merge/messages.h"
#include "merge/normal_article.h"
#include "merge/normal_article_table_data.h"
#include "persistence/player.h"
#include "persistence/player/statistic_proxy.h"
#include "specials/incidents/incident_manager.h"
#include "sprites/handles/handle_proxy.h"
#include "sprites/sprite_proxy.h"
#include "sprites/sprite_statistics_proxy.h"
#include "tasks/messages.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {

using namespace GameConstants;

namespace {

// Points per unit of a cell's total pollution when it is healed: a total of 12 pays 120. Seriously
// polluted ground pays a flat sum instead, whatever its total.
constexpr int kInfectedScoreCoefficient = 10;
constexpr int kSeriousScore = 1000;
constexpr int kHealingRow = 999;

// Curing stands in both lists on purpose of the two questions asked: it keeps the map from being
// announced as fully healed, yet still counts as healthy ground when OnCellDoInfect asks whether
// any is left. Beleaguer and Locked are in neither, so such cells hold back no announcement.
constexpr std::array kUncured{CellState::Infected, CellState::Serious, CellState::Embedded, CellState::Curing};
constexpr std::array kHealthy{CellState::Normal, CellState::Curing};

}  // namespace

// Each call names the add and the remove of one relay event together with its handler, so the
// three must belong to the same event. The relay is dereferenced without a test: msgCenter has to
// be set before this runs.
void GameLevelEvent::WireGround(const ListenerWiring& wire) {
  GameMsgCenter& relay = *msgCenter;
  wire(relay, &GameMsgCenter::AddCellStateNotifiction, &GameMsgCenter::RemoveCellStateNotifiction,
       {this, &GameLevelEvent::OnCellStateNotification});
  wire(relay, &GameMsgCenter::AddCellDoCure, &GameMsgCenter::RemoveCellDoCure, {this, &GameLevelEvent::OnCellDoCure});
  wire(relay, &GameMsgCenter::AddCellDoInfect, &GameMsgCenter::RemoveCellDoInfect,
       {this, &GameLevelEvent::OnCellDoInfect});
  wire(relay, &GameMsgCenter::AddCellPrintHistory, &GameMsgCenter::RemoveCellPrintHistory,
       {this, &GameLevelEvent::OnPrintHistory});
  wire(relay, &GameMsgCenter::AddNAToActiveByCellListener, &GameMsgCenter::RemoveNAToActiveByCellListener,
       {this, &GameLevelEvent::OnNAToActiveByCell});
  wire(relay, &GameMsgCenter::AddNAToInactiveByCellListener, &GameMsgCenter::RemoveNAToInactiveByCellListener,
       {this, &GameLevelEvent::OnNAToInactiveByCell});
  wire(relay, &GameMsgCenter::AddNAOpenBubble, &GameMsgCenter::RemoveNAOpenBubble,
       {this, &GameLevelEvent::OnNAOpenBubble});
}

// A notification with equal states skips the change handling but still repaints the cell. The
// state to paint is read from the cell afterwards rather than taken from the argument, so whatever
// the handling did to the cell is what gets shown.
void GameLevelEvent::OnCellStateNotification(Cell cell, CellState current, CellState previous) {
  if (current != previous) OnCellStateChanged(cell, current, previous);
  if (!sceneMgr || !sceneMgr->map) return;
  if (const CellProxy* model = Logic().GetCell(cell)) sceneMgr->map->Purify(cell, model->State());
}

// The occupancy record learns of the change before the article standing there does, so the article
// reacts with the record already told.
void GameLevelEvent::OnCellStateChanged(Cell cell, CellState current, CellState previous) {
  if (treasureMediator) {
    treasureMediator->OnCellStateChange(cell, current, previous);
    if (const Ptr<NormalArticle> article = treasureMediator->GetNormalArticle(cell)) article->OnCellStateChanged();
  }
  if (previous != CellState::Normal && current == CellState::Normal) {
    // Ground that was merely unlocked is not a cure: Locked to Normal skips this loop, while
    // Infected to Normal offers the cell to each article. Both go on to report to the tasks below.
    if (previous != CellState::Locked && spriteMgr) {
      for (const Ptr<NormalArticle>& article : spriteMgr->GetAllNormalArticle()) article->TryFollowCure(cell);
    }
    if (sceneMgr && sceneMgr->map) {
      // The tasks receive the full number of Normal cells, not the difference made by this one.
      Notify(MSG_TASK_NOTIFYTASK_CELLOWNER, static_cast<int>(Logic().GetCellsInState(CellState::Normal).size()));
    }
  }
  SetIncidentFactor();
}

void GameLevelEvent::OnCellDoCure(Cell cell) {
  if (!sceneMgr || !sceneMgr->map) return;
  CellProxy* model = Logic().GetCell(cell);
  if (!model) return;
  // State and total are read before anything is written, because the score, the effect and the
  // announcement below depend on what the cell was, not on what it becomes.
  const CellState state = model->State();
  const int totalCure = model->TotalCure();
  const Vec3 where = GlobalGrid::ConvertCellToWorld(cell);
  int score = 0;
  bool healed = true;
  switch (state) {
    case CellState::Infected:
    case CellState::Curing:
    case CellState::Embedded: {
      // An Embedded cell loses its pollution but keeps its state, so it goes on counting among the
      // uncured.
      if (state != CellState::Embedded) model->state.SetData(CellState::Normal);
      const TreatConfig::CleanInfo& clean = TreatConfig::GetCleanInfo(totalCure);
      EffectManager::GetInstance().AddToWorld(clean.ResName, where);
      SoundManager::GetInstance().PlayOneshotSound(clean.Sound);
      score = totalCure * kInfectedScoreCoefficient;
      break;
    }
    case CellState::Serious:
    case CellState::Beleaguer:
      model->state.SetData(CellState::Normal);
      EffectManager::GetInstance().AddToWorld(TableDatas::GetData("table_healing_cell", kHealingRow, "ResName"), where);
      SoundManager::GetInstance().PlayOneshotSound(TableDatas::GetData("table_healing_cell", kHealingRow, "Sound"));
      // A Beleaguer cell heals with the same effect and sound but scores 0, and a zero score sends
      // no message further down.
      score = state == CellState::Serious ? kSeriousScore : 0;
      break;
    // In the remaining states nothing is healed or scored and the cure value stays as it is; only
    // the check of the article at the end still runs.
    default: healed = false; break;
  }
  if (healed) {
    // For an Embedded cell this zero is what tells OnCellDoInfect to begin a new total next time
    // instead of adding to the old one.
    model->cure.SetData(0);
    if (state != CellState::Beleaguer && Logic().GetCellsInStates(kUncured).empty()) {
      UICommonTools::GetInstance().ShowCommonTips(Localize("屏幕文字所有地图已治愈"));
    }
    if (levelId == HomeLandLevelID) {
      if (const Ptr<StatisticProxy> statistics = PlayerHelper::statistics()) {
        // Counted on the home map only. The tests below are for equality, so the 30th healing
        // sends its event and the 31st sends nothing.
        const int count = ++statistics->data->homeCureCount;
        if (count == 30) BIEventHelper::SendMarketEventToBI("sc_1d_cure_30");
        if (count == 40) BIEventHelper::SendMarketEventToBI("sc_1d_cure_40");
      }
    }
    if (score != 0) Notify(MSG_SCORE_ADDED, score, -1, cell, SCORE_ADD_BY_TREATE);
  }
  ReleasePollutedArticle(cell);
}

void GameLevelEvent::OnCellDoInfect(Cell cell, int amount) {
  if (!sceneMgr || !sceneMgr->map) return;
  if (treasureMediator) {
    const Ptr<NormalArticle> held = treasureMediator->GetNormalArticle(cell);
    // An article in this state shields the cell under it: the infection is dropped whole, with no
    // message.
    if (held && held->IsInState(ARTICLE_PITCHON)) return;
  }
  CellProxy* model = Logic().GetCell(cell);
  if (!model || Logic().CanNotBeInfected(cell)) return;
  const CellState state = model->State();
  if (state != CellState::Normal && state != CellState::Infected && state != CellState::Curing &&
      state != CellState::Embedded) {
    return Logger::LogError("不能污染除正常地块和普通感染以外的地块儿");
  }
  // Pollution piles up on a cell that already carries some. With 5 left of a total of 8, an amount
  // of 3 gives 8 left and a total of 11, worth 110 points when healed. On Normal ground, or an
  // Embedded cell with none left, the same 3 replaces both values, which discards the total of an
  // earlier infection.
  const bool adds = state == CellState::Infected || state == CellState::Curing ||
                    (state == CellState::Embedded && model->cure.Data() > 0);
  if (adds) {
    model->cure.SetData(model->cure.Data() + amount);
    model->SetTotalCure(model->TotalCure() + amount);
  } else {
    model->cure.SetData(amount);
    model->SetTotalCure(amount);
  }
  Notify(MSG_HUD_NOTIFYHUD_TREAT, cell, -amount);
  if (state != CellState::Embedded) model->state.SetData(CellState::Infected);
  // Uses the state from before the infection, so only the loss of a Normal cell can raise this.
  // One Curing cell left anywhere holds the message back.
  if (state == CellState::Normal && Logic().GetCellsInStates(kHealthy).empty()) Notify(MSG_CELL_NO_NORMAL_STATE);
  ReleasePollutedArticle(cell);
}

// An article whose whole footprint is healthy again is no longer marked as standing on polluted ground.
void GameLevelEvent::ReleasePollutedArticle(Cell cell) {
  if (!treasureMediator) return;
  const Ptr<NormalArticle> article = treasureMediator->GetNormalArticle(cell);
  // With an article of four cells, healing three leaves the mark and the fourth removes it. The
  // message below is sent whether or not the mark was there, so its listeners must bear repeats.
  if (!article || !treasureMediator->IsBoundState(cell, CellState::Normal)) return;
  if (const Ptr<HandleProxy>& handles = GameServer::GetInstance().handleProxy) {
    handles->SpriteRemoveState(article->SpriteID(), ARTICLE_POLLUTE);
  }
  Notify(MSG_ARTICLE_NORMAL, article->SpriteID(), article->TableID());
}

void GameLevelEvent::OnPrintHistory(Cell cell) {
  if (treasureMediator) treasureMediator->PrintHistory(cell);
}

// Runs after every change of a cell's state, so the factor is set anew as the ground heals or is
// polluted.
void GameLevelEvent::SetIncidentFactor() {
  if (incidentManager) incidentManager->SetTimeFactor(DataController());
}

// An article on healthy ground counts: for the statistics, the book and the tasks.
void GameLevelEvent::OnNAToActiveByCell(int spriteID, bool) {
  const Ptr<NormalArticle> article = spriteMgr ? spriteMgr->GetSprite<NormalArticle>(spriteID) : nullptr;
  if (!article) return;
  // An article still in its bubble is not counted here; OnNAOpenBubble does that when the bubble
  // opens. Counting in both places would enter it twice.
  if (!article->IsInState(ARTICLE_BUBBLE_BIG)) CountArticle(*article);
  Notify(MSG_UI_POPULATION_ARTICLE_ACTIVE, true, article->TableData().ArticleID);
}

void GameLevelEvent::OnNAToInactiveByCell(int spriteID, bool isInitSprite) {
  const Ptr<NormalArticle> article = spriteMgr ? spriteMgr->GetSprite<NormalArticle>(spriteID) : nullptr;
  if (!article) return;
  // The mirror of the rule for activation: a bubbled article was not counted then, so nothing is
  // taken off for it now. An article being set up on such ground is likewise left out of the
  // reduction.
  if (!isInitSprite && !article->IsInState(ARTICLE_BUBBLE_BIG)) {
    const GameServer& server = GameServer::GetInstance();
    if (server.spriteStatisticsProxy) server.spriteStatisticsProxy->Reduce(article->TableID());
    Notify(MSG_ARTICLE_UNBIND, spriteID, ARTICLE_UNBIND_FUNCTION_DIC_ON_POLLUTE_CELL, FunctionMap{});
    // Read after Reduce, so the tasks see the lowered count; without a statistics proxy they are
    // told 0.
    Notify(MSG_TASK_NOTIFYTASK_ARTICLE_COUNT_CHANGED, spriteID,
           server.spriteStatisticsProxy ? server.spriteStatisticsProxy->GetValidCount(article->TableID()) : 0);
  }
  // This message carries the ArticleID from the table data, whereas the statistics go by TableID;
  // the two are not to be swapped.
  Notify(MSG_UI_POPULATION_ARTICLE_ACTIVE, false, article->TableData().ArticleID);
}

void GameLevelEvent::OnNAOpenBubble(int spriteID) {
  const Ptr<NormalArticle> article = spriteMgr ? spriteMgr->GetSprite<NormalArticle>(spriteID) : nullptr;
  if (!article) return;
  // No check for an earlier count is made, so a second call for the same article would add it
  // again. The count is updated before the tasks hear of the added article.
  CountArticle(*article);
  Notify(MSG_TASK_NOTIFYTASK_ADDED, spriteID);
  Notify(MSG_UI_POPULATION_ARTICLE_ACTIVE, true, article->TableData().ArticleID);
}

void GameLevelEvent::CountArticle(NormalArticle& article) {
  const GameServer& server = GameServer::GetInstance();
  // Adding comes first so that the count sent at the end includes this article. The book's entry
  // is tried on each call and takes the article's position along.
  if (server.spriteStatisticsProxy) server.spriteStatisticsProxy->Add(article.TableID());
  if (server.player && server.player->illustration) {
    server.player->illustration->Controller.TryAddIllustration(article.TableID(), article.TransformPos());
  }
  Notify(MSG_TASK_NOTIFYTASK_ARTICLE_COUNT_CHANGED, article.SpriteID(),
         server.spriteStatisticsProxy ? server.spriteStatisticsProxy->GetValidCount(article.TableID()) : 0);
}

}  // namespace fern
