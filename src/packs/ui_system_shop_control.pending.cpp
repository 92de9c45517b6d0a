/*
 * Gives these control methods empty bodies: the commands do nothing, and the lookups answer null,
 * false or an empty list, so callers have to handle a null row.
 */
#include "packs/ui_system_shop_control.h"

namespace fern {

void UISystemShopControl::Init(bool) {}

void UISystemShopControl::SetUserRank() {}

void UISystemShopControl::ChangeUser() {}

void UISystemShopControl::Update() {}

void UISystemShopControl::RegisterListeners() {}
void UISystemShopControl::RemoveListeners() {}

const UISystemShopTableData* UISystemShopControl::GetUISystemShopTableData(int) const { return nullptr; }

bool UISystemShopControl::IsTriggerPack(int) const { return false; }

std::vector<int> UISystemShopControl::GetUISystemShopIDsByGroupID(int) const { return {}; }

}  // namespace fern
