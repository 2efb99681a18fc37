#include "platform/rtl/failpoint.h"

#include <atomic>
#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>

#include "platform/os/environment.h"
#include "platform/os/file.h"
#include "platform/os/process_end.h"

namespace rtl {
namespace {

struct Point {
  int fail_at = 0;
  int hits = 0;
};

// Points may be passed on several threads (a run reads ahead on a thread of its own).
std::atomic<bool> g_armed = false;
std::mutex g_mutex;

std::map<std::string, Point, std::less<>>& Points() {
  static std::map<std::string, Point, std::less<>> points;
  return points;
}

// The interruption hook, read once from the environment.
struct KillSwitch {
  long at = 0;                            // the point that kills the process; 0 for none
  std::optional<std::string> count_file;  // where the number of points passed is written at exit
  std::atomic<long> hits = 0;             // points may be passed on any thread
};

// Writes the number of points passed to the count file, at exit.
void WriteCount();

KillSwitch& Kill() {
  static KillSwitch kill;
  static const bool read = [] {
    kill.count_file = os::GetEnv("VELMORA_KILL_COUNT");
    if (const std::optional<std::string> at = os::GetEnv("VELMORA_KILL_AT")) kill.at = std::atol(at->c_str());
    if (kill.count_file) std::atexit(WriteCount);
    return true;
  }();
  (void)read;
  return kill;
}

void WriteCount() {
  const KillSwitch& kill = Kill();
  std::error_code ec;
  os::TFile file = os::TFile::CreateOrTruncate(*kill.count_file, ec);
  if (!ec) file.WriteAll(std::to_string(kill.hits.load()) + "\n", ec);
  if (!ec) file.Close(ec);
}

}  // namespace

bool Failpoint(std::string_view name) {
  KillSwitch& kill = Kill();
  if (kill.at > 0 || kill.count_file) {
    if (++kill.hits == kill.at) os::KillCurrentProcess();
  }
  if (!g_armed) return false;
  const std::lock_guard lock(g_mutex);
  auto& points = Points();
  auto it = points.find(name);
  if (it == points.end()) it = points.emplace(std::string(name), Point{}).first;
  return ++it->second.hits == it->second.fail_at;
}

void ArmFailpoint(std::string_view name, int nth) {
  const std::lock_guard lock(g_mutex);
  Points()[std::string(name)] = Point{nth, 0};
  g_armed = true;
}

void DisarmFailpoints() {
  const std::lock_guard lock(g_mutex);
  Points().clear();
  g_armed = false;
}

int FailpointHits(std::string_view name) {
  const std::lock_guard lock(g_mutex);
  const auto it = Points().find(name);
  return it == Points().end() ? 0 : it->second.hits;
}

}  // namespace rtl
