#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/os/temp_folder.h"

namespace bench {

// Prints the usual table and keeps each benchmark's median time (in its display unit)
// under "name" or "name/args", so that ratios can be printed after it.
class MedianReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.aggregate_name != "median") continue;
      const std::string& args = run.run_name.args;
      medians[run.run_name.function_name + (args.empty() ? "" : "/" + args)] = run.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }

  std::map<std::string, double> medians;
};

// Runs the benchmarks the command line selects and returns their medians.
inline std::map<std::string, double> RunBenchmarks(int& argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return std::move(reporter.medians);
}

// A private folder of this process below the system's temporary folder, made on first
// use and removed when the process ends.
inline const std::filesystem::path& WorkFolder(const std::string& prefix) {
  static const os::TPrivateTempFolder folder(prefix + "-");
  return folder.Path();
}

}  // namespace bench
