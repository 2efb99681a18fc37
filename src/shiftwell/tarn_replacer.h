#pragma once

namespace shiftwell {

class TComponentReplacer;
class TReplaceOptions;

// The configuration shipped with the add-in, built once on first use: the options of
// the library "BDE" and the replacer with its eleven class pairs, the Tarnkit units
// added behind DBTables, and the Tarnkit component classes registered.
TReplaceOptions& TarnOptions();
// Adds the eleven class pairs of the shipped configuration and registers the Tarnkit
// component classes.
void AddTarnClassPairs(TComponentReplacer& replacer);
// A replacer of the shipped configuration for the given options.
inline constexpr const char* kTarnUsesAddition = ", DBAccess, Tarn, TarnSmart, MemDS, TarnError";
inline constexpr const char* kTarnUsesUnit = "DBTables";
TComponentReplacer& TarnReplacer();

}  // namespace shiftwell
