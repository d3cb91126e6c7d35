#pragma once
// A length: a float and a unit code. Units: 0 a plain number, 1 percent of a
// base size (points), 2 points, 3 Q, 4 millimetres, 5 inches, 6 picas.

#include <cstdint>

class cunit {
 public:
  static constexpr int32_t none = 0;
  static constexpr int32_t percent = 1;
  static constexpr int32_t points = 2;
  static constexpr int32_t q = 3;
  static constexpr int32_t millimetres = 4;
  static constexpr int32_t inches = 5;
  static constexpr int32_t picas = 6;

  constexpr cunit() = default;
  constexpr cunit(int32_t unit_code, float length) : unit(unit_code), value(length) {}

  // Value in the target unit. A percent length (either side) is taken
  // against `base` points, where a base below 1 pt stands for 12 pt.
  // Unknown units on either side give 0.
  float convert(int32_t target, float base) const;
  // Re-expresses the length in a new unit; a plain number (unit 0) keeps both.
  void set_unit(int32_t new_unit, float base);
  // Writes "%", "pt", "q", "mm", "in", "pc" or " " (3 bytes suffice).
  void get_unit_label(char* out) const;
  // Points, with percent taken against `base` as given (no 12 pt fallback).
  float to_points_at(float base) const;
  // convert(points, base).
  static float to_points(const cunit& length, float base) { return length.convert(points, base); }

  bool operator==(const cunit& o) const { return unit == o.unit && value == o.value; }

  int32_t unit = points;
  float value = 0.0f;
};

// Points per unit for units 2..6 (0 for any other unit).
float points_per_unit(int32_t unit);
