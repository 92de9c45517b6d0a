/*
 * Runs a creature from its creation to its removal, tying together its table row, its record, a
 * behaviour tree with functions, and an animation controller. Init fetches the row and record
 * first, since the later steps read them, then sets up the base, the AI and the effects. Touches
 * mostly set parameters on the tree, and Update ticks the functions only while the creature is
 * living. Questions such as CanDoAttack go to the function concerned, while stamina, health and
 * the held article are kept in the record. A change of graphic drops the controller and resumes
 * the saved animation afterwards.
 */
#include "sprites/creatures/character_sprite.h"

#include <algorithm>

#include "ai/characters/cs_build_function.h"
#include "ai/characters/cs_collect_function.h"
#include "ai/characters/cs_drop_function.h"
#include "ai/characters/cs_transport_function.h"
#include "ai/combat/cs_attack_function.h"
#include "ai/combat/cs_be_attack_function.h"
#include "ai/functions/config_ai_function.h"
#include "ai/monsters/monster_merge_function.h"
#include "ai/relations/ai_action_relation_proxy.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "base/numbers.h"
#include "base/parse.h"
#include "config/caches/table_cache_proxy.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/util/game_utils.h"
#include "heroes/hero_function.h"
#include "heroes/hero_info_data.h"
#include "heroes/messages.h"
#include "level/messages.h"
#include "map/global_grid.h"
#include "persistence/identity_builder.h"
#include "platform/app/random.h"
#include "sprites/animation/animation_controller.h"
#include "sprites/animation/animation_helper.h"
#include "sprites/creatures/creature_table_data.h"
#include "sprites/creatures/creature_vitality.h"
#include "sprites/creatures/cs_table_data_cache.h"
#include "sprites/data/character_sprite_data.h"
#include "sprites/graphics/skeletal/spine_strategy.h"
#include "sprites/graphics/sprite_child.h"
#include "sprites/graphics/sprite_graphic.h"
#include "sprites/messages.h"
#include "sprites/sprite_proxy.h"
#include "ui/motion/tween_template.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr float kLoadScale = 0.8f;
constexpr float kLootScale = 0.4f;

const GameServer& Server() { return GameServer::GetInstance(); }

// Asks the relations and not the tree, unlike IsSleeping. Without a relation proxy the answer is
// no.
bool IsInBed(int spriteId) {
  const Ptr<AIActionRelationProxy>& relations = Server().aiRelationProxy;
  return relations && relations->DoingCount(spriteId, CHARACTER_FUNCTION_SLEEP) == 1;
}

// How the vitality table's pair of columns for the rest after a job begins; empty for a job that has none.
std::string_view WaitColumns(int64_t functionType) {
  switch (functionType) {
    case CHARACTER_FUNCTION_COLLECT: return "CollectWait";
    case CHARACTER_FUNCTION_ATTACK: return "AttackWait";
    // WaitBeforeDeciding appends Min and Max to this text as it stands, so it has to match the
    // table's column names letter for letter.
    case CHARACTER_FUNCTION_BUILD: return "BulildWait";
    case CHARACTER_FUNCTION_CLICK: return "ClickWait";
    case CHARACTER_FUNCTION_STAY_HOME: return "BirthWait";
    default: return {};
  }
}

}  // namespace

void CharacterSprite::Init(int spriteId, int64_t spriteType, const Ptr<BaseSpriteData>& data, bool isInitLevel) {
  // The row and record come before BaseSprite::Init because GetResName, one of the steps of Init,
  // reads TableData.
  TableData = Server().tableCacheProxy->CSTableCache()->GetCSTableData(data->ID);
  CharacterData = data.Cast<CharacterSpriteData>();
  ArticleFunction = TableData->FunctionType;
  BaseSprite::Init(spriteId, spriteType, data, isInitLevel);
  // Only a new record gets its HP and SP from the table; an existing one keeps the values it came
  // with.
  if (data->IsNewData) InitNewRecord();
  InitAI();
  if (IsType(SPRITE_CHARACTER_HERO)) heroFunction = Make<HeroFunction>(*this);
  effectController.Init(*this);
}

