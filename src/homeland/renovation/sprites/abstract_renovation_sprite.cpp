/*
 * Builds a sprite of the decoration scene from its record and table rows, and runs it until it is
 * destroyed. Init makes the scene object and state machine, then names the resource, picks a
 * drawing strategy, loads the graphic and builds the behaviour tree, each step using what the
 * earlier ones left. LoadResourceOver is where furnishings and characters attach the animation
 * controller that suits their image type. Changing the graphic runs the same loading path again,
 * so the controller is replaced with it. Touches only raise flags on the tree, while Update
 * advances the abilities.
 */
#include "homeland/renovation/sprites/abstract_renovation_sprite.h"

#include <algorithm>
#include <limits>

#include "ai/functions/config_ai_function.h"
#include "ai/renovation/biology_controller.h"
#include "ai/renovation/biology_move_function.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "base/format.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/sound/sound_manager.h"
#include "core/util/game_utils.h"
#include "homeland/renovation/puddle_logic.h"
#include "homeland/renovation/sprites/renovation_article_sprite.h"
#include "homeland/renovation/sprites/renovation_biology_sprite.h"
#include "homeland/renovation/sprites/renovation_sprite_states.h"
#include "hud/messages.h"
#include "platform/scene/node.h"
#include "sprites/animation/animation_controller.h"
#include "sprites/animation/animation_helper.h"
#include "sprites/animation/i_character_controller.h"
#include "sprites/graphics/model/model_strategy.h"
#include "sprites/graphics/skeletal/spine_strategy.h"
#include "sprites/graphics/sprite_graphic.h"
#include "sprites/graphics/sprite_graphic_strategy_factory.h"
#include "sprites/sprite_tag.h"

