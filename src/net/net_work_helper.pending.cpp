/*
 * Gives three NetWorkHelper requests empty bodies, which send nothing and leave the callback
 * uncalled.
 */
#include "net/net_work_helper.h"

namespace fern {

void NetWorkHelper::UserGetRequest(std::string_view, int, RequestFields, const Callback&) {}

void NetWorkHelper::UserPostRequest(std::string_view, int, RequestFields, const Callback&) {}

void NetWorkHelper::PostRequest(std::string_view, int, RequestFields, const Callback&) {}

}  // namespace fern
