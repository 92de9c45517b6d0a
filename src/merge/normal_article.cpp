/*
 * Runs one article on the map: its saved record, its table row, its behaviour tree and the
 * functions chosen by its ArticleFunction bits. Init sets these up in a fixed order, Update then
 * advances functions and categories by a time scaled to the ground, and input such as clicks and
 * drags becomes tree flags, function calls and messages. Changes of the ground arrive through the
 * cell state methods, which set the speed and tell listeners. An article with nothing left to do
 * can rest in a SpriteMemory until WakeTick, and time away is replayed through
 * AccelerateElapseTime.
 */
#include "merge/normal_article.h"

#include <algorithm>
#include <utility>

#include "activities/operational_activities.h"
#include "ads_analytics/messages.h"
#include "ai/combat/na_be_attacked_function.h"
#include "ai/functions/config_ai_function.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "articles/functions/na_be_stolen_function.h"
#include "articles/functions/na_build_function.h"
#include "articles/functions/na_collect_function.h"
#include "articles/functions/na_dragon_room_function.h"
#include "articles/functions/na_substitute_function.h"
#include "articles/functions/na_un_lock_cell_function.h"
#include "base/format.h"
#include "base/lists.h"
#include "base/numbers.h"
#include "config/base_config.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/score/score_system_control.h"
#include "core/sound/sound_manager.h"
#include "hud/messages.h"
#include "map/cell_proxy.h"
#include "map/map_transfer.h"
#include "map/messages.h"
#include "map/occupancy/treasure_proxy.h"
#include "merge/articles/article_body_inner_child.h"
#include "merge/articles/article_simple_move.h"
#include "merge/messages.h"
#include "merge/normal_article_data.h"
#include "newhome/orders/spine_order_data.h"
#include "persistence/identity_builder.h"
#include "persistence/player.h"
#include "platform/app/clock.h"
#include "platform/scene/node.h"
#include "specials/rain/adjust_data.h"
#include "sprites/animation/animation_controller.h"
#include "sprites/animation/animation_helper.h"
#include "sprites/graphics/skeletal/spine_strategy.h"
#include "sprites/graphics/sprite_child.h"
#include "sprites/graphics/sprite_graphic.h"
#include "sprites/sprite_category.h"
#include "sprites/sprite_memory.h"
#include "sprites/sprite_statistics_proxy.h"
#include "tutorial/messages.h"
#include "tutorial/trigger.h"
#include "ui/motion/tween_template.h"

