#pragma once
// Vector exports lay the equation out at 3200 percent, so one layout unit is
// 1/32 point, and give the document its zoom and layout back afterwards.
#include <cstdint>

class ceqn;

class export_zoom_scope {
 public:
  static constexpr int32_t export_zoom = 3200;

  explicit export_zoom_scope(ceqn& doc);
  ~export_zoom_scope();
  export_zoom_scope(const export_zoom_scope&) = delete;
  export_zoom_scope& operator=(const export_zoom_scope&) = delete;

 private:
  ceqn& doc_;
  int32_t zoom_;
  int32_t layout_zoom_;
};
