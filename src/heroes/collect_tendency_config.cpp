/*
 * Parses the collect tendency JSON into a map by id and answers lookups in it. LoadData pairs two
 * parallel lists, IDs and Items, while ReadItem and the small helpers check the shape of the
 * values and throw ParseError at the first mismatch. Lookups before a successful load find
 * nothing.
 */
#include "heroes/collect_tendency_config.h"

#include <nlohmann/json.hpp>

#include "base/errors.h"
#include "base/format.h"
#include "base/parse.h"
#include "core/logger.h"

namespace fern {
namespace {

using Json = nlohmann::json;

// The result refers into the parsed document, so it is valid only while that document lives.
const Json& Key(const Json& object, const char* key) {
  if (!object.is_object() || !object.contains(key)) throw ParseError(Format("collect tendencies: no \"{0}\"", key));
  return object.at(key);
}

const Json& Array(const Json& object, const char* key) {
  const Json& value = Key(object, key);
  if (!value.is_array()) throw ParseError(Format("collect tendencies: \"{0}\" is no list", key));
  return value;
}

// A number or the text of one are read alike, as decimal integers.
int Integer(const Json& value) {
  // Both 5 and "5" give 5, while 5.0 counts as a floating-point number and is refused.
  if (value.is_number_integer()) return value.get<int>();
  if (value.is_string()) return ParseInt(value.get<std::string>());
  throw ParseError(Format("collect tendencies: {0} is no integer", value.dump()));
}

int Integer(const Json& object, const char* key) { return Integer(Key(object, key)); }

CollectTendencyItem ReadItem(const Json& item) {
  if (!item.is_object()) throw ParseError("collect tendencies: an item is no object");
  CollectTendencyItem read;
  for (const Json& chain : Array(item, "Chains")) {
    if (!chain.is_object()) throw ParseError("collect tendencies: a chain is no object");
    const CollectTendencyItem::Chain entry{Integer(chain, "ChainID"), Integer(chain, "Weight")};
    // TryAdd fails on a repeated ChainID, so a duplicate rejects the whole file instead of one
    // weight quietly winning.
    if (!read.Chains.TryAdd(entry.ChainID, entry)) throw ParseError("collect tendencies: a chain comes twice");
  }
  for (const Json& article : Array(item, "Articles")) {
    if (!article.is_object()) throw ParseError("collect tendencies: an article is no object");
    const CollectTendencyItem::Article entry{Integer(article, "ArticleID"), Integer(article, "Weight")};
    if (!read.Articles.TryAdd(entry.ArticleID, entry)) throw ParseError("collect tendencies: an article comes twice");
  }
  read.OtherChainsWeight = Integer(item, "OtherChainsWeight");
  // The key in the file has Articles in the plural, unlike the field.
  read.OtherArticleWeight = Integer(item, "OtherArticlesWeight");
  const Json& icon = Key(item, "HeroCollectTendencyIcon");
  if (!icon.is_string()) throw ParseError("collect tendencies: an icon is no text");
  read.HeroCollectTendencyIcon = icon.get<std::string>();
  const Json& name = Key(item, "ConfigName");
  // The key must be present, but null is allowed and leaves ConfigName empty.
  if (!name.is_null()) {
    if (!name.is_string()) throw ParseError("collect tendencies: a name is no text");
    read.ConfigName = name.get<std::string>();
  }
  return read;
}

}  // namespace

// The table is replaced only once the whole file has been read.
void CollectTendencyConfig::LoadData(std::string_view bytes) {
  // The last two arguments make malformed text throw and let the file contain comments.
  const Json root = Json::parse(bytes, nullptr, true, true);
  const Json& ids = Array(root, "IDs");
  const Json& items = Array(root, "Items");
  // Surplus ids are ignored: with 3 ids and 2 items the third id is never read. The reverse would
  // index past the end of ids.
  if (ids.size() < items.size()) throw ParseError("collect tendencies: fewer ids than items");
  OrderedMap<int, CollectTendencyItem> read;
  for (size_t i = 0; i < items.size(); ++i) {
    if (!read.TryAdd(Integer(ids[i]), ReadItem(items[i]))) throw ParseError("collect tendencies: an id comes twice");
  }
  data = std::move(read);
}

const CollectTendencyItem* CollectTendencyConfig::GetItem(int configID) const {
  if (!data) return nullptr;  // no file has been read
  const CollectTendencyItem* item = data->Find(configID);
  // Only this lookup logs an unknown id; GetIcon and GetConfigName search the map themselves and
  // stay silent.
  if (!item) Logger::LogError(Logger::StrConcat("无效的采集倾向ID：", configID, "需要在编辑器配置"));
  return item;
}

std::optional<std::string> CollectTendencyConfig::GetIcon(int configID) const {
  const CollectTendencyItem* item = data ? data->Find(configID) : nullptr;
  if (!item) return std::nullopt;
  return item->HeroCollectTendencyIcon;
}

std::optional<std::string> CollectTendencyConfig::GetConfigName(int configID) const {
  const CollectTendencyItem* item = data ? data->Find(configID) : nullptr;
  // None can mean an unknown id, an item without a name, or that no file is loaded.
  return item ? item->ConfigName : std::nullopt;
}

}  // namespace fern
