#include "gallery/gallery.h"
#include "persistence/views/ui_select_archive_model.h"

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

}  // namespace

void AddPersistenceSamples(Gallery& gallery) {
  gallery.Add(UIDefine::UISelectArchiveView, [] { return Conflict(kCloud, kDevice); });
  gallery.Add("UISelectArchiveView.unreadable", [] { return Conflict({}, {}); });
}

}  // namespace fern
