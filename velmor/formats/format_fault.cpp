/*
 * Builds the text left to right; field and reason get a leading ": " only when something already
 * precedes them.
 */
#include "velmor/formats/format_fault.h"

namespace quenlory::formats {

std::string Describe(const FormatFault& fault) {
  std::string text = fault.file;
  if (fault.line != 0) text += ":" + std::to_string(fault.line);
  if (!fault.field.empty()) text += (text.empty() ? "" : ": ") + fault.field;
  text += (text.empty() ? "" : ": ") + fault.why;
  return text;
}

}  // namespace quenlory::formats
