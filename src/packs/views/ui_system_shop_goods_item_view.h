#pragma once

#include "base/geometry.h"
#include "base/object.h"
#include "core/bus/subscriptions.h"
#include "packs/ui_system_shop_table_data.h"
#include "platform/scene/node.h"

namespace fern {

// The cell of one goods of a pack: its picture in its quality frame, its name and how many.
class UISystemShopGoodsItemView : public Object {
 public:
  virtual void Init(const Ref<platform::Node>& gameObject);
  virtual void Refresh(const UISystemShopGoodsTableData& data, Vec3 localPosition, Vec2 targetSize, bool userData);
  virtual void Hide();
  virtual void Destroy();

  void SetCount(int count);
  void SetName(const std::string& text);
  static void SetActive(const Ref<platform::Node>& gameObject, bool active);

 private:
  void SetFrameAndIcon(Vec3 localPosition, Vec2 targetSize);
  void SetName();

  Ref<platform::Node> m_go;
  Ref<platform::Node> m_imgFrame;
  Ref<platform::Node> m_imgIcon;
  Ref<platform::Node> m_transGraphicRoot;
  Ref<platform::Node> m_textCount;
  Ref<platform::Node> m_textName;
  UISystemShopGoodsTableData m_data;
  bool hasData = false;
  bool alreadyInit = false;
  Subscriptions subscriptions;
};

// The same cell in the gift packs' windows, which knows the map that its goods go to.
class UIGiftPackGoodsItemView : public UISystemShopGoodsItemView {
 public:
  int ToLevelID = -1;
};

}  // namespace fern
