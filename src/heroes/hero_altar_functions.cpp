/*
 * Runs three behaviours of a hero: resting at the altar, walking there for an upgrade, and
 * refilling buff uses. The first two share the helpers for the target, the unbinding and the altar
 * flag. The map's HeroItemData links the rest: CSHeroBuffRecoverFunction writes buffTimes there
 * and sends a message, on which CSHeroResetFunction decides whether the buffs are on.
 * CSHeroResetFunction::Init creates that record if needed, so for a hero without one it must run
 * before CSHeroBuffRecoverFunction::Init, which otherwise turns recovery off.
 */
#include "heroes/hero_altar_functions.h"

#include <limits>

#include "ai/characters/character_orders.h"
#include "ai/characters/move_target_data.h"
#include "ai/messages.h"
#include "ai/relations/ai_action_relation_proxy.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "config/table_row.h"
#include "core/effects/effect_manager.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "heroes/hero_config.h"
#include "heroes/hero_info_data.h"
#include "heroes/messages.h"
#include "sprites/base_sprite.h"
#include "sprites/creatures/character_sprite.h"
#include "sprites/creatures/creature_table_data.h"
#include "sprites/data/character_sprite_data.h"
#include "sprites/messages.h"
#include "sprites/sprite_proxy.h"

namespace fern {
namespace {

using namespace GameConstants;

// The callback writes to a local, so the answer must arrive before Notify returns. Without an
// answer the result is null.
Ptr<HeroInfoData> MapHeroes(const Object* asker) {
  Ptr<HeroInfoData> heroes;
  Notify(MSG_HERO_INFO_DATA, Action<Ptr<HeroInfoData>>(asker, [&](const Ptr<HeroInfoData>& data) { heroes = data; }));
  return heroes;
}

// Lets go of every binding of the hero under this bit, the last first.
void Unbind(const CharacterSprite* hero, int64_t bit) {
  const Ptr<AIActionRelationProxy>& relations = GameServer::GetInstance().aiRelationProxy;
  if (!hero || !relations) return;
  // The loop runs over a local vector, so unbinding may change the proxy's own list meanwhile.
  const std::vector<RelationItem> bound = relations->GetMissionRelation(hero->SpriteID(), bit);
  for (auto relation = bound.rbegin(); relation != bound.rend(); ++relation) {
    Notify(MSG_UNBIND_CHARACTER_ARTICLE, hero->SpriteID(), bit, relation->SpriteId, relation->FunctionType);
  }
}

int DoingCount(const CharacterSprite* hero, int64_t bit) {
  const Ptr<AIActionRelationProxy>& relations = GameServer::GetInstance().aiRelationProxy;
  return hero && relations ? relations->DoingCount(hero->SpriteID(), bit) : 0;
}

// The way to the altar: at a walk, or at a run when the player sent the hero.
bool AltarTarget(const CharacterSprite* hero, int altarId, MoveTargetData& data) {
  // These values stand when no altar is found, so a caller that gets false still has defined data,
  // with no target.
  data.TargetPos = Vec3(0);
  data.SpriteID = -1;
  data.Distance = -1;
  data.speed = hero ? hero->TableData->WalkSpeed : 0;
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  const Ptr<BaseSprite> altar = altarId >= 0 && sprites ? sprites->GetSprite(altarId) : nullptr;
  if (!hero || !altar) return false;
  data.SpriteID = altarId;
  data.TargetPos = hero->MoveToCell(altar->Position());
  data.Distance = 0;
  const BTConcrete* tree = hero->GetBTBase();
  if (tree && tree->GetDoFunctionReason() == DecisionReason::MissionAlloc) data.speed = hero->TableData->RunSpeed;
  return true;
}

void LeaveAltar(CharacterSprite* hero) {
  if (!hero) return;
  // The flag and the tree parameter are cleared together. MirrorOnAltar copies the flag into the
  // tree at Init, so a flag left set would mark the hero as on the altar again.
  hero->CharacterData->HeroOnAltarReset = false;
  if (BTConcrete* tree = hero->GetBTBase()) tree->UpdateParameter(BTConstant::HeroOnAltar, false);
}

void Restore(CharacterSprite& hero) {
  hero.SetHP(hero.TableData->HP);
  hero.SetSP(hero.TableData->SP);
  CharacterOrders::DoFunction(hero, CHARACTER_FUNCTION_IDLE, DecisionReason::BySelfWhenIdle);
}

// Whether the hero is still on the map: being born or living, not dying or dead.
bool Present(const CharacterSprite* hero) {
  if (!hero) return false;
  const int state = hero->GetStateID();
  return state != SpriteStateConstants::StateID_Dying && state != SpriteStateConstants::StateID_AfterDead;
}

void MirrorOnAltar(CharacterSprite* hero) {
  if (!hero) return;
  if (BTConcrete* tree = hero->GetBTBase()) {
    tree->UpdateParameter(BTConstant::HeroOnAltar, hero->CharacterData->HeroOnAltarReset);
  }
}

}  // namespace

void CSHeroResetFunction::Init(ISprite& sprite) {
  // A sprite that is no CharacterSprite gives null, which the later methods test for.
  _characterSprite = dynamic_cast<CharacterSprite*>(&sprite);
  if (!_characterSprite) return;
  _heroInfoData = MapHeroes(this);
  const CreatureTableData& row = *_characterSprite->TableData;
  if (const Ptr<HeroItemData> record = _heroInfoData ? _heroInfoData->AddHero(row.HeroType) : nullptr) {
    record->creatureTableId = row.ID;
    // An existing preference is kept; only a value below 1 takes the creature's Tendency1.
    if (record->collectPreference < 1)
      record->collectPreference = TableRow("table_creature", row.ID).Int("Tendency1", 0);
  }
  _doingCount = 0;
  exceptedTargetID = -1;
  // This first check sets the starting state; the subscriptions below only report later changes.
  CheckHeroBuff(_characterSprite->SpriteID(), false);
  MirrorOnAltar(_characterSprite);
  subscriptions.Add(MSG_CHARACTER_SP_CHANGED, {this, &CSHeroResetFunction::OnSpChanged});
  subscriptions.Add(MSG_CHARACTER_HERO_CHANGE_UPGRADE_ID, {this, &CSHeroResetFunction::OnUpgradeIdChanged});
  subscriptions.Add(MSG_CHARACTER_HERO_BUFF_TIMES_CHANGED, {this, &CSHeroResetFunction::OnBuffTimesChanged});
}

void CSHeroResetFunction::CheckHeroBuff(int spriteId, bool dead) {
  // The message may concern another sprite, and then this hero's state is left alone.
  if (!_characterSprite || spriteId != _characterSprite->SpriteID()) return;
  const CharacterSpriteData& data = *_characterSprite->CharacterData;
  const int heroType = _characterSprite->TableData->HeroType;
  const HeroConfig* config = HeroConfig::Configs(heroType);
  const Ptr<HeroItemData> record = _heroInfoData ? _heroInfoData->GetItemData(heroType) : nullptr;
  // With SkillCD 0 the uses do not matter. With SkillCD 60 and buffTimes 0 the buffs go off, and a
  // refill to 2 brings them back if the other conditions hold.
  const bool hasUses = (config && config->SkillCD < 1) || (record && record->buffTimes > 0);
  const bool on = data.HP > 0 && data.SP > 0 && data.UpgradeHeroId < 1 && hasUses && !dead;
  // Only changes are announced, so repeated checks do not add or delete the same buffs twice.
  if (on == alreadyAddBuff) return;
  alreadyAddBuff = on;
  Notify(MSG_HERO_BUFF_EVENT, _characterSprite->TableData->ID, on);
}

void CSHeroResetFunction::OnSpChanged(int spriteId, int) {
  // A dying hero is left out, so that a late change cannot switch its buffs on again.
  if (Present(_characterSprite)) CheckHeroBuff(spriteId, false);
}

void CSHeroResetFunction::OnUpgradeIdChanged(int spriteId, int) {
  if (Present(_characterSprite)) CheckHeroBuff(spriteId, false);
}

void CSHeroResetFunction::OnBuffTimesChanged(int heroType) {
  if (!Present(_characterSprite) || heroType != _characterSprite->TableData->HeroType) return;
  CheckHeroBuff(_characterSprite->SpriteID(), false);
}

void CSHeroResetFunction::Interrupt() {
  Unbind(_characterSprite, HERO_FUNCTION_RESET_IN_ALTAR);
  // With -1 MoveTarget fails until a new altar is set.
  exceptedTargetID = -1;
}

void CSHeroResetFunction::Stop() {
  // Passing dead as true turns the buffs off whatever the hero's HP and SP are. If both OnDead and
  // OnReleaseLevel run, the second finds alreadyAddBuff false and announces nothing.
  if (_characterSprite) CheckHeroBuff(_characterSprite->SpriteID(), true);
  subscriptions.Clear();
}

void CSHeroResetFunction::OnDead() { Stop(); }

void CSHeroResetFunction::OnReleaseLevel() { Stop(); }

void CSHeroResetFunction::ReadyCA(int) { _doingCount = DoingCount(_characterSprite, HERO_FUNCTION_RESET_IN_ALTAR); }

void CSHeroResetFunction::UnBindCA(int) {
  _doingCount = DoingCount(_characterSprite, HERO_FUNCTION_RESET_IN_ALTAR);
  LeaveAltar(_characterSprite);
}

void CSHeroResetFunction::TaskProgress(int, int, const ProgressArgs&, FunctionResultType res) {
  if (res != FunctionResultType::Done || !_characterSprite) return;
  // Unlike CSHeroUpgradeFunction, this one releases the altar binding itself before it refills the
  // hero.
  Interrupt();
  Restore(*_characterSprite);
  _characterSprite->EnableTouch(true);
}

bool CSHeroResetFunction::MoveTarget(MoveTargetData& data) {
  return AltarTarget(_characterSprite, exceptedTargetID, data);
}

void CSHeroUpgradeFunction::Init(ISprite& sprite) {
  _characterSprite = dynamic_cast<CharacterSprite*>(&sprite);
  _doingCount = 0;
  exceptedTargetID = -1;
  MirrorOnAltar(_characterSprite);
}

void CSHeroUpgradeFunction::Interrupt() {
  Unbind(_characterSprite, HERO_FUNCTION_UPGRADE);
  exceptedTargetID = -1;
}

void CSHeroUpgradeFunction::ReadyCA(int) { _doingCount = DoingCount(_characterSprite, HERO_FUNCTION_UPGRADE); }

void CSHeroUpgradeFunction::UnBindCA(int) {
  _doingCount = DoingCount(_characterSprite, HERO_FUNCTION_UPGRADE);
  LeaveAltar(_characterSprite);
}

// The altar lets go of the hero itself; the hero shows its change and dies, and the altar brings the next form.
void CSHeroUpgradeFunction::TaskProgress(int, int, const ProgressArgs&, FunctionResultType res) {
  if (res != FunctionResultType::Done || !_characterSprite) return;
  CharacterSprite& hero = *_characterSprite;
  // The tree is told before Restore and Dying, so the parameter is already set when they run.
  if (BTConcrete* tree = hero.GetBTBase()) tree->UpdateParameter(BTConstant::IsRegisterDead, true);
  Restore(hero);
  EffectManager::GetInstance().AddToWorld(hero.TableData->UpEffect,
                                          hero.Position() + hero.GetSpriteMount(hero.TableData->UpEffectLocation));
  hero.Dying();
}

bool CSHeroUpgradeFunction::MoveTarget(MoveTargetData& data) {
  return AltarTarget(_characterSprite, exceptedTargetID, data);
}

void CSHeroBuffRecoverFunction::Init(ISprite& sprite) {
  owner = dynamic_cast<CharacterSprite*>(&sprite);
  if (!owner) return;
  heroType = owner->TableData->HeroType;
  const HeroConfig* config = HeroConfig::Configs(heroType);
  // A SkillCD below 1 means that uses do not count, the same limit as in CheckHeroBuff, so there
  // is nothing to recover.
  needRecover = config && config->SkillCD > 0;
  if (!needRecover) return;
  const Ptr<HeroInfoData> heroes = MapHeroes(this);
  heroItemData = heroes ? heroes->GetItemData(heroType) : nullptr;
  // Past this test a true needRecover implies a record, on which OnUpdate and Recover rely without
  // checking.
  if (!heroItemData) {
    needRecover = false;
    return;
  }
  // A new hero gets its first uses at once, and says so, so that its buffs come on.
  if (heroItemData->buffRecoverTime == std::numeric_limits<float>::lowest()) {
    heroItemData->buffRecoverTime = static_cast<float>(config->SkillCD);
    heroItemData->buffTimes = config->SkillCount;
    Notify(MSG_CHARACTER_HERO_BUFF_TIMES_CHANGED, heroType);
  }
  owner->AddAccelerateItem(*this);
}

void CSHeroBuffRecoverFunction::OnUpdate(float dt) {
  // The countdown stops once it is below zero: 60 seconds less a step of 100 gives -40 and stays
  // there. Nothing is refilled here; that waits for Recover.
  if (needRecover && heroItemData->buffRecoverTime >= 0) heroItemData->buffRecoverTime -= dt;
}

bool CSHeroBuffRecoverFunction::AccelerateElapseTime(bool, int elapseTime, int) {
  OnUpdate(static_cast<float>(elapseTime));
  return false;
}

void CSHeroBuffRecoverFunction::Recover() {
  if (!needRecover || heroItemData->buffRecoverTime > 0) return;
  const HeroConfig* config = HeroConfig::Configs(heroType);
  if (!config) return;
  // Time past zero is dropped and the uses are set, not added: from -40 and 1 use, with SkillCD 60
  // and SkillCount 3, the hero gets 60 seconds and 3 uses.
  heroItemData->buffRecoverTime = static_cast<float>(config->SkillCD);
  heroItemData->buffTimes = config->SkillCount;
  Notify(MSG_CHARACTER_HERO_BUFF_TIMES_CHANGED, heroType);
}

}  // namespace fern
