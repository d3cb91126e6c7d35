// VelmorantPro: the equation editor's window.
#include <wx/app.h>

#include <cstdlib>

#include "app/CVelmorantApp.h"
#include "batch/convert/batch_fork_server.h"
#include "platform/process_memory.h"

int main(int argc, char** argv) {
  vq::platform::keep_freed_memory();
  // The editor draws through cairo and never asks for OpenGL: without this the
  // toolkit loads and probes the GL driver (and the compiler it links) while
  // it opens the display, the largest part of the start-up. A user's own
  // setting of the variable stands.
  ::setenv("GDK_GL", "disable", 0);
  // Before the toolkit starts its threads: batch workers are forked from a
  // process that never runs another.
  start_batch_fork_server();
  wxApp::SetInstance(new CVelmorantApp);
  return wxEntry(argc, argv);
}
