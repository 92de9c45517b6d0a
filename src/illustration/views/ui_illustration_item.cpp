/*
 * Draws one card of the book and handles its tap. Init binds the node and picks a status from the
 * runtime controller's entry; SetStatus then repaints the face, the arrow, the bottom line and the
 * unlock marker to match. A tap turns a waiting card into an unlocked one and reports to the
 * callback, while SetHabitat adapts an already initialised card to the habitat popup. The part
 * lookups go through root, so Init has to come first and Destroy last.
 */
#include "illustration/views/ui_illustration_item.h"

#include "assets/resource_manager.h"
#include "base/parse.h"
#include "config/localization.h"
#include "config/table_datas.h"
#include "config/table_row.h"
#include "illustration/illustration_runtime_controller.h"
#include "merge/relations/chain_relation.h"
#include "platform/draw/camera.h"
#include "platform/draw/material.h"
#include "platform/motion/clip_player.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/skeleton_graphic.h"
#include "platform/widgets/text.h"
#include "ui/core/ui_manager.h"
#include "ui/widgets/quality_system.h"
#include "ui/widgets/ui_image_size_helper.h"

namespace fern {
namespace {

constexpr const char* kQuality = "img_ShowBg/imgQuality";
constexpr const char* kLv = "img_ShowBg/imgQuality/Lv";
constexpr const char* kLevel = "img_ShowBg/imgQuality/Lv/Level";
constexpr const char* kArrow = "img_ShowBg/Arrow";
constexpr const char* kUnlockIcon = "img_ShowBg/ImageIcon/ImageIcon";
constexpr const char* kLockIcon = "img_ShowBg/ImageIconLock/ImageIconLock";
constexpr const char* kSpine = "img_ShowBg/SpineIcon/SpineIcon";
constexpr const char* kInfo = "img_ShowBg/Info";
constexpr const char* kLockBg = "img_ShowBg/LockBg";
constexpr const char* kCanUnlock = "img_ShowBg/LockProps";
constexpr const char* kButton = "img_ShowBg";
// SetType picks these by position: 0 and 1 are population, 2 and 3 store, 4 and 5 coin, 6 the
// name, 7 to 9 the reward. A change of order has to be carried over to its indices.
constexpr const char* kBottom[] = {
    "img_ShowBg/Bottom/Population/Icon",
    "img_ShowBg/Bottom/Population/Count",
    "img_ShowBg/Bottom/Number/Name",
    "img_ShowBg/Bottom/Number/Count",
    "img_ShowBg/Bottom/Coin/Icon",
    "img_ShowBg/Bottom/Coin/Count",
    "img_ShowBg/Bottom/Introduce/Introduce",
    "img_ShowBg/Bottom/Reward/Content/Icon",
    "img_ShowBg/Bottom/Reward/Content/Count",
    "img_ShowBg/Bottom/Reward/Name",
};
constexpr const char* kPlainArrow = "ui_argb_common_xjiantou2";

// The material is made on the first call and shared by the locked figures after that, so a change
// to it would show on all of them.
const Ptr<platform::Material>& GrayShader() {
  static const Ptr<platform::Material> gray = Make<platform::Material>("Tovrel/UI/UIDesaturate");
  return gray;
}

}  // namespace

void UIIllustrationItem::Init(const Ref<Node>& go, int chain, int table, int position, bool isLastInRow,
                              const ClickCB& cb) {
  root = go;
  chainID = chain;
  tableID = table;
  index = position;
  clickCB = cb;
  UIElement::OnClick(kButton, {this, &UIIllustrationItem::OnClick});
  // An entry that is owned but not yet touched waits to be unlocked. The row-end flag matters only
  // for the unlocked face, since the other two hide the arrow anyway.
  const IllustrationDetail& entry = IllustrationRuntimeController::Get().GetIllustraction(chainID, index);
  if (!entry.HasOwned) {
    SetStatus(Status::Lock, false);
  } else if (entry.HasTouched) {
    SetStatus(Status::Unlock, isLastInRow);
  } else {
    SetStatus(Status::CanUnlock, false);
  }
}

void UIIllustrationItem::SetStatus(Status value, bool isLastOne) {
  status = value;
  const bool hasTips = TableDatas::HasArticleTipsID(tableID);
  // Without a tips row the type is -1, the value of TipType::None.
  const int tipType = hasTips ? ParseInt(TableDatas::GetDataArticleTips(tableID, "ItemTipsType")) : -1;
  const bool unlocked = value == Status::Unlock;
  if (unlocked) {
    SetUnlockFace();
  } else {
    // A waiting card wears the locked face too; the marker shown at the end of this method is what
    // tells it apart.
    SetLockFace();
  }
  SetRightIcon(unlocked, isLastOne);
  SetType(value == Status::CanUnlock, tipType, hasTips);
  Hide(kInfo);
  Show(kCanUnlock, value == Status::CanUnlock);
}

void UIIllustrationItem::SetUnlockFace() const {
  QualitySystem& quality = QualitySystem::GetInstance();
  const int level = quality.GetQualityLevelByTableID(tableID);
  Show(kQuality);
  Hide(kLockBg);
  Show(kUnlockIcon);
  Show(kSpine);
  Hide(kLockIcon);
  // A level without a frame or background picture keeps the sprite already on the node.
  if (const Ptr<platform::Picture> frame = quality.GetQualityFrame2ByLevel(level)) {
    Get<platform::Image>(kQuality)->SetSprite(frame);
  }
  if (const Ptr<platform::Picture> background = quality.GetQualituLvBgByLevel(level)) {
    Get<platform::Image>(kLv)->SetSprite(background);
  }
  SetText(kLevel, Format("Lv.{0}", quality.GetSpriteLv(tableID)));
  Get<platform::Text>(kLevel)->SetColor(quality.GetLvTextColor(level));
  UIImageSizeHelper::SetImageSize(tableID, Get<platform::Image>(kUnlockIcon), Vec3(0), Vec2(135, 135), Child(kSpine),
                                  false);
}

void UIIllustrationItem::SetLockFace() const {
  Hide(kQuality);
  Show(kLockBg);
  Hide(kUnlockIcon);
  Show(kSpine);
  Show(kLockIcon);
  UIImageSizeHelper::SetImageSize(tableID, Get<platform::Image>(kLockIcon), Vec3(0), Vec2(135, 135), Child(kSpine),
                                  true);
  // An animated figure is drawn with its own material, so it is given the grey one here, and its
  // alpha is set to 1 to keep it opaque. A card without a figure skips this step.
  if (const Ref<platform::SkeletonGraphic> figure =
          Child(kSpine)->GetComponentInChildren<platform::SkeletonGraphic>()) {
    figure->SetMaterial(GrayShader());
    figure->SetColor(figure->GetColor().WithAlpha(1));
  }
}

// The arrow needs an unlocked card that does not end its row and a next member that is owned. In a
// chain of 5, index 4 is the last one (4 >= 5 - 1) and gets no arrow; this test also keeps the
// index + 1 lookup inside the list.
void UIIllustrationItem::SetRightIcon(bool unlockedFace, bool isLastOne) const {
  if (!unlockedFace || isLastOne) return Hide(kArrow);
  const std::vector<int>* members = ChainRelation::Get().TryGetChain(chainID);
  if (!members) return;
  if (index >= static_cast<int>(members->size()) - 1) return Hide(kArrow);
  if (!IllustrationRuntimeController::Get().IsOwnedIllustration(chainID, (*members)[index + 1])) return Hide(kArrow);
  const int operation = ParseInt(TableDatas::GetDataMerge(tableID, "OperationToNext"));
  // -1 asks for the plain arrow and -2 for none; other values are ids in the operation table,
  // whose icon becomes the sprite.
  if (operation == -1) {
    SetSprite(kArrow, kPlainArrow);
    Show(kArrow);
  } else if (operation == -2) {
    Hide(kArrow);
  } else {
    SetSprite(kArrow, OrEmpty(TableDatas::GetData("table_article_operation", operation, "OperationIcon")));
  }
}

void UIIllustrationItem::SetType(bool rewardAllowed, int tipType, bool hasTips) const {
  // All the parts are hidden first, so a card repainted with a new status does not keep its former
  // line. The reward comes before the tips, and the tips before the name.
  for (const char* part : kBottom) Hide(part);
  const MaybeText rewardType = TableDatas::GetDataMerge(tableID, "RewardCoinType");
  // Only a waiting card shows its reward. Once it is unlocked, the same call falls through to the
  // tips or the name.
  if (rewardAllowed && rewardType && TableDatas::HasTokenID(*rewardType)) {
    const int icon = ParseInt(TableDatas::GetData("table_token", *rewardType, "TokenIcon"));
    UIImageSizeHelper::SetImageSize(icon, Get<platform::Image>(kBottom[7]), Vec3(-50.17f, -63.968f, 0), Vec2(42, 42));
    SetText(kBottom[8], "x  " + std::to_string(ParseInt(TableDatas::GetDataMerge(tableID, "RewardCoinNumber"))));
    SetLocalized(kBottom[9], "图鉴解锁奖励文字");
    for (int part = 7; part <= 9; ++part) Show(kBottom[part]);
    return;
  }
  const auto tips = [this](std::string_view column) {
    return OrEmpty(TableDatas::GetDataArticleTips(tableID, column));
  };
  // The currency's picture goes into the icon where the card has it, beside its count.
  const auto icon = [&](const char* path) {
    // A row without a picture name clears the sprite without asking the resource manager. The icon
    // is shown here, so the branches below show only the count beside it.
    const std::string name = tips("CurrencyIcon");
    const std::string atlas = tips("CurrencyIconAtlas");
    const Ptr<platform::Picture> picture =
        name.empty() ? nullptr : ResourceManager::GetInstance().LoadSpriteImage(atlas, name);
    Get<platform::Image>(path)->SetSprite(picture);
    Show(path);
  };
  if (hasTips && tipType == static_cast<int>(TipType::Coin)) {
    icon(kBottom[4]);
    SetText(kBottom[5], "+ " + tips("Value"));
    Show(kBottom[5]);
  } else if (hasTips && tipType == static_cast<int>(TipType::Store)) {
    SetLocalized(kBottom[2], tips("WarehouseKey"));
    SetText(kBottom[3], tips("Value"));
    Show(kBottom[2]);
    Show(kBottom[3]);
  } else if (hasTips && tipType == static_cast<int>(TipType::Population)) {
    icon(kBottom[0]);
    SetText(kBottom[1], "x " + std::to_string(ParseInt(TableDatas::GetDataArticleTips(tableID, "Value"))));
    Show(kBottom[1]);
  } else {
    // Cards without tips, and tips of the remaining types such as Introduce, end up here with the
    // entry's name.
    const bool article = TableRow("table_sprite", tableID).Int("Type", 1) == 1;
    const std::string key = article ? OrEmpty(TableDatas::GetDataArticle(tableID, "Namekey"))
                                    : OrEmpty(TableDatas::GetData("table_creature", tableID, "NameKey"));
    SetText(kBottom[6], key.empty() ? std::string() : Localize(key));
    Show(kBottom[6]);
  }
}

void UIIllustrationItem::SetHabitat(bool isLastOne, int total) {
  // A waiting card appears unlocked here without a tap. Only the card's own status changes:
  // neither the controller nor the callback is told, and a locked card stays locked.
  if (status == Status::CanUnlock) SetStatus(Status::Unlock, isLastOne);
  if (platform::RectLayout* rect = platform::RectLayout::Of(*root)) rect->SetSize({200, 321});
  // This has to follow SetStatus, which may have put an operation's icon on the arrow.
  SetSprite(kArrow, kPlainArrow);
  if (platform::RectLayout* arrow = platform::RectLayout::Of(*Child(kArrow))) {
    // Seven cards give an arrow of 40 by 40 at x 115; exactly six keep its size and move it to x
    // 130; fewer leave its layout alone.
    if (total > 6) {
      arrow->SetSize({40, 40});
      arrow->SetAnchoredPosition({115, -124});
    } else if (total == 6) {
      arrow->SetAnchoredPosition({130, -124});
    }
  }
  // This overrides the choice made in SetRightIcon: the arrow follows each card but the last,
  // whether or not the next member is owned.
  Show(kArrow, !isLastOne);
}

// The callback and the button's listeners are dropped so that a tap on a node that outlives the
// card no longer reaches it. A second call finds no root and skips the button.
void UIIllustrationItem::Destroy() {
  clickCB = nullptr;
  if (root) {
    if (const Ref<platform::Button> button = Child(kButton)->GetComponent<platform::Button>()) button->onClick.Clear();
  }
  root = nullptr;
}

void UIIllustrationItem::OnClick() {
  // The status is saved before SetStatus overwrites it, so the first tap on a waiting card reports
  // CanUnlock and the next one reports Unlock.
  const Status before = status;
  if (before == Status::Unlock) {
    if (const Ref<platform::ClipPlayer> shake = Child(kInfo)->GetComponent<platform::ClipPlayer>()) {
      shake->Play("UIIllustrationView_iconshake");
    }
  } else if (before == Status::CanUnlock) {
    SetStatus(Status::Unlock, false);
  }
  const platform::Camera* camera = UIManager::GetInstance().UICamera().Get();
  const Vec3 marker = Child(kCanUnlock)->Position();
  // Without a UI camera, the marker's own position is passed on unconverted.
  const Vec2 screen = camera ? Vec2(camera->WorldToScreenPoint(marker)) : Vec2(marker);
  if (clickCB) clickCB(chainID, tableID, index, screen, before);
}

}  // namespace fern
