#pragma once

#include <string>
#include <string_view>

namespace fern {

// Turns a database field into its stored form and back: AES under the build's field key, then Base64. An empty text
// stays empty. Any thread may call.
class NVSEncryptTool {
 public:
  static std::string ToCiphertext(std::string_view text);
  // Throws ParseError for what ToCiphertext did not make.
  static std::string ToPlaintext(std::string_view stored);
};

}  // namespace fern
