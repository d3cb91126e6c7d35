#pragma once
// The warnings of a conversion: (item, message) pairs in the order reported,
// shown joined in one message box after the conversion.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "convert/tree/report/CMlSingleton.h"

class CMlWarning : public CMlSingleton<CMlWarning> {
 public:
  struct Entry {
    std::string item;
    std::string message;
  };

  void Add(const std::string& item, const std::string& message);
  void AddNumber(const std::string& item, int32_t number);
  void Clear() { entries_.clear(); }
  // Drops what was reported after the first `count` entries (a piece read
  // again reports its losses again).
  void KeepFirst(size_t count) {
    if (count < entries_.size()) entries_.resize(count);
  }
  // One line "item : message" per entry, each ended by a line feed; empty
  // when there is no entry.
  std::string GetWarningText() const;
  const std::vector<Entry>& GetEntries() const { return entries_; }

 private:
  friend class CMlSingleton<CMlWarning>;
  CMlWarning() = default;

  std::vector<Entry> entries_;
};
