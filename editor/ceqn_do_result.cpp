#include "editor/ceqn_do_result.h"

#include "core/model/ceq.h"
#include "core/model/cinfo_char.h"
#include "editor/cinfo_do_append_accent.h"
#include "editor/cinfo_do_delete_accent.h"
#include "editor/cinfo_do_insert_char.h"
#include "editor/cinfo_do_insert_phantom.h"
#include "editor/cinfo_do_insert_symbol.h"
#include "editor/cinfo_do_insert_template.h"

namespace {

template <class R>
std::unique_ptr<ceq_info> insertion(ceq* node, std::unique_ptr<ceqn_action> replaced) {
  auto r = std::make_unique<R>();
  r->node = node;
  r->replaced = std::move(replaced);
  return r;
}

}  // namespace

void ceqn_do_result::set_insert_template(ceq* node, std::unique_ptr<ceqn_action> replaced) {
  kind = do_insert_template;
  record_ = insertion<cinfo_do_insert_template>(node, std::move(replaced));
}
void ceqn_do_result::set_insert_symbol(ceq* node, std::unique_ptr<ceqn_action> replaced) {
  kind = do_insert_symbol;
  record_ = insertion<cinfo_do_insert_symbol>(node, std::move(replaced));
}
void ceqn_do_result::set_insert_char(ceq* node, std::unique_ptr<ceqn_action> replaced) {
  kind = do_insert_char;
  record_ = insertion<cinfo_do_insert_char>(node, std::move(replaced));
}
void ceqn_do_result::set_insert_phantom(ceq* node, std::unique_ptr<ceqn_action> replaced) {
  kind = do_insert_phantom;
  record_ = insertion<cinfo_do_insert_phantom>(node, std::move(replaced));
}
void ceqn_do_result::set_append_accent(ceq* character, ceq* accent) {
  auto r = std::make_unique<cinfo_do_append_accent>();
  r->character = character;
  r->accent = accent;
  kind = do_append_accent;
  record_ = std::move(r);
}
void ceqn_do_result::set_delete_accent(ceq* character) {
  auto r = std::make_unique<cinfo_do_delete_accent>();
  r->character = character;
  if (character && character->info && character->info->is_a(cinfo_char::class_name)) {
    auto* ci = static_cast<cinfo_char*>(character->info);
    for (int i = 0; i < cinfo_char::accent_slots; ++i) r->slots[i] = ci->accent_slot[i];
    r->chain = ci->accents;
  }
  kind = do_delete_accent;
  record_ = std::move(r);
}
