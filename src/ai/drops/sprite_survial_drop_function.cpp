/*
 * Runs the life span of a sprite whose table row and save both provide one. Init makes the
 * SurvialDropLogic and tells the tree that the sprite can time out; OnUpdate then keeps the tree's
 * time-out parameter current and advances the logic. Drop and DropEffect are separate calls, so
 * rolling what is left behind shows nothing by itself.
 */
#include "ai/drops/sprite_survial_drop_function.h"

#include "ai/functions/ai_instance.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "config/table_datas.h"
#include "config/table_row.h"
#include "core/effects/effect_manager.h"
#include "core/game_constants.h"
#include "merge/drops/sources/survial_drop_logic.h"
#include "sprites/base_sprite.h"
#include "sprites/data/base_sprite_data.h"

namespace fern {

SpriteSurvialDropFunction::SpriteSurvialDropFunction() = default;
SpriteSurvialDropFunction::~SpriteSurvialDropFunction() = default;

void SpriteSurvialDropFunction::Init(ISprite& owner) {
  sprite = dynamic_cast<BaseSprite*>(&owner);
  instance = dynamic_cast<const IAIInstance*>(sprite);
  const auto* row = dynamic_cast<const IHasSurvialTableData*>(&owner);
  auto* saved = sprite ? dynamic_cast<ISurvialData*>(sprite->Record().Get()) : nullptr;
  // A sprite whose save keeps no life span, such as a cloud, lives for ever.
  if (!row || !saved || !saved->GetSurvialData()) return;
  survialDropLogic = Make<SurvialDropLogic>();
  // The sprite needs no check of its own here: the saved data is found through it, so a null
  // sprite has already returned.
  survialDropLogic->Init(sprite->SpriteID(), row->GetSurvialTableData(), saved->GetSurvialData());
  if (auto* catchUp = dynamic_cast<IAccelerateElapseTime*>(&owner)) catchUp->AddAccelerateItem(*survialDropLogic);
  if (BTConcrete* tree = Tree()) tree->UpdateParameter(BTConstant::EnableSurvialDrop, true);
}

BTConcrete* SpriteSurvialDropFunction::Tree() const { return instance ? instance->GetBTBase() : nullptr; }

void SpriteSurvialDropFunction::OnUpdate(float dt) {
  if (!survialDropLogic) return;
  // The time-out is published before the logic advances, so whatever OnFrame changes in it reaches
  // the tree with the next update.
  if (BTConcrete* tree = Tree()) tree->UpdateParameter(BTConstant::SurvialTimeOut, survialDropLogic->SurvialTimeOut());
  survialDropLogic->OnFrame(dt);
}

// Without a life span this answers false and leaves dropId untouched, so the caller may read the
// id only after true.
bool SpriteSurvialDropFunction::Drop(int& dropId) { return survialDropLogic && survialDropLogic->Drop(dropId); }

void SpriteSurvialDropFunction::DropEffect() const {
  if (!sprite || !sprite->IsType(GameConstants::GAMEOBJECT_SPRITE_ARTICLE)) return;
  const std::string effect = TableRow("table_article", sprite->TableID()).Text("DeadTimeEffect");
  if (effect.empty()) return;
  const std::string mount = TableRow("table_article", sprite->TableID()).Text("DeadTimeEffectLocation");
  // The effect is started twice at the same mount, once on the sprite and once in the world by
  // position, where it is not tied to the sprite.
  sprite->AddEffect(effect, mount);
  EffectManager::GetInstance().AddToWorld(effect, sprite->Position() + sprite->GetSpriteMount(mount));
}

}  // namespace fern
