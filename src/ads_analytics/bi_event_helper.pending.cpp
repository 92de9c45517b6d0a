/*
 * Gives part of BIEventHelper empty bodies, so calls to these methods return at once and send, log
 * or store nothing. Several have the same signatures as definitions in bi_event_helper.cpp, and
 * one program can link only one definition of each.
 */
#include "ads_analytics/bi_event_helper.h"

namespace fern {

void BIEventHelper::SendEvent(std::string_view, const BIParameters&) {}

void BIEventHelper::SendPureEvent(std::string_view, const BIParameters&) {}

void BIEventHelper::SetOnlineTimeParameters(std::string_view, std::string_view) {}

void BIEventHelper::SetOnlineTimeParameters() {}

void BIEventHelper::SendMarketEvent(std::string_view) {}

void BIEventHelper::SendLogout() {}

void BIEventHelper::SendLevelUpBIEvent(int) {}

void BIEventHelper::SendATTStatusEvent(bool) {}

void BIEventHelper::SendMarketEventToBI(std::string_view) {}

void BIEventHelper::OnDragonPowerChange(int) {}

void BIEventHelper::SetOnlineTimeParameters(const BIParameters&) {}

void BIEventHelper::SendDiamondWindow() {}

void BIEventHelper::SendDiamondWindow_ClickOK() {}
void BIEventHelper::SendClickBtnEvent(BI::BIButtonType) {}

}  // namespace fern
