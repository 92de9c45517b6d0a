#pragma once

#include "ai/functions/ai_instance.h"
#include "merge/drops/sources/survial_data.h"
#include "sprites/special_article_sprite.h"

namespace fern {

class ThunderArticleData;
struct ThunderArticleTableData;

// A thunder cloud. It waits for a while to be dragged onto an article that may carry it; once there it clings for a
// while, and every so often pulls a like article from farther off to the article's side with a bolt of lightning.
class ThunderArticle : public SpecialArticleSprite,
                       public IAIInstance,
                       public IUIDebugInfo,
                       public IHasSurvialTableData {
 public:
  void Init(int spriteId, int64_t spriteType, const Ptr<BaseSpriteData>& data, bool isInitLevel) override;
  void Update() override;
  void Destroy(bool isExitLevel) override;
  void Dying(const Ptr<SpriteSequenceAniData>& data = nullptr) override;
  bool IsValid() const override;
  bool CanRunningBT() override;
  bool HasFunction(int64_t functionType) const { return static_cast<bool>(GetFunction(functionType)); }

  // A cloud that clings cannot be picked up.
  bool CanDrag() const override;
  void OnClick() override;
  void OnDrag(Vec3 position) override;
  void OnDropBehind(Cell cellCoordinate, int dropSpriteID) override;

  // Null for a record of another kind.
  ThunderArticleData* ThunderData() const;
  const ThunderArticleTableData& TableData() const;
  SurvialTableData GetSurvialTableData() const override;

  // Its look while it clings, and while it hovers over an article that could carry it.
  void Active(bool active);
  void PreviewImage(bool isShow);
  // The square of cells that it reaches, drawn under it.
  void ShowThunderArea(bool isShow, Vec3 position);

 protected:
  std::string GetResName() const override;
  void SetSpriteGraphic() override;
  void LoadResourceOver() override;

 private:
  // Adds or takes away the effect that the row names in that column.
  void ShowRowEffect(const char* column, bool shown);
  void DestroyArea();

  Ref<platform::Node> _areaGo;
};

}  // namespace fern
