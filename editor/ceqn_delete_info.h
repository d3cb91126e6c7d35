/*
 * Holds at most one record behind a ceq_info pointer, with a kind beside it that selects the
 * concrete type. The setters take ownership, and clear() resets both halves together so that they
 * stay in step.
 */
#pragma once
// What a Backspace, Delete or block deletion took out of the tree: one record
// of the kinds below, owned.
#include <cstdint>
#include <memory>

#include "core/base/myobj.h"
#include "core/model/ceq_info.h"

// Declarations are enough here, since the setters are defined where the full types are known.
class cdelete_normal_info;
class cdelete_multibox_to_multibox_info;
class cdelete_multibox_to_box_info;
class cdelete_accent_info;
class cdelete_template_accent_info;

enum ceqn_delete_kind : int32_t {
  delete_none = 0,
  delete_normal = 1,
  delete_multibox_to_multibox = 2,
  delete_multibox_to_box = 3,
  delete_accent = 4,
  delete_template_accent = 5,
};

class ceqn_delete_info : public myobj {
 public:
  static constexpr const char* class_name = "ceqn_delete_info";
  bool is_a(const char* name) const override { return name_is(name, class_name) || myobj::is_a(name); }
  // False even for the object itself.
  bool equals(const myobj* /*other*/) const override { return false; }

  void set_normal(std::unique_ptr<cdelete_normal_info> r);
  void set_multibox_to_multibox(std::unique_ptr<cdelete_multibox_to_multibox_info> r);
  void set_multibox_to_box(std::unique_ptr<cdelete_multibox_to_box_info> r);
  void set_accent(std::unique_ptr<cdelete_accent_info> r);
  void set_template_accent(std::unique_ptr<cdelete_template_accent_info> r);
  // Borrowed: the pointer ends with the next setter call, clear() or this object.
  ceq_info* record() const { return record_.get(); }
  void clear() { kind = delete_none; record_.reset(); }

  int32_t kind = delete_none;

 private:
  std::unique_ptr<ceq_info> record_;
};
