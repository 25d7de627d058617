// Runs the `vkcalc` program of this build (VKCALC_PATH, set by the test
// targets) and reads what it prints: a command line with its standard
// output and exit status, or the results of a house built in memory.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "model/datafile.h"
#include "model/document.h"
#include "platform/ui.h"

namespace vk::test {

struct VkcalcOutput {
  int status = -1;  // exit status, -1 when it did not exit
  std::string out;  // standard output
};

// Runs the shell command `cmd`: what it prints on standard output and its
// exit status.
inline VkcalcOutput RunShellCommand(const std::string& cmd) {
  VkcalcOutput o;
  FILE* pipe = popen(cmd.c_str(), "r");
  if (!pipe) return o;
  char buf[4096];
  std::size_t n;
  while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) o.out.append(buf, n);
  const int st = pclose(pipe);
  o.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return o;
}

// Runs `vkcalc ARGS`, its standard error discarded. The command is
// appended piece by piece into one string: GCC 12, inlining the chain of
// `"'" + std::string(...) + ...` into every caller, warned of a
// -Wstringop-overflow that cannot happen.
inline VkcalcOutput RunVkcalc(const std::string& args) {
  std::string cmd;
  cmd.append("'").append(VKCALC_PATH).append("' ").append(args).append(" 2>/dev/null");
  return RunShellCommand(cmd);
}

// A file in the temporary folder, named for this process and the test
// running, removed again when it goes out of scope.
class TempFile {
 public:
  explicit TempFile(const std::string& extension) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "vk_" + std::to_string(::getpid());
    if (info) name += std::string("_") + info->test_suite_name() + "_" + info->name();
    for (char& c : name)
      if (c == '/') c = '_';
    path_ = std::filesystem::temp_directory_path() / (name + extension);
  }
  ~TempFile() { std::filesystem::remove(path_); }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::string Quoted() const { return std::string("'").append(path_.string()).append("'"); }

 private:
  std::filesystem::path path_;
};

// Saves the house as a data file and prints its results with `vkcalc
// results FILE --plan PLAN --runs RUNS`; a null value when vkcalc fails.
inline nlohmann::json VkcalcResults(Document& d, int plan, int runs = 1) {
  TempFile file(".tyc");
  SilentUserInterface ui;
  if (!SaveDataFileToPath(d, file.path(), ui, false)) {
    ADD_FAILURE() << "the house could not be saved";
    return nullptr;
  }
  const VkcalcOutput o = RunVkcalc("results " + file.Quoted() + " --plan " + std::to_string(plan) +
                                   " --runs " + std::to_string(runs));
  if (o.status != 0) {
    ADD_FAILURE() << "vkcalc results exited with " << o.status;
    return nullptr;
  }
  return nlohmann::json::parse(o.out);
}

}  // namespace vk::test
