#pragma once

#include <string>
#include <vector>

namespace host {

// What the command line of the host asks for.
struct THostOptions {
  std::string Project;                 // a .dpr to open at start-up; empty for none
  std::string AddinFolder;             // where the add-ins are; empty for the default
  bool LoadAddinFolder = true;         // false with --no-addin-folder
  std::vector<std::string> Addins;     // --addin PATH, in order
  std::vector<std::string> OpenFiles;  // --open FILE: files to open in the editor
  std::string Screenshot;              // --screenshot FILE: save a picture and exit
  bool Help = false;
  bool Version = false;
};

// Reads the arguments after the program name. Raises std::invalid_argument with a
// message naming the argument for an unknown option, a missing value or a second
// project.
THostOptions ParseHostOptions(const std::vector<std::string>& args);

// The text of --help.
std::string HostUsage(const std::string& program);

// The folders whose add-ins the host loads by default, for a host program in
// `program_folder`: its addins folder, and lib/velmora/addins of the prefix it is
// installed in.
std::vector<std::string> DefaultAddinFolders(const std::string& program_folder);

}  // namespace host
