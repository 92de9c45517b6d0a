/*
 * Turns shot descriptions into bullets and runs them until they are spent. A shot with a delay
 * waits in one list, then CreateBullet makes the bullet for its type, and the valid ones join the
 * flying list that Update ticks. Bullets keep sprite ids instead of pointers and look them up at
 * each use, so a shooter or target may leave the map in mid-flight. A bullet ends by clearing
 * _valid, after which the manager calls Destroy to take its effect away.
 */
#include "ai/combat/bullet_manager.h"

#include <cmath>

#include "ai/combat/bullet_shell.h"
#include "ai/functions/ai_function.h"
#include "base/format.h"
#include "core/effects/effect_entity.h"
#include "core/effects/effect_manager.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/sound/sound_manager.h"
#include "platform/app/clock.h"
#include "platform/scene/node.h"
#include "sprites/base_sprite.h"
#include "sprites/sprite_proxy.h"

namespace fern {
namespace {

// Indexed by the sprite's Direction(), so the order must stay as it is. The names end up in mount
// and effect names.
constexpr const char* kDirections[] = {"up", "down", "left", "right", "leftup", "rightup", "leftdown", "rightdown"};
constexpr int kDyingState = 2;

Ptr<BaseSprite> SpriteOf(int spriteId) {
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  return sprites ? sprites->GetSprite(spriteId) : nullptr;
}

void Hit(BaseSprite& target, const BulletData& data) {
  // A target that does not implement IBeAttack takes no damage, yet the hit sound still plays.
  if (auto* victim = dynamic_cast<IBeAttack*>(&target)) victim->BeAttack(data._damage);
  if (!data.hitSound.empty()) SoundManager::GetInstance().PlayOneshotSound(data.hitSound);
}

// A strike that hits at once; its effect shows for about a second.
class BulletMellee final : public BulletBase {
 public:
  using BulletBase::BulletBase;

  void Init() override {
    BulletBase::Init();
    // The damage is dealt on creation; the frames that follow only keep the effect on show. Only
    // the target is looked up here, so a delayed strike lands even when its shooter has gone.
    if (const Ptr<BaseSprite> target = TargetSprite()) Hit(*target, _bulletData);
  }
  void OnFrame() override {
    // The check comes before the subtraction, so the bullet ends on the frame after its time runs
    // out. With frames of 0.5 s, the time goes from 1 to 0.5 to 0, and the third frame ends it.
    if (_survialTime <= 0) _valid = false;
    _survialTime -= platform::Clock::DeltaTime();
  }
  std::string ResName() const override { return Format("{0}_{1}", _bulletData.resName, DirectionName()); }

 private:
  float _survialTime = 1;
};

// Homes on its target and hits it once, unless the target is gone or already dying.
class BulletRemote final : public BulletBase {
 public:
  using BulletBase::BulletBase;

  void Init() override {
    BulletBase::Init();
    // The first step is taken at once, so a missile fired at close range can hit before it ever
    // joins the manager's list.
    OnFrame();
  }
  void OnFrame() override {
    if (!_valid) return;
    const Ptr<BaseSprite> target = TargetSprite();
    if (!target) {
      _valid = false;
      return;
    }
    const Vec3 goal = target->Position();
    const Vec3 toGoal = goal - _position;
    const float distance = glm::length(toGoal);
    const float step = _bulletData._speed * platform::Clock::DeltaTime();
    // A step that would reach or pass the goal stops exactly on it. Otherwise the missile covers
    // its share of the way: at distance 10 with a step of 2, it moves by 0.2 of toGoal. The goal
    // is read anew each frame, which makes the missile home.
    _position = distance <= step || distance <= 0 ? goal : _position + toGoal * (step / distance);
    Place();
    const Vec3 rest = goal - _position;
    if (_tr && _tr->Transform()) {
      // The factor turns radians into degrees. A flight to the right gives 180 and one straight up
      // gives 270.
      _tr->Transform()->SetLocalEulerAngles({0, 0, 180 + std::atan2(rest.y, rest.x) * 57.29578f});
    }
    if (glm::length(rest) <= 0.1f) HitOnce();
  }

