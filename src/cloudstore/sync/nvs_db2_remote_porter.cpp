#include "cloudstore/sync/nvs_db2_remote_porter.h"

#include "base/errors.h"
#include "base/parse.h"
#include "cloudstore/database/upload_batch.h"
#include "cloudstore/nvs_logger.h"
#include "cloudstore/nvs_utilty.h"
#include "cloudstore/sync/nvs_websocket.h"
#include "cloudstore/sync/request.pb.h"
#include "cloudstore/sync/response.pb.h"
#include "cloudstore/tree/nvs_json_serializer.h"

namespace fern {
namespace {

namespace wire = ZEQ::Pendula::Protocol;

wire::DataType DataTypeOf(const NVSJsonValue& value) {
  if (value.is_array()) throw Error("理论上不应该出现 List 类型,数组对象在序列化的时候已经转成 Dictionary 了");
  if (value.is_number_integer()) return wire::Number;
  if (value.is_number_float()) return wire::Float;
  if (value.is_boolean()) return wire::Boolean;
  if (value.is_string()) return wire::String;
  return value.is_object() ? wire::Object : wire::NULType;
}

wire::Request CreatPackageWithLog(const UploadBatch& batch) {
  wire::Request request;
  request.set_type(wire::SAVE);
  for (const auto& [path, value] : batch.entries) {
    wire::Row& row = value.is_null() ? *request.add_delete_() : *request.add_update();
    row.set_key(path);
    row.set_json(NVSJsonSerializer::ToJsonText(value));
    row.set_datatype(DataTypeOf(value));
  }
  return request;
}

NVSPorterSyncResult Failure(int64_t code, std::string_view message) {
  return {0, NVSError{code, std::string(message)}};
}

NVSPorterSyncResult ResultOf(const wire::Response& response) {
  if (response.result() == "0") return {response.timestamp(), std::nullopt};
  const std::optional<int64_t> code = TryParseLong(response.code());
  return code ? Failure(*code, "") : Failure(0, response.code());
}

}  // namespace

NVSDB2RemotePorter::NVSDB2RemotePorter(NVSCredentials caller, std::string archive, std::string address,
                                       std::string databaseId)
    : credentials(std::move(caller)),
      archiveId(std::move(archive)),
      url(std::move(address)),
      dbId(std::move(databaseId)) {}

void NVSDB2RemotePorter::Alive(const Action<>& done) {
  NVSWebsocket& socket = NVSWebsocket::Shared();
  if (!std::exchange(listening, true)) {
    socket.OnSocektRecMessage.Add({this, &NVSDB2RemotePorter::OnMessage});
    socket.OnSocektClose.Add({this, &NVSDB2RemotePorter::OnClose});
  }
  socket.Connect(url, NVSNetWorkHeader::Header(credentials, archiveId, dbId), done);
}

void NVSDB2RemotePorter::Stop() {
  if (!std::exchange(listening, false)) return;
  NVSWebsocket& socket = NVSWebsocket::Shared();
  socket.CloseConnect();
  socket.OnSocektRecMessage.Remove({this, &NVSDB2RemotePorter::OnMessage});
  socket.OnSocektClose.Remove({this, &NVSDB2RemotePorter::OnClose});
}

bool NVSDB2RemotePorter::isAlive() const { return NVSWebsocket::Shared().isConnected(); }

void NVSDB2RemotePorter::SyncBatches(const UploadBatch& batch, const Completion& completion) {
  const std::string rid = NVSUtilty::NewId();
  callbackTable.Add(rid, completion);
  try {
    wire::Request request = CreatPackageWithLog(batch);
    request.set_appid(credentials.appId);
    request.set_id(archiveId);
    request.set_rid(rid);
    if (!NVSWebsocket::Shared().Request(request.SerializeAsString())) throw Error("no websocket link.");
  } catch (const Error& failure) {
    NVSLogger::LogError(failure.what());
    return Complete(rid, Failure(0, failure.what()));
  }
  StartRoutine(this, GiveUpLater(rid));
}

Routine NVSDB2RemotePorter::GiveUpLater(std::string rid) {
  co_await RealSeconds(kReplyTimeout);
  if (callbackTable.Contains(rid)) NVSWebsocket::Shared().CloseConnect();
}

void NVSDB2RemotePorter::OnMessage(const std::string& bytes) {
  wire::Response response;
  if (!response.ParseFromString(bytes)) return NVSLogger::LogError("websocket message is no Response");
  if (response.type() == wire::SAVE) Complete(response.rid(), ResultOf(response));
  if (response.type() == wire::OUT) OnKickOut(response.result());
}

void NVSDB2RemotePorter::OnClose() {
  for (const std::string& rid : callbackTable.Keys()) Complete(rid, Failure(0, "socket close"));
}

void NVSDB2RemotePorter::Complete(const std::string& rid, const NVSPorterSyncResult& result) {
  const Completion completion = callbackTable.GetOr(rid);
  callbackTable.Remove(rid);
  completion(result);
}

}  // namespace fern
