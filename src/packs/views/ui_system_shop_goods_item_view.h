#pragma once

#include "base/delegate.h"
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

 protected:
  Ref<platform::Node> m_go;
  UISystemShopGoodsTableData m_data;
  bool hasData = false;

 private:
  void SetFrameAndIcon(Vec3 localPosition, Vec2 targetSize);
  void SetName();

  Ref<platform::Node> m_imgFrame;
  Ref<platform::Node> m_imgIcon;
  Ref<platform::Node> m_transGraphicRoot;
  Ref<platform::Node> m_textCount;
  Ref<platform::Node> m_textName;
  bool alreadyInit = false;
  Subscriptions subscriptions;
};

// The same cell in the gift packs' windows and the other packs that share it: an article's or a creature's level on a
// badge, and a tap that tells more about the goods, or previews a chest.
class UIGiftPackGoodsItemView : public UISystemShopGoodsItemView {
 public:
  void Init(const Ref<platform::Node>& gameObject) override;
  // The user value: whether the badge takes the colour of the goods' quality.
  void Refresh(const UISystemShopGoodsTableData& data, Vec3 localPosition, Vec2 targetSize, bool userData) override;
  void Hide() override;
  void Destroy() override;
  void SetLv(bool changeBg);
  void OnClickItem();

  int ToLevelID = -1;  // the map that the goods go to, for the goods' tip
  Action<> ClickCallback;

 private:
  Ref<platform::Node> m_textLv;
  Ref<platform::Node> m_imgLvBg;
  Ref<platform::Node> m_rectSearchIcon;
};

}  // namespace fern
