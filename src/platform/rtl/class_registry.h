#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rtl {

// A class known to the process-wide class registry, with its published properties and
// events.
struct TClassInfo {
  std::string name;
  std::vector<std::string> published;

  bool HasPublishedProperty(std::string_view property) const;
};

// Registers a class by name; registering a name again replaces its property table.
void RegisterClass(std::string name, std::vector<std::string> published_properties);
// The class registered under `name` (letter case ignored), or nullptr.
const TClassInfo* GetClass(std::string_view name);
// Forgets every registration; for tests and for unloading an add-in.
void ClearClassRegistry();

}  // namespace rtl
