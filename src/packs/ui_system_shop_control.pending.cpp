#include "packs/ui_system_shop_control.h"

namespace fern {

void UISystemShopControl::Init(bool) {}

void UISystemShopControl::SetUserRank() {}

void UISystemShopControl::ChangeUser() {}

void UISystemShopControl::Update() {}

void UISystemShopControl::RegisterListeners() {}
void UISystemShopControl::RemoveListeners() {}

const UISystemShopTableData* UISystemShopControl::GetUISystemShopTableData(int) const { return nullptr; }

}  // namespace fern
