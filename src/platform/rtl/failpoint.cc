#include "platform/rtl/failpoint.h"

#include <atomic>
#include <map>
#include <mutex>
#include <string>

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

}  // namespace

bool Failpoint(std::string_view name) {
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
