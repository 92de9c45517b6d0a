/*
 * Flies handed-in articles in a straight line to their target. AddSprite starts a flight, Update
 * moves each one and ends those whose time is up, and Release ends the rest at once.
 */
#include "heroes/receipts/receipt_render.h"

#include <glm/geometric.hpp>

#include "core/effects/effect_entity.h"
#include "core/effects/effect_manager.h"
#include "platform/app/clock.h"
#include "platform/draw/picture.h"
#include "platform/draw/sprite_renderer.h"
#include "platform/scene/node.h"

namespace fern {
namespace {
constexpr char kFlyLayer[] = "FlyObjectLayer";
}

void ReceiptSprite::Init(std::string_view effectName, std::string_view spriteName, Vec3 from, Vec3 to) {
  entity = EffectManager::GetInstance().AddToWorld(std::string(effectName), from);
  start = from;
  end = to;
  // Speed is constant, so the time follows from the distance: 10 units at 5 a second take 2
  // seconds.
  duration = glm::distance(start, end) / SPEED;
  if (!entity) return;
  const Ptr<platform::Picture> picture = platform::Picture::Find(spriteName);
  // Without a picture the effect still flies, carrying nothing.
  if (!picture) return;
  article = platform::Node::Create(spriteName, entity->Transform());
  article->SetLocalPosition(Vec3(0));
  const Ref<platform::SpriteRenderer> renderer = article->AddComponent<platform::SpriteRenderer>();
  renderer->SetPicture(picture);
  renderer->SetSortingLayerName(kFlyLayer);
}

bool ReceiptSprite::Update(float deltaTime) {
  time += deltaTime;
  if (time > duration) return true;
  const float t = time / duration;
  // Scale runs from 1 down to 0.5, so it is 0.75 halfway.
  if (article) article->SetLocalScale(Vec3(1) * (1 - t) + Vec3(0.5f) * t);
  if (entity) entity->SetWorldPosition(start + (end - start) * t);
  return false;
}

void ReceiptSprite::Destroy() {
  // The picture hangs under the effect's node, so it goes before the effect is removed.
  if (article) article->Destroy();
  article = nullptr;
  if (entity) EffectManager::GetInstance().RemoveFromWorld(entity);
  entity = nullptr;
}

void ReceiptRender::AddSprite(std::string_view effectName, std::string_view spriteName, Vec3 start, Vec3 end) {
  if (effectName.empty()) return;
  const Ptr<ReceiptSprite> sprite = Make<ReceiptSprite>();
  sprite->Init(effectName, spriteName, start, end);
  sprites.push_back(sprite);
}

void ReceiptRender::Update() { Update(platform::Clock::DeltaTime()); }

void ReceiptRender::Update(float deltaTime) {
  // Clears the slots emptied by the previous tick. Erasing inside the loop below would invalidate
  // its iterators.
  std::erase(sprites, nullptr);
  for (Ptr<ReceiptSprite>& sprite : sprites) {
    if (!sprite->Update(deltaTime)) continue;
    sprite->Destroy();
    sprite = nullptr;
  }
}

void ReceiptRender::Release() {
  for (const Ptr<ReceiptSprite>& sprite : sprites) {
    // A flight that ended in the last tick has left an empty slot.
    if (sprite) sprite->Destroy();
  }
  sprites.clear();
}

}  // namespace fern
