// The generator against one plain SELECT of the same argument rows: a unit for a
// synthetic schema of 5,000 and 10,000 subprograms. The generator's cost should grow
// linearly and stay within a few times the plain SELECT.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <map>

#include "bench_support.h"
#include "platform/tarnkit/tarn_session.h"
#include "synthetic_dictionary.h"
#include "wrapsmith/argument_reader.h"
#include "wrapsmith/package_model.h"
#include "wrapsmith/package_selection.h"
#include "wrapsmith/package_wrapper.h"
#include "wrapsmith/wrapper_options.h"

namespace {

// The folder is made on first call with the prefix "wrapsmith-bench"; every dictionary file and
// the generated unit go there, and main removes it after the last benchmark.
const std::filesystem::path& WorkFolder() { return bench::WorkFolder("wrapsmith-bench"); }

// Writes each dictionary size at most once per process: the static map keeps the path, so
// PlainSelect/10000, Generate/10000 and ReadArgumentsOnly/10000 all read one file. The file is
// always written before any timed loop starts, and an empty mapped string means that size is not
// written yet.
std::string Dictionary(int subprograms) {
  static std::map<int, std::string> made;
  auto& path = made[subprograms];
  if (path.empty()) {
    path = (WorkFolder() / ("dict" + std::to_string(subprograms) + ".db")).string();
    bench::WriteSyntheticDictionary(path, subprograms);
  }
  return path;
}

// The synthetic schema's packages, each with all its subprograms.
std::vector<wrapsmith::PackageSelection> EverySubprogram(int subprograms) {
  // Subprogram s goes into package PKG_(s/100) as PROC_s, the same grouping the dictionary uses.
  // For 250 that gives PKG_0 with PROC_0..99, PKG_1 with PROC_100..199 and PKG_2 with
  // PROC_200..249. A new package starts at s = 0, so back() exists for each push.
  std::vector<wrapsmith::PackageSelection> selection;
  for (int s = 0; s < subprograms; ++s) {
    if (s % 100 == 0) selection.push_back({"PKG_" + std::to_string(s / 100), {}});
    selection.back().subprograms.push_back("PROC_" + std::to_string(s));
  }
  return selection;
}

// The baseline reads every argument row of owner BENCH in one query, in the key order of the
// dictionary's first index.
void PlainSelect(benchmark::State& state) {
  const std::string path = Dictionary(static_cast<int>(state.range(0)));
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  std::size_t bytes = 0;
  for (auto _ : state) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT * FROM all_arguments WHERE owner = 'BENCH' ORDER BY package_name, object_name, sequence",
                       -1, &stmt, nullptr);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      // Asking SQLite for each column's byte count makes it produce every value, and passing the
      // sum to DoNotOptimize keeps the loop from being optimised away.
      for (int c = 0; c < sqlite3_column_count(stmt); ++c) bytes += sqlite3_column_bytes(stmt, c);
    }
    sqlite3_finalize(stmt);
  }
  benchmark::DoNotOptimize(bytes);
  sqlite3_close(db);
}

void Generate(benchmark::State& state) {
  const int subprograms = static_cast<int>(state.range(0));
  const std::string path = Dictionary(subprograms);
  tarnkit::TTarnSession session;
  session.Server = path;
  session.Username = "bench";
  wrapsmith::TPackageWrapper wrapper(session);
  wrapsmith::TWrapperOptions& options = wrapper.Options();
  options.IdentifierCase = 1;
  options.RemoveUnderscores = true;
  options.SetPrefixObjects(true);
  options.UseTimeStamps = true;
  options.GenerateWin32 = true;
  options.GenerateComponents = true;
  options.ComponentPalette = "Oracle Access";
  options.Directory = WorkFolder().string() + "/";
  options.UnitName = "BenchWrap";
  const auto selection = EverySubprogram(subprograms);
  // A run starts from a fresh model, as the wizard's Generate does.
  for (auto _ : state) {
    wrapsmith::BuildModel(wrapper.Packages, selection);
    wrapper.UpdateTypeMaps();
    wrapper.Generate();
  }
  // The rate counter is the iteration count times subprograms divided by time, and kInvert turns
  // it into seconds per subprogram. For example, 10,000 subprograms in 2 s per iteration show as
  // 200u, that is 200 microseconds each.
  state.counters["us_per_subprogram"] = benchmark::Counter(
      static_cast<double>(subprograms), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The reading part alone: one argument query per subprogram, rows into the model.
void ReadArgumentsOnly(benchmark::State& state) {
  const int subprograms = static_cast<int>(state.range(0));
  tarnkit::TTarnSession session;
  session.Server = Dictionary(subprograms);
  session.Username = "bench";
  wrapsmith::TPackageWrapper wrapper(session);
  const auto selection = EverySubprogram(subprograms);
  for (auto _ : state) {
    wrapsmith::BuildModel(wrapper.Packages, selection);
    wrapper.UpdateTypeMaps();
    // TypeDefs is emptied each round, so every round starts from the same empty list.
    wrapper.TypeDefs.clear();
    // All of the round's ReadArguments calls run inside this one transaction.
    session.StartTransaction();
    for (wrapsmith::TWrappedPackage& package : wrapper.Packages) {
      for (wrapsmith::TWrappedProcedure& proc : package.Procedures) wrapsmith::ReadArguments(wrapper, proc);
    }
    session.Commit();
  }
}

// Medians of several repetitions: single runs on a shared machine vary too much.
BENCHMARK(ReadArgumentsOnly)->Arg(10000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(PlainSelect)
    ->Arg(5000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(Generate)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  auto medians = bench::RunBenchmarks(argc, argv);
  // A key that is absent reads as 0 through operator[], as happens when a command-line filter
  // skipped a benchmark. So a ratio is printed only when its denominator ran: 900 ms over 300 ms
  // prints 3.00.
  for (int n : {5000, 10000}) {
    const double generate = medians["Generate/" + std::to_string(n)];
    const double select = medians["PlainSelect/" + std::to_string(n)];
    if (select > 0) std::printf("%d subprograms: generator / plain SELECT = %.2f\n", n, generate / select);
  }
  const double small = medians["Generate/5000"];
  // Linear growth prints about 2.00.
  if (small > 0) std::printf("twice the schema takes %.2f times as long\n", medians["Generate/10000"] / small);
  std::filesystem::remove_all(WorkFolder());
}
