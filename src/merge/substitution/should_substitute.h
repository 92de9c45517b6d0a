#pragma once

#include "base/object.h"
#include "config/table_row.h"

namespace fern {

class NormalArticle;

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
  // The row for this level, or else the one for every level.
  bool HasTableData() const;
  TableRow GetTableData() const;

  NormalArticle& owner;
};

}  // namespace fern
