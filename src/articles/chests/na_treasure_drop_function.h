#pragma once

#include <vector>

#include "ai/functions/ai_function.h"
#include "core/util/fixed_random.h"
#include "merge/normal_article_table_data.h"

namespace fern {

class NormalArticle;
class NormalArticleData;

// What a chest does between its frames: an ordinary chest keeps its tree told whether it is unlocked; a shop chest
// has its own ways.
class ITreasureFunction {
 public:
  virtual ~ITreasureFunction() = default;
  virtual void OnUpdate(float dt) = 0;
};

// An ordinary chest: locked by a price chosen once from its row's treasure list, and opened once, when what was chosen
// with the price falls out as it ends.
class TreasureFunction : public Object, public ITreasureFunction {
 public:
  explicit TreasureFunction(NormalArticle& article);

  // Snaps a preset price to the nearest listed one, or draws one, and chooses the entry among those of that price.
  void ConfirmTreasure(NormalArticleData& data);
  void SetTreasureAppearance();
  // The price while locked, and how it is paid.
  int GetUnLockPrice(NormalArticleTableData::CostType& costType) const;
  // The drop of the chosen entry.
  int Drop() const;
  void OnUpdate(float dt) override;
  void UnLockCallBack(bool unlocked);
  void Open();

 private:
  void Init();
  const NormalArticleTableData::Treasure* Chosen() const;

  NormalArticle* _normalArticle;
  NormalArticleData* _normalArticleData;
  std::vector<NormalArticleTableData::Treasure> _treasureDataList;
  bool _callTreasureAppearance = false;
  FixedRandom random;
};

// The chest function of an article: the ordinary chest, or the shop's.
class NATreasureDropFunction : public IAIFunction, public IAIFunctionUpdate {
 public:
  void Init(ISprite& sprite) override;
  void CreateFunction();
  ITreasureFunction* GetTreasureFunction() const { return iTreasureFunction; }
  void OnUpdate(float dt) override;

 private:
  NormalArticle* _normalArticle = nullptr;
  Ptr<Object> treasure;  // owns what iTreasureFunction points at
  ITreasureFunction* iTreasureFunction = nullptr;
};

}  // namespace fern