namespace fern {
namespace {

using namespace GameConstants;
using namespace RenovationSpriteStateConstants;

TableRow SpriteRow(int tableId) { return {"table_design_sprite", tableId}; }
TableRow ArticleRow(int tableId) { return {"table_design_article", tableId}; }

bool IsSkeleton(int imageType) {
  return imageType == SPRITE_GRAPHICTYPE_SPINE || imageType == SPRITE_GRAPHICTYPE_SPINE_GROUP;
}

// Tries the direct lookup first and searches the descendants only when that finds nothing. A null
// root gives null.
Ref<platform::Node> FindMount(const Ref<platform::Node>& root, std::string_view name) {
  if (!root) return nullptr;
  if (const Ref<platform::Node> direct = root->Find(name)) return direct;
  return root->FindDescendant(name);
}

}  // namespace

AbstractRenovationSprite::AbstractRenovationSprite() = default;
AbstractRenovationSprite::~AbstractRenovationSprite() = default;

AnimationMode AbstractRenovationSprite::AniMode() const { return AnimationMode::Base; }

// The largest int64_t has its low 63 bits set, so as a mask it leaves out none of the functions
// those bits stand for.
int64_t AbstractRenovationSprite::AIFunction() const { return std::numeric_limits<int64_t>::max(); }

void AbstractRenovationSprite::Init(int spriteId, int64_t spriteType, const Ptr<BaseSpriteData>& data,
                                    bool isInitLevel) {
  // Set before the node is made, because its name and tag are built from them: id 12 and type 4
  // give "SpriteID12SpriteType4".
  type = spriteType;
  id = spriteId;
  baseSpriteData = data;
  sceneObject = platform::Node::Create(Format("SpriteID{0}SpriteType{1}", id, type));
  const Ref<SpriteTag> tag = sceneObject->AddComponent<SpriteTag>();
  tag->id = id;
  tag->type = type;
  spriteGraphic = Make<SpriteGraphic>();
  monitorDead.SetData(false);
  stateMachine = Make<RenovationSpriteStateMachine>(StateID_Root, *this);
  // The choice of first state is the only use of isInitLevel here: a restored sprite skips the
  // birth state.
  stateMachine->Init(isInitLevel ? StateID_Living : StateID_Borning);
  MakeTransition();
  // Must precede LoadResource, which reads resName. The strategy must be set by then too, since
  // the graphic loads through it.
  GenerateResName();
  SetSpriteGraphic();
  LoadResource();
  CreateAI();
}

void AbstractRenovationSprite::MakeTransition() { stateMachine->MakeTransition(); }

// An empty configuration returns before anything is made. Otherwise one mask goes to both the tree
// and the abilities, so the two agree on which functions are on.
void AbstractRenovationSprite::CreateAI() {
  const std::string config = AIConfig();
  if (config.empty()) return;
  const int64_t mask = AIFunction();
  MakeTree(*this, mask, config);
  MakeFunctions(*this, ConfigAIFunctionRenovation::Instance(), SpriteObjectType(), mask);
}

void AbstractRenovationSprite::SetSpriteGraphic() {
  const TableRow row = SpriteRow(TableID());
  SetSpriteGraphic(row.Int("ImageType"), row.Int("Direction"));
}

void AbstractRenovationSprite::SetSpriteGraphic(int graphicType, int dirType) {
  sprGraphicStrategy = SpriteGraphicStrategyFactory::GetStrategy(graphicType, dirType);
  spriteGraphic->SetStrategy(sprGraphicStrategy);
}

void AbstractRenovationSprite::LoadResource() {
  spriteGraphic->LoadResource(resName, sceneObject, {this, &AbstractRenovationSprite::LoadResourceOver});
  spriteGraphic->LoadCollider();
}

// Takes only the image type and direction from the row, then calls the virtual overload, so a
// derived sprite can let go of its animation controller before the new graphic loads.
void AbstractRenovationSprite::ChangeSpriteGraphic(int tableId, std::string_view name) {
  const TableRow row = SpriteRow(tableId);
  ChangeSpriteGraphic(row.Int("ImageType"), row.Int("Direction"), name);
}

void AbstractRenovationSprite::ChangeSpriteGraphic(int graphicType, int dirType, std::string_view name) {
  // Stored first, because LoadResource takes the name from this field and not from an argument.
  resName = name;
  SetSpriteGraphic(graphicType, dirType);
  LoadResource();
  ChangeSpriteGraphicOver();
}

void AbstractRenovationSprite::SetBornData(const Ptr<RnSpriteSequenceAniData>& data) {
  if (stateMachine) stateMachine->SetBornData(data);
}

void AbstractRenovationSprite::Dying(const Ptr<RnSpriteSequenceAniData>& data) {
  if (monitorDead.Data()) return;
  // Raised before the state machine gets its data, so a second call, even one made while this one
  // runs, stops at the check above.
  monitorDead.SetData(true);
  if (stateMachine) stateMachine->SetDyingData(data);
}

// Gives -1 both without a state machine and while the machine has no current state.
int AbstractRenovationSprite::GetStateID() const {
  return stateMachine && stateMachine->CurrentState() ? stateMachine->CurrentState()->StateID() : -1;
}

// Writes only true. A sprite without a tree ignores the touch.
void AbstractRenovationSprite::SetTreeFlag(const TreeParameter<bool>& parameter) {
  if (BTConcrete* tree = GetBTBase()) tree->UpdateParameter(parameter, true);
}

void AbstractRenovationSprite::OnClick() { SetTreeFlag(BTConstant::IsClick); }
void AbstractRenovationSprite::OnDoubleClick() { SetTreeFlag(BTDecorateConstant::IsDoubleClick); }
void AbstractRenovationSprite::OnLongPress() { SetTreeFlag(BTDecorateConstant::IsLongPress); }

void AbstractRenovationSprite::Stealth() {
  spriteGraphic->Hide();
  // The touch box goes with the picture, or an unseen sprite would still take clicks. The message
  // then tells listeners which id changed.
  spriteGraphic->EnableCollider(false);
  Notify(MSG_HUD_RENOVATION_SPRITE_SHOW_OR_HIDE, id, false);
}

void AbstractRenovationSprite::Show() {
  spriteGraphic->Display();
  spriteGraphic->EnableCollider(true);
  Notify(MSG_HUD_RENOVATION_SPRITE_SHOW_OR_HIDE, id, true);
}

// The scene object has the first word, then the record; with neither, the origin is returned.
Vec3 AbstractRenovationSprite::Position() const {
  if (sceneObject) return sceneObject->Position();
  return baseSpriteData ? baseSpriteData->Position() : Vec3(0);
}

// Moves the scene object alone and leaves the record as it was. The override for characters writes
// the record as well.
void AbstractRenovationSprite::SetPosition(Vec3 position) {
  if (sceneObject) sceneObject->SetPosition(position);
}

Vec3 AbstractRenovationSprite::GetMountLocalPosition(std::string_view mountName) const {
  if (mountName.empty() || !sceneObject) return Vec3(0);
  const Ref<platform::Node> mount = FindMount(sceneObject, mountName);
  // The difference of two positions: a mount at (5, 3, 0) on a sprite at (4, 1, 0) gives (1, 2,
  // 0). An unknown mount gives zero, so GetMountPosition falls back to the sprite's own position.
  return mount ? mount->Position() - sceneObject->Position() : Vec3(0);
}

void AbstractRenovationSprite::Update() {
  // A furnishing may run at any time; a character only while it has no pause reason.
  if (CanRunningBT()) UpdateFunctions(GameUtils::GetDeltaTime());
}

// Ends the behaviour first, while the graphic and node it may act on still exist. The node goes
// last, as the graphic was loaded onto it. The checks let a sprite be destroyed that was never
// initialised.
void AbstractRenovationSprite::Destroy(bool isExitLevel) {
  EndAI(isExitLevel);
  if (spriteGraphic) spriteGraphic->Destory();
  if (stateMachine) stateMachine->Destroy();
  if (sceneObject) sceneObject->Destroy();
}

// Furnishings.

void ActEventManager::AddTrigger(ECharacterAnimations animation, const Action<int>& callback) {
  // One animation may be listed several times; the entries keep the order in which they were
  // added.
  waiting.emplace_back(static_cast<int>(animation), callback);
}

// The entry leaves the list before it calls back, so that the callback may wait again or clear the list.
void ActEventManager::TryTrigger(ECharacterAnimations animation) {
  const int finished = static_cast<int>(animation);
  // Takes the earliest match only. With A, B, A waiting, a finish of A leaves B, A, and the second
  // A needs another finish.
  const auto entry = std::ranges::find_if(waiting, [&](const WattingActDone& wait) { return wait.Awaits(finished); });
  if (entry == waiting.end()) return;
  // Copied out, because erase invalidates the iterator.
  const WattingActDone done = *entry;
  waiting.erase(entry);
  done.TryExecute(finished, spriteId);
}

// Null when there is no record or it is of another type, so callers check before use.
RenovationArticleData* RenovationArticleSprite::ArticleData() const {
  return dynamic_cast<RenovationArticleData*>(baseSpriteData.Get());
}

void RenovationArticleSprite::Init(int spriteId, int64_t spriteType, const Ptr<BaseSpriteData>& data,
                                   bool isInitLevel) {
  // Comes first, because SetPosition below needs the scene object that it makes.
  AbstractRenovationSprite::Init(spriteId, spriteType, data, isInitLevel);
  const RenovationArticleData* article = ArticleData();
  if (article) {
    if (const Ptr<IPuddleProxy>& puddles = GameServer::GetInstance().puddleProxy) {
      // The place comes from the puddle, not from the record's own position. Without a record or a
      // puddle proxy, the node stays where it was made.
      SetPosition(puddles->GetPuddlePosition(article->PudeleId()));
    }
  }
  // Made after the base Init, so a load that ends during that call finds no manager; this is why
  // LoadResourceOver checks for it.
  actEvents = Make<ActEventManager>(spriteId);
}

int64_t RenovationArticleSprite::AIFunction() const { return ArticleRow(TableID()).Long("AIFunction"); }

std::string RenovationArticleSprite::AIConfig() const { return ArticleRow(TableID()).Text("AIConfig"); }

void RenovationArticleSprite::GenerateResName() { resName = ArticleRow(TableID()).Text("Template"); }

void RenovationArticleSprite::LoadResourceOver() {
  spriteGraphic->SetSortingLayer("ArticleLayer");
  // A furnishing drawn as a picture stops here with no controller, which is what makes DoAnimation
  // answer its callback at once.
  if (!IsSkeleton(SpriteRow(TableID()).Int("ImageType"))) return;
  skeletal = AnimationHelper::CreateAnimation(spriteGraphic->Strategy().As<SpineStrategy>(), AniMode());
  skeletal->AddAnimationInfoListener({this, &RenovationArticleSprite::AnimationInfoDelegate});
  // Callbacks still waiting on an earlier skeleton are dropped without being called.
  if (actEvents) actEvents->Clear();
}

void RenovationArticleSprite::AnimationInfoDelegate(AnimationStage stage, ECharacterAnimations animation) {
  // Other stages of an animation pass unheeded; only its finish releases a callback.
  if (stage == AnimationStage::Finish && actEvents) actEvents->TryTrigger(animation);
}

void RenovationArticleSprite::DoAnimation(ECharacterAnimations animation, const Action<int>& callback) {
  if (!skeletal) {
    // Called at once with the sprite's id, so a caller that waits for the finish isn't left
    // waiting on a picture.
    if (callback) callback(id);
    return;
  }
  // Registered before the animation is set, so a finish reported during SetAnimation still finds
  // its callback.
  if (callback && actEvents) actEvents->AddTrigger(animation, callback);
  skeletal->SetAnimation(animation);
}

void RenovationArticleSprite::DoAnimation(std::string_view aniName, const Action<int>& callback) {
  // Checked before the name is translated, so without a skeleton the name doesn't matter.
  if (!skeletal) {
    if (callback) callback(id);
    return;
  }
  DoAnimation(AnimationHelper::GetAnimationWithString(aniName), callback);
}

std::optional<ECharacterAnimations> RenovationArticleSprite::CurrentAnimation() const {
  if (!skeletal) return std::nullopt;
  return skeletal->CurrentAnimation();
}

void RenovationArticleSprite::OnClick() {
  AbstractRenovationSprite::OnClick();
  const std::string sound = ArticleRow(TableID()).Text("Cmusic");
  // An empty "Cmusic" cell means a silent click; the tree's flag is raised either way.
  if (!sound.empty()) SoundManager::GetInstance().PlayOneshotSound(sound);
}

void RenovationArticleSprite::Update() { AbstractRenovationSprite::Update(); }

void RenovationArticleSprite::ChangeSpriteGraphic(int graphicType, int dirType, std::string_view name) {
  if (graphicType == SPRITE_GRAPHICTYPE_PIC || graphicType == SPRITE_GRAPHICTYPE_SPRITE_GROUP) {
    spriteGraphic->Destory();
  } else if (IsSkeleton(graphicType) && skeletal) {
    // The listener is taken off before its controller is destroyed; LoadResourceOver makes a new
    // controller and listens again.
    skeletal->RemoveAnimationInfoListener({this, &RenovationArticleSprite::AnimationInfoDelegate});
    std::exchange(skeletal, nullptr)->Destory();
  }
  AbstractRenovationSprite::ChangeSpriteGraphic(graphicType, dirType, name);
}

void RenovationArticleSprite::Destroy(bool isExitLevel) {
  // The controller was made from the graphic's strategy, so it goes before the base class tears
  // the graphic down.
  if (skeletal) {
    skeletal->RemoveAnimationInfoListener({this, &RenovationArticleSprite::AnimationInfoDelegate});
    std::exchange(skeletal, nullptr)->Destory();
  }
  // Waiting callbacks are forgotten, not called, when the furnishing goes.
  if (actEvents) actEvents->Clear();
  AbstractRenovationSprite::Destroy(isExitLevel);
}

// Characters.

RenovationBiologyData* RenovationBiologySprite::BiologyData() const {
  return dynamic_cast<RenovationBiologyData*>(baseSpriteData.Get());
}

// Read from the record, not from a row, so a name set by SetAIConfig is what CreateAI sees.
// Without a record it is empty and no tree is built.
std::string RenovationBiologySprite::AIConfig() const {
  const RenovationBiologyData* data = BiologyData();
  return data ? data->_aiConfig : std::string();
}

int64_t RenovationBiologySprite::AIFunction() const { return AbstractRenovationSprite::AIFunction(); }

void RenovationBiologySprite::GenerateResName() {
  const RenovationBiologyData* data = BiologyData();
  // The skin number picks the column: skin 2 reads "Image2", and a missing record reads "Image0".
  resName = TableRow("table_design_creature", TableID()).Text(Format("Image{0}", data ? data->_skin : 0));
}

void RenovationBiologySprite::LoadResourceOver() {
  spriteGraphic->SetSortingLayer("TopArticleLayer");
  const int imageType = SpriteRow(TableID()).Int("ImageType");
  // A model gets a character controller and a skeleton an animation controller; any other image
  // type gets neither and stands still.
  if (imageType == SPRITE_GRAPHICTYPE_MODEL) {
    controller = Make<BiologyController>(spriteGraphic->Strategy().As<ModelStrategy>());
  } else if (IsSkeleton(imageType)) {
    skeletal = AnimationHelper::CreateAnimation(spriteGraphic->Strategy().As<SpineStrategy>(), AniMode());
  }
  // Placed only after the controllers exist, because both setters choose their path by them. This
  // also puts a character back in its place and facing after a change of skin.
  if (const RenovationBiologyData* data = BiologyData()) {
    SetPosition(data->Position());
    SetDirectionWithEight(data->_rotation);
  }
}

Vec3 RenovationBiologySprite::Position() const {
  // A model moves in the plane, so its depth is given as 0.
  if (const auto model = controller.As<BiologyController>()) return Vec3(model->Position(), 0);
  return AbstractRenovationSprite::Position();
}

// A character drawn as a picture or a skeleton moves its scene object, or its walk would never get anywhere.
void RenovationBiologySprite::SetPosition(Vec3 position) {
  // Written whichever way the character is drawn, since LoadResourceOver restores the place from
  // it.
  if (baseSpriteData) baseSpriteData->SetPosition(position);
  if (const auto model = controller.As<BiologyController>()) return model->SetPosition(Vec2(position));
  AbstractRenovationSprite::SetPosition(position);
}

void RenovationBiologySprite::SetPathPoint(int pathPoint) {
  if (RenovationBiologyData* data = BiologyData()) data->_pathPoint = pathPoint;
  // A character without the move ability only has the point recorded.
  if (const auto legs = GetFunction<BiologyMoveFunction>(BIOLOGY_FUNCTION_MOVE)) legs->ResetBiologyPathPoint(pathPoint);
}

void RenovationBiologySprite::SetDirectionWithEight(int direction) {
  // Values outside the range are pulled in, so the 0 of a fresh record becomes 1. For the angle, 1
  // gives 0 degrees, 3 gives 90 and 8 gives 315.
  direction = std::clamp(direction, 1, 8);
  if (RenovationBiologyData* data = BiologyData()) data->_rotation = direction;
  if (!spriteGraphic) return;
  // A model turns to the angle; a skeleton drawn from one side faces left or right, keeping its facing for up and down.
  if (!skeletal) return spriteGraphic->SetDirection(direction * 45 - 45);
  // Directions 2 to 4 face right and 6 to 8 left; 1 and 5 match neither test.
  if (direction >= 2 && direction <= 4) spriteGraphic->SetDirection(SPRITE_DIRECTION_RIGHT);
  if (direction >= 6) spriteGraphic->SetDirection(SPRITE_DIRECTION_LEFT);
}

void RenovationBiologySprite::DoAnimation(std::string_view aniName) {
  // A model takes the name as it is, while a skeleton needs it translated to an animation value. A
  // plain picture ignores the call.
  if (controller) return controller->SetAnimation(aniName);
  if (skeletal) skeletal->SetAnimation(AnimationHelper::GetAnimationWithString(aniName));
}

int RenovationBiologySprite::Skin() const {
  const RenovationBiologyData* data = BiologyData();
  return data ? data->_skin : 0;
}

void RenovationBiologySprite::ChangeSkin(int skin) {
  // Must come before GenerateResName, which reads the skin back from the record to choose the
  // image.
  if (RenovationBiologyData* data = BiologyData()) data->_skin = skin;
  GenerateResName();
  ChangeSpriteGraphic(TableID(), resName);
}

void RenovationBiologySprite::ChangeSpriteGraphic(int graphicType, int dirType, std::string_view name) {
  // Each member is emptied before its controller is destroyed, so LoadResourceOver starts with
  // neither and makes only the one that the image type needs.
  if (controller) std::exchange(controller, nullptr)->Destory();
  if (skeletal)
    std::exchange(skeletal, nullptr)->Destory();
  else
    spriteGraphic->Destory();
  AbstractRenovationSprite::ChangeSpriteGraphic(graphicType, dirType, name);
}

void RenovationBiologySprite::SetAIConfig(std::string_view config) {
  RenovationBiologyData* data = BiologyData();
  // An empty name is ignored, so this call can't take a tree away.
  if (config.empty() || !data || data->_aiConfig == config) return;
  // Stored first, because CreateAI reads the configuration back through the record.
  data->_aiConfig = config;
  CreateAI();
}

// Switches picture and touch box as Stealth and Show do, but sends no message.
void RenovationBiologySprite::DisplayGraphic(bool shown) {
  if (!spriteGraphic) return;
  if (shown) {
    spriteGraphic->Display();
  } else {
    spriteGraphic->Hide();
  }
  spriteGraphic->EnableCollider(shown);
}

// Reasons form a set, not a count: the same one added twice is lifted by one removal, while two
// different ones must both be removed.
void RenovationBiologySprite::AddAIPause(std::string_view reason) { aiPauseHash.Add(std::string(reason)); }

void RenovationBiologySprite::RemoveAIPause(std::string_view reason) { aiPauseHash.Remove(reason); }

void RenovationBiologySprite::Destroy(bool isExitLevel) {
  // Controllers go before the graphic they drive, which the base class destroys.
  if (controller) std::exchange(controller, nullptr)->Destory();
  if (skeletal) std::exchange(skeletal, nullptr)->Destory();
  AbstractRenovationSprite::Destroy(isExitLevel);
}

}  // namespace fern
