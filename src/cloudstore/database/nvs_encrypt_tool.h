#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace fern {

// Turns a database field into its stored form and back: AES under the build's field key, then Base64. An empty text
// stays empty. Any thread may call.
class NVSEncryptTool {
 public:
  static std::string ToCiphertext(std::string_view text);
  // The same, a part at a time, for a text that is not empty.
  static void ToCiphertext(std::string_view text, const std::function<void(std::string_view)>& part);
  static size_t CiphertextSize(std::string_view text);
  // Throws ParseError for what ToCiphertext did not make.
  static std::string ToPlaintext(std::string_view stored);
};

}  // namespace fern
