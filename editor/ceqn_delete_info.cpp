/*
 * Each setter stores a record together with its matching kind, so the kind tells which concrete
 * type lies behind the pointer from record(). Setting a new record destroys the previous one.
 */
#include "editor/ceqn_delete_info.h"

#include "editor/cdelete_accent_info.h"
#include "editor/cdelete_multibox_to_box_info.h"
#include "editor/cdelete_multibox_to_multibox_info.h"
#include "editor/cdelete_normal_info.h"
#include "editor/cdelete_template_accent_info.h"

void ceqn_delete_info::set_normal(std::unique_ptr<cdelete_normal_info> r) {
  kind = delete_normal;
  // The conversion to the base pointer needs the complete record type, hence the includes above.
  record_ = std::move(r);
}
void ceqn_delete_info::set_multibox_to_multibox(std::unique_ptr<cdelete_multibox_to_multibox_info> r) {
  kind = delete_multibox_to_multibox;
  record_ = std::move(r);
}
void ceqn_delete_info::set_multibox_to_box(std::unique_ptr<cdelete_multibox_to_box_info> r) {
  kind = delete_multibox_to_box;
  record_ = std::move(r);
}
void ceqn_delete_info::set_accent(std::unique_ptr<cdelete_accent_info> r) {
  kind = delete_accent;
  record_ = std::move(r);
}
void ceqn_delete_info::set_template_accent(std::unique_ptr<cdelete_template_accent_info> r) {
  kind = delete_template_accent;
  record_ = std::move(r);
}