// Only persons are given a storage id here. HP and SP go through the setters, so the starting
// values are announced too.
void CharacterSprite::InitNewRecord() {
  if (IsType(SPRITE_CHARACTER_PERSON)) {
    CharacterData->StorageSpriteID =
        IdentityBuilder::GetInstance().DistributionRuntimeStorageID(STORAGE_ID_TYPE_BASE_SPRITE);
  }
  SetHP(TableData->HP);
  SetSP(TableData->SP);
}

void CharacterSprite::InitAI() {
  // A copy, so that ArticleFunction keeps just the bits of the row. A hero whose row has CanMerge
  // set gets two more bits here, and both the tree and the functions are made from them.
  int64_t bits = ArticleFunction;
  if (TableData->CanMerge) bits |= MONSTER_FUNCTION_PRE_BE_MERGER;
  if (IsType(SPRITE_CHARACTER_HERO)) bits |= HERO_FUNCTION_UPGRADE;
  MakeTree(*this, bits, TableData->AIConfig);
  // A thief's idling is a function without a sub-tree of its own.
  if (bits & MONSTER_FUNCTION_STEAL) bits |= MONSTER_FUNCTION_STEAL_IDLE;
  MakeFunctions(*this, ConfigAIFunctionMerge::Instance(), GAMEOBJECT_SPRITE_BIOLOGY, bits);
  WaitBeforeDeciding("BirthWait");
  // Dying sets this back to false.
  GetBTBase()->UpdateParameter(BTConstant::IsSurvial, true);
}

void CharacterSprite::Destroy(bool isExitLevel) {
  // The AI and the effects, which were set up on this sprite after the base, are ended before the
  // base is taken down.
  EndAI(isExitLevel);
  effectController.Clear();
  animationController = nullptr;
  BaseSprite::Destroy(isExitLevel);
}

void CharacterSprite::Update() {
  BaseSprite::Update();
  const float dt = GameUtils::GetDeltaTime();
  // The functions stop as soon as the creature is no longer living, but the animation below is
  // still ticked, so it can go on moving while it is born or dies.
  if (CanRunningBT()) UpdateFunctions(dt);
  if (heroFunction) heroFunction->Update(dt);
  if (animationController) animationController->Update();
}

void CharacterSprite::OnPause(bool isPause) {
  if (animationController) animationController->SetPause(isPause);
}

void CharacterSprite::Dying(const Ptr<SpriteSequenceAniData>& data) {
  BaseSprite::Dying(data);
  if (BTConcrete* tree = GetBTBase()) tree->UpdateParameter(BTConstant::IsSurvial, false);
}

// Being born counts as not valid, just as dying does, so until it is living CanRunningBT is false
// and clicks are ignored.
bool CharacterSprite::IsValid() const { return GetStateID() == SpriteStateConstants::StateID_Living; }

bool CharacterSprite::CanDrag() const {
  return !IsType(SPRITE_CHARACTER_MONSTER) && !IsDoing(HERO_FUNCTION_RESET_IN_ALTAR) && !IsInBed(id);
}

bool CharacterSprite::CanProssess() const { return !IsInBed(id); }

bool CharacterSprite::CanMergeInConfig() const { return TableData->CanMerge; }

void CharacterSprite::OnClick() {
  if (CanRunningBT()) GetBTBase()->UpdateParameter(BTConstant::IsClick, true);
}

void CharacterSprite::OnDoubleClick() { Notify(MSG_DOUBLE_CLICK_CHARACTER_SPRITE, id); }

void CharacterSprite::OnDrag(Vec3 position) {
  BaseSprite::OnDrag(position);
  // The base has already been told of the drag by now; what a refusal prevents is the move and the
  // tree's IsDrag.
  if (!CanDrag()) return;
  LogicPosition().position.SetData(position);
  if (CanRunningBT()) GetBTBase()->UpdateParameter(BTConstant::IsDrag, true);
}

void CharacterSprite::OnDropBehind(Cell, int dropSpriteID) {
  // Needs only a tree, not a living creature, so a drag that began while it lived is still ended
  // on the tree if it died in the hand.
  BTConcrete* tree = GetBTBase();
  if (!tree) return;
  tree->UpdateParameter(BTConstant::IsDrag, false);
  tree->UpdateParameter(BTConstant::IsDrop, true);
  if (const auto drop = GetFunction<CSDropFunction>(CHARACTER_FUNCTION_DROP)) drop->SetDropSprite(dropSpriteID);
}

void CharacterSprite::EnableTouch(bool enable) { Graphic()->EnableCollider(enable); }

