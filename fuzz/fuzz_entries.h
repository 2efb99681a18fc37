#pragma once

#include <string_view>
#include <vector>

namespace fuzz {

// Entry functions of the fuzz targets: each feeds one reader of outside input with
// arbitrary bytes. Errors the reader reports for bad input are expected and swallowed;
// anything else (an unexpected exception, a broken invariant, a sanitizer report)
// ends the process. Plain C++, so the regression test replays kept inputs without
// libFuzzer.
using Entry = void (*)(std::string_view data);

struct Target {
  const char* name;
  Entry entry;
};

// Every target, by the name tools/fuzz and the regression folders use.
const std::vector<Target>& Targets();
// The target of that name, or nullptr.
const Target* FindTarget(std::string_view name);

// Binary form data, and binary form files with their resource header, to text and back.
void BinaryFormReader(std::string_view data);
// Form text to binary form data and back.
void TextFormReader(std::string_view data);
// The form rewriter: the grammar engine with the form parser over every listed object.
void FormParser(std::string_view data);
// The Pascal scanner and the source rewriter.
void PasSource(std::string_view data);
// The undo file reader and a restore inside a private folder.
void UndoFile(std::string_view data);
// The settings file and the replace options read from it.
void SettingsFile(std::string_view data);
// The argument reader over a dictionary whose argument rows come from the bytes.
void ArgumentReader(std::string_view data);
// The dictionary loader over the bytes as a dictionary script: it may fail only with its
// own error, and never attach, write a file, or leave a view or trigger behind.
void DictionaryScriptLoader(std::string_view data);
// The resource compiler stand-in's command line.
void ResourceCompilerArguments(std::string_view data);

// Reports a broken invariant and aborts, so that the fuzzer keeps the input.
[[noreturn]] void Fail(std::string_view what);

}  // namespace fuzz
