#include "cloudstore/sync/nvs_http.h"

#include "base/errors.h"
#include "cloudstore/tree/nvs_json_serializer.h"
#include "net/client_network_manager.h"
#include "platform/net/http_request.h"

namespace fern {
namespace {

constexpr char SchemaUrl[] = "/schema";
constexpr char CheckRemoteArchiveUrl[] = "/document/info/";
constexpr char Sync[] = "/document/sync";
constexpr char SyncInfo[] = "/document/sync/info";
constexpr char Init[] = "/document/sync/init";
constexpr char checkout[] = "/info/";

NVSHttp::Reply ReadReply(bool isError, int64_t code, const std::string& text) {
  if (isError) return {code, NVSError{code, text}, nullptr};
  if (text.empty()) return {code, std::nullopt, nullptr};
  try {
    NVSJsonValue body = NVSJSON::ParseStrict(text);
    if (!body.is_object()) throw ParseError("not a JSON object");
    return {code, std::nullopt, std::move(body)};
  } catch (const ParseError& failure) {
    return {code, NVSError{code, std::string("invalid reply: ") + failure.what()}, nullptr};
  }
}

ClientNetworkManager::StatusCallback httpCallBack(const NVSHttp::Callback& callback) {
  return ClientNetworkManager::StatusCallback::Unowned(
      [callback](bool isError, int64_t code, const std::string& text) { callback(ReadReply(isError, code, text)); });
}

ClientNetworkManager& Network() { return ClientNetworkManager::Instance(); }

}  // namespace

RequestFields NVSHttp::Header(std::string_view archiveId, std::string_view ownerId) const {
  return NVSNetWorkHeader::Header(credentials, archiveId, ownerId);
}

void NVSHttp::TryConnectRemoteArchive(std::string_view archiveId, const Callback& callback) const {
  Network().Get(host + CheckRemoteArchiveUrl + platform::UrlEncode(archiveId), httpCallBack(callback),
                Header(archiveId), kQuestionTimeout);
}

void NVSHttp::GetSchema(const Callback& callback) const {
  Network().Get(host + SchemaUrl, httpCallBack(callback), Header(), kQuestionTimeout);
}

void NVSHttp::QueryArchiveFields(std::string_view archiveId, const std::vector<std::string>& fields,
                                 const Callback& callback) const {
  const std::string body = NVSJsonSerializer::ToJsonText({{"archive_id", archiveId}, {"fields", fields}});
  Network().Post(host + SyncInfo, body, httpCallBack(callback), Header(archiveId), kQuestionTimeout);
}

void NVSHttp::InitRemoteArchive(std::string_view archiveId, std::string_view postJson, std::string_view dbId,
                                const Callback& callback) const {
  Network().Post(host + Init, postJson, httpCallBack(callback), Header(archiveId, dbId), kTransferTimeout);
}

void NVSHttp::Pull(std::string_view archiveId, std::string_view dbId, const Callback& callback) const {
  Network().Get(host + Sync, httpCallBack(callback), Header(archiveId, dbId), kTransferTimeout);
}

void NVSHttp::Push(std::string_view archiveId, std::string_view postJson, std::string_view dbId,
                   const Callback& callback) const {
  Network().Post(host + Sync, postJson, httpCallBack(callback), Header(archiveId, dbId), kTransferTimeout);
}

void NVSHttp::CheckoutArchive(std::string_view archiveId, std::string_view sign, std::string_view random,
                              const Callback& callback) const {
  const RequestFields header = {{"sign", std::string(sign)},
                                {"app_id", credentials.appId},
                                {"random", std::string(random)},
                                {"device_id", credentials.deviceId}};
  Network().Get(host + checkout + platform::UrlEncode(archiveId), httpCallBack(callback), header, kTransferTimeout);
}

}  // namespace fern
