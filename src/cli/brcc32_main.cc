// brcc32.exe: the resource compiler as the wrapper generator calls it,
//   brcc32.exe -r SCRIPT.rc -foOUTPUT.res
// compiling the script into a real .res file with llvm-rc.

#include <cstdio>
#include <string>
#include <vector>

#include "cli/brcc32_arguments.h"
#include "platform/os/process.h"

namespace {

// Runs llvm-rc, under its plain name or a versioned one: its exit code, or
// os::kNotStarted when none can be started, or os::kWaitFailed.
int RunLlvmRc(const brcc32::Arguments& args) {
  for (const char* program : {"llvm-rc", "llvm-rc-16", "llvm-rc-15", "llvm-rc-14"}) {
    const int rc = os::StartAndWait({program, "/FO", args.output, args.script}, os::StandardStreams::kInherited);
    if (rc != os::kNotStarted) return rc;
  }
  return os::kNotStarted;
}

}  // namespace

int main(int argc, char** argv) {
  brcc32::Arguments args;
  if (!brcc32::ParseArguments(std::vector<std::string>(argv + 1, argv + argc), args)) {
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
