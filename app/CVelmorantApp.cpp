#include "app/CVelmorantApp.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>

#include <wx/docview.h>
#include <wx/filedlg.h>
#include <wx/image.h>
#include <wx/log.h>

#include "app/CAboutDlg.h"
#include "app/CMainFrame.h"
#include "app/CMainFrame2.h"
#include "app/CMyDocManager.h"
#include "app/CVelmorantDocument.h"
#include "app/CVelmorantView.h"
#include "app/command_ids.h"
#include "app/dialogs/batch/convert_command.h"
#include "app/dialogs/batch/kept_batch_workers.h"
#include "app/dialogs/dialog_services.h"
#include "app/dialogs/tips/tips_dialog.h"
#include "app/core/dialogs/tips_reader.h"
#include "app/core/clipboard/equation_clipboard_writer.h"
#include "app/core/io/CDataObjectTranslator.h"
#include "app/core/io/open_dispatch.h"
#include "app/core/io/open_filters.h"
#include "app/file_filters.h"
#include "core/services/user_settings.h"
#include "app/help_window.h"
#include "app/shell_service.h"
#include "app/string_table.h"
#include "app/ui_clock.h"
#include "app/update_check.h"
#include "app/update_schedule.h"
#include "app/web_pages.h"
#include "app/wx_commands.h"
#include "convert/tree/entry/editor_conversion_hooks.h"
#include "core/services/user_data_folders.h"
#include "import/import_hooks.h"
#include "platform/notifier.h"
#include "platform/profile_store.h"
#include "platform/clipboard/clipboard.h"
#include "platform/wx/centred_dialog.h"
#include "platform/wx/held_back_window.h"
#include "platform/wx/single_instance_channel.h"
#include "platform/wx/wx_clipboard.h"
#include "platform/wx/wx_key_state.h"
#include "platform/wx/wx_notifier.h"
#include "platform/wx/wx_ui_clock.h"
#include "ui/controls/CKSFileDialog.h"

wxIMPLEMENT_APP_NO_MAIN(CVelmorantApp);

namespace {

constexpr const char* k_caption = "VelmorantPro v8.4 for InDesign";
constexpr const char* k_host_caption = "From InDesign: ";
constexpr auto k_handover_timeout = std::chrono::seconds(30);

}  // namespace

CVelmorantApp::CVelmorantApp() {
  SetAppName("VelmorantPro");
  show_startup_tip = [this] {
    // Over the main window, not wherever the desktop puts a window of its own.
    tips_dialog dialog(frame_, tips_file_path());
    vq::platform::centre_on_parent_when_shown(dialog);
    dialog.ShowModal();
  };
}

CVelmorantApp::~CVelmorantApp() {
  if (update_thread_.joinable()) update_thread_.join();
}

void CVelmorantApp::install_services() {
  vq::platform::set_notifier(std::make_unique<vq::platform::wx_notifier>());
  vq::platform::set_key_state(std::make_unique<vq::platform::wx_key_state>());
  vq::platform::set_clipboard(std::make_unique<vq::platform::wx_clipboard>());
  // Copies place every form of the equation; pasted and dropped objects are read back.
  set_clipboard_writer(std::make_unique<equation_clipboard_writer>());
  set_object_translator(std::make_unique<CDataObjectTranslator>());
  set_ui_clock(std::make_unique<wx_ui_clock>());
  install_importer_hooks();
  install_editor_conversion_hooks([](std::string& out) {
    const std::filesystem::path dtd = get_mathml_dtd_path();
    if (dtd.empty()) return false;
    out = dtd.string();
    return true;
  });
  install_window_dialogs();
  dialogs_after_main_window_ = std::make_unique<vq::platform::dialogs_wait_for_their_window>();
}

bool CVelmorantApp::OnInit() {
  wxLog::SetLogLevel(wxLOG_Message);  // the toolkit's debug notes stay out of the terminal
  wxInitAllImageHandlers();
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.push_back(argv[i].utf8_string());
  launch_ = parse_launch_options(args);
  install_services();
  if (!launch_.error.empty()) {
    vq::platform::get_notifier().show_ok(launch_.error, vq::platform::message_style::error);
    return false;
  }
  return launch_.host_mode ? init_host_mode() : init_normal_mode();
}

CChildFrame* CVelmorantApp::create_child_frame(CVelmorantView* view) {
  return frame_ ? frame_->create_child_frame(view) : nullptr;
}