// Compares the whole value and does not test bits: the tree reports one current function. Without
// a tree it is doing nothing, not even idling.
bool CharacterSprite::IsDoing(int64_t functionType) const {
  return GetBTBase() && GetBTBase()->GetDoFunctionType() == functionType;
}

bool CharacterSprite::IsIdle() const { return IsDoing(CHARACTER_FUNCTION_IDLE); }

bool CharacterSprite::IsTransporting() const { return IsDoing(CHARACTER_FUNCTION_TRANSPORT); }

bool CharacterSprite::IsStayingHome() const { return IsDoing(CHARACTER_FUNCTION_STAY_HOME); }

bool CharacterSprite::IsSleeping() const { return IsDoing(CHARACTER_FUNCTION_SLEEP); }

void CharacterSprite::ResetDecisionCD(int64_t functionType) {
  const std::string_view columns = WaitColumns(functionType);
  // Logs but goes on: the empty prefix looks up plain Min and Max, which fall back to 0 if absent,
  // and any earlier wait is still overwritten.
  if (columns.empty()) Logger::LogError("设置闲置cd时，错误的参数");
  WaitBeforeDeciding(columns);
}

// Without such columns, or without a band for the population, there is no wait.
void CharacterSprite::WaitBeforeDeciding(std::string_view columnPrefix) {
  BTConcrete* tree = GetBTBase();
  if (!tree) return;
  const TableRow band = Server().tableCacheProxy->CreatureVitality()->GetVitality();
  const std::string prefix(columnPrefix);
  const int seconds = platform::Random::Range(band.Int(prefix + "Min", 0), band.Int(prefix + "Max", 0));
  // Stored as a moment on the timer, not as a length: with the timer at 100 and 5 seconds drawn,
  // it becomes 105.
  tree->UpdateParameter(BTConstant::ForceIdleTime, GameUtils::GetTimer(true) + static_cast<float>(seconds));
}

bool CharacterSprite::CanDoAttack() const {
  const auto attack = GetFunction<CSAttackFunction>(CHARACTER_FUNCTION_ATTACK);
  return attack && attack->CanDoAttack();
}

bool CharacterSprite::CanDoBuild() const {
  const auto build = GetFunction<CSBuildFunction>(CHARACTER_FUNCTION_BUILD);
  return build && build->CanDoBuild();
}

bool CharacterSprite::CanDoCollect() const {
  const auto collect = GetFunction<CSCollectFunction>(CHARACTER_FUNCTION_COLLECT);
  return collect && collect->CanDoCollect();
}

bool CharacterSprite::CanBeToMerge() const {
  const auto merge = GetFunction<MonsterMergeFunction>(MONSTER_FUNCTION_MERGER);
  return merge && merge->CanBeToMerge();
}

bool CharacterSprite::CanBeAttacked(bool isCareSpriteType, int64_t attackerType) const {
  const auto victim = GetFunction<CSBeAttackFunction>(CHARACTER_FUNCTION_BEATTACK);
  return victim && victim->CanBeAttacked(isCareSpriteType, attackerType);
}

// Hands the damage to the function and does not touch HP itself; without that function the hit is
// lost.
void CharacterSprite::BeAttack(float damage) {
  if (const auto victim = GetFunction<IBeAttack>(CHARACTER_FUNCTION_BEATTACK)) victim->BeAttack(damage);
}

// A hero's preference comes from its entry in the list of heroes and a person's from the table.
// Monsters, and heroes without an entry, give -1.
int CharacterSprite::CollectTendencyID() const {
  if (IsType(SPRITE_CHARACTER_HERO)) {
    const Ptr<HeroItemData> hero = HeroItem();
    return hero ? hero->collectPreference : -1;
  }
  return IsType(SPRITE_CHARACTER_PERSON) ? TableData->CollectTendency1 : -1;
}

void CharacterSprite::SetSP(int value) {
  // Written before the message goes out, so a listener that reads the record finds the new value.
  CharacterData->SP = value;
  Notify(MSG_CHARACTER_SP_CHANGED, id, value);
}

void CharacterSprite::ChangeSP(int change) { SetSP(CharacterData->SP + change); }

void CharacterSprite::SetHP(float value) {
  CharacterData->HP = value;
  // The message carries a whole number while the record keeps the fraction, so an exact value has
  // to be read from the record.
  Notify(MSG_CHARACTER_HP_CHANGE, id, ToInt(value));
}

