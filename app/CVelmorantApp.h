#pragma once
// The application: decides at start-up in which mode the process runs (normal,
// launched by an OLE container, or host mode for the page-layout plug-in),
// builds the document manager and the main frame, and answers the
// application's own commands (new, open, update check, about, web pages).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <wx/app.h>

#include "app/launch_options.h"

class CChildFrame;
class kept_batch_workers;
class CMainFrame;
class CMyDocManager;
class CVelmorantView;
class single_instance_channel;
class wxDocument;
class wxModalDialogHook;

class CVelmorantApp : public wxApp {
 public:
  CVelmorantApp();
  ~CVelmorantApp() override;

  bool OnInit() override;
  // The main loop; a start that only handed its command line to the editor
  // already running ends here with its status instead.
  int OnRun() override;
  int OnExit() override;

  const launch_options& launch() const { return launch_; }
  CMyDocManager* doc_manager() const { return manager_; }
  CMainFrame* main_frame() const { return frame_; }

  // The document windows live in the main frame's notebook.
  CChildFrame* create_child_frame(CVelmorantView* view);
  void destroy_child_frame(CChildFrame* child);

  // File New and opening a file as a new document; null on failure.
  wxDocument* OnFileNew();
  wxDocument* open_file(const std::string& path);
  // The update check on a worker thread; its message comes back on the UI thread.
  void CheckForUpdate(bool automatic);
  bool update_check_running() const { return update_running_; }
  // The workers kept between Convert runs, made at the first.
  kept_batch_workers& batch_workers();

  // Shows the tip of the day once the main window is up (a normal start, not
  // launched by a container, while "StartUp" is 0); the dialog by default.
  std::function<void()> show_startup_tip;

 private:
  bool acquire_instance();
  // Ends this start before any window with `status` (OnInit goes on to OnRun,
  // which returns it: a failed OnInit would end with the toolkit's -1).
  bool end_at_start(int status);
  bool init_normal_mode();
  bool init_host_mode();
  void install_services();
  void bind_commands();
  void OnOpenCommand();
  void OnAbout();
  void open_web_page(std::int32_t command);
  // The command line was handed over by another start of the program.
  void on_handover(const std::string& message);

  launch_options launch_;
  CMyDocManager* manager_ = nullptr;  // owned by the toolkit (wxDocManager singleton)
  CMainFrame* frame_ = nullptr;
  std::unique_ptr<single_instance_channel> instance_;
  std::optional<int> start_status_;  // set by end_at_start
  // Boxes raised while the main window is held back wait until it is on screen.
  std::unique_ptr<wxModalDialogHook> dialogs_after_main_window_;
  std::thread update_thread_;
  bool update_running_ = false;
  // Batch conversion workers kept from one Convert run for the next.
  std::unique_ptr<kept_batch_workers> batch_workers_;
};

wxDECLARE_APP(CVelmorantApp);
