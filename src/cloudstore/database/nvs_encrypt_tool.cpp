/*
 * Turns database text into its stored form and back, fetching the key from the settings again for
 * each conversion. A malformed key therefore surfaces as ArgumentError at the first conversion,
 * not at start-up.
 */
#include "cloudstore/database/nvs_encrypt_tool.h"

#include <charconv>

#include "base/crypto.h"
#include "base/errors.h"
#include "platform/app/settings.h"

namespace fern {
namespace {

constexpr size_t kKeyBytes = 32;

std::string GetScode() {
  const std::string digits = platform::Settings::Get("cloud.field_key");
  if (digits.size() != 2 * kKeyBytes || digits.find_first_not_of("0123456789abcdefABCDEF") != digits.npos) {
    throw ArgumentError("the setting cloud.field_key must be 64 hexadecimal digits");
  }
  std::string key;
  // Two digits make one byte: "1f" becomes 31. The result of from_chars needs no look, since the
  // digits were checked above.
  for (const char* pair = digits.data(); key.size() < kKeyBytes; pair += 2) {
    unsigned char byte = 0;
    std::from_chars(pair, pair + 2, byte, 16);
    key += static_cast<char>(byte);
  }
  return key;
}

}  // namespace

std::string NVSEncryptTool::ToCiphertext(std::string_view text) {
  return text.empty() ? "" : AesEncryptToBase64(text, GetScode());
}

void NVSEncryptTool::ToCiphertext(std::string_view text, const std::function<void(std::string_view)>& part) {
  AesEncryptToBase64(text, GetScode(), part);
}

// Worked out from the length alone, without the key, so a row can be sized before its text is
// encrypted.
size_t NVSEncryptTool::CiphertextSize(std::string_view text) { return text.empty() ? 0 : AesBase64Size(text.size()); }

std::string NVSEncryptTool::ToPlaintext(std::string_view stored) {
  return stored.empty() ? "" : AesDecrypt(Base64Decode(stored), GetScode());
}

}  // namespace fern
