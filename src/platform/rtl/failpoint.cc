#include "platform/rtl/failpoint.h"

#include <map>
#include <string>

namespace rtl {
namespace {

struct Point {
  int fail_at = 0;
  int hits = 0;
};

bool g_armed = false;

std::map<std::string, Point, std::less<>>& Points() {
  static std::map<std::string, Point, std::less<>> points;
  return points;
}

}  // namespace

bool Failpoint(std::string_view name) {
  if (!g_armed) return false;
  auto& points = Points();
  auto it = points.find(name);
  if (it == points.end()) it = points.emplace(std::string(name), Point{}).first;
  return ++it->second.hits == it->second.fail_at;
}

void ArmFailpoint(std::string_view name, int nth) {
  Points()[std::string(name)] = Point{nth, 0};
  g_armed = true;
}

void DisarmFailpoints() {
  Points().clear();
  g_armed = false;
}

int FailpointHits(std::string_view name) {
  const auto it = Points().find(name);
  return it == Points().end() ? 0 : it->second.hits;
}

}  // namespace rtl
