/*
 * Gives BaseSprite bodies that have no effect: the setters and life steps ignore their arguments,
 * and the queries answer with fixed empty values. A subclass that calls down to Init, Update or
 * Dying therefore gets no change of state from here, and AddEffect and both AddChild forms hand
 * back null. GetStateID answers 0, which is StateID_Root and not StateID_Living, so
 * CharacterSprite::IsValid is false with it and the creature's functions are not ticked.
 */
#include "sprites/base_sprite.h"

namespace fern {

void BaseSprite::Init(int, int64_t, const Ptr<BaseSpriteData>&, bool) {}

void BaseSprite::Destroy(bool) {}

void BaseSprite::Update() {}

void BaseSprite::Dying(const Ptr<SpriteSequenceAniData>&) {}

void BaseSprite::OnLongPress() {}

void BaseSprite::OnDrag(Vec3) {}

AnimationMode BaseSprite::AniMode() const { return {}; }

void BaseSprite::ChangeSpriteGraphic(int, int, std::string_view) {}

void BaseSprite::Stealth() {}

void BaseSprite::Show() {}

void BaseSprite::SetEnableCollider(bool) {}

Vec3 BaseSprite::GetSpriteMount(std::string_view) const { return {}; }

void BaseSprite::SetSpriteGraphic() {}

void BaseSprite::SetSpriteGraphic(int, int) {}

void BaseSprite::LoadResource() {}

void BaseSprite::LoadResourceOver() {}

void BaseSprite::SyncPositionWithLogic(Vec3) {}

int BaseSprite::GetStateID() const { return 0; }

void BaseSprite::AddState(std::string_view) {}

void BaseSprite::RemoveState(std::string_view) {}

bool BaseSprite::IsInState(std::string_view) const { return false; }

bool BaseSprite::IsValidHandle(std::string_view) const { return false; }

Vec3 BaseSprite::TransformPos() const { return {}; }

void BaseSprite::SetTfLogicPos(Vec3) {}

Ptr<EffectEntity> BaseSprite::AddEffect(std::string_view, std::string_view) { return nullptr; }

void BaseSprite::RemoveEffect(std::string_view) {}

Ptr<SpriteChild> BaseSprite::AddChild(int, const SpriteChildLook&) { return nullptr; }

Ptr<SpriteChild> BaseSprite::AddChild(std::string_view, std::string_view, const SpriteChildLook&) { return nullptr; }

void BaseSprite::RemoveChild(int) {}

void BaseSprite::RemoveChild(std::string_view) {}

}  // namespace fern
