#pragma once

#include "base/object.h"
#include "config/table_row.h"

namespace fern {

class NormalArticle;

// The replacement table's row for an article on the present map: the row for this map's level, or else the one for
// every level. Every way of turning an article into another reads its columns.
class SubstituteHelper {
 public:
  static bool HasTableData(int articleTableId);
  static TableRow GetTableData(int articleTableId);
};

// One rule by which an article turns into another. All of them read the article's row of the replacement table.
class IShouldSubstitute : public Object {
 public:
  explicit IShouldSubstitute(NormalArticle& article) : owner(article) {}

  virtual bool ShouldSubstitute() const = 0;
  // The rest may be asked only when it should. Unless it is to happen at once, the player is asked first.
  virtual bool ShouldSubstituteRightNow() const = 0;
  virtual int GetTargetID() const = 0;
  // Leaves the target as the article's death drop. Ending the article is the caller's business.
  virtual void Substitute();

  // Raised by the article's function when the answer may have changed.
  bool Flag = false;

 protected:
  // The owner's row, as `SubstituteHelper` finds it.
  bool HasTableData() const;
  TableRow GetTableData() const;

  NormalArticle& owner;
};

}  // namespace fern