void CVelmorantApp::destroy_child_frame(CChildFrame* child) {
  if (frame_) frame_->destroy_child_frame(child);
}

void CVelmorantApp::bind_commands() {
  on_command(*this, cmd::file_new, [this] { OnFileNew(); });
  on_command(*this, cmd::file_open, [this] { OnOpenCommand(); });
  on_command(*this, cmd::check_for_update, [this] { CheckForUpdate(false); });
  on_command(*this, cmd::app_about, [this] { OnAbout(); });
  on_command(*this, cmd::app_exit, [this] {
    if (frame_) frame_->Close();
  });
  for (const std::int32_t id : {cmd::home_page, cmd::shortcut_keys_page, cmd::report_bug_page, cmd::ask_question_page}) {
    on_command(*this, id, [this, id] { open_web_page(id); });
  }
  on_command(*this, cmd::convert, [this] {
    run_convert_command(frame_, {}, &batch_workers().pool());
    batch_workers().watch();
  });
  on_update(*this, cmd::convert, [this](wxUpdateUIEvent& e) { e.Enable(!launch_.ole_launch()); });
}

// Claims the single-instance channel; a handover from a later start runs on
// the UI thread, and the channel waits for it at most the handover time.
bool CVelmorantApp::acquire_instance() {
  return instance_->acquire(
      single_instance_channel::waiting_runner([this](std::function<void()> call) { CallAfter(call); },
                                              k_handover_timeout),
      [this](const std::string& message) { on_handover(message); });
}

bool CVelmorantApp::init_normal_mode() {
  // Registration with the desktop is done by tools/install-desktop, not at start-up.
  if (launch_.register_only) return false;
  start_process_state(launch_);
  instance_ = std::make_unique<single_instance_channel>("normal");
  const bool first = acquire_instance();
  // The desktop's "open" of a file goes to the editor already running, as a
  // shell open would; a plain start is always an editor of its own.
  if (!first && launch_.shell_open && !launch_.files.empty()) {
    handover h;
    h.files = launch_.files;
    if (instance_->send(write_handover(h), k_handover_timeout)) return end_at_start(0);
    // A running editor that does not answer (busy, or ending) does not keep the files from the user.
    std::fprintf(stderr, "VelmorantPro: the editor already running did not take the files; they open in a new window\n");
  }
  manager_ = new CMyDocManager;
  manager_->SetMaxDocsOpen(launch_.ole_launch() ? 1 : 100000);
  manager_->load_recent_files();
  manager_->add_equation_template();
  bind_commands();
  vq::platform::profile_store& profile = vq::platform::get_profile();
  if (!launch_.ole_launch()) {
    const std::time_t now = std::time(nullptr);
    if (update_check_due(profile.get_int("VQSetting", "AutoCheckUpdate2", 1),
                         profile.get_string("VQSetting", "LastCheckUpdate2", ""), now)) {
      CheckForUpdate(true);
      profile.write_string("VQSetting", "LastCheckUpdate2", format_check_time(now));
    }
  }
  // A container would open the single frame with its equation; there is none
  // here, so the single frame opens with a new equation.
  frame_ = launch_.ole_launch() ? new CMainFrame2(manager_) : new CMainFrame(manager_, k_caption);
  SetTopWindow(frame_);
  frame_->Show();
  frame_->aui().Update();
  if (!launch_.ole_launch() && is_auto_recover_enabled() != 0) frame_->OpenAutoRecoveryFiles();
  for (const std::string& file : launch_.files) open_file(file);
  if (manager_->GetDocuments().empty()) OnFileNew();
  if (!launch_.ole_launch() && tips_wanted_at_startup()) {
    CallAfter([this] {
      if (show_startup_tip) show_startup_tip();
    });
  }
  return true;
}

