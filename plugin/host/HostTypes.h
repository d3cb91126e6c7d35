#pragma once
// Plain value types of the host's plug-in interface: identifiers, error codes,
// object references, rectangles and points.
#include <cstdint>
#include <vector>

using ClassID = std::uint32_t;
using PMIID = std::uint32_t;
using ImplementationID = std::uint32_t;
using ActionID = std::uint32_t;
// How the host decides whether an action can be chosen: by asking the action's
// component each time its menu opens (custom), or by the state the action was
// registered with, never asking (fixed).
enum class ActionEnabling { custom, fixed };
using WidgetID = std::uint32_t;
using ServiceID = std::uint32_t;
using PluginID = std::uint32_t;
using UID = std::uint32_t;
using ErrorCode = std::int32_t;

inline constexpr ErrorCode kSuccess = 0;
inline constexpr ErrorCode kFailure = 1;
inline constexpr UID kInvalidUID = 0;

class IDataBase;

// A reference to an object of a document: the document's database and the
// object's number in it.
class UIDRef {
 public:
  UIDRef() = default;
  UIDRef(IDataBase* db, UID uid) : db_(db), uid_(uid) {}
  IDataBase* GetDataBase() const { return db_; }
  UID GetUID() const { return uid_; }
  bool IsValid() const { return db_ != nullptr && uid_ != kInvalidUID; }
  bool operator==(const UIDRef& o) const { return db_ == o.db_ && uid_ == o.uid_; }

 private:
  IDataBase* db_ = nullptr;
  UID uid_ = kInvalidUID;
};

using UIDList = std::vector<UIDRef>;

// Rectangles in points; the host's y axis points down.
struct PMRect {
  double left = 0, top = 0, right = 0, bottom = 0;
  double Width() const { return right > left ? right - left : left - right; }
  double Height() const { return bottom > top ? bottom - top : top - bottom; }
  bool Contains(double x, double y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

struct PMPoint {
  double x = 0, y = 0;
};

// Affine map: (x, y) -> (a x + c y + tx, b x + d y + ty).
struct PMMatrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  PMPoint Transform(PMPoint p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  PMRect TransformBounds(const PMRect& r) const;
  // This map applied after `inner`.
  PMMatrix After(const PMMatrix& inner) const;
};

// Local date and time of the host's clock.
struct GlobalTime {
  std::int32_t year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};
