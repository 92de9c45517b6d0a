/*
 * Announces a newly owned item with its picture, its name and, if its merge row names one, a coin
 * reward; a tap on the panel closes it. OnOpen keeps the model because OnHide passes it to
 * EndPopupProcess, so it has to be held for as long as the popup is open.
 */
#include "illustration/views/ui_illustration_pop_up_new_one_view.h"

#include "config/localization.h"
#include "config/table_datas.h"
#include "config/table_row.h"
#include "illustration/views/ui_illustration_pop_up_new_one_model.h"
#include "platform/input/input_module.h"
#include "platform/widgets/image.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/widgets/ui_image_size_helper.h"

namespace fern {
namespace {

constexpr const char* kTitle1 = "Panel/Title1";
constexpr const char* kTitle2 = "Panel/Title2";
constexpr const char* kImage = "Panel/Image/Image";
constexpr const char* kSpine = "Panel/Image/Spine/Spine";
constexpr const char* kName = "Panel/Image/Name/Name";
constexpr const char* kRewardText = "Panel/Reward/Title";
constexpr const char* kRewardImage = "Panel/Reward/Title/Icon/Icon";
constexpr const char* kRewardNum = "Panel/Reward/Title/Icon/Icon/Num";

}  // namespace

void UIIllustrationPopUpNewOneView::OnLoaded() {
  OnClick("Panel", {this, [] { UIManager::GetInstance().Close(UIDefine::UIIllustrationPopUpNewOneView, false); }});
}

// It comes up on its own, perhaps amid the player's quick taps on the map, and takes none of them until they stop.
void UIIllustrationPopUpNewOneView::OnOpen(const Ptr<IUIModel>& args) {
  platform::InputModule::TakeNoTapsYet(Root());
  SetLocalized(kTitle1, "冰钻岛积分道具解锁标题");
  SetLocalized(kTitle2, "冰钻岛积分道具解锁标题2");
  SetLocalized(kRewardText, "冰钻岛积分道具解锁奖励文字");
  model = args.As<UIIllustrationPopUpNewOneModel>();
  // Without a model of the expected kind the id is -1, and the rest of the method still runs with
  // it.
  const int id = model ? model->IllustrationID : -1;
  UIImageSizeHelper::SetImageSize(id, Get<platform::Image>(kImage), Vec3(0), Vec2(360, 360), Child(kSpine));
  SetText(kName, Localize(OrEmpty(TableDatas::GetDataArticle(id, "Namekey"))));

  const TableRow merge("table_merge", id);
  // An absent column reads as -1 and means no reward, while 0 counts as a coin type.
  const int coinType = merge.Int("WindowCoinType", -1);
  const bool rewarded = coinType >= 0;
  // The reward parts are switched both ways on opening, so one shown for an earlier item does not
  // linger.
  Show(kRewardText, rewarded);
  Show(kRewardImage, rewarded);
  Show(kRewardNum, rewarded);
  if (rewarded) {
    const int icon = TableRow("table_token", coinType).Int("TokenIcon");
    UIImageSizeHelper::SetImageSize(icon, Get<platform::Image>(kRewardImage), Vec3(0), Vec2(80, 80));
    // The number is used as the table's text, without parsing: "5" becomes "X 5".
    SetText(kRewardNum, "X " + OrEmpty(merge.Get("WindowCoinNumber")));
  }
  presenter->IllustrationID = id;
}

void UIIllustrationPopUpNewOneView::OnHide() { EndPopupProcess(model); }

}  // namespace fern
