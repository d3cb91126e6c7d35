#include "convert/tree/xml/xml_guarded_parser.h"

void xml_parse_counter::restart(bool internal_subset_read) {
  internal_subset_read_ = internal_subset_read;
  declared_.clear();
  depth_ = entities_open_ = references_ = default_text_ = 0;
}

void xml_parse_counter::document_type(bool has_internal_subset) const {
  // A subset the plan did not see (a text in an encoding it does not read)
  // could declare anything: not read at all.
  if (has_internal_subset && !internal_subset_read_) throw xml_limit_reached{input_refusal::none};
}

namespace {

// The attributes an element carries, or its lists declare.
void check_attributes(std::size_t count) {
  if (count > static_cast<std::size_t>(k_max_markup_attributes)) {
    throw xml_limit_reached{input_refusal::too_many_attributes};
  }
}

}  // namespace

void xml_parse_counter::attribute_declared(const void* element) { check_attributes(++declared_[element]); }

void xml_parse_counter::element_started(std::size_t attributes) {
  check_attributes(attributes);
  if (depth_ + 1 > k_xml_nesting_limit) throw xml_limit_reached{input_refusal::too_deep};
  ++depth_;
}

void xml_parse_counter::defaults_given(std::size_t characters) {
  default_text_ += characters;
  if (default_text_ > k_xml_entity_budget.bytes) throw xml_limit_reached{input_refusal::declaration_budget};
}

void xml_parse_counter::element_ended() {
  if (depth_ > 0) --depth_;
}

void xml_parse_counter::entity_started() {
  if (++entities_open_ > k_xml_entity_budget.depth || ++references_ > k_xml_entity_budget.references) {
    throw xml_limit_reached{input_refusal::declaration_budget};
  }
}

void xml_parse_counter::entity_ended() {
  if (entities_open_ > 0) --entities_open_;
}

