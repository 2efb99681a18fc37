#pragma once

#include <string>
#include <vector>

namespace cli {

// The program's arguments after its name, as UTF-8 text on every system, in the reversed
// order in which CLI::App::parse takes a vector.
std::vector<std::string> ArgumentsToParse(int argc, char** argv);

}  // namespace cli
