// zarvo-platform: the school platform's game API as a program of its own.
#include "server/PlatformCli.h"

#include <signal.h>
#include <unistd.h>

#include <iostream>

int main(int argc, char** argv) {
  // Blocked before any worker thread starts, so only the main thread takes
  // the signal that ends `serve`.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  // A pupil's game closing its connection mid-answer must not end the server.
  signal(SIGPIPE, SIG_IGN);

  std::vector<std::string> args(argv + 1, argv + argc);
  ZarvoPlatform::CliStreams streams{std::cin, std::cout, std::cerr, isatty(STDIN_FILENO) != 0};
  return ZarvoPlatform::RunPlatformCommand(args, streams, [&] {
    int signal = 0;
    sigwait(&stopSignals, &signal);
  });
}
