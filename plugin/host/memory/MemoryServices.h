#pragma once
// The small services of the in-memory host: files (the real file system),
// alerts and choosers (recorded and scripted), translations (from the plug-in's
// resources), starting programs, windows and colours.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "plugin/host/IHostServices.h"

class MemoryFileUtils : public IFileUtils {
 public:
  bool Exists(const std::string& path) override;
  bool IsFolder(const std::string& path) override;
  bool CreateFolder(const std::string& path) override;
  std::int64_t FileSize(const std::string& path) override;
  bool CopyFile(const std::string& from, const std::string& to) override;
  bool DeleteFile(const std::string& path) override;
  std::int32_t RemoveFolder(const std::string& path) override;
  std::vector<std::string> ListFolder(const std::string& path) override;
  std::string ApplicationFolder() override { return application_folder; }
  bool DocumentsFolder(std::string& out) override;
  std::string ProgramFilesFolder() override { return program_files_folder; }

  std::string application_folder = "/tmp";
  std::string program_files_folder = "/opt";
  // The documents folder; none makes DocumentsFolder answer false.
  std::optional<std::string> documents_folder;
};

struct RecordedAlert {
  enum class kind { information, warning, modal } type = kind::information;
  std::string text;  // as shown (translated)
};

class MemoryAlerts : public IAlerts {
 public:
  explicit MemoryAlerts(std::function<std::string(const PMString&)> show) : show_(std::move(show)) {}
  void InformationAlert(const PMString& text) override;
  void WarningAlert(const PMString& text) override;
  std::int32_t ModalAlert(const PMString& text, const std::vector<PMString>& buttons) override;

  std::vector<RecordedAlert> Take();
  std::vector<RecordedAlert> Peek();

 private:
  std::function<std::string(const PMString&)> show_;
  std::mutex m_;
  std::vector<RecordedAlert> alerts_;
};

class MemoryStrings : public IStringTable {
 public:
  std::string Translate(const std::string& key) override;
  void Set(const std::string& key, const std::string& text) { table_[key] = text; }
  void Clear() { table_.clear(); }

 private:
  std::map<std::string, std::string> table_;
};

class MemoryChoosers : public IChoosers {
 public:
  std::optional<std::string> ChooseFile(const std::string& filter, const std::string& extension,
                                        const std::string& title) override;
  std::vector<std::string> ChooseFolders(const std::string& title) override;
  // Answers of the next choosers (nothing: cancelled).
  std::deque<std::optional<std::string>> file_answers;
  std::deque<std::vector<std::string>> folder_answers;
  std::vector<std::string> titles;
};

// Starting programs: a test hook, or a real start of the program.
class MemoryShell : public IShell {
 public:
  ~MemoryShell() override;
  std::int32_t Open(const std::string& program, const std::string& parameters) override;
  // When set, called instead of starting anything; its answer is the result.
  std::function<std::int32_t(const std::string&, const std::string&)> hook;
  std::vector<std::string> environment_overrides;  // "NAME=value" for started programs
  std::vector<std::pair<std::string, std::string>> opened;

 private:
  std::vector<std::int64_t> children_;
};

class MemoryWindows : public IWindowSystem {
 public:
  std::int64_t CurrentProcessId() override { return 1000; }
  std::vector<WindowHandle> TopLevelWindows() override { return {1, 2, 3}; }
  // Window 1 belongs to another program; 2 and 3 to the host.
  std::int64_t WindowProcess(WindowHandle w) override { return w == 1 ? 2000 : 1000; }
  WindowHandle ForegroundWindow() override { return foreground; }
  bool IsMinimized(WindowHandle w) override { return w == 2 && minimized; }
  void Restore(WindowHandle w) override;
  void SynthesizeEmptyKeyEvent() override { ++key_events; }
  void SetForegroundWindow(WindowHandle w) override { foreground = w; }

  WindowHandle foreground = 1;
  bool minimized = false;
  std::int32_t key_events = 0;
  std::int32_t restored = 0;
};

class MemoryColors : public IColorUtils {
 public:
  // Space 5 is RGB, 6 CMYK; components 0..1.
  bool Convert(IDataBase* document, std::int32_t from_space, const double* in, std::int32_t to_space,
               double* out) override;
};
