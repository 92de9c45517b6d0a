#pragma once

#include "base/text.h"
#include "net/network_connect.h"

namespace fern {

// Tells the web service which id a player keeps when the device's identity and a platform's meet. It changes neither
// the identity nor the archive.
class AccountDataController {
 public:
  enum class OperateChooseType { Local, Remote };

  // The cloud's archive has turned out to be this device's own.
  static void OperateAgree();
  // The player has settled an archive conflict.
  static void OperateChoose(OperateChooseType type);
  // A guest has signed in with a platform.
  static void OperateExChange(MaybeText localId, MaybeText remoteId, const NetworkConnect::DelReqHeadDate& onReply);
};

}  // namespace fern
