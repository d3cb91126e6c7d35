#pragma once
// What an import left out or changed, from the warnings of the conversion
// that just ran: the commands and elements a reader ignored and the
// characters it could not show. A caller counts them, names them (a batch
// log), or shows the one message that says them (paste, open): a few of each
// kind by name, and how many more.
#include <cstddef>
#include <string>
#include <vector>

struct conversion_loss {
  enum class kind { ignored, replaced, other };
  kind what = kind::other;
  std::string name;  // "\colorbox", "<mlabeledtr>", "U+1F600", ...
};

// The losses of the last conversion, each named once, in the order met.
std::vector<conversion_loss> conversion_losses();

// The most names of one kind a message gives: past them it names one fewer
// and counts the rest.
inline constexpr std::size_t k_losses_named = 5;

// The names of the losses of one kind, joined with ", ", the first few of a
// long list and " and N more".
std::string joined_losses(const std::vector<conversion_loss>& losses, conversion_loss::kind what);

// The user's message about the losses of an import from `source` ("MathML",
// "LaTeX"); empty when nothing was lost.
std::string describe_conversion_losses(const std::vector<conversion_loss>& losses, const std::string& source);
