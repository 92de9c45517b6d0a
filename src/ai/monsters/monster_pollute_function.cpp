/*
 * Carries a pollution from the choice of a cell to its fouling. SetTargetCell shuts the gate by
 * setting MonsterEnableActiveTime to -1, MoveTarget gives the way there, and repeated calls of
 * Pollute then follow the time that OnUpdate counts down. Success and Interrupt both go through
 * ReopenGate, which starts the rest before the next activity.
 */
#include "ai/monsters/monster_pollute_function.h"

#include "ai/characters/move_target_data.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "config/table_row.h"
#include "core/effects/effect_manager.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/sound/sound_manager.h"
#include "core/util/fixed_random.h"
#include "hud/messages.h"
#include "map/cell_state.h"
#include "map/global_grid.h"
#include "map/map_transfer.h"
#include "map/messages.h"
#include "platform/app/clock.h"
#include "sprites/creatures/character_sprite.h"
#include "sprites/creatures/creature_table_data.h"

namespace fern {
namespace {

using namespace GameConstants;

std::string Column(const CharacterSprite& monster, const char* name) {
  return TableRow("table_creature", monster.TableID()).Text(name);
}

}  // namespace

void MonsterPolluteFunction::Init(ISprite& sprite) {
  owner = &Require(dynamic_cast<CharacterSprite*>(&sprite));
  if (BTConcrete* tree = owner->GetBTBase()) tree->UpdateParameter(BTConstant::CanPollute, true);
  cell = {0, 0};
  IsPolluting = false;
  chosen = false;
  needTime = 0;
  random = Make<FixedRandom>();
}

void MonsterPolluteFunction::SetTargetCell(Cell target) {
  if (BTConcrete* tree = owner->GetBTBase()) tree->UpdateParameter(BTConstant::MonsterEnableActiveTime, -1.0f);
  cell = target;
  chosen = true;
  SoundManager::GetInstance().PlayOneshotSound(Column(*owner, "StartpoSound"));
}

bool MonsterPolluteFunction::MoveTarget(MoveTargetData& data) {
  // The target is a cell, so no sprite is named.
  data.SpriteID = -1;
  data.TargetPos = owner->MoveToCell(GlobalGrid::ConvertCellToWorld(cell));
  data.Distance = 0;
  data.speed = owner->TableData->RunSpeed;
  return true;
}

// The count stops once it is below zero; Pollute takes zero or less as finished.
void MonsterPolluteFunction::OnUpdate(float dt) {
  if (needTime >= 0) needTime -= dt;
}

FunctionResultType MonsterPolluteFunction::Pollute() {
  // The first call loads the time, so the walk to the cell doesn't shorten it. The flag is set
  // before the cell is checked, so that the Interrupt below also takes down the effects just
  // started.
  if (!IsPolluting) {
    StartEffects();
    IsPolluting = true;
    needTime = owner->TableData->PolluteTime;
  }
  const Ptr<MapTransfer>& map = GameServer::GetInstance().mapProxy;
  if (!map || !map->IsState(cell, CellState::Normal)) {
    Interrupt();
    return FunctionResultType::Interrupted;
  }
  const float total = owner->TableData->PolluteTime;
  if (needTime > 0) {
    // With a PolluteTime of 4 and 1 left, the progress is (4 - 1) / 4 = 0.75.
    Notify(MSG_HUD_NOTIFYHUD_POLLUTE, cell, total > 0 ? (total - needTime) / total : 0.0f);
    return FunctionResultType::Doing;
  }
  Notify(MSG_HUD_NOTIFYHUD_POLLUTE, cell, 1.0f);
  // Both flags are cleared before the cell is infected; an Interrupt raised by that message then
  // finds nothing to break off.
  IsPolluting = false;
  ReopenGate();
  StopEffects();
  Notify(MSG_CELL_DO_INFECT, cell, owner->TableData->PolluteValue);
  return FunctionResultType::Done;
}

// A pollution broken off on the way reopens the gate too, or the monster would never be free again.
void MonsterPolluteFunction::Interrupt() {
  if (!owner) return;
  if (IsPolluting) {
    IsPolluting = false;
    Notify(MSG_HUD_NOTIFYHUD_POLLUTE_BREAK, cell);
    ReopenGate();
    StopEffects();
  } else if (chosen) {
    // Chosen but not begun: there is no progress to break and no effect to remove. With neither
    // flag set nothing happens, so a repeated call doesn't draw a new rest.
    ReopenGate();
  }
}

// At real time 100, a drawn wait of 7 puts 107 in the parameter.
void MonsterPolluteFunction::ReopenGate() {
  chosen = false;
  const float now = static_cast<float>(platform::Clock::RealTimeSinceStartup());
  const int wait = random->Next(owner->TableData->ActivityCDMin, owner->TableData->ActivityCDMax);
  if (BTConcrete* tree = owner->GetBTBase()) {
    tree->UpdateParameter(BTConstant::MonsterEnableActiveTime, now + static_cast<float>(wait));
  }
}

void MonsterPolluteFunction::StartEffects() {
  const std::string body = Column(*owner, "PolluteBobyEffect");
  if (!body.empty()) owner->AddEffect(body, Column(*owner, "PolluteBobyEffectLocation"));
  landEffect = EffectManager::GetInstance().AddToWorld(Column(*owner, "PolluteLandEffect"),
                                                       GlobalGrid::ConvertCellToWorld(cell));
  SoundManager::GetInstance().PlayLoopSound(owner->SpriteID(), Column(*owner, "PollutingSound"));
}

// Undoes StartEffects by the same columns; landEffect is then dropped so that it isn't removed
// twice.
void MonsterPolluteFunction::StopEffects() {
  const std::string body = Column(*owner, "PolluteBobyEffect");
  if (!body.empty()) owner->RemoveEffect(body);
  if (landEffect) EffectManager::GetInstance().RemoveFromWorld(landEffect);
  landEffect = nullptr;
  SoundManager::GetInstance().StopLoopSound(owner->SpriteID(), Column(*owner, "PollutingSound"));
}

}  // namespace fern
