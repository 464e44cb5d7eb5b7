// FeedServer: the update feed of the tests (tests/feed/feed_server.py) running on
// 127.0.0.1 and a free port for the life of the object. Its log holds one line per
// request: the path, a tab and the User-Agent.
#ifndef FEED_SERVER_H_
#define FEED_SERVER_H_

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "temp_folder.h"

extern char** environ;

class FeedServer {
 public:
  // folder: the feed's files (tests/feed).
  explicit FeedServer(const std::string& folder) : m_log(m_temp.file("requests.log")) {
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string script = folder + "/feed_server.py";
    std::vector<char*> args = {const_cast<char*>("python3"), &script[0],
                               const_cast<char*>(folder.c_str()), &m_log[0], nullptr};
    int rc = posix_spawnp(&m_pid, "python3", &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (rc != 0) {
      close(out[0]);
      throw std::runtime_error("cannot start the feed server");
    }
    FILE* from = fdopen(out[0], "r");
    if (from == nullptr || fscanf(from, "%d", &m_port) != 1) {
      if (from != nullptr) fclose(from);
      stop();
      throw std::runtime_error("the feed server told no port");
    }
    fclose(from);
  }
  ~FeedServer() { stop(); }
  FeedServer(const FeedServer&) = delete;
  FeedServer& operator=(const FeedServer&) = delete;

  int port() const { return m_port; }
  // The base address of a scenario: "http://127.0.0.1:PORT/SCENARIO".
  std::string site(const std::string& scenario) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + "/" + scenario;
  }
  // When the log was last written (the last request's arrival).
  std::filesystem::file_time_type logWritten() const {
    return std::filesystem::last_write_time(m_log);
  }
  // The requests so far, one "PATH\tUSER-AGENT" per entry.
  std::vector<std::string> requests() const {
    std::vector<std::string> lines;
    std::istringstream in(readFileBytes(m_log));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

 private:
  void stop() {
    if (m_pid > 0) {
      kill(m_pid, SIGTERM);
      int status = 0;
      waitpid(m_pid, &status, 0);
      m_pid = 0;
    }
  }

  TempFolder m_temp;
  std::string m_log;
  pid_t m_pid = 0;
  int m_port = 0;
};

#endif  // FEED_SERVER_H_
