#pragma once

#include <string>

#include "illustration/views/ui_illustration_item_list.h"

namespace fern {

// A row of the book's chain list: the chain's header over the grid of its members. The list makes, sizes, fills and
// takes back its rows through this.
class IUIIllustrationChainItem : public Object {
 public:
  virtual void Init(int levelId, int tabId, int subtabId, int chainId, int index, const UIIllustrationItem::ClickCB& cb,
                    float width) = 0;
  virtual void Refresh(const Ref<platform::Node>& go) = 0;
  virtual void Hide() = 0;
  virtual Vec2 Size() const = 0;
  virtual std::string Type() const = 0;
  void SetIndex(int value) { Index = value; }

  int Index = 0;
  int LevelID = 0;
  int TabID = 0;
  int SubtabID = 0;
  int ChainID = 0;
};

// What the three kinds share: the stored ids, the callback, the width and the member grid.
class UIIllustrationChainItemBase : public IUIIllustrationChainItem {
 public:
  void Init(int levelId, int tabId, int subtabId, int chainId, int index, const UIIllustrationItem::ClickCB& cb,
            float width) override;
  void Hide() override;

 protected:
  // Shows one group and grid or the other, and the members in the grid of the owned state.
  void ShowGroups(const Ref<platform::Node>& go, bool owned, bool hasLockedGrid);
  float GridHeight() const { return UIIllustrationItemList::GetHeight(ChainID, width); }

  float width = 0;
  UIIllustrationItem::ClickCB clickItemCB;
  Ptr<UIIllustrationItemList> list;
  UIElement row;
};

// An ordinary chain: its cover, name, progress and description over its members.
class UIIllustrationChainNormalItem : public UIIllustrationChainItemBase {
 public:
  static constexpr const char* TYPE = "NormalItem";
  static constexpr float HEAD_HEIGHT = 90;

  void Init(int levelId, int tabId, int subtabId, int chainId, int index, const UIIllustrationItem::ClickCB& cb,
            float width) override;
  void Refresh(const Ref<platform::Node>& go) override;
  Vec2 Size() const override { return {width, GridHeight() + HEAD_HEIGHT}; }
  std::string Type() const override { return TYPE; }

 private:
  bool hasUnlock = false;
};

// A hero's chain, under a tall header with the hero's picture.
class UIIllustrationChainHeroItem : public UIIllustrationChainItemBase {
 public:
  static constexpr const char* TYPE = "HeroItem";
  static constexpr float HEAD_HEIGHT = 300;

  void Refresh(const Ref<platform::Node>& go) override;
  Vec2 Size() const override { return {width, GridHeight() + HEAD_HEIGHT}; }
  std::string Type() const override { return TYPE; }
};

// An activity's chain, which shows its members only once one is owned.
class UIIllustrationChainActivityItem : public UIIllustrationChainItemBase {
 public:
  static constexpr const char* TYPE = "ActivityItem";
  static constexpr float HEAD_HEIGHT = 300;

  void Refresh(const Ref<platform::Node>& go) override;
  Vec2 Size() const override;
  std::string Type() const override { return TYPE; }
};

}  // namespace fern
