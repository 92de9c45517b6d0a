/*
 * Turns a request to fly an item into a common flight request given in screen coordinates. The
 * view takes requests from its opening model or from messages and passes them to the presenter,
 * together with its panel and icon pattern. The presenter converts both ends to screen points,
 * through the main camera for the map and the interface camera for widgets, then dresses a
 * temporary icon and sends it off with MSG_COMMON_FLY_ANIMATION. The flying itself is done by
 * whoever handles that message.
 */
#include "ui/overlays/ui_fly_item_view.h"

#include "config/table_datas.h"
#include "core/game_constants.h"
#include "map/global_grid.h"
#include "platform/draw/camera.h"
#include "platform/scene/scene.h"
#include "platform/widgets/image.h"
#include "platform/widgets/rect_layout.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/overlays/ui_fly_item_model.h"
#include "ui/widgets/ui_image_size_helper.h"

namespace fern {
namespace {

using platform::Camera;
using platform::Node;

// Without a main camera the world's x and y are passed on unchanged as the screen point.
Vec2 MapToScreen(Vec3 world) {
  const Ref<Camera> camera = Camera::Main();
  return camera ? Vec2(camera->WorldToScreenPoint(world)) : Vec2(world);
}

// The depth is flattened to zero before projecting, so a widget's own z has no influence on where
// the flight ends.
Vec2 InterfaceToScreen(const Ref<Node>& node) {
  Vec3 world = node->Position();
  world.z = 0;
  const Ref<Camera>& camera = UIManager::GetInstance().UICamera();
  return camera ? Vec2(camera->WorldToScreenPoint(world)) : Vec2(world);
}

}  // namespace

void UIFlyItemView::OnCtor() { _presenter = MakePresenter<UIFlyItemPresenter>(); }

void UIFlyItemView::OnLoaded() {
  _panelTr = Child("Panel");
  _itemTr = Child("Panel/Item");
}

void UIFlyItemView::OnOpen(const Ptr<IUIModel>& args) {
  // The request that opened the view flies first, and only once: the handlers listen from here on.
  if (const auto model = args.As<UIFlyItemModel>()) {
    // The type tells which source and destination fields the model's constructor filled in; the
    // others still hold their defaults, so each case reads only its own.
    switch (model->uIFlyType) {
      case UIFlyType::UI:
        Add(model->tableId, model->itemType, model->count, model->cb, model->sourcePosition, model->dstUIName,
            model->scale);
        break;
      case UIFlyType::WORLD:
        AddWorld(model->tableId, model->itemType, model->count, model->cb, model->sourcePosition, model->worldPos,
                 model->scale);
        break;
      case UIFlyType::WORLD_TO_UI:
        AddWorldToUI(model->tableId, model->itemType, model->count, model->cb, model->sourceWorldPosition,
                     model->dstUIName, model->scale);
        break;
    }
  }
  whileOpen.Add(MSG_UI_FLY_ITEM, {this, &UIFlyItemView::Add});
  whileOpen.Add(MSG_UI_FLY_ITEM_TO_WORLD, {this, &UIFlyItemView::AddWorld});
  whileOpen.Add(MSG_UI_FLY_ITEM_FROM_WORLD_TO_UI, {this, &UIFlyItemView::AddWorldToUI});
}

void UIFlyItemView::Add(int tableId, int64_t itemType, int count, Done cb, Cell sourcePosition, std::string dstUIName,
                        float scale) {
  _presenter->CreateItem(tableId, itemType, count, cb, sourcePosition, dstUIName, scale, _panelTr, _itemTr);
}

void UIFlyItemView::AddWorld(int tableId, int64_t itemType, int count, Done cb, Cell sourcePosition, Vec3 worldPos,
                             float scale) {
  _presenter->CreateItem(tableId, itemType, count, cb, sourcePosition, worldPos, scale, _panelTr, _itemTr);
}

void UIFlyItemView::AddWorldToUI(int tableId, int64_t itemType, int count, Done cb, Vec3 sourceWorldPosition,
                                 std::string dstUIName, float scale) {
  _presenter->CreateItem(tableId, itemType, count, cb, sourceWorldPosition, dstUIName, scale, _panelTr, _itemTr);
}

// Only the source differs from the overload that starts at a world position, so the cell is
// converted and the rest is left to that one. Passing the cell on unconverted would call this same
// overload again.
void UIFlyItemPresenter::CreateItem(int tableId, int64_t itemType, int count, const Done& cb, Cell sourcePosition,
                                    const std::string& dstUIName, float scale, const Ref<Node>& panel,
                                    const Ref<Node>& item) const {
  CreateItem(tableId, itemType, count, cb, GlobalGrid::ConvertCellToWorld(sourcePosition), dstUIName, scale, panel,
             item);
}

void UIFlyItemPresenter::CreateItem(int tableId, int64_t itemType, int count, const Done& cb, Cell sourcePosition,
                                    Vec3 worldPos, float scale, const Ref<Node>& panel, const Ref<Node>& item) const {
  // Both ends lie on the map here, so both go through the main camera.
  const Vec2 from = MapToScreen(GlobalGrid::ConvertCellToWorld(sourcePosition));
  Launch(tableId, itemType, count, cb, from, MapToScreen(worldPos), scale, panel, item);
}

void UIFlyItemPresenter::CreateItem(int tableId, int64_t itemType, int count, const Done& cb, Vec3 sourceWorldPosition,
                                    const std::string& dstUIName, float scale, const Ref<Node>& panel,
                                    const Ref<Node>& item) const {
  // The two ends use different cameras: the interface camera for the destination widget and the
  // main camera for the source.
  const Vec2 to = InterfaceToScreen(FindDestination(dstUIName, panel));
  Launch(tableId, itemType, count, cb, MapToScreen(sourceWorldPosition), to, scale, panel, item);
}

Ref<Node> UIFlyItemPresenter::FindDestination(const std::string& path, const Ref<Node>& panel) {
  // An empty path skips the search and goes straight to the panel, so the caller gets a null node
  // only if the panel itself is null.
  const Ref<Node> found = path.empty() ? nullptr : platform::Scene::Find(path);
  return found ? found : panel;
}

void UIFlyItemPresenter::Launch(int tableId, int64_t itemType, int count, const Done& cb, Vec2 from, Vec2 to,
                                float scale, const Ref<Node>& panel, const Ref<Node>& item) {
  // This return comes before the message is sent, so cb is not called.
  if (!panel || !item) return;
  const Ref<Node> copy = item->Clone(panel);
  copy->SetLocalScale(Vec3(1));
  copy->SetLocalEulerAngles(Vec3(0));
  copy->SetLocalPosition(Vec3(0));
  // The template stays hidden, as it is never meant to be seen itself; the flight view activates
  // the clones it makes of it.
  copy->SetActive(false);
  CreateIcon(tableId, itemType, copy, scale);
  // The icon must be complete by now, because the flights clone it as it stands. The count goes
  // through as given and is capped by the receiver, so a request for 10 shows 6 icons. The final 1
  // leaves the flight times unscaled.
  Notify(MSG_COMMON_FLY_ANIMATION, UIAnimationInput{copy, Vec3(from, 0), Vec3(to, 0), count, 1}, cb);
  // The flights carry copies of their own, so this one is done with.
  copy->Destroy();
}

void UIFlyItemPresenter::CreateIcon(int tableId, int64_t itemType, const Ref<Node>& copy, float scale) {
  const platform::RectLayout* rect = platform::RectLayout::Of(*copy);
  // The copy's own size is the box that the picture is fitted to, with 100 by 100 standing in when
  // it has no rect layout.
  const Vec2 size = rect ? rect->Size() : Vec2(100);
  const Ref<Node> icon = copy->Find("Icon");
  const Ref<Node> figure = copy->Find("spine_Icon");
  const Ref<platform::Image> image = icon ? icon->GetComponent<platform::Image>() : nullptr;
  // An order material takes its picture from the article table by tableId; other types leave the
  // choice to the size helper, which is also given the figure node.
  if (itemType == GameConstants::GAMEOBJECT_ORDER_MATERIAL) {
    if (icon) {
      if (platform::RectLayout* iconRect = platform::RectLayout::Of(*icon)) iconRect->SetSizeDelta(size);
    }
    UIImageSizeHelper::SetAreticleImage(image, OrEmpty(TableDatas::GetDataArticle(tableId, "Image")), Vec3(0), size);
  } else {
    UIImageSizeHelper::SetImageSize(tableId, itemType, image, Vec3(0), size, figure, false);
  }
  // The scale goes on the two children and not on the copy, whose own scale stays 1. A scale of
  // 1.5 enlarges the look by half without changing the size worked out above.
  if (figure) figure->SetLocalScale(Vec3(scale, scale, 1));
  if (icon) icon->SetLocalScale(Vec3(scale, scale, 1));
}

}  // namespace fern
