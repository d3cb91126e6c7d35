#pragma once
// The plug-in's menu and context-menu actions: each starts an edit job, opens a
// dialog, aligns a baseline, converts, applies a style set, or collects the
// EPS files of the front document's equations.
#include <string>

#include "plugin/host/CActionComponent.h"

class VelmorantActionComponent : public CActionComponent {
 public:
  using CActionComponent::CActionComponent;
  void UpdateActionEnabling(IActionContext* context, std::vector<ActionState>& actions) override;
  void HandleAction(IActionContext* context, ActionID action) override;
};

// Opens one of the plug-in's dialogs by its resource number.
void open_plugin_dialog(std::int32_t resource);
void edit_selected_equations();
void collect_equation_files();
// The folder joined with the name, or "base#n.ext" with the first n from 1 that is free.
std::string unique_file_in_folder(const std::string& folder, const std::string& name);