void CharacterSprite::ChangeHP(float change) { SetHP(CharacterData->HP + change); }

void CharacterSprite::UseSP(int64_t functionType) {
  // The answer comes back through the callback and is read right after, so it has to arrive during
  // the call; with no answer NeedEnergy keeps its last value. "1" makes work cost stamina, while
  // "0" or text that is no number makes it free.
  Notify(MSG_LEVEL_PROPERTY, "CostType", Action<std::string>(this, [this](const std::string& costType) {
           NeedEnergy = TryParseInt(costType).value_or(0) > 0;
         }));
  if (!NeedEnergy || (heroFunction && heroFunction->IsUnLimitUp())) return;
  // Nothing stops at zero: with 2 SP left, a job that costs 3 leaves -1. A function without a cost
  // of its own takes 0, yet the unchanged value is still announced.
  ChangeSP(-(StaminaCost(functionType) + (DEBUG_MODEL ? DEBUG_WORKER_SP_EXPEND : 0)));
}

int CharacterSprite::StaminaCost(int64_t functionType) const {
  switch (functionType) {
    case CHARACTER_FUNCTION_COLLECT: return TableData->CollectExpend;
    case CHARACTER_FUNCTION_BUILD: return TableData->BuildExpend;
    case CHARACTER_FUNCTION_ATTACK: return TableData->AttackExpend;
    default: return 0;
  }
}

// Measured against the cheapest of the three jobs, whether or not the creature has the function
// for it. With costs of 5, 3 and 4, 3 SP is enough and 2 is not. NeedToSleep rests on this.
bool CharacterSprite::HasSpToDoSomething() const {
  return CharacterData->SP >= std::min({TableData->AttackExpend, TableData->CollectExpend, TableData->BuildExpend});
}

// It stands in front of the target, in the middle of one of the cell's two near edges.
Vec3 CharacterSprite::MoveToCell(Vec3 target, Vec3 from) {
  const Vec2 way =
      GlobalGrid::ConvertWorldToCellInterpolated(target) - GlobalGrid::ConvertWorldToCellInterpolated(from);
  // The signed differences are compared, not their sizes, and a tie takes the second edge. For a
  // target in cell (3, 5), a way of (2, 4) gives (3.5, 5), and a way of (4, 1) gives (3, 5.5).
  const Vec2 edge = way.y > way.x ? Vec2(0.5f, 0) : Vec2(0, 0.5f);
  return GlobalGrid::ConvertCellInterpolatedToWorld(Vec2(GlobalGrid::ConvertWorldToCell(target)) + edge);
}

void CharacterSprite::FaceToTarget(int64_t functionType) {
  // Creatures whose row has no positive Direction are never turned here.
  if (TableRow("table_sprite", TableID()).Int("Direction") <= 0) return;
  for (const RelationItem& relation : Server().aiRelationProxy->GetMissionRelation(id, functionType)) {
    const Ptr<BaseSprite> target = Server().spriteProxy->GetSprite(relation.SpriteId);
    // A partner may be gone while its relation remains, so the first one that still exists is
    // faced and the rest are left out.
    if (!target) continue;
    Vec3 orientation;
    // Both points are in cell coordinates, so they can be compared; its own keeps the fraction,
    // because it may stand between cells. The orientation is only there to satisfy the call.
    SetDirection(CalculateDirection(Vec3(GlobalGrid::ConvertWorldToCellInterpolated(Position()), 0),
                                    Vec3(target->Coordinate(), 0), orientation));
    return;
  }
}

// The picture hangs at the mount named in the creature's row, and is known by the article id,
// which is what takes it off again.
Ptr<SpriteChild> CharacterSprite::Hold(int articleId, float scale) {
  const Vec3 hands = GetSpriteMount(TableRow("table_creature", TableID()).Text("CarriageLocation"));
  SpriteChildLook look;
  look.localPos = hands;
  look.localScale = Vec3(scale);
  return AddChild(articleId, look);
}

