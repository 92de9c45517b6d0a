/*
 * Wraps OpenSSL and Boost for digests, AES, Base64 and random identifiers, with binary data held
 * in strings. AES runs either over a whole text in one buffer, or in parts that are encrypted and
 * turned into Base64 one by one before they reach a callback. Both encoders share one routine and
 * one lookup table, so their texts agree. Failures of the library come out as exceptions.
 */
#include "base/crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <boost/crc.hpp>

#include <array>
#include <cstring>
#include <memory>

#include "base/errors.h"

namespace fern {
namespace {

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Buffer(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

// The cipher decides how many key bytes OpenSSL reads, so the key's length must match it exactly.
// Any other length throws before the key is used.
const EVP_CIPHER* CipherFor(std::string_view key) {
  switch (key.size()) {
    case 16: return EVP_aes_128_ecb();
    case 24: return EVP_aes_192_ecb();
    case 32: return EVP_aes_256_ecb();
    default: throw ArgumentError("An AES key has 16, 24 or 32 bytes");
  }
}

std::string Aes(std::string_view input, std::string_view key, bool encrypt) {
  const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  // Padding can make the output up to one block longer than the input, so there is room for an
  // extra block.
  std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
  int body = 0;
  int tail = 0;
  // ECB takes no initialisation vector, hence the null. When decrypting, the final call checks the
  // padding, which is where a wrong key or a damaged last block usually shows.
  if (!EVP_CipherInit_ex(context.get(), CipherFor(key), nullptr, Bytes(key), nullptr, encrypt) ||
      !EVP_CipherUpdate(context.get(), Buffer(output), &body, Bytes(input), static_cast<int>(input.size())) ||
      !EVP_CipherFinal_ex(context.get(), Buffer(output) + body, &tail)) {
    throw ParseError("The bytes do not fit the AES key");
  }
  output.resize(body + tail);
  return output;
}

}  // namespace

std::string ToHex(std::string_view bytes) {
  constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  // The byte must be unsigned: a signed one above 127 would shift to a negative index. 0xAF gives
  // "af".
  for (const unsigned char byte : bytes) hex += {kDigits[byte >> 4], kDigits[byte & 15]};
  return hex;
}

std::string Md5(std::string_view bytes) {
  std::string digest(16, '\0');
  if (!EVP_Digest(bytes.data(), bytes.size(), Buffer(digest), nullptr, EVP_md5(), nullptr)) {
    throw Error("MD5 is not available");
  }
  return digest;
}

std::string Md5Hex(std::string_view bytes) { return ToHex(Md5(bytes)); }

uint32_t Crc32(std::string_view bytes) {
  boost::crc_32_type crc;
  crc.process_bytes(bytes.data(), bytes.size());
  return crc.checksum();
}

namespace {

constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The two digits of every twelve bits: a save puts megabytes into Base64, and this takes three bytes in two looks.
const std::array<std::array<char, 2>, 4096>& DigitPairs() {
  // Built on first use and shared from then on; the language makes this initialisation
  // thread-safe.
  static const auto pairs = [] {
    std::array<std::array<char, 2>, 4096> made{};
    for (size_t bits = 0; bits < made.size(); ++bits) made[bits] = {kBase64Digits[bits >> 6], kBase64Digits[bits & 63]};
    return made;
  }();
  return pairs;
}

// Writes the Base64 of the bytes, with its padding, at `out`; gives the end of what it wrote.
char* EncodeBase64(const unsigned char* bytes, size_t size, char* out) {
  const std::array<std::array<char, 2>, 4096>& pairs = DigitPairs();
  const unsigned char* const whole = bytes + size / 3 * 3;
  for (; bytes < whole; bytes += 3, out += 4) {
    // Three bytes make 24 bits, and each half of them is an index into the table. "Man" is
    // 0x4D616E: 0x4D6 gives "TW" and 0x16E gives "Fu".
    const uint32_t group = uint32_t{bytes[0]} << 16 | uint32_t{bytes[1]} << 8 | bytes[2];
    std::memcpy(out, pairs[group >> 12].data(), 2);
    std::memcpy(out + 2, pairs[group & 4095].data(), 2);
  }
  if (const size_t left = size % 3; left > 0) {
    // One or two bytes are left over, and the missing ones count as zero bits. "M" alone gives
    // "TQ==".
    const uint32_t group = uint32_t{bytes[0]} << 16 | (left == 2 ? uint32_t{bytes[1]} << 8 : 0);
    *out++ = kBase64Digits[group >> 18];
    *out++ = kBase64Digits[(group >> 12) & 63];
    *out++ = left == 2 ? kBase64Digits[(group >> 6) & 63] : '=';
    *out++ = '=';
  }
  return out;
}

}  // namespace

std::string Base64Encode(std::string_view bytes) {
  // Every started group of three bytes takes four characters, so 4 bytes need 8.
  std::string text((bytes.size() + 2) / 3 * 4, '\0');
  EncodeBase64(Bytes(bytes), bytes.size(), text.data());
  return text;
}

std::string Base64Decode(std::string_view text) {
  std::string packed(text);
  std::erase_if(packed, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  // The padding is counted before decoding, because EVP_DecodeBlock turns each '=' into zero bits
  // and includes the resulting bytes in its length.
  const size_t padding = packed.ends_with("==") ? 2 : packed.ends_with('=') ? 1 : 0;
  std::string bytes(packed.size() / 4 * 3, '\0');
  // A '=' before the final padding has to be refused here, since the decoder would take it for a
  // zero digit. Without any '=', find gives npos, which passes the test.
  if (packed.size() % 4 != 0 || packed.find('=') < packed.size() - padding ||
      EVP_DecodeBlock(Buffer(bytes), Bytes(packed), static_cast<int>(packed.size())) != std::ssize(bytes)) {
    throw ParseError("The text is not Base64");
  }
  // Drops the bytes that stood for padding: "TQ==" decodes to three bytes, of which one is kept.
  bytes.resize(bytes.size() - padding);
  return bytes;
}

std::string AesEncrypt(std::string_view plain, std::string_view key) { return Aes(plain, key, true); }

size_t AesBase64Size(size_t plainSize) {
  // PKCS #7 always pads, with a whole block when the text fills its last one.
  return ((plainSize / 16 + 1) * 16 + 2) / 3 * 4;
}

void AesEncryptToBase64(std::string_view plain, std::string_view key,
                        const std::function<void(std::string_view)>& part) {
  // A part is a whole number of cipher blocks and of Base64's three-byte groups, so that the parts' texts, one after
  // another, are the text of the whole.
  constexpr size_t kPart = 16 * 3 * 1024;
  const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  if (!EVP_CipherInit_ex(context.get(), CipherFor(key), nullptr, Bytes(key), nullptr, 1)) {
    throw ParseError("The bytes do not fit the AES key");
  }
  std::string bytes(kPart + EVP_MAX_BLOCK_LENGTH, '\0');
  std::string text((bytes.size() + 2) / 3 * 4, '\0');
  const auto encode = [&](int size) {
    // The view points into a buffer that the next part overwrites, so the receiver must use or
    // copy it before returning.
    part(std::string_view(text.data(), EncodeBase64(Bytes(bytes), size, text.data()) - text.data()));
  };
  size_t offset = 0;
  // A text of exactly kPart bytes skips the loop and is left to the final step, which also adds
  // the padding.
  for (; plain.size() - offset > kPart; offset += kPart) {
    int body = 0;
    // Encryption gives out whole blocks at once, so a full part must come back with the same size.
    // Any other size would put '=' in the middle of the joined text.
    if (!EVP_CipherUpdate(context.get(), Buffer(bytes), &body, Bytes(plain.substr(offset)), static_cast<int>(kPart)) ||
        static_cast<size_t>(body) != kPart) {
      throw ParseError("The bytes do not fit the AES key");
    }
    encode(body);
  }
  const std::string_view rest = plain.substr(offset);
  int body = 0;
  int tail = 0;
  // Runs for an empty text too, where the padding alone makes one block of 16 bytes.
  if (!EVP_CipherUpdate(context.get(), Buffer(bytes), &body, Bytes(rest), static_cast<int>(rest.size())) ||
      !EVP_CipherFinal_ex(context.get(), Buffer(bytes) + body, &tail)) {
    throw ParseError("The bytes do not fit the AES key");
  }
  encode(body + tail);
}

std::string AesEncryptToBase64(std::string_view plain, std::string_view key) {
  std::string text;
  // The exact length is known beforehand, so appending the parts does not reallocate the string.
  text.reserve(AesBase64Size(plain.size()));
  AesEncryptToBase64(plain, key, [&text](std::string_view part) { text += part; });
  return text;
}

std::string AesDecrypt(std::string_view cipher, std::string_view key) { return Aes(cipher, key, false); }

std::string NewGuid() {
  std::string bytes(16, '\0');
  if (RAND_bytes(Buffer(bytes), 16) != 1) throw Error("The system has no source of randomness");
  bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);  // version 4
  // Sets the top two bits to 10, the standard variant, so this digit is 8, 9, a or b.
  bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);
  std::string guid = ToHex(bytes);
  // Goes from back to front, so that a dash does not shift the places still to be filled.
  for (const size_t at : {20, 16, 12, 8}) guid.insert(at, "-");
  return guid;
}

}  // namespace fern
