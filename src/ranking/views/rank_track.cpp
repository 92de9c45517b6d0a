/*
 * Builds and hides the rows of a stage track, saves a stage claim, and gives the texts for a
 * listed name and the count-down. Rows are reused: StageTrackRow clones through RowCopy only when
 * the layout has too few children, and HideStageTrackRows switches surplus rows off without
 * destroying them.
 */
#include "ranking/views/rank_track.h"

#include "config/localization.h"
#include "core/game_server.h"
#include "core/time/time_helper.h"
#include "map/map_transfer.h"
#include "platform/scene/node.h"
#include "shop/grant_save.h"

namespace fern {

Ref<platform::Node> RowCopy(const Ref<platform::Node>& itemTemplate, const Ref<platform::Node>& parent) {
  const Ref<platform::Node> copy = itemTemplate->Clone(parent);
  copy->SetLocalPosition(Vec3(0));
  copy->SetLocalScale(Vec3(1));
  copy->SetLocalRotation(platform::Quaternion(1, 0, 0, 0));
  copy->SetAsLastSibling();
  copy->SetActive(true);
  return copy;
}

Ref<platform::Node> StageTrackRow(int index, const Ref<platform::Node>& layout,
                                  const Ref<platform::Node>& itemTemplate) {
  // A reused child comes back as it was left, perhaps hidden, so the caller has to turn it on.
  if (index < layout->ChildCount()) return layout->Child(index);
  return RowCopy(itemTemplate, layout);
}

void HideStageTrackRows(const Ref<platform::Node>& layout, int from) {
  for (int i = from; i < layout->ChildCount(); ++i) layout->Child(i)->SetActive(false);
}

void SaveStageClaim(int table) { SaveTablesNow({table}, true); }

std::string ListedName(bool isSelf, const std::string& nickName) {
  return isSelf && nickName.empty() ? Localize("段位文字key03") : nickName;
}

std::string RefreshCountDown::Text() const { return TimeHelper::GetHaveDayTimeFormat(static_cast<int64_t>(left)); }

}  // namespace fern
