#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// Digests and ciphers that the services and the archive speak. Bytes travel in std::string.
namespace fern {

// Lower-case hexadecimal.
std::string ToHex(std::string_view bytes);
std::string Md5(std::string_view bytes);
std::string Md5Hex(std::string_view bytes);
// The checksum of a bundle's record.
uint32_t Crc32(std::string_view bytes);

std::string Base64Encode(std::string_view bytes);
// Skips white space; throws ParseError for anything else that is not Base64.
std::string Base64Decode(std::string_view text);

// AES in ECB mode with PKCS #7 padding. Both throw ArgumentError unless the key has 16, 24 or 32 bytes; decrypting
// throws ParseError when the bytes were not made with that key.
std::string AesEncrypt(std::string_view plain, std::string_view key);
std::string AesDecrypt(std::string_view cipher, std::string_view key);
// Base64Encode (AesEncrypt (plain, key)), made a part at a time, without the whole ciphertext in between.
std::string AesEncryptToBase64(std::string_view plain, std::string_view key);
// The same, handing each part of the text on in turn, so that the whole is never held.
void AesEncryptToBase64(std::string_view plain, std::string_view key,
                        const std::function<void(std::string_view)>& part);
// The length of that text, for a plain text of that size.
size_t AesBase64Size(size_t plainSize);

// A random identifier of the form 8-4-4-4-12 in lower case.
std::string NewGuid();

}  // namespace fern
