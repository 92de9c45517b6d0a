#pragma once

#include <map>
#include <string>

namespace fern {

// The tables of healing, read once, when first needed. A row covers the values above its ScopeMin, up to its ScopeMax.
class TreatConfig {
 public:
  // How a cure of some size is cut into pieces, and what they look like.
  struct ShowInfo {
    int Id = 0;
    int ScopeMin = 0;
    int ScopeMax = 0;
    int Number = 1;       // the cure in each piece
    std::string ResName;  // the effect in flight
    std::string Arrive;   // and on landing
  };
  // How a cell that had so much pollution is seen and heard to heal.
  struct CleanInfo {
    int Id = 0;
    int ScopeMin = 0;
    int ScopeMax = 0;
    int Index = 0;
    std::string ResName;
    std::string Sound;
  };

  static void Load() {
    LoadShowInfo();
    LoadCleanInfo();
  }
  static void LoadShowInfo();
  static void LoadCleanInfo();

  // Values beyond the table's ends take its first or last row. Null for one in a gap between rows.
  static const ShowInfo* GetShowInfo(int value);
  static const ShowInfo* GetShowInfoByIndex(int index);
  static const CleanInfo& GetCleanInfo(int value);
  // For a cell that had no amount to pay off: one seriously polluted, or besieged.
  static const CleanInfo& GetSeriousCleanInfo();

 private:
  static std::map<int, ShowInfo>& showInfos();
  static std::map<int, CleanInfo>& cleanInfos();
};

}  // namespace fern
