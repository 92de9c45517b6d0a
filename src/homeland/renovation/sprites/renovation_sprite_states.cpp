/*
 * Drives a decoration sprite from birth through living to dying, and ticks the machines of the
 * listed sprites. The manager looks a sprite up by id and updates its machine, whose current state
 * runs an animation controller and raises a flag when the sequence ends. The transition conditions
 * read that flag or the sprite's own death. Init has to come before MakeTransition and the data
 * setters, since these reach into registered states. The scene learns of progress through messages
 * that carry the sprite id, the last of which asks for the sprite's destruction.
 */
#include "homeland/renovation/sprites/renovation_sprite_states.h"

#include <algorithm>

#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/util/game_utils.h"
#include "homeland/messages.h"
#include "homeland/renovation/sprites/renovation_article_sprite.h"
#include "homeland/renovation/sprites/rn_sprite_sequence_ani.h"
#include "sprites/animation/animation_helper.h"
#include "sprites/renovation/sprite_helper_proxy.h"

namespace fern {
namespace {

using namespace RenovationSpriteStateConstants;

// Gives null when the state has another type than S. The callers use the result unchecked, so they
// rely on Init having registered the states.
template <class S>
S* StateOf(const StateMachine<AbstractRenovationSprite>& machine, int id) {
  return dynamic_cast<S*>(machine.GetState(id).Get());
}

}  // namespace

RenovationSpriteStateMachine::RenovationSpriteStateMachine(int id, AbstractRenovationSprite& sprite)
    : StateMachine(id), owner(&sprite) {}

// Gives -1 once Destroy has cleared the owner.
int RenovationSpriteStateMachine::OwnerID() const { return owner ? owner->SpriteID() : -1; }

void RenovationSpriteStateMachine::Init(int defaultStateID) {
  RegisterState(Make<RenovationSpriteBorningState>());
  RegisterState(Make<RenovationSpriteDyingState>());
  RegisterState(Make<RenovationSpriteLivingState>());
  RegisterState(Make<RenovationSpriteAfterDeadState>());
  // AfterDead is registered but refused as a start: passing 4 logs an error and leaves
  // DefaultState as it was.
  if (defaultStateID == StateID_Borning || defaultStateID == StateID_Dying || defaultStateID == StateID_Living) {
    DefaultState = GetState(defaultStateID);
  } else {
    Logger::LogError("RenovationSprite Default State Error");
  }
}

void RenovationSpriteStateMachine::MakeTransition() {
  GetState(StateID_Borning)->AddTransition(StateID_Living, {this, &RenovationSpriteStateMachine::ShouldToLiving});
  GetState(StateID_Living)->AddTransition(StateID_Dying, {this, &RenovationSpriteStateMachine::ShouldToDying});
}

// Set this before Borning is entered, because Entry hands the data to its controller; a later call
// does not reach a sequence that is already playing.
void RenovationSpriteStateMachine::SetBornData(const Ptr<RnSpriteSequenceAniData>& data) {
  StateOf<RenovationSpriteBorningState>(*this, StateID_Borning)->SetData(data);
}

void RenovationSpriteStateMachine::SetDyingData(const Ptr<RnSpriteSequenceAniData>& data) {
  StateOf<RenovationSpriteDyingState>(*this, StateID_Dying)->SetData(data);
}

bool RenovationSpriteStateMachine::ShouldToLiving() const {
  return StateOf<RenovationSpriteBorningState>(*this, StateID_Borning)->bornDone;
}

// After Destroy the owner is null and the answer stays false.
bool RenovationSpriteStateMachine::ShouldToDying() const { return owner && owner->IsDead(); }

// Born.

void RenovationSpriteBorningState::Entry(AbstractRenovationSprite& sprite, const std::any& content) {
  RenovationSpriteState::Entry(sprite, content);
  bornDone = false;
  spriteID = sprite.SpriteID();
  sequenceAniController = Make<RnSpriteSequenceAniController>();
  // Init fails for missing or empty data, so a sprite without an appearing is done at once and may
  // go on to Living. Playing empties the shared queue, so entering again with the same data also
  // finishes at once.
  if (!sequenceAniController->Init(spriteID, data, {this, [this] { bornDone = true; }})) bornDone = true;
}

void RenovationSpriteBorningState::Update(AbstractRenovationSprite& sprite) {
  RenovationSpriteState::Update(sprite);
  // The controller reports completion on any update that finds its queue empty; the flag keeps it
  // from being called again after that.
  if (!bornDone && sequenceAniController) sequenceAniController->Update(GameUtils::GetDeltaTime());
}

void RenovationSpriteBorningState::Exit(AbstractRenovationSprite& sprite, const std::any& content) {
  RenovationSpriteState::Exit(sprite, content);
  Notify(MSG_RENOVATION_ON_SPRITE_BORNING_DONE, spriteID);
}

// Living.

void RenovationSpriteLivingState::Entry(AbstractRenovationSprite& owner, const std::any& content) {
  RenovationSpriteState::Entry(owner, content);
  sprite = &owner;
  aniController = Make<RnSpriteStandbyAniController>();
  // A null controller stands for no idle effects, which is why Update and Exit test it.
  if (!aniController->Init(owner.SpriteID())) aniController = nullptr;
  TryPlayShowAct(owner);
}

void RenovationSpriteLivingState::Update(AbstractRenovationSprite& owner) {
  RenovationSpriteState::Update(owner);
  if (aniController) aniController->Update(GameUtils::GetDeltaTime());
}

void RenovationSpriteLivingState::Exit(AbstractRenovationSprite& owner, const std::any& content) {
  RenovationSpriteState::Exit(owner, content);
  if (aniController) aniController->StopAll();
  sprite = nullptr;
}

void RenovationSpriteLivingState::TryPlayShowAct(AbstractRenovationSprite& owner) {
  if (owner.SpriteType() != GameConstants::GAMEOBJECT_SPRITE_RENOVATION_ARTICLE) return;
  auto* article = dynamic_cast<RenovationArticleSprite*>(&owner);
  if (!article) return;
  // Both tables are keyed by the sprite's TableID. An article without a Moive text has nothing to
  // show and stops here.
  if (TableRow("table_design_article", owner.TableID()).Text("Moive").empty()) return;
  const int imageType = TableRow("table_design_sprite", owner.TableID()).Int("ImageType");
  if (imageType != GameConstants::SPRITE_GRAPHICTYPE_SPINE &&
      imageType != GameConstants::SPRITE_GRAPHICTYPE_SPINE_GROUP) {
    return;
  }
  article->DoAnimation(ECharacterAnimations::Show);
}

// Dying.

void RenovationSpriteDyingState::Entry(AbstractRenovationSprite& sprite, const std::any& content) {
  // Entering is announced before the leaving sequence is set up, so listeners hear of it even when
  // there is nothing to play.
  RenovationSpriteState::Entry(sprite, content);
  Notify(MSG_RENOVATION_ON_SPRITE_ENTER_DYING, sprite.SpriteID());
  isDead = false;
  spriteID = sprite.SpriteID();
  sequenceAniController = Make<RnSpriteSequenceAniController>();
  if (!sequenceAniController->Init(spriteID, data, {this, [this] { isDead = true; }})) isDead = true;
}

void RenovationSpriteDyingState::Update(AbstractRenovationSprite& sprite) {
  RenovationSpriteState::Update(sprite);
  // Tested before the controller is ticked, so the destroy message goes out one update after the
  // sequence ends. Without data, isDead is already true on entry and the first update sends it.
  if (isDead) return Dead();
  if (sequenceAniController) sequenceAniController->Update(GameUtils::GetDeltaTime());
}

// The scene removes the sprite while this runs; the state keeps nothing of it afterwards, and says so only once.
void RenovationSpriteDyingState::Dead() {
  if (spriteID < 0) return;
  // The id moves to a local and the field becomes -1 before the message goes out, so a listener
  // that leads back here meets the check above. With spriteID 12, the message carries 12 and a
  // second call returns.
  const int id = std::exchange(spriteID, -1);
  data = nullptr;
  sequenceAniController = nullptr;
  Notify(MSG_RENOVATION_ON_SPRITE_DESTROY, id);
}

// The manager.

void RenovationSpriteStateMachineManager::AddSprite(int spriteId) {
  // An id already listed is not added twice, which would tick its sprite twice a frame.
  if (std::ranges::find(spriteIDList, spriteId) == spriteIDList.end()) spriteIDList.push_back(spriteId);
}

void RenovationSpriteStateMachineManager::Update() {
  const Ptr<SpriteHelperProxy>& sprites = GameServer::GetInstance().spriteHelperProxy;
  // Walking backwards lets an erase shift only entries already visited. With 4, 7, 9 and 7 marked
  // for removal, 9 is ticked, 7 is erased, then 4 is ticked. A sprite added during a tick lands
  // behind the walk and waits for the next update. The signed index makes an empty list start at
  // -1 and skip the loop.
  for (auto i = std::ssize(spriteIDList) - 1; i >= 0; --i) {
    if (i >= std::ssize(spriteIDList)) continue;
    const int id = spriteIDList[i];
    if (_removes.erase(id) > 0) {
      spriteIDList.erase(spriteIDList.begin() + i);
      continue;
    }
    // Held here, so that a sprite that ends in its own tick stays whole until the tick is over.
    const Ptr<AbstractRenovationSprite> sprite = sprites ? sprites->GetSprite<AbstractRenovationSprite>(id) : nullptr;
    const Ptr<RenovationSpriteStateMachine> machine = sprite ? sprite->StateMachine() : nullptr;
    // The id stays listed, so the warning repeats until RemoveSprite names it.
    if (!sprite || !machine) {
      Logger::LogWarning(Logger::StrConcat("Sprite is null:", id));
      continue;
    }
    machine->Update(*sprite);
  }
}

}  // namespace fern
