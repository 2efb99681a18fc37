#pragma once

namespace shiftwell {

class TComponentReplacer;
class TReplaceOptions;

// The configuration shipped with the add-in, built once on first use: the options of
// the library "BDE" and the replacer with its eleven class pairs, the Tarnkit units
// added behind DBTables, and the Tarnkit component classes registered.
TReplaceOptions& TarnOptions();
TComponentReplacer& TarnReplacer();

}  // namespace shiftwell