bool CVelmorantApp::init_host_mode() {
  instance_ = std::make_unique<single_instance_channel>("host");
  const bool first = acquire_instance();
  if (!first) {
    // Only one host-mode editor runs: hand the port to it and end.
    handover h;
    h.host_port = launch_.host_port;
    if (instance_->send(write_handover(h), k_handover_timeout)) return end_at_start(0);
    std::fprintf(stderr, "VelmorantPro: the editor already running in host mode did not take the link on port %d\n",
                 static_cast<int>(launch_.host_port));
    return end_at_start(1);
  }
  start_process_state(launch_);
  manager_ = new CMyDocManager;
  manager_->SetMaxDocsOpen(100000);
  manager_->load_recent_files();
  manager_->add_equation_template();
  bind_commands();
  frame_ = new CMainFrame(manager_, k_host_caption);
  SetTopWindow(frame_);
  frame_->Show();
  frame_->aui().Update();
  frame_->OnHostNewLink(launch_.host_port);
  frame_->AdaptMenuForHostMode();
  return true;
}

void CVelmorantApp::on_handover(const std::string& message) {
  const handover h = read_handover(message);
  if (h.host_port > 0) {
    // A new host link: a new document for the host, listening on the job's port.
    if (frame_) frame_->OnHostNewLink(h.host_port);
    return;
  }
  for (const std::string& file : h.files) open_file(file);
  if (frame_) frame_->Raise();
}

bool CVelmorantApp::end_at_start(int status) {
  start_status_ = status;
  return true;
}

int CVelmorantApp::OnRun() { return start_status_ ? *start_status_ : wxApp::OnRun(); }

int CVelmorantApp::OnExit() {
  // A start that ended at once keeps nothing: the settings are the running editor's to save.
  if (start_status_) return wxApp::OnExit();
  if (update_thread_.joinable()) update_thread_.join();
  batch_workers_.reset();
  dialogs_after_main_window_.reset();
  save_dialog_settings();
  instance_.reset();
  delete wxDocManager::GetDocumentManager();
  return wxApp::OnExit();
}

kept_batch_workers& CVelmorantApp::batch_workers() {
  if (!batch_workers_) batch_workers_ = std::make_unique<kept_batch_workers>();
  return *batch_workers_;
}

wxDocument* CVelmorantApp::OnFileNew() { return manager_ ? manager_->new_document() : nullptr; }

wxDocument* CVelmorantApp::open_file(const std::string& path) {
  if (!manager_) return nullptr;
  wxDocument* doc = manager_->CreateDocument(wxString::FromUTF8(path), wxDOC_SILENT);
  if (!doc) {
    vq::platform::get_notifier().show_ok(load_string(32856), vq::platform::message_style::error);
  }
  return doc;
}

void CVelmorantApp::OnOpenCommand() {
  CKSFileDialog dialog(frame_, "Open", "", "", wxString::FromUTF8(open_filter_list()),
                       wxFD_OPEN | wxFD_FILE_MUST_EXIST);
  // All files first: each file then opens as its name shows (".tex", ".png", ...).
  dialog.SetFilterIndex(k_open_all_files_filter - 1);
  if (dialog.ShowModal() != wxID_OK) return;
  open_file_from_dialog(dialog.GetPath().utf8_string(), dialog.GetFilterIndex() + 1);
  // The core named the documents it opened; their windows follow.
  for (wxDocument* doc : manager_->GetDocumentsVector()) {
    if (auto* velmorant = dynamic_cast<CVelmorantDocument*>(doc)) velmorant->sync_from_core();
  }
}

void CVelmorantApp::CheckForUpdate(bool automatic) {
  if (update_running_) return;
  if (update_thread_.joinable()) update_thread_.join();
  update_running_ = true;
  const update_server server = configured_update_server();
  update_thread_ = std::thread([this, server, automatic] {
    std::string answer;
    const bool fetched = fetch_version_answer(server, answer);
    CallAfter([this, fetched, answer, automatic] {
      update_running_ = false;
      version_info info;
      const update_status status = fetched ? parse_version_document(answer, build_identity::platform,
                                                                     build_identity::product_name, info)
                                           : update_status::no_connection;
      if (const auto text = update_message(status, info, automatic)) {
        vq::platform::get_notifier().show_ok_titled(*text, update_caption(GetAppDisplayName().utf8_string()),
                                                    vq::platform::message_style::information);
      }
    });
  });
}

void CVelmorantApp::OnAbout() {
  CAboutDlg dialog(frame_);
  dialog.ShowModal();
}

void CVelmorantApp::open_web_page(std::int32_t command) {
  // The shortcut keys are the program's own page: no browser needed.
  if (command == cmd::shortcut_keys_page) {
    help_window::show(frame_);
    return;
  }
  const std::string address = web_page_address(command);
  if (!address.empty()) open_web_address(address);
}
