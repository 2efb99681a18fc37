// A replace run over a synthetic folder of 2,000 units (about 100 MB, a third of them
// using BDE classes) against copying the same tree with cp -r. The run should stay
// within a few times the copy; its memory is bounded by the largest file.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "bench_support.h"
#include "platform/os/resource_usage.h"
#include "shiftwell/replace_options.h"
#include "shiftwell/replacer.h"
#include "shiftwell/tarn_replacer.h"

namespace {

namespace fs = std::filesystem;

const std::filesystem::path& WorkFolder() { return bench::WorkFolder("shiftwell-bench"); }

// About 50 KB of Pascal: a unit with many procedures, using BDE classes when asked.
std::string UnitText(int index, bool bde) {
  std::string text = "unit Unit" + std::to_string(index) + ";\r\n\r\ninterface\r\n\r\nuses\r\n  SysUtils, Classes" +
                     (bde ? ", DBTables" : "") + ";\r\n\r\nimplementation\r\n\r\n";
  for (int p = 0; text.size() < 50'000; ++p) {
    text += "{ Procedure " + std::to_string(p) + " works on its " + (bde ? "TQuery" : "list") + " }\r\n";
    text += "procedure Work" + std::to_string(p) + "(Items: TStrings);\r\nvar\r\n  I: Integer;\r\n";
    if (bde) text += "  Q: TQuery;\r\n";
    text += "begin\r\n  for I := 0 to Items.Count - 1 do\r\n    Items[I] := UpperCase(Items[I]) + 'x';\r\nend;\r\n\r\n";
  }
  return text + "end.\r\n";
}

const fs::path& SourceTree() {
  static const fs::path tree = [] {
    const fs::path root = WorkFolder() / "source";
    for (int i = 0; i < 2000; ++i) {
      const fs::path folder = root / ("Module" + std::to_string(i / 100));
      fs::create_directories(folder);
      std::ofstream(folder / ("Unit" + std::to_string(i) + ".pas"), std::ios::binary) << UnitText(i, i % 3 == 0);
    }
    return root;
  }();
  return tree;
}

void Run(const std::string& command) {
  if (std::system(command.c_str()) != 0) std::fprintf(stderr, "failed: %s\n", command.c_str());
}

void CopyTree(benchmark::State& state) {
  const fs::path source = SourceTree();
  const fs::path target = WorkFolder() / "copy";
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(target);
    Run("sync");
    state.ResumeTiming();
    Run("cp -r '" + source.string() + "' '" + target.string() + "'");
  }
}

void ReplaceRun(benchmark::State& state) {
  const fs::path source = SourceTree();
  const fs::path tree = WorkFolder() / "migrated";
  shiftwell::TReplaceOptions options("BDE");
  shiftwell::TComponentReplacer replacer(&options, shiftwell::kTarnUsesAddition, shiftwell::kTarnUsesUnit);
  shiftwell::AddTarnClassPairs(replacer);
  options.Dest = 1;
  options.Directory = tree.string();
  options.IncludeSubDirs = true;
  options.BackupDir = (WorkFolder() / "backup").string();
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(tree);
    fs::remove_all(options.BackupDir);
    Run("cp -r '" + source.string() + "' '" + tree.string() + "'");
    Run("sync");  // the run's own flush is timed, not the flush of this copy
    state.ResumeTiming();
    if (!replacer.Run()) state.SkipWithError("the run failed");
  }
  state.counters["peak_rss_mb"] = static_cast<double>(os::PeakResidentBytes()) / (1024.0 * 1024.0);
}

BENCHMARK(CopyTree)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(ReplaceRun)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  auto medians = bench::RunBenchmarks(argc, argv);
  if (medians["CopyTree"] > 0) {
    std::printf("replace run / cp -r = %.2f\n", medians["ReplaceRun"] / medians["CopyTree"]);
  }
  fs::remove_all(WorkFolder());
}
