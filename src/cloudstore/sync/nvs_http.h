#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/delegate.h"
#include "cloudstore/nvs_error.h"
#include "cloudstore/sync/nvs_net_work_header.h"
#include "cloudstore/tree/nvs_json.h"

namespace fern {

// The cloud archive service's HTTP endpoints. Every request calls back once, on the main thread.
class NVSHttp {
 public:
  struct Reply {
    int64_t code = 0;  // the HTTP status; 0 when no reply came
    // Also set when the service hangs, or answers with something that is no JSON object.
    std::optional<NVSError> error;
    NVSJsonValue body;  // null when it was empty
  };
  using Callback = Action<const Reply&>;

  // Seconds of real time. Start-up waits for the questions; a whole archive may take longer on a poor connection.
  static constexpr float kQuestionTimeout = 10;
  static constexpr float kTransferTimeout = 60;

  NVSHttp(std::string_view serviceUrl, NVSCredentials caller) : host(serviceUrl), credentials(std::move(caller)) {}

  void TryConnectRemoteArchive(std::string_view archiveId, const Callback& callback) const;
  void GetSchema(const Callback& callback) const;
  void QueryArchiveFields(std::string_view archiveId, const std::vector<std::string>& fields,
                          const Callback& callback) const;
  void InitRemoteArchive(std::string_view archiveId, std::string_view postJson, std::string_view dbId,
                         const Callback& callback) const;
  void Pull(std::string_view archiveId, std::string_view dbId, const Callback& callback) const;
  void Push(std::string_view archiveId, std::string_view postJson, std::string_view dbId,
            const Callback& callback) const;
  // Signed by the caller, not by the storage.
  void CheckoutArchive(std::string_view archiveId, std::string_view sign, std::string_view random,
                       const Callback& callback) const;

 private:
  RequestFields Header(std::string_view archiveId = {}, std::string_view ownerId = {}) const;

  std::string host;
  NVSCredentials credentials;
};

}  // namespace fern
