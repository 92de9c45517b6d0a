/*
 * Chooses the mark's look from two storage flags each time the owning screen opens.
 */
#include "cloudstore/views/ui_cloud_save_mark_control.h"

#include "persistence/storage_manager.h"
#include "platform/scene/node.h"
#include "ui/core/ui_manager.h"

namespace fern {

void UICloudSaveMarkControl::Init(const Ref<Node>& node) {
  // A repeated Init with the same node must not attach the click handler again.
  if (root == node) return;
  root = node;
  OnClick("", {this, &UICloudSaveMarkControl::OnCloudSaveBtnClick});
}

void UICloudSaveMarkControl::OnOpenView() const {
  const StorageManager& storage = StorageManager::GetInstance();
  const bool off = !storage.ActiveCloud;
  // Broken counts only while cloud save is on, so the two icons exclude each other.
  const bool broken = !off && !storage.CloudCircumstances;
  Show("", off || broken);
  SetInteractable("", off);
  Show("icon", off);
  Show("icon_net", broken);
}

void UICloudSaveMarkControl::OnCloudSaveBtnClick() const { UIManager::GetInstance().Open(UIDefine::UICloudSaveView); }

}  // namespace fern
