/*
 * Starts programs as child processes and polls for what they do. A child's standard streams are
 * files in a temporary folder, so its output can be read while it runs and it never blocks on a
 * full pipe. The exit code, the ending signal and the destructor all learn of the end through
 * isRunning, which collects the child's status once and keeps it.
 */
#include "support/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace tests {

std::string bytesOfFile(const std::filesystem::path& file) {
  std::ostringstream bytes;
  bytes << std::ifstream(file, std::ios::binary).rdbuf();
  return bytes.str();
}

std::string programPath(const std::string& name) {
  return std::filesystem::canonical(assets().folder).parent_path() / name;
}

void copyGameWith(const TempFolder& copy, const std::string& program, const std::string& file,
                  const std::string& text) {
  namespace fs = std::filesystem;
  fs::copy(programPath(program), copy.path());
  const fs::path baked = fs::canonical(assets().folder);
  for (const auto& entry : fs::recursive_directory_iterator(baked)) {
    const fs::path at = copy.path() / ("assets" / fs::relative(entry.path(), baked));
    if (entry.is_directory()) {
      fs::create_directories(at);
    } else {
      fs::create_directories(at.parent_path());
      fs::create_symlink(entry.path(), at);
    }
  }
  fs::remove(copy.path() + "/assets/" + file);  // a link to the real one, which stays as it is
  copy.write("assets/" + file, text);
}

bool eventually(const std::function<bool()>& condition) {
  using namespace std::chrono_literals;
  const auto end = std::chrono::steady_clock::now() + 120s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

bool holdsFor(std::chrono::milliseconds span, const std::function<bool()>& condition) {
  using namespace std::chrono_literals;
  const auto end = std::chrono::steady_clock::now() + span;
  while (std::chrono::steady_clock::now() < end) {
    if (!condition()) return false;
    std::this_thread::sleep_for(20ms);
  }
  // This last look means that the condition is tested at least once, even for a span of zero.
  return condition();
}

Process::Process(std::vector<std::string> command, const std::string& input) {
  files_.write("in", input);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  int stream = 0;
  for (const char* name : {"/in", "/out", "/err"}) {
    // The order of the names gives the descriptors: 0 for in, 1 for out, 2 for err. O_CREAT makes
    // the last two, while the input was written above.
    posix_spawn_file_actions_addopen(&files, stream++, (files_.path() + name).c_str(), O_RDWR | O_CREAT, 0600);
  }
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  // The list must end in a null pointer, and its entries point into the strings of `command`,
  // which stay untouched until the spawn.
  arguments.push_back(nullptr);
  const int error = posix_spawnp(&id_, arguments[0], &files, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  if (error) throw std::runtime_error(command[0] + " cannot be started");
}

Process::~Process() {
  if (!isRunning()) return;
  kill(id_, SIGTERM);
  if (!eventually([this] { return !isRunning(); })) kill(id_, SIGKILL);
}

bool Process::isRunning() {
  // waitpid gives 0 while the child runs. Once the status is stored it is not called again,
  // because the system may give the id of a collected child to another process.
  if (int status = 0; !status_ && waitpid(id_, &status, WNOHANG) == id_) status_ = status;
  return !status_;
}

std::optional<int> Process::exitCode() {
  // If `eventually` succeeds, status_ is set, so it can be read on the right of the `||`.
  if (!eventually([this] { return !isRunning(); }) || !WIFEXITED(*status_)) return std::nullopt;
  return WEXITSTATUS(*status_);
}

std::optional<int> Process::endingSignal() {
  if (!eventually([this] { return !isRunning(); }) || !WIFSIGNALED(*status_)) return std::nullopt;
  return WTERMSIG(*status_);
}

}  // namespace tests
