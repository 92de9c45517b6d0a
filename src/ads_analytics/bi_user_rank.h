#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/network_connect.h"

namespace fern {

// Asks the data service, once in a run, which layer of players this one belongs to. When it has answered or failed, and
// the player's data is loaded, adverts and offers are told that they can start: again for each player who loads, as
// after signing in to the cloud save reloads the game, since the offers of the last one went with them.
class BIUserRank : public SingletonObject<BIUserRank> {
 public:
  void RequestRank();
  void SetCanReadTable(bool can);
  // The rank is the device's and stays; the next player's data is not loaded yet.
  void ChangeUser() override { canReadTable = false; }

  int rank = 0;

 private:
  void OnDeviceInfo(std::string_view info);
  void SendRequest(const std::string& deviceId);
  void OnReceive(ConnectStage stage, const std::string& req, int64_t code);
  void ReadRank(const std::string& req, int64_t code);
  void SendRankReady() const;

  bool canReadTable = false;
  bool receivedMessage = false;
};

}  // namespace fern
