#pragma once

#include "ai/functions/ai_instance.h"
#include "sprites/special_article_sprite.h"

namespace fern {

// A thing that floats over the map, such as a bubble or a balloon. It thinks with a tree, follows the finger freely,
// and is dimmed while it is polluted.
class AirySpriteAbs : public SpecialArticleSprite, public IAIInstance {
 public:
  void Init(int spriteId, int64_t spriteType, const Ptr<BaseSpriteData>& data, bool isInitLevel) override;
  void Destroy(bool isExitLevel) override;
  void Dying(const Ptr<SpriteSequenceAniData>& data = nullptr) override;
  bool IsValid() const override;
  bool CanRunningBT() override;

  // It ignores the player while its states forbid possession.
  bool CanProssess() const override;
  bool HasBorder() const override { return AirySpriteAbs::CanProssess(); }
  void OnClick() override;
  void OnDrag(Vec3 position) override;

  // Whether it is free of pollution. Purify changes only how it looks.
  virtual void SetNormal(bool value);
  void Purify(bool value);

 protected:
  // Its tree's name, the kind under which its functions are registered, and the ones that it asks for.
  virtual std::string AIConfig() const = 0;
  virtual int64_t GameSpriteType() const = 0;
  virtual int64_t FunctionType() const = 0;

  virtual void InitAI();
  virtual void InitParameter();
};

}  // namespace fern