void CharacterSprite::SetCollectData(int articleId) {
  // Recorded before ReadData, which is passed no id, and kept because RemoveCollectData finds the
  // picture by it.
  CharacterData->CollectArticleId = articleId;
  if (const auto transport = GetFunction<CSTransportFunction>(CHARACTER_FUNCTION_TRANSPORT)) transport->ReadData();
  const Ptr<SpriteChild> load = Hold(articleId, kLoadScale);
  // The last scale is the one that Hold already gave, so the bounce ends at the load's normal
  // size.
  TweenTemplate::ScaleSequence(*load->Transform(), {0.2f, 0.4f, 0.2f, 0.4f}, {1.12f, 0.72f, 0.96f, kLoadScale});
}

void CharacterSprite::RemoveCollectData() {
  // Has to come before the reset: with -1 already in the record, the picture could no longer be
  // found and would stay in its hands.
  RemoveChild(CharacterData->CollectArticleId);
  CharacterData->CollectArticleId = -1;
}

void CharacterSprite::SetStealData(int articleId) {
  CharacterData->StealArticleID = articleId;
  Hold(articleId, kLootScale);
}

void CharacterSprite::RemoveStealData() {
  RemoveChild(CharacterData->StealArticleID);
  CharacterData->StealArticleID = -1;
}

// Asks for the list by message each time and keeps nothing. The callback writes to a local
// variable, so it must run before Notify returns. The result is null if nobody answers, if there
// is no list, or if it has no entry for this HeroType.
Ptr<HeroItemData> CharacterSprite::HeroItem() const {
  Ptr<HeroItemData> item;
  Notify(MSG_HERO_INFO_DATA, Action<Ptr<HeroInfoData>>(this, [&](const Ptr<HeroInfoData>& heroes) {
           if (heroes) item = heroes->GetItemData(TableData->HeroType);
         }));
  return item;
}

void CharacterSprite::SetUpgradeHeroId(int value) {
  CharacterData->UpgradeHeroId = value;
  Notify(MSG_CHARACTER_HERO_CHANGE_UPGRADE_ID, id, value);
}

void CharacterSprite::StandOnTheAltar(int altarSpriteId) {
  Vec3 orientation;
  // The direction is fixed, towards negative x, and is set even if the altar cannot be found; only
  // the move depends on the altar.
  SetDirection(CalculateDirection({}, {-1, 0, 0}, orientation));
  if (const Ptr<BaseSprite> altar = Server().spriteProxy->GetSprite(altarSpriteId)) {
    LogicPosition().position.SetData(altar->Position());
  }
}

std::string CharacterSprite::GetResName() const {
  const Ptr<HeroItemData> hero = HeroItem();
  // A skin of 0 or less means the ordinary look. The columns count from 0 and the skins from 1, so
  // skin 1 reads Skin0 and skin 3 reads Skin2.
  if (!hero || hero->skin <= 0) return TableData->Res;
  return TableRow("table_creature", TableID()).Text(Format("Skin{0}", hero->skin - 1));
}

void CharacterSprite::LoadResourceOver() {
  BaseSprite::LoadResourceOver();
  // Made anew after each load, because the controller is built on the strategy of the graphic that
  // was just loaded.
  animationController = AnimationHelper::CreateAnimation(Graphic()->Strategy().As<SpineStrategy>(), AniMode());
  Graphic()->SetSortingLayer("TopArticleLayer");
}

void CharacterSprite::ChangeSpriteGraphic(int graphicType, int dirType, std::string_view name) {
  // If a second change begins before the first is over, there is no controller, and the animation
  // saved the first time is kept.
  if (animationController) {
    cacheAnim = animationController->CurrentAnimation();
    animationController->Destory();
    animationController = nullptr;
  }
  effectController.Clear();
  BaseSprite::ChangeSpriteGraphic(graphicType, dirType, name);
}

void CharacterSprite::ChangeSpriteGraphicOver() {
  // The effects were cleared when the change began, and DoAnimation plays through them, so they
  // are set up again first.
  effectController.Init(*this);
  DoAnimation(cacheAnim);
}

void CharacterSprite::DoAnimation(ECharacterAnimations animation) {
  // Played even while there is no controller, so the effect does not depend on the graphic having
  // an animation.
  effectController.PlayEffectWithAnimation(animation);
  if (animationController) animationController->SetAnimation(animation);
}

bool CharacterSprite::AccelerateElapseTime(bool isBegin, int elapseTime, int step) {
  return accelerate.AccelerateElapseTime(isBegin, elapseTime, step);
}

}  // namespace fern
