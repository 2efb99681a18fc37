/*
 * A process-wide list of registered classes, searched linearly by name with ASCII letter case
 * ignored. Each entry is held by unique_ptr, so a pointer from GetClass stays valid as more
 * classes are registered, until ClearClassRegistry.
 */
#include "platform/rtl/class_registry.h"

#include <algorithm>
#include <memory>

#include "platform/rtl/ascii.h"

namespace rtl {
namespace {

std::vector<std::unique_ptr<TClassInfo>>& Registry() {
  static std::vector<std::unique_ptr<TClassInfo>> registry;
  return registry;
}

}  // namespace

bool TClassInfo::HasPublishedProperty(std::string_view property) const {
  return std::any_of(published.begin(), published.end(), [&](const std::string& p) { return SameText(p, property); });
}

void RegisterClass(std::string name, std::vector<std::string> published_properties) {
  for (auto& info : Registry()) {
    if (SameText(info->name, name)) {
      // The entry keeps its first spelling of the name and its address; only the property table
      // changes.
      info->published = std::move(published_properties);
      return;
    }
  }
  Registry().push_back(std::make_unique<TClassInfo>(TClassInfo{std::move(name), std::move(published_properties)}));
}

const TClassInfo* GetClass(std::string_view name) {
  for (const auto& info : Registry()) {
    if (SameText(info->name, name)) return info.get();
  }
  return nullptr;
}

void ClearClassRegistry() { Registry().clear(); }

}  // namespace rtl
