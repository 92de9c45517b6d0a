/*
 * Throws a KeyError that quotes the key's text as passed; neither function returns to its caller.
 */
#include "base/keys.h"

#include "base/errors.h"

namespace fern::detail {

void ThrowMissingKey(const std::string& key) { throw KeyError("There is no entry with the key '" + key + "'"); }

void ThrowDuplicateKey(const std::string& key) {
  throw KeyError("There is already an entry with the key '" + key + "'");
}

}  // namespace fern::detail
