#include "config/localization.h"
#include "gallery/gallery.h"
#include "persistence/views/ui_select_archive_model.h"
#include "ui/popups/ui_pure_text_pop_up_model.h"

namespace fern {
namespace {

constexpr ConflictData kCloud{
    .UpdateTime = 1'767'520'800, .Diamond = 1280, .Score_Heroic = 4200, .Gold_Heroic = 35600, .Magic_Heroic = 940};
constexpr ConflictData kDevice{.Diamond = 50, .Score_Heroic = 30, .Gold_Heroic = 260, .Magic_Heroic = 45};

Ptr<UISelectArchiveModel> Conflict(std::optional<ConflictData> cloud, std::optional<ConflictData> device) {
  const auto model = Make<UISelectArchiveModel>();
  model->CloudData = cloud;
  model->NativeData = device;
  return model;
}

// What the player is told when the disk fails the archive or the settings.
// Those told before the game can go on hold until their button is tapped, and show no close button.
struct Notice {
  const char* sample;
  const char* title;
  const char* text;
  bool holds = true;
};

constexpr Notice kNotices[] = {
    {"UIPureTextPopUpView.damagedsave", "存档异常标题", "存档读取失败内容"},
    {"UIPureTextPopUpView.fullatstart", "存档异常标题", "存档空间不足内容"},
    {"UIPureTextPopUpView.unwritableatstart", "存档异常标题", "存档无法写入内容"},
    {"UIPureTextPopUpView.fullinplay", "存档异常标题", "保存空间不足内容", false},
    {"UIPureTextPopUpView.unwritableinplay", "存档异常标题", "保存无法写入内容", false},
    {"UIPureTextPopUpView.damagedsettings", "设置异常标题", "设置损坏内容"},
};

}  // namespace

void AddPersistenceSamples(Gallery& gallery) {
  gallery.Add(UIDefine::UISelectArchiveView, [] { return Conflict(kCloud, kDevice); });
  gallery.Add("UISelectArchiveView.unreadable", [] { return Conflict({}, {}); });
  for (const Notice& notice : kNotices) {
    gallery.Add(notice.sample, [notice] {
      const auto model = UIPureTextPopUpModel::Notice(Localize(notice.title), Localize(notice.text));
      model->clickBG_closeView = !notice.holds;
      return model;
    });
  }
}

}  // namespace fern
