#pragma once

#include "ai/functions/ai_instance.h"
#include "sprites/special_article_sprite.h"

namespace fern {

// A small cloud that a merge brings over one cell. It rains once on the cell under it, then fades; the player cannot
// touch it. Its record is an article record whose id is a row of the rain table.
class MergeCloudArticle : public SpecialArticleSprite, public IAIInstance {
 public:
  void Init(int spriteId, int64_t spriteType, const Ptr<BaseSpriteData>& data, bool isInitLevel) override;
  void Destroy(bool isExitLevel) override;
  bool IsValid() const override;
  bool CanRunningBT() override;
  bool CanDrag() const override { return false; }
  bool HasFunction(int64_t functionType) const { return static_cast<bool>(GetFunction(functionType)); }

 protected:
  std::string GetResName() const override;
  void SetSpriteGraphic() override;
  void LoadResourceOver() override;
};

}  // namespace fern
