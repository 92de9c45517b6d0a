/*
 * Checks the binary readers and writers of the configuration against bytes written out by hand.
 * Chunk files and variable-length integers are tried with whole and damaged input, and the byte
 * buffers at and past their ends. Damaged chunks and strings must throw, while the buffers answer
 * with zeros or drop the data.
 */
#include <gmock/gmock.h>

#include <climits>

#include "base/errors.h"
#include "config/binary/analysis_bin.h"
#include "config/binary/byte_buffer_read.h"
#include "config/binary/byte_buffer_write.h"
#include "config/game_assist.h"

namespace fern {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

// Each view is copied into a string, so the result doesn't depend on the file's bytes staying
// alive.
std::vector<std::string> ChunksOf(std::string_view file) {
  std::vector<std::string> chunks;
  AnalysisBin::AnalysisData(
      file, Action<std::string_view>::Unowned([&](std::string_view chunk) { chunks.emplace_back(chunk); }));
  return chunks;
}

TEST(AnalysisBin, CutsAFileIntoItsChunksAndRefusesADamagedOne) {
  // Little-endian integers of four bytes: one chunk, beginning at byte 12, three bytes long, then
  // its bytes. Cutting the 15 bytes to 14 shortens the chunk, and cutting to 6 splits its
  // position.
  const std::string file = "\1\0\0\0\x0C\0\0\0\3\0\0\0abc"s;
  EXPECT_EQ(AnalysisBin::Pack({"abc"}), file);
  EXPECT_THAT(ChunksOf(AnalysisBin::Pack({"a", "", "bc"})), ElementsAre("a", "", "bc"));
  EXPECT_THROW(ChunksOf(file.substr(0, 14)), ParseError);
  EXPECT_THROW(ChunksOf(file.substr(0, 6)), ParseError);
  EXPECT_THROW(ChunksOf("\1\0\0\0\xFF\xFF\xFF\xFF\1\0\0\0"s), ParseError);
}

TEST(ByteBuffer, ReadsOutsideTheBytesGiveZeroAndStayPut) {
  ByteBufferWrite writer;
  writer.WriteVector2({1, 2});
  ByteBufferRead reader(writer.GetBytes());
  EXPECT_EQ(reader.ReadVector3(), Vec3(1, 2, 0));
  EXPECT_EQ(reader.SeekIndex(), 8);
  EXPECT_TRUE(reader.IsOutRange(-1, 1));
  EXPECT_TRUE(reader.IsOutRange(INT_MAX, INT_MAX));
  // From position 8 this step would lead before the first byte; the read after it must still give
  // 0.
  reader.ReadCount(-12);
  EXPECT_EQ(reader.Read<int32_t>(), 0);

  // Position 7 is the last of the eight bytes, so only "x" fits and the buffer does not grow.
  reader.ReplaceBytes("xyz", 7);
  EXPECT_EQ(reader.GetBytes().substr(7), "x");
}

// The second integer needs four bytes where two are left, so none of it is written and those two
// stay zero.
TEST(ByteBuffer, AFixedWriterDropsWhatDoesNotFit) {
  ByteBufferWrite writer(6);
  writer.Write<int32_t>(0x0A);
  writer.Write<int32_t>(-1);
  EXPECT_EQ(Bit::BitConverter::ToString(writer.GetBytes()), "0A-00-00-00-00-00");
}

TEST(GameAssist, ReadsZigzagIntegers) {
  // Odd numbers stand for negatives: 3 gives -2. AC 02 is 44 + 2 * 128 = 300, which gives 150. The
  // last case still has its continuation bit set in the fifth byte, yet reading ends there.
  const std::tuple<std::string, int, int> cases[] = {{"\0"s, 0, 1},
                                                     {"\3", -2, 1},
                                                     {"\xAC\2", 150, 2},
                                                     {"\xFF\xFF\xFF\xFF\x0F", INT_MIN, 5},
                                                     {"\xFF\xFF\xFF\xFF\xFF", INT_MIN, 5}};
  for (const auto& [bytes, expected, size] : cases) {
    int value = 0;
    EXPECT_EQ(GameAssist::ReadInt32Variant(bytes, 0, value), size);
    EXPECT_EQ(value, expected);
  }
  int64_t wide = 0;
  EXPECT_EQ(GameAssist::ReadInt64Variant(std::string(9, '\xFF') + '\x81', 0, wide), 10);
  EXPECT_EQ(wide, INT64_MIN);

  std::string text;
  // The prefix 6 decodes to a length of 3, and one prefix byte plus three characters make 4.
  EXPECT_EQ(GameAssist::ReadString("\6abc", 0, text), 4);
  EXPECT_EQ(text, "abc");
  EXPECT_THROW(GameAssist::ReadString("\6ab", 0, text), ParseError);
}

}  // namespace
}  // namespace fern
