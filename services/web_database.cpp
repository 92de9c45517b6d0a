#include "services/web_database.h"

namespace fern::services {

thread_local SQLiteHelper* WebDatabase::reading = nullptr;

WebDatabase::WebDatabase(const std::filesystem::path& file) : file(file), writer(file) {}

// A reader is refused anything that would change the file, so that a stand-in that forgot to ask can write nothing
// from the wrong thread; its request is then run again among those that write.
std::unique_ptr<SQLiteHelper> WebDatabase::OpenReader() const {
  auto reader = std::make_unique<SQLiteHelper>(file);
  reader->ExecuteQuery("PRAGMA busy_timeout = 10000");
  reader->ExecuteQuery("PRAGMA query_only = ON");
  return reader;
}

void WebDatabase::RequireWriting() {
  if (Reading()) throw NeedsWriting();
}

}  // namespace fern::services
