/*
 * Owns the open documents, tracks which one is in front and reports each step through the signal
 * callback. A new or opened document is stored and made the front one before its signal goes out,
 * so a responder already finds it there. Saving writes no file here: it counts the save and
 * signals.
 */
#include "plugin/host/memory/MemoryDocuments.h"

#include <algorithm>

MemoryDocument* MemoryDocuments::NewDocument(const std::string& name) {
  docs_.push_back(std::make_unique<MemoryDocument>(name, ""));
  front_ = docs_.back().get();
  signal_(kNewDocSignal, front_);
  return front_;
}

MemoryDocument* MemoryDocuments::OpenDocument(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  docs_.push_back(std::make_unique<MemoryDocument>(slash == std::string::npos ? path : path.substr(slash + 1), path));
  front_ = docs_.back().get();
  signal_(kOpenDocSignal, front_);
  return front_;
}

void MemoryDocuments::SaveDocument(MemoryDocument* doc) {
  ++saves;
  signal_(kAfterSaveSignal, doc);
}

void MemoryDocuments::SaveDocumentAs(MemoryDocument* doc, const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  doc->SetPath(path);
  doc->SetName(slash == std::string::npos ? path : path.substr(slash + 1));
  ++saves;
  signal_(kAfterSaveAsSignal, doc);
}

// The before-close signal finds the document still listed; by the after-close signal it has left
// the list and the front has moved, to the last remaining document or to null. A document not in
// the list is ignored.
void MemoryDocuments::CloseDocument(MemoryDocument* doc) {
  const auto it = std::find_if(docs_.begin(), docs_.end(), [&](const auto& d) { return d.get() == doc; });
  if (it == docs_.end()) return;
  signal_(kBeforeCloseSignal, doc);
  std::unique_ptr<MemoryDocument> closing = std::move(*it);
  docs_.erase(it);
  if (front_ == doc) front_ = docs_.empty() ? nullptr : docs_.back().get();
  // The signal still names the document; it goes afterwards.
  signal_(kAfterCloseSignal, closing.get());
}

void MemoryDocuments::CloseAll() {
  while (!docs_.empty()) CloseDocument(docs_.back().get());
}

std::vector<IDataBase*> MemoryDocuments::Documents() {
  std::vector<IDataBase*> list;
  for (const auto& d : docs_) list.push_back(d.get());
  return list;
}

bool MemoryDocuments::CanSave(IDataBase* document) { return document != nullptr && document->HasFile(); }

// Fails for a null pointer, another IDataBase type or a document without a file.
ErrorCode MemoryDocuments::Save(IDataBase* document) {
  auto* doc = dynamic_cast<MemoryDocument*>(document);
  if (doc == nullptr || !doc->HasFile()) return kFailure;
  SaveDocument(doc);
  return kSuccess;
}
