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

}  // namespace fern
