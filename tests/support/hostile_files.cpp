/*
 * Makes file system entries that are awkward to read as a small file, and keeps a reader from
 * hanging on one of them. The makers share one signature, so a test can run through the table and
 * put each kind at a path of its choice. The watch runs on its own thread, which the jthread's
 * destructor asks to stop and then joins.
 */
#include "support/hostile_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <condition_variable>
#include <fstream>

#include "engine/platform/small_file.h"

namespace tests {
namespace {

namespace fs = std::filesystem;

void makePipe(const fs::path& at) {
  if (mkfifo(at.c_str(), 0600) != 0) throw std::runtime_error("cannot make a pipe at " + at.string());
}

void makeFolder(const fs::path& at) { fs::create_directory(at); }

void makeSocket(const fs::path& at) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  at.string().copy(address.sun_path, sizeof(address.sun_path) - 1);
  const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
  const bool bound = bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
  close(socket);  // the socket file stays
  if (!bound) throw std::runtime_error("cannot make a socket at " + at.string());
}

void linkToEndlessDevice(const fs::path& at) { fs::create_symlink("/dev/zero", at); }

void writeJustTooLarge(const fs::path& at) {
  const std::string object = "{}";
  // The padding is white space, so the content is still a JSON object and only its size is out of
  // bounds. With a limit of 1 MiB, 2 bytes and 1,048,575 spaces make 1,048,577.
  std::ofstream(at) << object << std::string(engine::kLargestSmallFile + 1 - object.size(), ' ');
}

}  // namespace

const std::array<HostileFile, 5> kHostileFiles{{{"a named pipe", makePipe},
                                                {"a folder", makeFolder},
                                                {"a socket", makeSocket},
                                                {"a link to /dev/zero", linkToEndlessDevice},
                                                {"a file of 1 MiB and a byte", writeJustTooLarge}}};

PipeWatch::PipeWatch(fs::path folder)
    : watching_([folder = std::move(folder)](const std::stop_token& stop) {
        constexpr auto kPatience = std::chrono::seconds(10);
        constexpr auto kPoll = std::chrono::milliseconds(50);
        std::mutex mutex;
        std::condition_variable_any woken;
        std::unique_lock lock(mutex);
        // The predicate is never true, so only a stop request or the full 10 s ends this wait. A
        // stop wakes it at once, so a quick test does not sit the time out.
        woken.wait_for(lock, stop, kPatience, [] { return false; });
        if (stop.stop_requested()) return;
        ADD_FAILURE() << "still waiting on a pipe below " << folder << " after " << kPatience.count() << " s";
        while (!stop.stop_requested()) {
          // Opening the other end lets a reader that waits in its open go on, to find the pipe empty.
          std::error_code ignored;
          for (const auto& entry : fs::recursive_directory_iterator(folder, ignored)) {
            if (!entry.is_fifo(ignored)) continue;
            // Without O_NONBLOCK this open would itself wait for a reader; with it, a pipe that
            // nobody reads just fails to open.
            if (const int writer = open(entry.path().c_str(), O_WRONLY | O_NONBLOCK); writer >= 0) close(writer);
          }
          woken.wait_for(lock, stop, kPoll, [] { return false; });
        }
      }) {}

}  // namespace tests
