#pragma once

#include <cstdint>
#include <string>

#include "ui/core/ui_base_view.h"
#include "ui/overlays/ui_animation_input.h"

namespace fern {

class UIFlyItemPresenter;

// Sends an item's icon between the map and the interface, by way of the common flights. While it is open it hears the
// three item-flight messages; while it is closed, the map opens it with a UIFlyItemModel for the flight to make.
class UIFlyItemView : public UIBaseView {
 public:
  using Done = Action<UIAnimationOutput>;

  void Add(int tableId, int64_t itemType, int count, Done cb, Cell sourcePosition, std::string dstUIName, float scale);
  void AddWorld(int tableId, int64_t itemType, int count, Done cb, Cell sourcePosition, Vec3 worldPos, float scale);
  void AddWorldToUI(int tableId, int64_t itemType, int count, Done cb, Vec3 sourceWorldPosition, std::string dstUIName,
                    float scale);

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;

 private:
  Ptr<UIFlyItemPresenter> _presenter;
  Ref<Node> _panelTr;  // "Panel"
  Ref<Node> _itemTr;   // "Panel/Item", the icon's pattern
};

// Works out where a flight starts and ends on the screen, dresses an icon for the item and launches it.
class UIFlyItemPresenter : public UIPresenter<UIFlyItemView> {
 public:
  using Node = platform::Node;
  using Done = UIFlyItemView::Done;

  void CreateItem(int tableId, int64_t itemType, int count, const Done& cb, Cell sourcePosition,
                  const std::string& dstUIName, float scale, const Ref<Node>& panel, const Ref<Node>& item) const;
  void CreateItem(int tableId, int64_t itemType, int count, const Done& cb, Cell sourcePosition, Vec3 worldPos,
                  float scale, const Ref<Node>& panel, const Ref<Node>& item) const;
  void CreateItem(int tableId, int64_t itemType, int count, const Done& cb, Vec3 sourceWorldPosition,
                  const std::string& dstUIName, float scale, const Ref<Node>& panel, const Ref<Node>& item) const;

  // The destination node, or the panel when the path leads nowhere.
  static Ref<Node> FindDestination(const std::string& path, const Ref<Node>& panel);

 private:
  static void Launch(int tableId, int64_t itemType, int count, const Done& cb, Vec2 from, Vec2 to, float scale,
                     const Ref<Node>& panel, const Ref<Node>& item);
  static void CreateIcon(int tableId, int64_t itemType, const Ref<Node>& copy, float scale);
};

}  // namespace fern
