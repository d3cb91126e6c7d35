/*
 * Links the drawing of a frame to an equation job. The register pairs the tool with its tracker;
 * the tracker lets its base class add the frame, then starts a job in it, and selects the frame
 * when creation ends.
 */
#include "plugin/VQTool.h"

#include "plugin/VQIDs.h"
#include "plugin/new_equation.h"
#include "plugin/plugin_globals.h"

void VQTool::Init(std::int32_t resource, PluginID plugin) {
  Session()->Tools()->InitToolWidget(kVQToolBoss, "0x7D200VelmorantkVQToolStringKey", 0x7D200, resource, plugin,
                                     globals().tool_rect);
}

void VQTrackerRegister::Register() { Session()->Tools()->RegisterTracker(kVQToolBoss, kVQTrackerBoss, kVQTrackerHostClass); }

void VQTracker::AddToHierarchy(const UIDRef& parent, const UIDRef& frame) {
  CPathCreationTracker::AddToHierarchy(parent, frame);
  build_placeholder_eps_text();
  start_job_in_drawn_frame(frame);
}

ErrorCode VQTracker::EndCreation(const UIDRef& frame) {
  ICommandProcessor* commands = Session()->Commands();
  if (commands == nullptr) return kFailure;
  return commands->SelectNewItem(frame);
}
