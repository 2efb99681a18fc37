#pragma once

#include <string>
#include <vector>

namespace brcc32 {

// The command line of the resource compiler stand-in: the script to compile and the
// resource file to write.
struct Arguments {
  std::string script;
  std::string output;
};

// Reads "-r SCRIPT.rc -foOUTPUT.res" (the switches joined to their values or not, the
// script also as a plain argument). False when either is missing or an argument is left
// over.
bool ParseArguments(const std::vector<std::string>& argv, Arguments& args);

}  // namespace brcc32
