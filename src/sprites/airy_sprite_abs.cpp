/*
 * Ties a floating sprite's life to its behaviour tree and gates the player's input by the sprite's
 * states. Init sets up the base sprite before the tree and its functions; Destroy ends the AI
 * before the base goes. Clicks and death reach the tree as parameters, while a drag writes the
 * logic position directly.
 */
#include "sprites/airy_sprite_abs.h"

#include "ai/functions/config_ai_function.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "core/game_constants.h"
#include "sprites/graphics/sprite_child.h"
#include "sprites/graphics/sprite_graphic.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr float kPollutedAlpha = 0.1f;

}  // namespace

void AirySpriteAbs::Init(int spriteId, int64_t spriteType, const Ptr<BaseSpriteData>& data, bool isInitLevel) {
  BaseSprite::Init(spriteId, spriteType, data, isInitLevel);
  InitAI();
}

// The tree must exist before InitParameter, which uses it unchecked. The names and kinds come from
// pure virtual methods, so this cannot be run from this class's constructor.
void AirySpriteAbs::InitAI() {
  MakeTree(*this, BTConcrete::kAllFunctions, AIConfig());
  MakeFunctions(*this, ConfigAIFunctionMerge::Instance(), GameSpriteType(), FunctionType());
  InitParameter();
}

void AirySpriteAbs::InitParameter() { GetBTBase()->UpdateParameter(BTConstant::IsSurvial, true); }

void AirySpriteAbs::Destroy(bool isExitLevel) {
  EndAI(isExitLevel);
  BaseSprite::Destroy(isExitLevel);
}

void AirySpriteAbs::Dying(const Ptr<SpriteSequenceAniData>& data) {
  BaseSprite::Dying(data);
  if (BTConcrete* tree = GetBTBase()) tree->UpdateParameter(BTConstant::IsSurvial, false);
}

bool AirySpriteAbs::IsValid() const { return GetStateID() == SpriteStateConstants::StateID_Living; }

bool AirySpriteAbs::CanRunningBT() { return GetBTBase() && IsValidHandle(ARTICLE_AI_RUN); }

bool AirySpriteAbs::CanProssess() const { return IsValidHandle(ARTICLE_PROSSESS); }

void AirySpriteAbs::OnClick() {
  // CanRunningBT also proves that there is a tree to update.
  if (IsValidHandle(ARTICLE_PROSSESS) && CanRunningBT()) GetBTBase()->UpdateParameter(BTConstant::IsClick, true);
}

void AirySpriteAbs::OnDrag(Vec3 position) {
  if (!IsValidHandle(ARTICLE_PROSSESS)) return;
  BaseSprite::OnDrag(position);
  LogicPosition().position.SetData(position);
}

void AirySpriteAbs::SetNormal(bool value) {
  if (value) {
    RemoveState(ARTICLE_POLLUTE);
  } else {
    AddState(ARTICLE_POLLUTE);
  }
  // Pollution turns the collider off together with the dimming, and both come back when value is
  // true.
  SetEnableCollider(value);
  Purify(value);
}

void AirySpriteAbs::Purify(bool value) {
  // Replaces the whole colour, so any tint on the graphic or its children becomes white, at alpha
  // 1 or 0.1.
  const Color color{1, 1, 1, value ? 1 : kPollutedAlpha};
  Graphic()->SetColor(color);
  for (const Ptr<SpriteChild>& child : ChildList()) child->Graphic()->SetColor(color);
}

}  // namespace fern
