#pragma once
// The editor's side of the host link: the request exchange that follows a
// connection (identity, document name, swatches, style set, then a new equation,
// an edit or a style set to apply), and the result it sends when the window
// closes (a close notice, or a save notice and the equation as EPS).
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

#include "app/core/hostlink/host_link_connection.h"
#include "app/core/hostlink/host_link_document.h"

enum class exchange_outcome {
  editing,  // the document is open for the user (or was restyled and sent back)
  failed,   // the request was not understood: the connection is closed, the window closes
};

// Bounds of one exchange: it runs on the window's event loop, so a stalled or hostile
// local peer may neither keep it nor make it keep swatches without end.
struct exchange_limits {
  std::size_t max_swatches = 4096;
  std::chrono::milliseconds total_time{30000};
};

exchange_outcome run_host_link_exchange(host_link_connection& connection, host_link_document& doc,
                                        const exchange_limits& limits = {});

// Sends the result of a closing window. Saving sends the EPS that `write_eps` makes.
// When closing, waits for the plug-in's disconnect; the connection is closed in the
// end. False when the EPS did not reach the plug-in. It takes at most the limits' total time.
bool send_host_link_result(host_link_connection& connection, bool save, bool close,
                           const std::function<bool(std::string&)>& write_eps, const exchange_limits& limits = {});

// Whether a closing window sends its equation: changed, and kept without asking
// (the Update command) or by the user's Yes.
bool host_link_keeps_change(bool modified, bool no_prompt, const std::function<bool()>& ask);

// The equation as the EPS the plug-in places: process colours.
bool write_host_link_eps(ceqn_editor& editor, std::string& out);
// The path of a style set the plug-in names, inside the style-set folder; empty when
// the name is empty or leaves the folder.
std::string host_style_set_path(const std::string& name);
