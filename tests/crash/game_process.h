#pragma once
// Runs the game binary as a child process, hands each line it prints to the test as it arrives,
// and kills it with SIGKILL at the moment the test picks.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace crash_test {

struct GameRun {
  bool started = false;
  bool killed = false;  // by the test's SIGKILL
  int exitCode = -1;    // when it ended by itself
  int signal = 0;       // when a signal ended it
  std::vector<std::string> lines;

  std::string describe() const {
    if (!started) return "did not start";
    if (killed) return "killed after " + std::to_string(lines.size()) + " lines";
    if (signal != 0) return "died of signal " + std::to_string(signal);
    return "exit code " + std::to_string(exitCode);
  }
};

// Called with each line of standard output; returns the seconds from now after which to kill the
// game, or nullopt to let it go on.
using OnLine = std::function<std::optional<double>(const std::string&)>;

// Runs args[0] with args, its standard error into errFile; killAfter (seconds from the start)
// kills it even before any line.
inline GameRun runGame(const std::vector<std::string>& args, const std::string& errFile,
                       std::optional<double> killAfter, const OnLine& onLine) {
  using Clock = std::chrono::steady_clock;
  GameRun run;
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  if (rc != 0) {
    close(fds[0]);
    return run;
  }
  run.started = true;

  auto deadlineAfter = [](double seconds) {
    return Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  };
  std::optional<Clock::time_point> deadline;
  if (killAfter) deadline = deadlineAfter(*killAfter);
  bool sent = false;
  std::string pending;
  for (;;) {
    int timeoutMs = -1;
    if (deadline && !sent) {
      const auto left = std::chrono::duration_cast<std::chrono::microseconds>(*deadline - Clock::now()).count();
      timeoutMs = left <= 0 ? 0 : static_cast<int>((left + 999) / 1000);
    }
    pollfd p{fds[0], POLLIN, 0};
    const int ready = poll(&p, 1, timeoutMs);
    if (deadline && !sent && Clock::now() >= *deadline) {
      kill(pid, SIGKILL);
      sent = true;
    }
    if (ready <= 0) continue;
    char buffer[4096];
    const ssize_t n = read(fds[0], buffer, sizeof buffer);
    if (n <= 0) break;
    pending.append(buffer, static_cast<std::size_t>(n));
    for (std::size_t end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
      run.lines.push_back(pending.substr(0, end));
      pending.erase(0, end + 1);
      if (sent || deadline) continue;
      if (const std::optional<double> after = onLine(run.lines.back())) deadline = deadlineAfter(*after);
    }
  }
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) {
    run.signal = WTERMSIG(status);
    run.killed = sent && run.signal == SIGKILL;
  }
  return run;
}

}  // namespace crash_test
