#include "cloudstore/sync/nvs_net_work_header.h"

#include "cloudstore/nvs_utilty.h"
#include "net/signatures.h"

namespace fern {

RequestFields NVSNetWorkHeader::Header(const NVSCredentials& credentials, std::string_view archiveId,
                                       std::string_view ownerId) {
  RequestFields header = {{"app_id", credentials.appId},
                          {"random", std::to_string(NVSUtilty::getNowTimeMillis() / 1000)}};
  if (!credentials.deviceId.empty()) header.Add("device_id", credentials.deviceId);
  if (!archiveId.empty()) header.Add("archive_id", std::string(archiveId));
  if (!ownerId.empty()) header.Add("owner_Id", std::string(ownerId));

  std::vector<std::string> values = header.Values();
  values.push_back(credentials.appKey);
  header.Add("sign", SignValues(std::move(values)));
  return header;
}

}  // namespace fern
