#pragma once

#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "base/object.h"
#include "core/singleton.h"

namespace fern {

class EffectEntity;
namespace platform {
class Node;
}

// One handed-in article on its way to the altar: an effect that carries a shrinking picture of it.
class ReceiptSprite : public Object {
 public:
  static constexpr float SPEED = 5.0f;  // world units a second

  void Init(std::string_view effectName, std::string_view spriteName, Vec3 start, Vec3 end);
  // True once the flight has ended.
  bool Update(float deltaTime);
  void Destroy();

  float Duration() const { return duration; }
  const Ref<platform::Node>& Article() const { return article; }
  const Ptr<EffectEntity>& Entity() const { return entity; }

 private:
  Ptr<EffectEntity> entity;
  Ref<platform::Node> article;
  float time = 0;
  float duration = 0;
  Vec3 start{0};
  Vec3 end{0};
};

// The flights of handed-in articles on the open map, ticked by the map and ended with it.
class ReceiptRender : public SingletonObject<ReceiptRender> {
 public:
  // An empty effect name starts no flight.
  void AddSprite(std::string_view effectName, std::string_view spriteName, Vec3 start, Vec3 end);
  void Update();
  void Update(float deltaTime);
  void Release();
  void ChangeUser() override {}

  const std::vector<Ptr<ReceiptSprite>>& Sprites() const { return sprites; }

 private:
  std::vector<Ptr<ReceiptSprite>> sprites;  // an entry is empty once its flight has ended
};

}  // namespace fern
