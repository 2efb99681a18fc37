// brcc32.exe: the resource compiler as the wrapper generator calls it,
//   brcc32.exe -r SCRIPT.rc -foOUTPUT.res
// compiling the script into a real .res file with llvm-rc.

#include <cstdio>
#include <string>

#include "platform/os/process.h"

namespace {

struct Arguments {
  std::string script;
  std::string output;
};

bool Parse(int argc, char** argv, Arguments& args) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "-r") {
      if (++i >= argc) return false;
      args.script = argv[i];
    } else if (arg == "-fo") {
      if (++i >= argc) return false;
      args.output = argv[i];
    } else if (arg.rfind("-fo", 0) == 0) {
      args.output = arg.substr(3);
    } else if (arg.rfind("-r", 0) == 0 && arg.size() > 2) {
      args.script = arg.substr(2);
    } else if (args.script.empty()) {
      args.script = arg;
    } else {
      return false;
    }
  }
  return !args.script.empty() && !args.output.empty();
}

// Runs llvm-rc, under its plain name or a versioned one: its exit code, or
// os::kNotStarted when none can be started, or os::kWaitFailed.
int RunLlvmRc(const Arguments& args) {
  for (const char* program : {"llvm-rc", "llvm-rc-16", "llvm-rc-15", "llvm-rc-14"}) {
    const int rc = os::StartAndWait({program, "/FO", args.output, args.script}, os::StandardStreams::kInherited);
    if (rc != os::kNotStarted) return rc;
  }
  return os::kNotStarted;
}

}  // namespace

int main(int argc, char** argv) {
  Arguments args;
  if (!Parse(argc, argv, args)) {
    std::fprintf(stderr, "usage: brcc32.exe -r SCRIPT.rc -foOUTPUT.res\n");
    return 2;
  }
  const int rc = RunLlvmRc(args);
  if (rc == os::kNotStarted) {
    std::fprintf(stderr, "brcc32.exe: llvm-rc not found; install Debian's llvm package\n");
    return 3;
  }
  if (rc == os::kWaitFailed) {
    std::fprintf(stderr, "brcc32.exe: llvm-rc was started, but waiting for it failed\n");
    return 1;
  }
  return rc;
}