namespace fern {
namespace {

using namespace GameConstants;

// Other records name an article with one of these by its storage id.
constexpr int64_t kStoredFunctions =
    ARTICLE_FUNCTION_SLEEP | ARTICLE_FUNCTION_SPINE_ORDER | ARTICLE_FUNCTION_NEW_TREASURE | ARTICLE_FUNCTION_LOP;
constexpr int kSeasonConfigRow = 2001;
constexpr int kDestroyable = -1;  // as a price
constexpr int kAtWork = 1;        // as the status of felling, or of a miracle

constexpr char kActivityIcon[] = "ui_argb_newpass_iconxie";
const Vec3 kActivityIconBob{0, 0.12f, 0};
constexpr float kActivityIconPeriod = 5;

GameServer& Server() { return GameServer::GetInstance(); }

bool IsPolluted(CellState state) { return state == CellState::Infected || state == CellState::Serious; }

// The first answer of an article's eating functions that is one.
EatResult AskEaters(const NormalArticle& article, EatResult (IAIArticleNeedEat::*ask)(int), int senderSpriteID) {
  for (size_t i = 0; i < article.Functions().size(); ++i) {
    const auto eater = article.Functions()[i].second.As<IAIArticleNeedEat>();
    if (!eater) continue;
    // CantProcess passes the question on to the next function; any other answer ends the search.
    if (const EatResult result = (*eater.*ask)(senderSpriteID); result != EatResult::CantProcess) return result;
  }
  return EatResult::CantProcess;
}

// A category's update may end the article or make its categories anew, so each is looked for again after it.
void TickCategories(std::vector<Ptr<ISpriteCategoryUpdate>>& categories, float dt) {
  for (size_t i = 0; i < categories.size();) {
    // Held by its own pointer, so that the category outlives its update even if the list is
    // cleared meanwhile.
    const Ptr<ISpriteCategoryUpdate> category = categories[i];
    category->OnUpdate(dt);
    if (i < categories.size() && categories[i] == category && !category->Owes()) {
      // The index stays put after an erase, because the next category has moved into this place.
      categories.erase(categories.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
}

}  // namespace

void NormalArticle::Init(int spriteId, int64_t spriteType, const Ptr<BaseSpriteData>& data, bool isInitLevel) {
  // Whatever can refuse the article comes before anything of it is in the scene.
  record = data.Cast<NormalArticleData>().Get();
  tableData = &NormalArticleTableData::Of(data->ID);
  ArticleSprite::Init(spriteId, spriteType, data, isInitLevel);

  // A copy of the row's bits, since AddImpliedFunctions adds some that hold for this article
  // alone.
  ArticleFunction = tableData->ArticleFunction;
  if (ArticleFunction & ARTICLE_FUNCTION_TIMEDROP) articleBodyInnerChild = Make<ArticleBodyInnerChild>(*this);
  size = {tableData->SizeWidth, tableData->SizeHeight};
  if (record->articleStateType == 0) record->articleStateType = ARTICLE_STATE_STANDARD;
  // A loaded article that already has an id keeps it, or the records that name it would lose it.
  if ((ArticleFunction & kStoredFunctions) && (record->IsNewData || record->StorageSpriteID < 0)) {
    record->StorageSpriteID = IdentityBuilder::GetInstance().DistributionRuntimeStorageID(STORAGE_ID_TYPE_BASE_SPRITE);
  }
  AddState(ARTICLE_NOT_LIVE);
  categories = ConfigSpriteCategory::GetCategory(*this, GAMEOBJECT_SPRITE_ARTICLE, spriteType).Values();
  tickedCategories.clear();
  for (const Ptr<ISpriteCategory>& category : categories) {
    Ptr<ISpriteCategoryUpdate> ticked = category.As<ISpriteCategoryUpdate>();
    // Only categories that still owe work are ticked. TickCategories drops each one once it owes
    // nothing, and MayRest waits for this list to empty.
    if (ticked && ticked->Owes()) tickedCategories.push_back(std::move(ticked));
  }
  InitAI();
}

void NormalArticle::InitAI() {
  // Must come first: the tree and the functions are both made from the finished bits.
  AddImpliedFunctions();
  MakeTree(*this, ArticleFunction, tableData->AIConfig);
  MakeFunctions(*this, ConfigAIFunctionMerge::Instance(), GAMEOBJECT_SPRITE_ARTICLE, ArticleFunction);
  SetTreeFlag(BTConstant::IsSurvial, true);
  SetTreeFlag(BTConstant::Enable3Choose1, (ArticleFunction & ARTICLE_FUNCTION_3CHOOSE1) != 0);
  // A loaded article keeps the health it was saved with.
  if (record->IsNewData) record->hp = static_cast<float>(tableData->HP);
  // Comes after MakeFunctions, because it looks up a function made there.
  InitSubstituteStatus();
}

void NormalArticle::AddImpliedFunctions() {
  // This bit comes from the saved state and not from the row, so an article of the same kind
  // outside a big bubble does not get it here.
  if (record->articleStateType == ARTICLE_STATE_BUBBLE_BIG) {
    ArticleFunction |= ARTICLE_FUNCTION_BUBBLE_BIG;
    // Reported for a new article only, so loading the level again does not count as another
    // appearance.
    if (record->IsNewData) {
      Notify(MSG_BI_EVENT, "bigbubble_appear",
             {{"levelid", ToText(Server().mapProxy->LevelId())}, {"articleid", ToText(TableID())}});
    }
  }
  if (tableData->EnableMove) ArticleFunction |= ARTICLE_FUNCTION_DRAG;
  if (ArticleFunction & ARTICLE_FUNCTION_ALTAR) ArticleFunction |= ARTICLE_FUNCTION_ALTAR_UPGRADE;
  ArticleFunction |= ARTICLE_FUNCTION_BE_THUNDER_MOUNT;
}

void NormalArticle::InitSubstituteStatus() {
  const auto substitute = GetFunction<NASubstituteFunction>(ARTICLE_FUNCTION_SUBSTITUTE);
  if (!substitute) return;
  substitute->SetFlag(SubstituteType::Chain);
  substitute->SetFlag(SubstituteType::ChainGroup);
  const int lastLevelWithoutSeasons = BaseConfig(kSeasonConfigRow).Int("Parameter2");
  // The configured level itself is still without seasons: with a parameter of 10, level 10 does
  // not set the flag and level 11 does.
  if (Server().player->scoreSystem->HeroicInstanceLevel() > lastLevelWithoutSeasons) {
    substitute->SetFlag(SubstituteType::Season);
  }
  substitute->SetFlag(SubstituteType::HomeLevel);
}

void NormalArticle::SetTreeFlag(const TreeParameter<bool>& name, bool value) {
  // An article can be without a tree, and then the flag is dropped silently.
  if (BTConcrete* tree = GetBTBase()) tree->UpdateParameter(name, value);
}

void NormalArticle::Update() {
  ArticleSprite::Update();
  UpdateActivityIcon();
  const float dt = platform::Clock::DeltaTime() * TimeScale();
  // Functions stand still while the tree may not run; the categories below are ticked all the
  // same.
  if (CanRunningBT()) UpdateFunctions(dt);
  TickCategories(tickedCategories, dt);
  // The exchange is reached only for a broken coin and makes its report happen once in the life of
  // this object.
  if (tableData->ArticleType == SPRITE_ARTICLE_BROKEN_COIN && !std::exchange(hasReportedCoin, true)) {
    Notify(MSG_HUD_NOTIFY_CURRENCY_REDUNDANCY, id, record->coin);
  }
}

// Takes this object off the tree as its watcher before it is gone.
NormalArticle::~NormalArticle() { EndRest(); }

// Each condition stands for work that Update would still have to do. A row with activity icons
// rules out rest altogether, because UpdateActivityIcon learns of a starting or ending activity
// only by asking on each update.
bool NormalArticle::MayRest() const {
  return !PlaysEffects() && ArticleMove()->Idle() && tickedCategories.empty() && !hasShowActivityIcon &&
         tableData->ActivityIconIDs.empty() &&
         (hasReportedCoin || tableData->ArticleType != SPRITE_ARTICLE_BROKEN_COIN) && FunctionsSettled();
}

void NormalArticle::RestIn(SpriteMemory& memory) {
  restingIn = &memory;
  // A changed tree parameter is what the resting article watches for, since its own update no
  // longer looks.
  if (BTConcrete* tree = GetBTBase()) tree->WatchParameters(this);
}

void NormalArticle::WakeTick() {
  // Copied first, because EndRest clears the member. Clearing it before the call to Wake also
  // means that a nested WakeTick finds nothing to do.
  SpriteMemory* memory = restingIn;
  if (!memory) return;
  EndRest();
  memory->Wake(id);
}

void NormalArticle::EndRest() {
  // Does nothing for an article that is not resting, so it can be called from several places.
  if (!std::exchange(restingIn, nullptr)) return;
  if (BTConcrete* tree = GetBTBase()) tree->WatchParameters(nullptr);
}

NormalArticle::RestPrint NormalArticle::Print() const {
  const BTConcrete* tree = GetBTBase();
  // Without a tree the change count is 0.
  return {.treeChanges = tree ? tree->Parameters().Changes() : 0,
          .playsEffects = PlaysEffects(),
          .idleMove = ArticleMove()->Idle(),
          .iconShown = hasShowActivityIcon,
          .coinReported = hasReportedCoin,
          .owed = tickedCategories.size()};
}

void NormalArticle::Dying(const Ptr<SpriteSequenceAniData>& data) {
  // Asked before the base class handles the death, so the answers describe the article as it was.
  // Only a living article on healthy ground and outside a big bubble is taken off the statistics.
  if (!MonitorDead() && IsType(GAMEOBJECT_SPRITE_ARTICLE) && IsOnNormalCells() && !IsInState(ARTICLE_BUBBLE_BIG)) {
    Server().spriteStatisticsProxy->Reduce(TableID());
  }
  ArticleSprite::Dying(data);
  SetTreeFlag(BTConstant::IsSurvial, false);
}

void NormalArticle::Destroy(bool isExitLevel) {
  // Rest ends while the article still has its id and its tree; EndAI comes after.
  WakeTick();
  EndAI(isExitLevel);
  ClearAccelerate();
  ArticleSprite::Destroy(isExitLevel);
}

bool NormalArticle::CanDrag() const { return tableData->EnableMove && CanProssess(); }

bool NormalArticle::CanProssess() const { return IsValidHandle(ARTICLE_PROSSESS); }

bool NormalArticle::EnableMerge() const {
  return tableData->EnableMerge && !MonitorDead() && IsValidHandle(ARTICLE_MERGE) &&
         IsValidHandle(ARTICLE_CAN_PREVIEW_MERGE);
}

bool NormalArticle::EnableEat() const { return CanEat() && IsValidHandle(ARTICLE_CAN_EAT); }

bool NormalArticle::CanDestroy() const {
  // The price serves as a marker here: only the value -1 lets the article be destroyed.
  return tableData->Price_heroicInstance == kDestroyable && IsValidHandle(ARTICLE_CAN_DESTROY);
}

// Needs a tree, a state that allows AI and suitable ground. Callers ask again each time, since
// state and ground can change between frames.
bool NormalArticle::CanRunningBT() { return GetBTBase() && IsValidHandle(ARTICLE_AI_RUN) && CanRunOnThisGround(); }

bool NormalArticle::CanBeCollected(bool includeDoing) const {
  const auto function = GetFunction<NACollectFunction>(ARTICLE_FUNCTION_COLLECT);
  // Without the function the answer is false; the four questions below work the same way.
  return function && function->CanBeCollected(includeDoing);
}

bool NormalArticle::CanBeBuilt(bool includeDoing) const {
  const auto function = GetFunction<NABuildFunction>(ARTICLE_FUNCTION_BUILD);
  return function && function->CanBeBuilt(includeDoing);
}

bool NormalArticle::CanBeAttacked(bool includeDoing) const {
  const auto function = GetFunction<NABeAttackedFunction>(ARTICLE_FUNCTION_BEATTACK);
  return function && function->CanBeAttacked(includeDoing);
}

bool NormalArticle::CanEnterToSleep() const {
  const auto function = GetFunction<NADragonRoomFunction>(ARTICLE_FUNCTION_SLEEP);
  return function && function->CanEnterToSleep();
}

bool NormalArticle::CanBeStolen() const {
  const auto function = GetFunction<NABeStolenFunction>(ARTICLE_FUNCTION_STEAL);
  return function && function->CanBeStolen();
}

void NormalArticle::BeAttack(float damage) {
  if (const auto function = GetFunction<IBeAttack>(ARTICLE_FUNCTION_BEATTACK)) function->BeAttack(damage);
}

int NormalArticle::UseCount() const {
  const bool isConstructing = record->buldNoBindHoldWorker && tableData->BuildNoBindUseWorker;
  // Each true condition adds one, so the result runs from 0 to 3. An article that holds a worker
  // for building and is being felled gives 2.
  return isConstructing + (record->lopStatus == kAtWork) + (record->miracleStatus == kAtWork);
}

void NormalArticle::OnClick() {
  if (!CanProssess()) return;
  ArticleSprite::OnClick();
  const TableRow row("table_article", TableID());
  // Off healthy ground the click is silent, but the messages below still go out.
  if (IsOnNormalCells()) SoundManager::GetInstance().PlayOneshotSound(row.Get("SoundClick"));
  // The flag is set only while the tree may run, so a click on a halted article is not stored up
  // for later.
  if (CanRunningBT()) SetTreeFlag(BTConstant::IsClick, true);
  if (IsType(SPRITE_ARTICLE_GUIDE)) {
    Notify(MSG_TUTORIAL_TRIGGER, TutorialTriggerKind::ENTER_LEVEL, row.Int("ClickTutorial"), 1);
  } else {
    Notify(MSG_TUTORIAL_TRIGGER, TutorialTriggerKind::CLICK_ITEM, TableID(), -1);
  }
  Notify(MSG_NORMAL_ARTICLE_CLICK, id);
  Notify(MSG_TUTORIAL_WAIT_CLICK, id);
}

void NormalArticle::OnDoubleClick() {
  if (!CanProssess()) return;
  ArticleSprite::OnDoubleClick();
  // Building goes first: an article with both functions shows only the build effect.
  if (ArticleFunction & ARTICLE_FUNCTION_BUILD) {
    AddEffect(tableData->BuildAffirmEffect, tableData->BuildAffirmEffectLocation);
  } else if (ArticleFunction & ARTICLE_FUNCTION_COLLECT) {
    AddEffect(tableData->CollectAffirmEffect, tableData->CollectAffirmEffectLocation);
  }
  Notify(MSG_DOUBLE_CLICK_NORMAL_ARTICLE, id);
}

void NormalArticle::OnDrag(Vec3 position) {
  if (!CanProssess()) return;
  ArticleSprite::OnDrag(position);
  AddState(ARTICLE_DRAG);
  if (CanRunningBT()) SetTreeFlag(BTConstant::IsDrag, true);
  if (const auto drag = GetFunction<IAIDragFunction>(ARTICLE_FUNCTION_DRAG)) drag->Drag(position);
}

// Unlike OnDrag, this does not ask CanProssess, so a drag that has begun is undone even if the
// article's state changed on the way.
void NormalArticle::OnDropBehind(Cell cellCoordinate, int dropSpriteID) {
  ArticleSprite::OnDropBehind(cellCoordinate, dropSpriteID);
  RemoveState(ARTICLE_DRAG);
  if (CanRunningBT()) SetTreeFlag(BTConstant::IsDrop, true);
  // Cleared even when the tree may not run, or a drag begun earlier would stay set in it.
  SetTreeFlag(BTConstant::IsDrag, false);
  if (const auto drag = GetFunction<IAIDragFunction>(ARTICLE_FUNCTION_DRAG)) drag->Drop(cellCoordinate);
}

EatResult NormalArticle::OnReceiving(Cell, int senderSpriteID) {
  return AskEaters(*this, &IAIArticleNeedEat::TryEat, senderSpriteID);
}

EatResult NormalArticle::OnCheckReceivingResult(Cell, int senderSpriteID) {
  return AskEaters(*this, &IAIArticleNeedEat::CheckEatResult, senderSpriteID);
}

CellState NormalArticle::GroundState() const {
  const TreasureProxy& map = *Server().treasureProxy;
  const RectInt bound = Bound();
  const uint64_t changes = CellProxy::StateChanges();
  // The last reading holds while no cell has changed state, the map is the same and the article
  // covers the same cells. Any one of these differing reads the ground again, so a move is noticed
  // even when no cell changed.
  if (groundRead.cellChanges != changes || groundRead.map != &map || groundRead.bound != bound) {
    groundRead = {.cellChanges = changes, .map = &map, .bound = bound, .state = map.GetCellBoundState(bound)};
  }
  return groundRead.state;
}

bool NormalArticle::IsOnNormalCells() const { return GroundState() == CellState::Normal; }

// Enters the state whatever it is, so listeners hear once where the article starts, with the flag
// for a first time.
void NormalArticle::OnCellStateInit() { EnterCellState(MarkPollution(), true); }

// Only the step between healthy ground and any other counts.
void NormalArticle::OnCellStateChanged() {
  const CellState state = MarkPollution();
  // From Normal to Infected is a step and is announced; from Infected to Serious is not, and
  // preCellState then stays Infected.
  if ((state == CellState::Normal) != (preCellState == CellState::Normal)) EnterCellState(state, false);
}

// The map takes the mark off again when it heals the ground.
CellState NormalArticle::MarkPollution() {
  const CellState state = GroundState();
  // Beleaguered ground sets the mark too, although IsPolluted leaves it out and TimeScale
  // therefore does not count it as polluted.
  if (IsPolluted(state) || state == CellState::Beleaguer) AddState(ARTICLE_POLLUTE);
  return state;
}

void NormalArticle::EnterCellState(CellState state, bool isInitial) {
  // Set before the notice, so that a listener asking for TimeScale gets the speed of the new
  // ground.
  preCellState = state;
  Purify(state);
  Notify(state == CellState::Normal ? MSG_NORMAL_ARTICLE_TO_ACTIVE_BY_CELL : MSG_NORMAL_ARTICLE_TO_INACTIVE_BY_CELL, id,
         isInitial);
}

bool NormalArticle::TryFollowCure(Cell cell) {
  if (!HasFunction(ARTICLE_FUNCTION_UNLOCK_CELL)) return false;
  const auto unlock = GetFunction<NAUnLockCellFunction>(ARTICLE_FUNCTION_UNLOCK_CELL);
  // The bit is set but no function was made for it, which is logged as an error; an article
  // without the bit has already left quietly.
  if (!unlock) {
    Logger::LogError(Logger::StrConcat("没有解锁的逻辑，cell pos: ", cell));
    return false;
  }
  if (!unlock->NeedFollowCure(cell)) return false;
  // The cure is sent for the article's own coordinate, not for the cell that was passed in.
  Notify(MSG_CELL_DO_CURE, Coordinate());
  SetTreeFlag(BTConstant::IsFollowCure, true);
  return true;
}

float NormalArticle::TimeScale() const {
  // Until OnCellStateInit has run there is no entered state, so the ground itself is read.
  return IsPolluted(preCellState == CellState::Uninit ? GroundState() : preCellState) ? tableData->PolluteTime : 1;
}

bool NormalArticle::AccelerateElapseTime(bool isBegin, int elapseTime, int step) {
  // Before it has come alive, its states would forbid everything.
  const bool mayRun = preCellState == CellState::Uninit ? GetBTBase() && CanRunOnThisGround() : CanRunningBT();
  if (!mayRun) return false;

  const int factor = ToInt(TimeScale());
  // By index, because a timer may add another or end the article.
  for (int i = Count(accelerateList) - 1; i >= 0 && i < Count(accelerateList); --i) {
    // The first step of a catch-up asks every timer anew; later steps pass over those that have
    // finished.
    if (!isBegin && accelerateList[i].finished) continue;
    const Ptr<IAccelerateElapseTime> timer = accelerateList[i].timer.Lock();
    // A timer that no longer exists counts as finished, so it cannot keep the catch-up going.
    const bool finished = !timer || !timer->AccelerateElapseTime(isBegin, elapseTime * factor, step);
    // Checked again, because the call may have shortened the list.
    if (i < Count(accelerateList)) accelerateList[i].finished = finished;
  }
  // True while at least one timer has time left to replay. An empty list counts as all finished
  // and gives false.
  return !std::ranges::all_of(accelerateList, &CatchUpItem::finished);
}

void NormalArticle::AddAccelerateItem(IAccelerateElapseTime& item) { accelerateList.push_back({&item}); }

bool NormalArticle::TryAdjustTime(const AdjustData& data) {
  const Ptr<IAIFunction> function = GetFunction(data.functionType);
  if (const auto timer = function.As<ICanAdjustTimeByMergeCloud>()) return timer->TryAdjustTime(data);
  // The two texts tell apart a function that exists but cannot adjust its time and a function type
  // that this article does not have.
  Logger::LogError(
      Logger::StrConcat(function ? "没实现雨云接口，functionType: " : "错误的functionType: ", data.functionType));
  return false;
}

StorageList<Ptr<TimeDropSerializeData>>& NormalArticle::GetTimeDropSerializeData() {
  return record->timeDropSerializeDataList;
}

int64_t NormalArticle::GetTimeDropSourceType() const { return SPRITE_SOURCE_TIME_DROP; }

// This count and the next are what the timed-drop slots compare with their BodyLimit and
// InnerLimit.
int NormalArticle::BodyChildCount() const { return Count(record->bodyArticleList); }

int NormalArticle::InnerChildCount() const { return Count(record->innerArticleList); }

StorageList<Ptr<ClickDropSerializeData>>& NormalArticle::GetClickDropSerializeData() {
  return record->clickDropSerializeDataList;
}

int NormalArticle::UseSkin() const {
  SpineOrderData* skins = PlayerSpineOrders();
  const Ptr<SpineOrderEntityData> choice = skins ? skins->GetData(TableID(), false) : nullptr;
  // 0 stands for the article's own look; a missing choice and a negative one both end there.
  return choice ? std::max(choice->Skin(), 0) : 0;
}

std::string NormalArticle::GetResName() const {
  const int skin = UseSkin();
  // The skin number picks the column: skin 2 reads Skin2Resource, while skin 0 uses the image of
  // the article's row.
  return skin > 0 ? TableRow("table_heroskin", TableID()).Text(Format("Skin{0}Resource", skin)) : tableData->Image;
}

Vec3 NormalArticle::ModelSize() const {
  const int skin = UseSkin();
  if (skin == 0) return Vec3(1);
  const float zoom = TableRow("table_heroskin", TableID()).Float(Format("Zoom{0}", skin), 0);
  // Width and height are zoomed alike, and depth stays at 1.
  return {zoom, zoom, 1};
}

void NormalArticle::LoadResourceOver() {
  ArticleSprite::LoadResourceOver();
  // A row without an image type counts as a plain picture and gets no animation.
  if (TableRow("table_sprite", TableID()).Int("ImageType", SPRITE_GRAPHICTYPE_PIC) == SPRITE_GRAPHICTYPE_SPINE) {
    // Needs the graphic's strategy, so it comes after the base class has finished loading.
    animation = AnimationHelper::CreateAnimation(Graphic()->Strategy().As<SpineStrategy>(), AniMode());
    TrySetDefaultAni();
    animation->AddAnimationInfoListener({this, &NormalArticle::OnAnimationInfo});
  }
  Graphic()->SetSize(ModelSize());
}

void NormalArticle::ChangeSpriteGraphic(int graphicType, int dirType, std::string_view name) {
  if (graphicType == SPRITE_GRAPHICTYPE_SPINE && animation) {
    animation->RemoveAnimationInfoListener({this, &NormalArticle::OnAnimationInfo});
    // Remembered before the animation goes, so that ChangeSpriteGraphicOver can play the same clip
    // on the new graphic.
    cacheAnim = animation->CurrentAnimation();
    // The member is emptied before the old animation is destroyed, so DoAnimation does nothing
    // until a new one is made.
    std::exchange(animation, nullptr)->Destory();
  } else {
    Graphic()->Destory();
  }
  ArticleSprite::ChangeSpriteGraphic(graphicType, dirType, name);
}

void NormalArticle::ChangeSpriteGraphicOver() {
  ArticleSprite::ChangeSpriteGraphicOver();
  DoAnimation(cacheAnim);
}

void NormalArticle::DoAnimation(ECharacterAnimations clip) {
  if (animation) animation->SetAnimation(clip);
}

void NormalArticle::DoAnimation(std::string_view name) { DoAnimation(AnimationHelper::GetAnimationWithString(name)); }

float NormalArticle::GetAnimationDuration(ECharacterAnimations clip) const {
  return animation ? animation->GetAnimationDuration(clip) : 0;
}

void NormalArticle::TrySetDefaultAni() {
  if (AniMode() == AnimationMode::Base) DoAnimation(ECharacterAnimations::Idle);
}

void NormalArticle::OnAnimationInfo(AnimationStage stage, ECharacterAnimations clip) {
  // Returns to idle after a clip that plays once. Idle itself is left out so that its own end does
  // not start it again, and looping clips are left to run on.
  if (stage == AnimationStage::Finish && clip != ECharacterAnimations::Idle && !AnimationHelper::IsLoop(clip)) {
    TrySetDefaultAni();
  }
}

void NormalArticle::UpdateActivityIcon() {
  const auto isRunning = [](int buff) { return Server().operationalActivities->HasBuff(ActivityBuffType{buff}); };
  // One running activity among the row's ids is enough, provided the article's state lets the icon
  // show.
  const bool shows = std::ranges::any_of(tableData->ActivityIconIDs, isRunning) && IsValidHandle(ARTICLE_ACTIVITY_SHOW);
  // Runs on every update, so the child is touched only when the answer changes.
  if (hasShowActivityIcon == shows) return;
  hasShowActivityIcon = shows;
  RemoveChild(kActivityIcon);
  if (!shows) return;

  SpriteChildLook look;
  look.localPos = GetSpriteMount("points");
  platform::Node& icon = *AddChild(kActivityIcon, kActivityIcon, look)->Transform();
  // The target is taken from the icon's position once it is attached, so the bob starts from the
  // mount point.
  TweenTemplate::MoveLoop(icon, icon.Position() + kActivityIconBob, kActivityIconPeriod);
}

}  // namespace fern
