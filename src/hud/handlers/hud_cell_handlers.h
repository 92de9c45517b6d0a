#pragma once

#include "hud/handlers/hud_handlers.h"

namespace fern {

class CellProxy;
struct CloudShowTableData;

// Answers the messages about cells and fixed places of the map.
class HUDCellHandlers : public HUDHandlers {
 public:
  explicit HUDCellHandlers(HUDManager& owner);

 private:
  // Cells.
  void ClickMapFunc(Cell coord, const Ptr<CellProxy>& cellModel);
  void TreatFunc(Cell coord, int cureValue);
  void PolluteFunc(Cell coord, float progress);
  void PolluteBreakFunc(Cell coord);

  // Places.
  void TextSign(const std::string& key, Vec3 pos);
  void CloudShow(bool show, const CloudShowTableData& tableData);

  bool HasHUD(Cell coord, HUDType type) const;
  // The model of the cell's widget as it stands, if that is of this kind; otherwise a new one.
  Ptr<HUDModel> ModelAt(Cell coord, HUDType type) const;
};

}  // namespace fern
