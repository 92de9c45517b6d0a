#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Low-level readers of the configuration formats.
namespace fern::GameAssist {

// The fields of the comma-separated line at `offset`, which moves past it; none at the end of the text. A quote opens
// quoted mode anywhere in a field, and a last field that no line feed ends is dropped.
std::vector<std::string> readCsvLine(std::string_view csvContent, size_t& offset);
// The same without copies: a field points into the text or, if it had to be unquoted, into `unquoted`.
void readCsvLine(std::string_view csvContent, size_t& offset, std::vector<std::string_view>& fields,
                 std::deque<std::string>& unquoted);

// A whole file of the folder "table" in the working folder; nothing when it cannot be read.
std::optional<std::string> ReadCsvFile(std::string_view fileName);
std::optional<std::string> ReadBinFile(std::string_view fileName);

// Zigzag variable-length integers, and a text or a float after one that gives its size. Each answers how many bytes the
// item takes, and throws ParseError when it runs past the end.
int ReadInt32Variant(std::string_view ioBuffer, int ioIndex, int& value);
int ReadInt64Variant(std::string_view ioBuffer, int ioIndex, int64_t& value);
int ReadString(std::string_view ioBuffer, int ioIndex, std::string& value);
int ReadFloat(std::string_view ioBuffer, int ioIndex, float& value);

}  // namespace fern::GameAssist
