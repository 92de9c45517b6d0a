#pragma once

#include <string>
#include <vector>

#include "base/object.h"
#include "cloudstore/nvs_callbacks.h"
#include "cloudstore/sync/nvs_http.h"

namespace fern {

class NVStorageDB;

// One conversation with the cloud about a whole archive. It remembers the database that was open when it began, so a
// reply that comes after a logout never lands in the next player's archive.
class RemoteArchive : public Object {
 public:
  RemoteArchive(NVSHttp http, std::string id, const Ptr<NVStorageDB>& database);

  // Finds the cloud copy, or makes it from the local archive.
  void Connect(const NVSConnectCallback& callback);
  void Query(const std::vector<std::string>& paths, const NVSQueryCallback& callback);
  void Pull(const NVSResultCallback& callback);
  void Push(const NVSResultCallback& callback);

 private:
  // Keeps this object until the reply has been handled.
  template <class Handler>
  NVSHttp::Callback OnReply(Handler handler);

  void UpdateSchema(const NVSError& notFound, const NVSConnectCallback& callback);
  void InitRemoteArchive(const NVSConnectCallback& callback);
  // The tables as a request's body, after the members of `head`. Throws Error when they cannot be read.
  std::string TablesAsJson(NVSJsonValue head) const;
  std::optional<NVSError> StorePulled(const NVSHttp::Reply& reply) const;

  NVSHttp HTTP;
  std::string archiveId;
  Ref<NVStorageDB> storageDb;
};

}  // namespace fern
