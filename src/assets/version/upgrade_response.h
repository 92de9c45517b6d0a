#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/enums.h"
#include "base/object.h"
#include "base/ordered_map.h"

namespace fern {

// Nil is no usable answer; Force and Soft are updates from the store; Resources is a hot update of the data files.
enum class UpgradeType { Nil, None, Force, Soft, Resources };
FERN_ENUM_NAMES(UpgradeType, Nil, None, Force, Soft, Resources)

// One part of the version service's answer.
struct UpgradeResponseGroup {
  bool is_up = false;     // this part asks for an update
  bool is_close = false;  // the player may go on without it
  std::string ver;        // the newest version
  std::string url;        // the store page
  std::string type;       // "1" when the update is forced
  // The addresses of a data update: "streaming" and "version".
  std::optional<OrderedMap<std::string, std::string>> config;
};

// What the version service says of this client.
class UpgradeResponse : public Object {
 public:
  // Empty when the text is no such answer.
  static Ptr<UpgradeResponse> Parse(std::string_view text);

  // The store's part wins when both ask for an update.
  UpgradeType Type() const;

  int result = 0;  // 0 when the service could judge the request
  std::optional<UpgradeResponseGroup> app;
  std::optional<UpgradeResponseGroup> resources;
};

}  // namespace fern
