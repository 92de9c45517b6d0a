#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/delegate.h"
#include "base/enums.h"
#include "core/singleton.h"
#include "net/request_fields.h"

namespace fern {

// Runs web requests on the frame loop. A request is sent before its call returns; its callback then hears Wait once a
// frame, and at last Success or Error. There is no retry and no cancelling. Time-outs are in milliseconds.
class NetworkConnect : public Singleton<NetworkConnect> {
 public:
  // A request that runs out of time ends in Error; callers treat Timeout like it.
  enum class ConnectStage { Success = 0, Error = 1, Wait = 2, Timeout = 3 };
  // The stage, the reply (empty unless Success) and the HTTP status.
  using DelReqHeadDate = Action<ConnectStage, const std::string&, int64_t>;

  // A GET that reports the reply's "Date" header in place of its body.
  void InitiationRequest(std::string_view url, int timeout, const DelReqHeadDate& onReqHead);
  void GetRequest(std::string_view url, int timeout, const DelReqHeadDate& onReqHead);
  void GetRequest(std::string_view url, int timeout, const RequestFields& header, const DelReqHeadDate& onReqHead);
  // Posts a form.
  void PostRequest(std::string_view url, int timeout, const RequestFields& tab, const DelReqHeadDate& onReqHead);
  // Posts a body of content type `ct`.
  void PostRequest(std::string_view url, int timeout, std::string_view post, std::string_view ct,
                   const RequestFields& header, const DelReqHeadDate& onReqHead);

  // Running requests go on.
  void ChangeUser() override;
};

using ConnectStage = NetworkConnect::ConnectStage;
FERN_ENUM_NAMES(ConnectStage, Success, Error, Wait, Timeout)

}  // namespace fern
