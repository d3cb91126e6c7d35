/*
 * Turns the raw warnings of the current thread into a short account of what an import lost. Each
 * warning is sorted into a kind by comparing its fixed text with the constants readers report
 * with, then repeated losses are dropped, and the rest are joined by kind into one message. It
 * reads the live warning record, so the losses must be collected before that record is cleared for
 * the next conversion.
 */
#include "convert/tree/report/conversion_losses.h"

#include <cstdlib>
#include <unordered_set>

#include "convert/tree/report/CMlWarning.h"
#include "convert/tree/report/conversion_report.h"
#include "core/services/text_helpers.h"
#include "platform/number_format.h"

namespace {

// The readers' warning texts: the item or the message says what happened.
constexpr const char* k_unicode_item = "The Unicode is not supported. Converted to '?'";
// These texts are compared whole: a warning worded differently by even one character falls through
// to the kind "other".
constexpr const char* k_tag_message = "The Tag is not supported. Ignored.";
constexpr const char* k_command_message = "The Command was ignored";
constexpr const char* k_enclosure_message = "The enclosure is not supported. Ignored.";
constexpr const char* k_operands_message = "The operands after the first were ignored";

// The unsupported character is the one case recognised by its item, since its message holds the
// code point in decimal: "128512" becomes "U+1F600". The other cases are recognised by the
// message, and the item supplies the name.
conversion_loss loss_of(const CMlWarning::Entry& e) {
  using k = conversion_loss::kind;
  if (e.item == k_unicode_item) {
    const long code = std::strtol(e.message.c_str(), nullptr, 10);
    return {k::replaced, vq::platform::format_printf("U+%04lX", static_cast<unsigned long>(code))};
  }
  if (e.message == k_tag_message) return {k::ignored, "<" + e.item + ">"};
  if (e.message == k_command_message) return {k::ignored, e.item};
  if (e.message == k_enclosure_message) return {k::ignored, "enclosure \"" + e.item + "\""};
  if (e.message == k_operands_message) return {k::ignored, "operands of <" + e.item + ">"};
  if (e.message == k_attribute_ignored) return {k::ignored, e.item};
  if (e.message == k_colour_unseen) return {k::ignored, e.item + " (invisible without its background)"};
  if (e.message == k_entity_ignored) return {k::ignored, "the undefined entity &" + e.item + ";"};
  if (e.message == k_alphabet_ignored) return {k::ignored, e.item};
  if (e.message == k_action_ignored) {
    return {k::ignored, e.item.empty() ? std::string("the action of <maction>") : "action \"" + e.item + "\" of <maction>"};
  }
  return {k::other, e.message.empty() ? e.item : e.item + " : " + e.message};
}

}  // namespace

// The limit applies to one kind at a time, so a long list of ignored commands does not crowd out
// the replaced characters.
std::string joined_losses(const std::vector<conversion_loss>& losses, conversion_loss::kind what) {
  std::vector<std::string> names;
  for (const conversion_loss& l : losses)
    if (l.what == what) names.push_back(l.name);
  return names_and_count(names, k_losses_named);
}

std::vector<conversion_loss> conversion_losses() {
  std::vector<conversion_loss> losses;
  std::unordered_set<std::string> known;
  for (const CMlWarning::Entry& e : CMlWarning::GetInstance().GetEntries()) {
    conversion_loss l = loss_of(e);
    // The key is the kind's number followed by the name, so the same name under two kinds is kept
    // twice. The number is a single digit, which keeps two different pairs from giving the same
    // key.
    if (known.insert(std::to_string(static_cast<int>(l.what)) + l.name).second) losses.push_back(std::move(l));
  }
  return losses;
}

std::string describe_conversion_losses(const std::vector<conversion_loss>& losses, const std::string& source) {
  if (losses.empty()) return {};
  using k = conversion_loss::kind;
  std::string text = "The " + source + " was imported with changes:";
  const std::string ignored = joined_losses(losses, k::ignored);
  const std::string replaced = joined_losses(losses, k::replaced);
  const std::string other = joined_losses(losses, k::other);
  // A kind without losses gives an empty list and therefore no line.
  if (!ignored.empty()) text += "\nLeft out: " + ignored;
  if (!replaced.empty()) text += "\nShown as \"?\": " + replaced;
  if (!other.empty()) text += "\nAlso: " + other;
  return text;
}
