#pragma once
// The writer's font dictionary: every face name the content of one text uses
// gets an index (0, 1, 2, ... in order of first use), listed afterwards as
// "\FONT" lines in bucket order (text_hash modulo 100, unsigned; each
// bucket's chain from its newest entry). Process-wide: writes do not nest.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class native_font_dictionary {
 public:
  static constexpr uint32_t bucket_count = 100;

  int32_t intern(const std::string& face);
  // (index, face) pairs in the order of the "\FONT" lines.
  std::vector<std::pair<int32_t, std::string>> lines() const;
  void clear();
  int32_t size() const { return next_index_; }

 private:
  struct entry {
    int32_t hash;
    int32_t index;
    std::string name;
  };
  std::array<std::vector<entry>, bucket_count> buckets_;  // newest entry last
  int32_t next_index_ = 0;
};

// The one dictionary of the process; the writer empties it at the start and
// end of every write.
native_font_dictionary& writer_font_dictionary();
