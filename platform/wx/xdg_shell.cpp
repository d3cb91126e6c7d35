#include "platform/wx/xdg_shell.h"

#include <string>
#include <sys/wait.h>
#include <unistd.h>

bool xdg_shell::open(std::string_view address) {
  if (address.empty()) return false;
  std::string program = "xdg-open";
  std::string arg(address);
  char* argv[] = {program.data(), arg.data(), nullptr};
  // Two forks: the program that opens the page belongs to nobody here, so no
  // child is left to collect, and the window never waits for a browser.
  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    if (::fork() == 0) {
      ::execvp(argv[0], argv);
      ::_exit(127);
    }
    ::_exit(0);
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
