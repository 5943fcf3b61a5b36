#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <cerrno>
#include <optional>
#include <vector>

// What a program, found on the PATH, writes to its standard output, or nothing
// (nullopt) where it cannot start or fails. Started with posix_spawn, not
// QProcess: under Debian 12's qemu-user, where the tests of other
// architectures run, Qt 6.4's QProcess starts no program at all.
inline std::optional<QByteArray> programOutput(std::vector<QByteArray> command) {
  std::vector<char*> argv;
  for (QByteArray& word : command) argv.push_back(word.data());
  argv.push_back(nullptr);
  int pipeEnds[2];
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  pid_t pid = 0;
  const int failure = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  QByteArray output;
  char chunk[4096];
  for (ssize_t got; failure == 0 && (got = read(pipeEnds[0], chunk, sizeof chunk)) != 0;) {
    if (got < 0 && errno != EINTR) break;
    if (got > 0) output.append(chunk, got);
  }
  close(pipeEnds[0]);
  int status = 0;
  if (failure != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0)
    return std::nullopt;
  return output;
}
