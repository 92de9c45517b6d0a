#include "cloudstore/sync/remote_archive.h"

#include "base/errors.h"
#include "cloudstore/database/nv_storage_db.h"
#include "cloudstore/nvs_logger.h"
#include "cloudstore/nvs_reserved.h"
#include "cloudstore/tree/nvs_json_serializer.h"

namespace fern {
namespace {

using Reply = NVSHttp::Reply;

constexpr int64_t kFound = 200;
constexpr int64_t kNotFound = 404;
constexpr char kNoArchive[] = "no archive is open";

NVSError InvalidReply(const Reply& reply) { return reply.error.value_or(NVSError{reply.code, "invalid reply"}); }

NVSError NotWritten() { return {0, "can not write the local archive"}; }

std::optional<NVSRemoteArchiveInfo> ReadInfo(const NVSJsonValue& record) {
  const OptionalText ownerId = NVSJSON::TextAt(record, "owner_id");
  const std::optional<int64_t> createTime = NVSJSON::IntegerAt(record, "create_time");
  const std::optional<int64_t> lastTime = NVSJSON::IntegerAt(record, "last_time");
  if (!ownerId || !createTime || !lastTime) return std::nullopt;
  return NVSRemoteArchiveInfo{*ownerId, *createTime, *lastTime, OrEmpty(NVSJSON::TextAt(record, "device_id"))};
}

}  // namespace

RemoteArchive::RemoteArchive(NVSHttp http, std::string id, const Ptr<NVStorageDB>& database)
    : HTTP(std::move(http)), archiveId(std::move(id)), storageDb(database) {}

template <class Handler>
NVSHttp::Callback RemoteArchive::OnReply(Handler handler) {
  return NVSHttp::Callback::Unowned([self = Ptr<RemoteArchive>(this), handler](const Reply& reply) { handler(reply); });
}

void RemoteArchive::Connect(const NVSConnectCallback& callback) {
  const auto handle = [this, callback](const Reply& reply) {
    if (reply.error) NVSLogger::Log(reply.error->m_Message);
    if (reply.code == kNotFound) return UpdateSchema(InvalidReply(reply), callback);

    const std::optional<NVSRemoteArchiveInfo> info = ReadInfo(reply.body);
    if (reply.code != kFound || !info) return callback(false, InvalidReply(reply), std::nullopt);
    if (storageDb && !storageDb->SetSchema(reply.body)) return callback(false, NotWritten(), std::nullopt);
    callback(true, std::nullopt, info);
  };
  HTTP.TryConnectRemoteArchive(archiveId, OnReply(handle));
}

void RemoteArchive::UpdateSchema(const NVSError& notFound, const NVSConnectCallback& callback) {
  HTTP.GetSchema(OnReply([this, notFound, callback](const Reply& reply) {
    if (!reply.body.is_object()) return callback(false, NVSError{reply.code, notFound.m_Message}, std::nullopt);
    if (storageDb && !storageDb->SetSchema(reply.body)) return callback(false, NotWritten(), std::nullopt);
    InitRemoteArchive(callback);
  }));
}

void RemoteArchive::InitRemoteArchive(const NVSConnectCallback& callback) {
  std::string body;
  try {
    body = TablesAsJson(NVSJsonValue::object());
  } catch (const Error& failure) {
    return callback(false, NVSError{0, failure.what()}, std::nullopt);
  }
  const auto handle = [this, callback](const Reply& reply) {
    const std::optional<NVSRemoteArchiveInfo> info = ReadInfo(reply.body);
    if (!info) return callback(false, InvalidReply(reply), std::nullopt);
    if (storageDb) storageDb->InitRemoteArchive(info->createTime, info->lastTime);
    callback(true, std::nullopt, info);
  };
  HTTP.InitRemoteArchive(archiveId, body, storageDb->LocalDBId(), OnReply(handle));
}

std::string RemoteArchive::TablesAsJson(NVSJsonValue head) const {
  if (!storageDb) throw Error(kNoArchive);
  head.update(storageDb->GetAllTables());
  return NVSJsonSerializer::ToJsonText(head);
}

void RemoteArchive::Query(const std::vector<std::string>& paths, const NVSQueryCallback& callback) {
  const auto handle = [paths, callback](const Reply& reply) {
    if (!reply.body.is_object()) {
      const NVSError error = InvalidReply(reply);
      return callback(false, error, error.m_Message);
    }
    NVSJsonValue found = NVSJsonValue::object();
    for (const std::string& path : paths) found[path] = NVSJSON::At(reply.body, path);
    callback(true, std::nullopt, found);
  };
  HTTP.QueryArchiveFields(archiveId, paths, OnReply(handle));
}

void RemoteArchive::Pull(const NVSResultCallback& callback) {
  if (!storageDb) return callback(false, NVSError{0, kNoArchive});
  const auto handle = [this, callback](const Reply& reply) {
    const std::optional<NVSError> error = StorePulled(reply);
    callback(!error, error);
  };
  HTTP.Pull(archiveId, storageDb->LocalDBId(), OnReply(handle));
}

std::optional<NVSError> RemoteArchive::StorePulled(const Reply& reply) const {
  const std::optional<NVSRemoteArchiveInfo> info = ReadInfo(NVSJSON::At(reply.body, NVSReserved::SYNC_KEY));
  if (!info) return InvalidReply(reply);
  if (!storageDb) return NVSError{0, kNoArchive};

  NVSJsonValue tables = NVSJsonValue::object();
  for (const auto& [name, content] : reply.body.items()) {
    if (!NVSReserved::IsReserved(name)) tables[name] = content;
  }
  if (!storageDb->PullSuccess(tables, info->createTime, info->lastTime)) return NotWritten();
  return std::nullopt;
}

void RemoteArchive::Push(const NVSResultCallback& callback) {
  std::string body;
  try {
    body = TablesAsJson({{NVSReserved::ARCHIVE_ID_KEY, archiveId}});
  } catch (const Error& failure) {
    return callback(false, NVSError{0, failure.what()});
  }
  const auto handle = [this, callback](const Reply& reply) {
    if (reply.error) return callback(false, reply.error);
    const std::optional<int64_t> lastTime = NVSJSON::IntegerAt(reply.body, "last_time");
    if (lastTime && storageDb) storageDb->PushSuccess(*lastTime);
    callback(true, std::nullopt);
  };
  HTTP.Push(archiveId, body, storageDb->LocalDBId(), OnReply(handle));
}

}  // namespace fern
