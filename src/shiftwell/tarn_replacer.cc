/*
 * Holds the shipped configuration in one singleton that is built on first use. TarnOptions and
 * TarnReplacer both go through Instance, so the first call to either builds the options, the
 * replacer and its class pairs. After that, both return the same objects for the life of the
 * program.
 */
#include "shiftwell/tarn_replacer.h"

#include <memory>

#include "platform/tarnkit/component_classes.h"
#include "shiftwell/replace_options.h"
#include "shiftwell/replacer.h"

namespace shiftwell {
namespace {

struct Shipped {
  // Declared before `replacer`, so it is built first and its pointer is valid when the replacer is
  // constructed.
  std::unique_ptr<TReplaceOptions> options = std::make_unique<TReplaceOptions>("BDE");
  std::unique_ptr<TComponentReplacer> replacer =
      std::make_unique<TComponentReplacer>(options.get(), kTarnUsesAddition, kTarnUsesUnit);

  Shipped() { AddTarnClassPairs(*replacer); }
  ~Shipped() { replacer.reset(); }  // the replacer goes first, then the options
};

Shipped& Instance() {
  static Shipped shipped;
  return shipped;
}

}  // namespace

void AddTarnClassPairs(TComponentReplacer& replacer) {
  struct Pair {
    const char* source;
    const char* target;
    bool register_target;
  };
  // Each Tarnkit component target is registered by exactly one of its pairs, so TTarnQuery,
  // reached from both TQuery and TwwQuery, is registered once. ETarnError and TQvBatchMove are
  // never registered.
  const Pair pairs[] = {
      {"TDatabase", "TTarnSession", true},        {"TQuery", "TTarnQuery", false},
      {"TwwQuery", "TTarnQuery", true},           {"TTable", "TTarnTable", false},
      {"TwwTable", "TTarnTable", true},           {"TStoredProc", "TTarnStoredProc", false},
      {"TwwStoredProc", "TTarnStoredProc", true}, {"TUpdateSQL", "TTarnUpdateSQL", true},
      {"TNestedTable", "TTarnNestedTable", true}, {"EDBEngineError", "ETarnError", false},
      {"TBatchMove", "TQvBatchMove", false},
  };
  for (const Pair& pair : pairs) {
    replacer.AddClassPair(pair.source, pair.target);
    if (pair.register_target) tarnkit::RegisterComponentClass(pair.target);
  }
}

TReplaceOptions& TarnOptions() { return *Instance().options; }
TComponentReplacer& TarnReplacer() { return *Instance().replacer; }

}  // namespace shiftwell
