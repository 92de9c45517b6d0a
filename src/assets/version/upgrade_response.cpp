/*
 * Turns the service's JSON into an UpgradeResponse and decides which kind of update it asks for.
 * Parse reads both parts, asks Type for the outcome, and reads the address table only for a data
 * update. Missing members fall back to defaults, while a reply that is not an object, or whose
 * result is not an integer, yields null.
 */
#include "assets/version/upgrade_response.h"

#include <nlohmann/json.hpp>

#include "base/format.h"
#include "core/util/json_member.h"
#include "platform/app/log.h"

namespace fern {

namespace {

using Json = nlohmann::ordered_json;

// The service sends some texts as numbers, and null for what it leaves out.
std::string TextOf(const Json& part, const char* key) {
  const Json value = part.value(key, Json());
  // The number 1 becomes "1", which is the form Type compares with.
  return value.is_string() ? value.get<std::string>() : value.is_number() ? value.dump() : "";
}

std::optional<UpgradeResponseGroup> ReadPart(const Json& part) {
  if (!part.is_object()) return std::nullopt;
  UpgradeResponseGroup group;
  // Holds only for the JSON boolean; 1 or "true" count as false.
  group.is_up = part.value("is_up", Json()) == true;
  group.is_close = part.value("is_close", Json()) == true;
  group.ver = TextOf(part, "ver");
  group.url = TextOf(part, "url");
  group.type = TextOf(part, "type");
  return group;
}

// Throws when a value is not a text.
void ReadConfig(const Json& part, UpgradeResponseGroup& group) {
  const Json config = part.value("config", Json());
  if (!config.is_object() || config.empty()) return;
  OrderedMap<std::string, std::string> entries;
  for (const auto& [key, value] : config.items()) entries.Set(key, value.get<std::string>());
  // Assigned after the loop, so a bad entry leaves no partial table.
  group.config = entries;
}

}  // namespace

Ptr<UpgradeResponse> UpgradeResponse::Parse(std::string_view text) {
  const Json answer = ParseReply(text, false);
  if (!answer.is_object()) return nullptr;
  // A missing result counts as 0, but an explicit null is refused below.
  const Json result = answer.value("result", Json(0));
  if (!result.is_number_integer()) return nullptr;

  const Ptr<UpgradeResponse> response = Make<UpgradeResponse>();
  response->result = result.get<int>();
  response->app = ReadPart(answer.value("app", Json()));
  response->resources = ReadPart(answer.value("resources", Json()));
  try {
    // Type gives Resources only when that part exists, so the dereference holds. If reading the
    // table throws, the answer is still returned, without it.
    if (response->Type() == UpgradeType::Resources) ReadConfig(answer.at("resources"), *response->resources);
  } catch (const Json::exception&) {
    platform::Log::Error(Format("Upgrade OnUpgradeResponse has error req[{0}]", text));
  }
  return response;
}

UpgradeType UpgradeResponse::Type() const {
  if (result != 0) return UpgradeType::Nil;
  if (app && app->is_up) return app->type == "1" ? UpgradeType::Force : UpgradeType::Soft;
  return resources && resources->is_up ? UpgradeType::Resources : UpgradeType::None;
}

}  // namespace fern
