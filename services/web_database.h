#pragma once

#include <exception>
#include <filesystem>
#include <memory>

#include "cloudstore/database/sqlite_helper.h"

namespace fern::services {

// The database of a web server's stand-ins, as the route that runs on this thread sees it. A route that changes it
// runs on the server's routes thread, on the connection that writes; a route that only reads runs on a reader's
// thread, on a connection of that thread's own, which sees what was last committed and never waits for a commit.
// A stand-in reaches the connection of its thread through this.
class WebDatabase {
 public:
  explicit WebDatabase(const std::filesystem::path& file);
  WebDatabase(const WebDatabase&) = delete;
  WebDatabase& operator=(const WebDatabase&) = delete;

  // The connection of the route that runs on this thread.
  SQLiteHelper& Connection() { return reading ? *reading : writer; }
  SQLiteHelper* operator->() { return &Connection(); }
  // The one that writes, whichever thread asks.
  SQLiteHelper& Writer() { return writer; }
  // A connection that only reads, for a reader's thread.
  std::unique_ptr<SQLiteHelper> OpenReader() const;

  // Whether the route on this thread only reads. A stand-in that finds something to write meanwhile (a new cycle of
  // days, mail to deliver, a file of its own to make) leaves it and calls RequireWriting, and the request then takes
  // its turn among those that write, where it is answered afresh.
  static bool Reading() { return reading != nullptr; }
  static void RequireWriting();

  // While one lives, the routes that run on its thread read on the connection given.
  class ReadingOn {
   public:
    explicit ReadingOn(SQLiteHelper& connection) { reading = &connection; }
    ~ReadingOn() { reading = nullptr; }
    ReadingOn(const ReadingOn&) = delete;
    ReadingOn& operator=(const ReadingOn&) = delete;
  };

 private:
  static thread_local SQLiteHelper* reading;

  std::filesystem::path file;
  SQLiteHelper writer;
};

// What RequireWriting throws: the route must run again among those that write.
class NeedsWriting : public std::exception {
 public:
  const char* what() const noexcept override { return "the route would write"; }
};

}  // namespace fern::services
