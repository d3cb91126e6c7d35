#pragma once
// The open documents of the in-memory host, the front one, and the document
// signals that opening, saving and closing send.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "plugin/host/IDocumentModel.h"
#include "plugin/host/memory/MemoryDocument.h"

// Document signals (service IDs of the responders).
inline constexpr ServiceID kNewDocSignal = 0xE0C;
inline constexpr ServiceID kOpenDocSignal = 0xE0F;
inline constexpr ServiceID kAfterSaveSignal = 0xE11;
inline constexpr ServiceID kAfterSaveAsSignal = 0xE13;
inline constexpr ServiceID kAfterSaveACopySignal = 0xE15;
inline constexpr ServiceID kBeforeCloseSignal = 0xE19;
inline constexpr ServiceID kAfterCloseSignal = 0xE1A;

class MemoryDocuments : public IDocumentList {
 public:
  using signal_fn = std::function<void(ServiceID, IDataBase*)>;
  explicit MemoryDocuments(signal_fn signal) : signal_(std::move(signal)) {}

  // Each sends its signals; the new or opened document comes to the front.
  MemoryDocument* NewDocument(const std::string& name);
  MemoryDocument* OpenDocument(const std::string& path);
  void SaveDocument(MemoryDocument* doc);
  void SaveDocumentAs(MemoryDocument* doc, const std::string& path);
  void CloseDocument(MemoryDocument* doc);
  void SetFront(MemoryDocument* doc) { front_ = doc; }
  MemoryDocument* Front() { return front_; }
  void CloseAll();

  IDataBase* FrontDocument() override { return front_; }
  std::vector<IDataBase*> Documents() override;
  bool CanSave(IDataBase* document) override;
  ErrorCode Save(IDataBase* document) override;
  std::int32_t saves = 0;

 private:
  signal_fn signal_;
  std::vector<std::unique_ptr<MemoryDocument>> docs_;
  MemoryDocument* front_ = nullptr;
};
