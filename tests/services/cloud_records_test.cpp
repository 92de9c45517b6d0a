#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <thread>

#include "cloudstore/database/sqlite_helper.h"
#include "platform/app/files.h"
#include "services/stand_ins.h"
#include "tests/services/raw_client.h"
#include "tests/support/services_fixture.h"

// What the cloud stand-in keeps on disk: archives that an earlier version stored, and a log that stays short however
// much is written.
namespace fern {
namespace {

using Json = nlohmann::json;
using platform::Files;

int PortOf(const services::StandIns& standIns) {
  return std::stoi(standIns.Url().substr(standIns.Url().rfind(':') + 1));
}

RawReply Cloud(const services::StandIns& standIns, std::string_view method, std::string_view path,
               std::string_view body = {}) {
  return Exchange(PortOf(standIns), Http(method, path, CloudHeaders(), body));
}

class CloudRecords : public ServicesFixture {};

// An archive stored before its "@sys" had a column of its own is served, pushed and described as before.
TEST_F(CloudRecords, AnArchiveKeptByAnEarlierVersionIsServedAsBefore) {
  const std::filesystem::path folder = Files::MakeTemporaryFolder();
  {
    SQLiteHelper old(folder / "cloud.sqlite");
    old.CreateTableIfNotExist("archives", "id TEXT PRIMARY KEY, archive TEXT");
    old.InsertOrReplaceCol(
        "archives",
        {{"id", kArchive},
         {"archive", std::string(R"({"Coins":{"gold":5},"@sys":{"create_time":100,"last_time":200,"owner_id":")") +
                         kOwner + R"(","device_id":"phone"}})"}});
  }
  {
    services::StandIns standIns(folder);
    const RawReply info = Cloud(standIns, "GET", "/document/info/" + kArchive);
    ASSERT_EQ(info.status, 200) << info.body;
    EXPECT_EQ(Json::parse(info.body).at("create_time"), 100);
    EXPECT_EQ(Json::parse(info.body).at("owner_id"), kOwner);

    ASSERT_EQ(Cloud(standIns, "POST", "/document/sync", R"({"Coins":{"gold":9}})").status, 200);
    const Json pulled = Json::parse(Cloud(standIns, "GET", "/document/sync").body);
    EXPECT_EQ(pulled.at("Coins").at("gold"), 9);
    EXPECT_EQ(pulled.at("@sys").at("create_time"), 100);
    EXPECT_GE(pulled.at("@sys").at("last_time").get<int64_t>(), 200);
  }
  // And after a restart, from the row that the push wrote.
  {
    services::StandIns standIns(folder);
    const RawReply info = Cloud(standIns, "GET", "/document/info/" + kArchive);
    ASSERT_EQ(info.status, 200);
    EXPECT_EQ(Json::parse(info.body).at("create_time"), 100);
    EXPECT_EQ(standIns.Cloud().TablesOf(kArchive).at("Coins").dump(), R"({"gold":9})");
  }
  std::filesystem::remove_all(folder);
}

// The log that each write is appended to is folded back into the database beside the requests, so that it does not
// grow with what is written, and whatever it still holds is folded in when the services stop.
TEST_F(CloudRecords, TheLogStaysShortAndIsFoldedInAtTheEnd) {
  std::string tables = R"({"Big":{)";
  for (int i = 0; tables.size() < (512 << 10); ++i)
    tables += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
  tables.back() = '}';
  tables += '}';
  const std::filesystem::path folder = Files::MakeTemporaryFolder();
  const std::filesystem::path copy = Files::MakeTemporaryFolder();
  {
    services::StandIns standIns(folder);
    ASSERT_EQ(Cloud(standIns, "POST", "/document/sync/init", tables).status, 200);
    for (int i = 0; i < 10; ++i) {
      ASSERT_EQ(Cloud(standIns, "POST", "/document/sync", tables).status, 200);
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    // Ten pushes of half a megabyte would leave a log of 5 MiB and more, were it never folded back.
    EXPECT_LT(std::filesystem::file_size(folder / "cloud.sqlite-wal"), 3u << 20);
    ASSERT_EQ(Cloud(standIns, "POST", "/document/sync", R"({"Coins":{"gold":7}})").status, 200);
  }
  // The database's own file alone holds the last push.
  std::filesystem::copy_file(folder / "cloud.sqlite", copy / "cloud.sqlite");
  {
    services::StandIns standIns(copy);
    EXPECT_EQ(standIns.Cloud().TablesOf(kArchive).dump(), R"({"Coins":{"gold":7}})");
  }
  std::filesystem::remove_all(folder);
  std::filesystem::remove_all(copy);
}

}  // namespace
}  // namespace fern
