/*
 * Formats a storage error's code and message as labelled lines of text.
 */
#include "cloudstore/nvs_error.h"

#include "base/format.h"

namespace fern {

std::string NVSError::ToString() const {
  return Format("error occur with code is : {0}\nmessage is : {1}\nother error : ", m_ErrorCode, m_Message);
}

}  // namespace fern
