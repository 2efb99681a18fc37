// Form data: converting a 20 MB binary form to text and back, against Free Pascal's
// converters on the same file in the same run (compiled here with fpc); and a replace run
// over a form of 1,000 BDE queries with 20 persistent fields each.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench_support.h"
#include "platform/rtl/file_io.h"
#include "platform/rtl/form_stream.h"
#include "shiftwell/form_parser.h"
#include "shiftwell/replace_options.h"
#include "shiftwell/replacer.h"
#include "shiftwell/tarn_replacer.h"

namespace {

namespace fs = std::filesystem;

const std::filesystem::path& WorkFolder() { return bench::WorkFolder("form-bench"); }

bool Run(const std::string& command) { return std::system(command.c_str()) == 0; }

// One query with its persistent fields, at component level.
std::string QueryText(int index, int fields) {
  const std::string name = "Query" + std::to_string(index);
  std::string text = "  object " + name + ": TQuery\r\n    DatabaseName = 'STOCKDB'\r\n" +
                     "    SQL.Strings = (\r\n      'SELECT id, name, qty, price, created'\r\n" +
                     "      'FROM stock WHERE qty > :qty')\r\n    Left = " + std::to_string(index % 800) +
                     "\r\n    Top = " + std::to_string(index % 600) + "\r\n";
  for (int f = 0; f < fields; ++f) {
    const std::string field = name + "Field" + std::to_string(f);
    text += "    object " + field + ": TStringField\r\n      FieldName = 'FIELD_" + std::to_string(f) +
            "'\r\n      DisplayLabel = 'Field number " + std::to_string(f) + " of " + name +
            "'\r\n      Size = 40\r\n    end\r\n";
  }
  return text + "  end\r\n";
}

std::string FormText(std::size_t min_size, int fields) {
  std::string text = "object MainForm: TMainForm\r\n  Left = 0\r\n  Top = 0\r\n  Caption = 'Stock'\r\n";
  for (int i = 0; text.size() < min_size; ++i) text += QueryText(i, fields);
  return text + "end\r\n";
}

const fs::path& FpcConverter() {
  static const fs::path program = [] {
    const fs::path dir = WorkFolder() / "fpc";
    fs::create_directories(dir);
    const std::string source = std::string(VELMORA_SOURCE_DIR) + "/tests/pascal/formconv.pas";
    if (!Run("fpc -O2 -FE'" + dir.string() + "' -FU'" + dir.string() + "' '" + source + "' > /dev/null 2>&1")) {
      return fs::path();
    }
    return dir / "formconv";
  }();
  return program;
}

// The 20 MB binary form, and its text as our converter writes it.
const fs::path& BinaryForm() {
  static const fs::path file = [] {
    const fs::path path = WorkFolder() / "big.bin";
    rtl::WriteFileAtomic(path.string(), rtl::ObjectTextToBinary(FormText(20u << 20, 20)));
    std::printf("binary form: %.1f MB\n", static_cast<double>(fs::file_size(path)) / (1 << 20));
    return path;
  }();
  return file;
}

const fs::path& TextForm() {
  static const fs::path file = [] {
    const fs::path path = WorkFolder() / "big.txt";
    rtl::WriteFileAtomic(path.string(), rtl::ObjectBinaryToText(rtl::ReadFileBytes(BinaryForm().string())));
    return path;
  }();
  return file;
}

void OursBinaryToText(benchmark::State& state) {
  const std::string in = BinaryForm().string(), out = (WorkFolder() / "ours.txt").string();
  for (auto _ : state) rtl::WriteFileAtomic(out, rtl::ObjectBinaryToText(rtl::ReadFileBytes(in)));
}

void OursTextToBinary(benchmark::State& state) {
  const std::string in = TextForm().string(), out = (WorkFolder() / "ours.bin").string();
  for (auto _ : state) rtl::WriteFileAtomic(out, rtl::ObjectTextToBinary(rtl::ReadFileBytes(in)));
}

void Fpc(benchmark::State& state, const char* mode, const fs::path& in) {
  if (FpcConverter().empty()) {
    state.SkipWithError("fpc could not build the reference converter");
    return;
  }
  const std::string command = "'" + FpcConverter().string() + "' " + mode + " '" + in.string() + "' '" +
                              (WorkFolder() / "fpc.out").string() + "'";
  for (auto _ : state) {
    if (!Run(command)) state.SkipWithError("the reference converter failed");
  }
}

void FpcBinaryToText(benchmark::State& state) { Fpc(state, "b2t", BinaryForm()); }
void FpcTextToBinary(benchmark::State& state) { Fpc(state, "t2b", TextForm()); }

// A replace run whose one form holds 20,000 persistent fields in queries of the given
// number of fields each (1,000 queries of 20 fields for the first argument). The times
// should stay close: the rebuild of one object is linear in its text.
void RebuildForm(benchmark::State& state) {
  const fs::path app = WorkFolder() / "app";
  const int fields = static_cast<int>(state.range(0));
  std::string text = "object MainForm: TMainForm\r\n";
  for (int i = 0; i < 20'000 / fields; ++i) text += QueryText(i, fields);
  text += "end\r\n";
  shiftwell::TReplaceOptions options("BDE");
  shiftwell::TComponentReplacer replacer(&options, shiftwell::kTarnUsesAddition, shiftwell::kTarnUsesUnit);
  shiftwell::AddTarnClassPairs(replacer);
  options.Dest = 1;
  options.Directory = app.string();
  options.MakeBackup = false;
  options.WriteLog = false;
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(app);
    fs::create_directories(app);
    rtl::WriteFileAtomic((app / "Main.pas").string(), "unit Main;\r\ninterface\r\n{$R *.dfm}\r\nend.\r\n");
    rtl::WriteFileAtomic((app / "Main.dfm").string(), text);
    state.ResumeTiming();
    if (!replacer.Run()) state.SkipWithError("the run failed");
  }
  const double form_mb = static_cast<double>(text.size()) / (1 << 20);
  state.counters["form_mb"] = form_mb;
  // Object text rebuilt per second of processor time (the form holds nothing but the
  // queries); unlike the wall time, other load on the machine does not change it.
  state.counters["MB/s"] = benchmark::Counter(form_mb, benchmark::Counter::kIsIterationInvariantRate);
}

// Recognition of one object whose components nest 30 levels deep, each level with the
// given number of properties: the time should grow with the text, no faster.
std::string NestedText(int level, int props) {
  const std::string indent(static_cast<std::size_t>(2 * level), ' ');
  std::string text = indent + "object Level" + std::to_string(level) + ": TPanel\r\n";
  for (int p = 0; p < props; ++p) text += indent + "  Tag" + std::to_string(p) + " = " + std::to_string(p) + "\r\n";
  if (level < 30) text += NestedText(level + 1, props);
  return text + indent + "end\r\n";
}

void RecognizeNested(benchmark::State& state) {
  const std::string text = NestedText(0, static_cast<int>(state.range(0)));
  shiftwell::TFormParser parser;
  parser.NewClassName = "TTarnQuery";
  for (auto _ : state) {
    int pos = 1;
    if (!parser.Parse(text, "<object>", pos)) state.SkipWithError("the object was not recognised");
  }
  state.counters["text_kb"] = static_cast<double>(text.size()) / 1024;
}

BENCHMARK(RecognizeNested)->Arg(10)->Arg(40)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(OursBinaryToText)->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(FpcBinaryToText)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(OursTextToBinary)->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(FpcTextToBinary)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(RebuildForm)
    ->Arg(20)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  auto medians = bench::RunBenchmarks(argc, argv);
  if (medians["OursBinaryToText"] > 0 && medians["FpcBinaryToText"] > 0) {
    std::printf("binary to text: Free Pascal / ours = %.1f\n",
                medians["FpcBinaryToText"] / medians["OursBinaryToText"]);
  }
  if (medians["OursTextToBinary"] > 0 && medians["FpcTextToBinary"] > 0) {
    std::printf("text to binary: Free Pascal / ours = %.1f\n",
                medians["FpcTextToBinary"] / medians["OursTextToBinary"]);
  }
  fs::remove_all(WorkFolder());
}