 private:
  void HitOnce() {
    if (_attackEd) return;
    _attackEd = true;
    // The missile is spent even when the target is dying and takes no damage.
    _valid = false;
    const Ptr<BaseSprite> target = TargetSprite();
    if (!target || target->GetStateID() == kDyingState) return;
    Hit(*target, _bulletData);
  }

  bool _attackEd = false;
};

}  // namespace

void BulletBase::Init() {
  const Ptr<BaseSprite> owner = OwnerSprite();
  if (!owner) {
    _valid = false;
    return;
  }
  _position = owner->Position() + owner->GetSpriteMount(MountName());
  // A shot without a picture flies unseen, as its shooter's row wants.
  if (_bulletData.resName.empty()) return;
  const std::string name = ResName();
  _tr = EffectManager::GetInstance().AddToWorld(name, _position);
  if (!_tr || !_tr->Transform()) {
    Logger::LogError("Effect Object not found:" + name);
    // The shot stays valid without its picture, so it still flies and hits.
    _tr = nullptr;
    return;
  }
  _tr->Play(true);
}

void BulletBase::Destroy() {
  if (_tr) EffectManager::GetInstance().RemoveFromWorld(_tr);
  _tr = nullptr;
}

std::string BulletBase::MountName() const { return Format("{0}{1}", _bulletData._mountName, DirectionName()); }

Ptr<BaseSprite> BulletBase::OwnerSprite() const { return SpriteOf(_bulletData._ownerSpriteId); }

Ptr<BaseSprite> BulletBase::TargetSprite() const { return SpriteOf(_bulletData._targetSpriteId); }

std::string BulletBase::DirectionName() const {
  const Ptr<BaseSprite> owner = OwnerSprite();
  const int direction = owner ? owner->Direction() : 0;
  // A direction outside the table gives an empty name, while an absent shooter counts as direction
  // 0, "up".
  return direction >= 0 && direction < 8 ? kDirections[direction] : "";
}

void BulletBase::Place() {
  if (_tr) _tr->SetWorldPosition(_position);
}

// BulletManager: the manager.

void BulletManager::AddBullet(const BulletData& data) {
  if (data._delayAtkEffect > 0) {
    _delayShotList.push_back(data);
  } else {
    CreateBullet(data);
  }
}

void BulletManager::CreateBullet(const BulletData& data) {
  Ptr<BulletBase> bullet;
  switch (data._bulletType) {
    case BULLET_TYPE::MELLEE: bullet = Make<BulletMellee>(data); break;
    case BULLET_TYPE::REMOTE: bullet = Make<BulletRemote>(data); break;
    case BULLET_TYPE::SHELL: bullet = MakeShell(data); break;
  }
  // A null bullet, as from a type outside the switch, is dropped.
  if (!bullet) return;
  bullet->Init();
  if (bullet->IsValid()) {
    _bulletList.push_back(bullet);
  } else {
    // A bullet already spent in Init never joins the list, so its effect has to be removed here.
    bullet->Destroy();
  }
}

void BulletManager::Update() {
  const float dt = platform::Clock::DeltaTime();
  // Both loops run from the back, so an erase shifts only entries already visited. Shots released
  // here join the flying list before the second loop and are ticked in this same frame.
  for (size_t i = _delayShotList.size(); i-- > 0;) {
    _delayShotList[i]._delayAtkEffect -= dt;
    if (_delayShotList[i]._delayAtkEffect <= 0) {
      // Copied out and erased before the bullet is made, as the entry is gone after the erase and
      // Init may already deal a hit.
      const BulletData ready = _delayShotList[i];
      _delayShotList.erase(_delayShotList.begin() + static_cast<std::ptrdiff_t>(i));
      CreateBullet(ready);
    }
  }
  for (size_t i = _bulletList.size(); i-- > 0;) {
    // Held by value, because a shot added during OnFrame could move the list's storage.
    const Ptr<BulletBase> bullet = _bulletList[i];
    bullet->OnFrame();
    if (!bullet->IsValid()) {
      bullet->Destroy();
      _bulletList.erase(_bulletList.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

void BulletManager::Release() {
  for (size_t i = _bulletList.size(); i-- > 0;) _bulletList[i]->Destroy();
  _bulletList.clear();
  _delayShotList.clear();
}

}  // namespace fern
