#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "sprites/airy_sprite_abs.h"

namespace fern {

class BubbleItemData;
class BubbleSpriteData;
struct TryDropData;

// The "Type" of a bubble's row.
enum class BubbleType { Normal = 1, Super = 2 };

// A floating bubble that holds items until there is room for them. It shows small pictures of what it holds; a tap
// pops it, and its tree decides when.
class BubbleArticle : public AirySpriteAbs {
 public:
  void Init(int spriteId, int64_t spriteType, const Ptr<BaseSpriteData>& data, bool isInitLevel) override;
  void Update() override;
  void Destroy(bool isExitLevel) override;
  void SetNormal(bool value) override;
  // Whether it stands on healthy ground; only then can it be tapped.
  bool IsNormal() const;

  // Its record; null for a record of another kind.
  Ptr<BubbleSpriteData> BubbleData() const;
  BubbleType Kind() const { return bubbleType; }
  // Whether it came down since the map opened, rather than being brought back by a save.
  bool LandedOnThisVisit() const { return !fromSave; }
  // The effect of popping.
  void Open();
  // The details bar's open button.
  void UIOpenBubble();
  // An article has been put down on these cells: when the bubble floats over one of them, it would hide the article
  // and take the presses meant for it, so it moves to the nearest place where it shows whole, off the article.
  void MakeWayFor(RectInt footprint);

 protected:
  std::string GetResName() const override;
  void LoadResourceOver() override;
  std::string AIConfig() const override;
  int64_t GameSpriteType() const override;
  int64_t FunctionType() const override;

 private:
  void DropBodyDataCallBack(const TryDropData& rolled);
  void LoadItem();
  // One picture for each article, and one for each currency: a currency's row in a drop has no article id of its
  // own, so beans and diamonds would otherwise share one picture.
  void LoadItem(const BubbleItemData& item, std::vector<int64_t>& seen, int index, int total);
  static bool ValidType(const BubbleItemData& item);
  static std::string ItemResName(const BubbleItemData& item);
  static int ImageType(const BubbleItemData& item);
  static int ResDirection(const BubbleItemData& item);
  Vec3 GetMount(int index, int total) const;
  int ChildLayer() const;
  void SetChildBounds(const Ref<platform::Node>& transform, Vec3 localPosition, const std::string& resName) const;
  void ShowAll();
  void ChangeShowChild();
  void LoadEffect(int bubbleId);
  void LoadNameImage(int bubbleId);
  void NumberGenerated(BubbleSpriteData& record);
  // A bubble that a save brought back into the clouds, or under another bubble, comes to where the player reaches it.
  void BringInReach();
  // One that a save brought back where the island's buttons or task column lie over it, as the view opens, comes out
  // from under them: once in its life, never on a later visit.
  void ComeOutFromUnderTheButtons();
  // Goods delivered while no view of the map showed, behind a window that stood in the main screen's place or as the
  // map loaded, come to where the player sees them once the view shows.
  void LandInSight();
  void BringIntoView();
  int BubbleId() const;

  std::vector<int> itemList;       // where each item's picture stands among the children
  float changeShowChildTime = -1;  // real time at which the shown picture may change
  int currentShowIndex = -1;
  int previewQuantity = 0;         // how many pictures it shows at once
  Vec2 childSize{80, 80};          // pixels
  bool callGeneric = false;        // the shop bubble's arrow has been looked at
  bool fromSave = false;           // brought back by a save, where it may have been put down before
  bool clearOfTheButtons = false;  // it waits for the view to open over it, to come out from under the buttons
  bool landInSight = false;        // born unseen, it waits for the view to show
  bool bringIntoView = false;      // landed unseen: brought clear of the buttons once the island's screen stands
  BubbleType bubbleType = BubbleType::Normal;
};

}  // namespace fern
