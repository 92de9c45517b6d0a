#pragma once

#include <unordered_set>
#include <vector>

#include "ai/functions/ai_instance.h"
#include "merge/drops/sources/click_drop.h"
#include "merge/drops/sources/survial_data.h"
#include "merge/drops/sources/time_drop.h"
#include "sprites/special_article_sprite.h"

namespace fern {

class NormalArticleData;
class NormalArticleTableData;

// Passes a cloud's catch-up on time away to the timers of its functions, until each has caught up.
class CloudArticleAccelerate : public IAccelerateElapseTime {
 public:
  bool AccelerateElapseTime(bool isBegin, int elapseTime, int step) override;
  void AddAccelerateItem(IAccelerateElapseTime& item) override { accelerateList.push_back(&item); }
  void ClearAccelerate() override { accelerateList.clear(); }

 private:
  std::vector<IAccelerateElapseTime*> accelerateList;  // the cloud's functions own them
  std::unordered_set<int> _accelerateCompleteHash;     // positions that have caught up
};

// A rain cloud: weather that floats over a block of cells and rains into it, on a timer, when tapped and when its
// time is up. It is described by an ordinary article row, whose drops the shared drop functions roll.
class CloudArticle : public SpecialArticleSprite,
                     public IAIInstance,
                     public IUIDebugInfo,
                     public ITimeDrop,
                     public IClickDrop,
                     public IAccelerateElapseTime,
                     public IHasSurvialTableData {
 public:
  void Init(int spriteId, int64_t spriteType, const Ptr<BaseSpriteData>& data, bool isInitLevel) override;
  void Update() override;
  void Destroy(bool isExitLevel) override;
  void Dying(const Ptr<SpriteSequenceAniData>& data = nullptr) override;
  bool IsValid() const override;
  bool CanRunningBT() override;
  bool HasFunction(int64_t functionType) const { return static_cast<bool>(GetFunction(functionType)); }

  void OnClick() override;
  void OnDrag(Vec3 position) override;

  // Null for a record of another kind.
  NormalArticleData* ArticleData() const;
  const NormalArticleTableData& TableData() const;
  // The cells that it covers.
  Cell Size() const { return size; }

  std::span<const TimeDrop> GetTimeDropData() const override;
  StorageList<Ptr<TimeDropSerializeData>>& GetTimeDropSerializeData() override;
  int64_t GetTimeDropSourceType() const override;
  int BodyChildCount() const override;
  int InnerChildCount() const override;
  std::span<const ClickDrop> GetClickDropData() const override;
  StorageList<Ptr<ClickDropSerializeData>>& GetClickDropSerializeData() override;
  SurvialTableData GetSurvialTableData() const override;

  bool AccelerateElapseTime(bool isBegin, int elapseTime, int step) override;
  void AddAccelerateItem(IAccelerateElapseTime& item) override;
  void ClearAccelerate() override;

 protected:
  std::string GetResName() const override;
  void SetSpriteGraphic() override;
  void LoadResourceOver() override;

 private:
  CloudArticleAccelerate _cloudArticleAccelerate;
  Cell size{1};
};

}  // namespace fern
