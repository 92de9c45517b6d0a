#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace fern::console {

// Lists the interface pictures that the configuration tables name, once each, in the order they first appear, into a
// text file of the art project (relative to the folder the game is started in).
class GetConfiguredPictures {
 public:
  static constexpr std::string_view m_ConfiguredPicturesTextPath = "Assets/SubAssets/Rew/UI/ConfiguredPictures.txt";

  GetConfiguredPictures();
  void Enter();
  // Replaces the file with the text.
  static void WriteResult(std::string_view text);
  // The names that Enter writes, one a line.
  std::string Collect() const;

  // Table → its picture columns, in the order they are read.
  std::vector<std::pair<std::string, std::vector<std::string>>> tragetDic;
};

// The frame of a second export of the tables' interface assets: its prefix test and its writer. What it should collect
// is still to be decided, so starting it does nothing.
class ExportUIAssetsInConfig {
 public:
  static constexpr std::string_view m_resultTextPath = "Assets/SubAssets/Rew/UI/UIAssetsInCofig.txt";
  static constexpr std::array<std::string_view, 2> namePrefixArray{"mg_", "ui_"};

  static void StartHandle() {}
  static bool CheckField(std::string_view text);
  static void WriteResult(std::string_view text);
  static void WriteResult(const std::vector<std::string>& /*texts*/) {}
};

}  // namespace fern::console
