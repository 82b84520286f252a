// A course file reader's refusal: where (file, line, field) and why. The
// courseware follows its failure rule; zuq prints `Describe(fault)`.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <variant>

namespace quenlory::formats {

struct FormatFault {
  std::string file;      // the course file as the reader was told its name; may be empty
  std::size_t line = 0;  // 1-based; 0 when the fault is the file's as a whole
  std::string field;     // the field, key or column; may be empty
  std::string why;

  bool operator==(const FormatFault&) const = default;
};

// "file:line: field: why", leaving out what is empty or 0.
std::string Describe(const FormatFault& fault);

// A reader's answer: the record it read, or the fault that stopped it.
template <class Record>
class Parsed {
 public:
  Parsed(Record record) : value_(std::move(record)) {}
  Parsed(FormatFault fault) : value_(std::move(fault)) {}

  bool ok() const { return value_.index() == 0; }
  explicit operator bool() const { return ok(); }

  const Record& operator*() const& { return std::get<0>(value_); }
  Record&& operator*() && { return std::get<0>(std::move(value_)); }
  const Record* operator->() const { return &std::get<0>(value_); }
  const FormatFault& fault() const { return std::get<1>(value_); }

 private:
  std::variant<Record, FormatFault> value_;
};

}  // namespace quenlory::formats
