/*
 * Maps each target name to its entry function; FindTarget compares names exactly and returns null
 * when none matches. Fail prints the broken invariant and aborts, so the fuzzer records a crash.
 */
#include "fuzz/fuzz_entries.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzz {

const std::vector<Target>& Targets() {
  static const std::vector<Target> targets = {
      {"binary_form", BinaryFormReader},
      {"text_form", TextFormReader},
      {"form_parser", FormParser},
      {"pas_source", PasSource},
      {"undo_file", UndoFile},
      {"settings", SettingsFile},
      {"argument_reader", ArgumentReader},
      {"dictionary_script", DictionaryScriptLoader},
      {"brcc32_arguments", ResourceCompilerArguments},
  };
  return targets;
}

const Target* FindTarget(std::string_view name) {
  for (const Target& target : Targets()) {
    if (name == target.name) return &target;
  }
  return nullptr;
}

void Fail(std::string_view what) {
  // %.*s is used because a string_view need not end in a null character.
  std::fprintf(stderr, "fuzz invariant broken: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

}  // namespace fuzz
