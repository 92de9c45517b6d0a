/*
 * Gives the raw-body PostRequest and ChangeUser empty bodies, which do nothing.
 */
#include "net/network_connect.h"

namespace fern {

void NetworkConnect::PostRequest(std::string_view, int, std::string_view, std::string_view, const RequestFields&,
                                 const DelReqHeadDate&) {}

void NetworkConnect::ChangeUser() {}

}  // namespace fern
