#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

// A headless X server with no window manager, on a display it picks itself,
// for as long as the object lives. DISPLAY names it once it has started.
class BareXServer {
 public:
  BareXServer() {
    int report[2];
    if (pipe(report) != 0) return;
    const std::string reportTo = std::to_string(report[1]);
    pid_ = fork();
    if (pid_ == 0) {
      close(report[0]);
      execl(TALLYFERN_XVFB, "Xvfb", "-displayfd", reportTo.c_str(), "-screen", "0", "1280x1024x24",
            "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(report[1]);
    std::string number;
    pollfd reading{report[0], POLLIN, 0};
    constexpr int kLongestStartMilliseconds = 20000;
    char digit = 0;
    while (pid_ > 0 && poll(&reading, 1, kLongestStartMilliseconds) == 1 &&
           read(report[0], &digit, 1) == 1 && digit != '\n') {
      number += digit;
    }
    close(report[0]);
    if (!number.empty()) display_ = ":" + number;
    if (started()) setenv("DISPLAY", display_.c_str(), 1);
  }

  ~BareXServer() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }

  BareXServer(const BareXServer&) = delete;
  BareXServer& operator=(const BareXServer&) = delete;

  bool started() const { return !display_.empty(); }

 private:
  pid_t pid_ = -1;
  std::string display_;
};
