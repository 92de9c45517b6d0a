#pragma once

#include <vector>

#include "base/geometry.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_element.h"
#include "ui/core/ui_model.h"

namespace fern {

class UIChainView;

// The article whose chain is shown, and where it stands.
class UIIChainModel : public UIModel {
 public:
  UIIChainModel(int tableId, Vec3 worldPos) : TableID(tableId), WorldPos(worldPos) {}

  int TableID = -1;
  Vec3 WorldPos{0};
};

class UIChainPresenter : public UIPresenter<UIChainView> {
 public:
  void SetModel(const UIIChainModel& model);
  // Where the pressed article stands in its chain; 0 when it is not there.
  int GetIndex() const;

  int TableID = -1;
  int ChainID = -1;
};

// One member of a chain: its picture, greyed and locked until the book has it, and the arrow to the next.
class UIChainItem : public UIElement {
 public:
  enum class Status { Unlock = 0, CanUnlock = 1, Lock = 2 };
  enum class TipType { None = -1, Introduce = 1, Coin = 2, Store = 3, Population = 4 };

  UIChainItem(const Ref<Node>& node, int chainId, int tableId, int itemIndex, bool lastInRow);

  void SetStatus(Status value, bool lastOne);

  const int chainID;
  const int tableID;
  const int index;
  Status status = Status::Lock;

 private:
  void ShowLook();
  void SetRightArrow(bool lastOne) const;
  void SetType(TipType type) const;
};

// The items of a chain, in rows of as many as the panel is wide.
class UIChainItemList {
 public:
  static constexpr Vec2 ItemSize{136.3027f, 141.8409f};

  void ShowList(const Ref<platform::Node>& panel, int chainId);
  void DestroyList();
  const std::vector<UIChainItem>& Items() const { return items; }

 private:
  int cloumnCount = 1;
  std::vector<Ref<platform::Node>> gos;
  std::vector<UIChainItem> items;
};

// Shows the whole chain of an article while the player holds a long press on it.
class UIChainView : public UIBaseView {
 public:
  static constexpr char bgPath[] = "Panel/BG";
  static constexpr char listPanelPath[] = "Panel/BG/List";
  static constexpr char effectPanelPath[] = "Panel/BG/UI_Chain_ef";

  const UIChainItemList* List() const { return list.get(); }

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  void MoveEffectToMember() const;

  Ptr<UIChainPresenter> presenter;
  float InitWidth = 0;
  Ref<Node> bg;
  Ref<Node> listPanel;
  Ref<Node> effectPanel;
  std::unique_ptr<UIChainItemList> list;
};

}  // namespace fern
