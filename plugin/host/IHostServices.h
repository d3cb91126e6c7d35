#pragma once
// The host's utilities for files, streams, time, alerts, translations,
// choosers, starting programs, its windows and colours.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "plugin/host/HostTypes.h"
#include "plugin/host/PMString.h"

class IPMStream;

class IFileUtils {
 public:
  virtual ~IFileUtils() = default;
  virtual bool Exists(const std::string& path) = 0;
  virtual bool IsFolder(const std::string& path) = 0;
  // Creates the folder and any missing parent; true when it exists afterwards.
  virtual bool CreateFolder(const std::string& path) = 0;
  // Size in bytes; -1 when the file cannot be read.
  virtual std::int64_t FileSize(const std::string& path) = 0;
  virtual bool CopyFile(const std::string& from, const std::string& to) = 0;
  virtual bool DeleteFile(const std::string& path) = 0;
  // Removes an empty folder: 0, or the system's error number.
  virtual std::int32_t RemoveFolder(const std::string& path) = 0;
  // The names of a folder's entries in the traverser's order ("." and ".." left out).
  virtual std::vector<std::string> ListFolder(const std::string& path) = 0;
  // The host application's folder; the user's documents folder (false when unknown);
  // the programs folder.
  virtual std::string ApplicationFolder() = 0;
  virtual bool DocumentsFolder(std::string& out) = 0;
  virtual std::string ProgramFilesFolder() = 0;
  static char Separator() { return '/'; }
  // Name handling of paths.
  static std::string Parent(const std::string& path);
  static std::string FileName(const std::string& path);
  static std::string BaseName(const std::string& path);   // file name without its extension
  static std::string Extension(const std::string& path);  // without the point; empty when none
  // An address ("file://" + path) for the host's import and link calls.
  static std::string FileToURI(const std::string& path);
  static std::string URIToFile(const std::string& uri);
};

enum class WriteMode : std::int32_t { append = 1, replace = 2 };

class IStreamUtils {
 public:
  virtual ~IStreamUtils() = default;
  // Streams the caller owns (delete); null when the file cannot be opened.
  virtual IPMStream* CreateFileStreamRead(const std::string& path) = 0;
  virtual IPMStream* CreateFileStreamWrite(const std::string& path, WriteMode mode) = 0;
  // The data of a placed graphic: its linked file, or the bytes embedded in the document.
  virtual IPMStream* CreateGraphicDataStream(const UIDRef& graphic) = 0;
};

class IClock {
 public:
  virtual ~IClock() = default;
  virtual GlobalTime LocalTime() = 0;
  // Whole seconds of a steady clock.
  virtual std::int64_t Seconds() = 0;
};

class IAlerts {
 public:
  virtual ~IAlerts() = default;
  // Modal alerts; a translatable string is shown as its translation.
  virtual void InformationAlert(const PMString& text) = 0;
  virtual void WarningAlert(const PMString& text) = 0;
  // The index of the button chosen.
  virtual std::int32_t ModalAlert(const PMString& text, const std::vector<PMString>& buttons) = 0;
};

class IStringTable {
 public:
  virtual ~IStringTable() = default;
  // The translation of a key in the host's locale; the key itself when there is none.
  virtual std::string Translate(const std::string& key) = 0;
};

class IChoosers {
 public:
  virtual ~IChoosers() = default;
  virtual std::optional<std::string> ChooseFile(const std::string& filter, const std::string& extension,
                                                const std::string& title) = 0;
  // The items the user chose (none when cancelled).
  virtual std::vector<std::string> ChooseFolders(const std::string& title) = 0;
};

class IShell {
 public:
  virtual ~IShell() = default;
  // Starts a program with its parameters; above 32 on success.
  virtual std::int32_t Open(const std::string& program, const std::string& parameters) = 0;
};

using WindowHandle = std::int64_t;

class IWindowSystem {
 public:
  virtual ~IWindowSystem() = default;
  virtual std::int64_t CurrentProcessId() = 0;
  virtual std::vector<WindowHandle> TopLevelWindows() = 0;
  virtual std::int64_t WindowProcess(WindowHandle w) = 0;
  virtual WindowHandle ForegroundWindow() = 0;
  virtual bool IsMinimized(WindowHandle w) = 0;
  virtual void Restore(WindowHandle w) = 0;
  virtual void SynthesizeEmptyKeyEvent() = 0;
  virtual void SetForegroundWindow(WindowHandle w) = 0;
};

class IColorUtils {
 public:
  virtual ~IColorUtils() = default;
  // Converts a colour between the host's colour spaces for a document; false when it cannot.
  virtual bool Convert(IDataBase* document, std::int32_t from_space, const double* in, std::int32_t to_space,
                       double* out) = 0;
};
