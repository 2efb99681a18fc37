#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>
// The C runtime's stream modes.
#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <cwctype>
#include <memory>
#include <stdexcept>
#include <thread>
#include <utility>

#include "platform/os/process.h"
#include "platform/os/win32_support.h"

namespace os {
namespace {

using win32::THandle;
using win32::Utf8;
using win32::Wide;

// The system's text for an error code, without the line end and final stop it carries.
std::string SystemMessage(DWORD error) {
  wchar_t* buffer = nullptr;
  const DWORD n =
      ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  if (n == 0) return "error " + std::to_string(error);
  std::wstring text(buffer, n);
  ::LocalFree(buffer);
  while (!text.empty() && (iswspace(text.back()) || text.back() == L'.')) text.pop_back();
  return Utf8(text);
}

// The null device, inheritable, for reading and writing.
THandle OpenNullDevice() {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  return THandle(::CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                               OPEN_EXISTING, 0, nullptr));
}

// An inheritable copy of one of the caller's standard handles; the null device when the
// caller has none.
THandle InheritableStandardHandle(DWORD which) {
  HANDLE copy = nullptr;
  const HANDLE own = ::GetStdHandle(which);
  if (own && own != INVALID_HANDLE_VALUE &&
      ::DuplicateHandle(::GetCurrentProcess(), own, ::GetCurrentProcess(), &copy, 0, TRUE, DUPLICATE_SAME_ACCESS)) {
    return THandle(copy);
  }
  return OpenNullDevice();
}

// The program as the first token of a command line: the system takes it up to the
// closing quote, with no escapes.
std::wstring QuotedProgram(const std::wstring& program) {
  if (program.find_first_of(L" \t") == std::wstring::npos) return program;
  return L"\"" + program + L"\"";
}

// An argument as the C runtime splits it back: quoted when it is empty or holds blanks
// or quotes; backslashes doubled where they come before a quote.
std::wstring QuotedArgument(const std::wstring& arg) {
  if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) return arg;
  std::wstring quoted = L"\"";
  std::size_t backslashes = 0;
  for (const wchar_t c : arg) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    quoted += c;
    backslashes = 0;
  }
  quoted.append(2 * backslashes, L'\\');
  return quoted + L"\"";
}

std::wstring CommandLine(const std::vector<std::string>& args) {
  std::wstring line = QuotedProgram(Wide(args[0]));
  for (std::size_t i = 1; i < args.size(); ++i) line += L" " + QuotedArgument(Wide(args[i]));
  return line;
}

// The name of a NAME=VALUE entry; entries such as "=C:=C:\x" have names starting with '='.
std::wstring EntryName(const std::wstring& entry) { return entry.substr(0, entry.find(L'=', 1)); }

// Compares names as the system does: ordinal, without regard to case.
int CompareNames(const std::wstring& a, const std::wstring& b) {
  return ::CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size()), TRUE) -
         CSTR_EQUAL;
}

std::vector<std::wstring> CallerEnvironment() {
  std::vector<std::wstring> entries;
  const std::unique_ptr<wchar_t, decltype(&::FreeEnvironmentStringsW)> block(::GetEnvironmentStringsW(),
                                                                             &::FreeEnvironmentStringsW);
  for (const wchar_t* entry = block.get(); entry && *entry; entry += wcslen(entry) + 1) entries.emplace_back(entry);
  return entries;
}

// The caller's environment with the setup's changes, as the block CreateProcessW takes:
// NAME=VALUE entries sorted by name, each ended by a null, and a null after the last.
std::wstring ChildEnvironment(const TProcessSetup& setup) {
  std::vector<std::wstring> entries = CallerEnvironment();
  for (const auto& [name, value] : setup.environment) {
    const std::wstring wide_name = Wide(name);
    std::erase_if(entries, [&](const std::wstring& entry) { return CompareNames(EntryName(entry), wide_name) == 0; });
    if (value) entries.push_back(wide_name + L"=" + Wide(*value));
  }
  std::stable_sort(entries.begin(), entries.end(), [](const std::wstring& a, const std::wstring& b) {
    return CompareNames(EntryName(a), EntryName(b)) < 0;
  });
  std::wstring block;
  for (const std::wstring& entry : entries) block += entry + L'\0';
  if (block.empty()) block += L'\0';
  return block + L'\0';
}

// The list of the only handles a started program inherits; empty when the system cannot
// make one, and the program then inherits every inheritable handle.
class THandleList {
 public:
  explicit THandleList(std::vector<HANDLE> handles) : handles_(std::move(handles)) {
    SIZE_T size = 0;
    ::InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
    storage_.resize(size);
    auto* list = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(storage_.data());
    if (!::InitializeProcThreadAttributeList(list, 1, 0, &size)) return;
    list_ = list;
    if (!::UpdateProcThreadAttribute(list_, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, handles_.data(),
                                     handles_.size() * sizeof(HANDLE), nullptr, nullptr)) {
      ::DeleteProcThreadAttributeList(list_);
      list_ = nullptr;
    }
  }
  ~THandleList() {
    if (list_) ::DeleteProcThreadAttributeList(list_);
  }
  THandleList(const THandleList&) = delete;
  THandleList& operator=(const THandleList&) = delete;
  LPPROC_THREAD_ATTRIBUTE_LIST Get() const { return list_; }

 private:
  std::vector<HANDLE> handles_;  // the list refers to them
  std::vector<char> storage_;
  LPPROC_THREAD_ATTRIBUTE_LIST list_ = nullptr;
};

// The inheritable handles a started program gets as its standard input, output and error.
struct ChildStreams {
  HANDLE input, output, errors;
};

// Starts the program with the streams; the environment is the caller's unless the setup
// changes it. Returns the process handle, or an invalid one and the system's error code.
THandle Spawn(const std::vector<std::string>& args, const TProcessSetup& setup, const ChildStreams& streams,
              DWORD& error) {
  std::vector<HANDLE> inherited = {streams.input, streams.output, streams.errors};
  std::sort(inherited.begin(), inherited.end());
  inherited.erase(std::unique(inherited.begin(), inherited.end()), inherited.end());
  const THandleList handle_list(std::move(inherited));

  STARTUPINFOEXW startup{};
  startup.StartupInfo.cb = handle_list.Get() ? sizeof startup : sizeof startup.StartupInfo;
  startup.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
  startup.StartupInfo.hStdInput = streams.input;
  startup.StartupInfo.hStdOutput = streams.output;
  startup.StartupInfo.hStdError = streams.errors;
  startup.lpAttributeList = handle_list.Get();
  const DWORD flags = CREATE_UNICODE_ENVIRONMENT | (handle_list.Get() ? EXTENDED_STARTUPINFO_PRESENT : 0);

  std::wstring command_line = CommandLine(args);
  std::wstring environment = setup.environment.empty() ? L"" : ChildEnvironment(setup);
  const std::wstring folder = Wide(setup.folder);
  PROCESS_INFORMATION process{};
  if (!::CreateProcessW(nullptr, command_line.data(), nullptr, nullptr, TRUE, flags,
                        environment.empty() ? nullptr : environment.data(), folder.empty() ? nullptr : folder.c_str(),
                        &startup.StartupInfo, &process)) {
    error = ::GetLastError();
    return THandle();
  }
  ::CloseHandle(process.hThread);
  return THandle(process.hProcess);
}

// Starts the program as `setup` says with the streams; raises naming the program.
THandle StartChild(const std::vector<std::string>& args, const TProcessSetup& setup, const ChildStreams& streams) {
  if (args.empty() || args[0].empty()) throw std::runtime_error("cannot start a program without a name");
  DWORD error = 0;
  THandle process = Spawn(args, setup, streams, error);
  if (!process.IsValid()) {
    const std::string where = setup.folder.empty() ? "" : " in '" + setup.folder + "'";
    throw std::runtime_error("cannot start '" + args[0] + "'" + where + ": " + SystemMessage(error));
  }
  return process;
}

// Waits for the process's end and returns its exit code; kWaitFailed when it cannot.
int WaitFor(HANDLE process) {
  DWORD code = 0;
  if (::WaitForSingleObject(process, INFINITE) != WAIT_OBJECT_0 || !::GetExitCodeProcess(process, &code)) {
    return kWaitFailed;
  }
  return static_cast<int>(code);
}

// A pipe to or from a program: `parent` is the caller's end, `child` the program's,
// which alone is inheritable.
struct TPipe {
  THandle parent, child;
};

TPipe MakePipe(bool for_input) {
  HANDLE read = nullptr, write = nullptr;
  if (!::CreatePipe(&read, &write, nullptr, 0)) {
    throw std::runtime_error("cannot make a pipe to a program: " + SystemMessage(::GetLastError()));
  }
  TPipe pipe{THandle(for_input ? write : read), THandle(for_input ? read : write)};
  ::SetHandleInformation(pipe.child.Get(), HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
  return pipe;
}

// Appends what comes from the pipe to `text` until the program closes it.
void ReadAll(THandle pipe, std::string& text) {
  char buffer[65536];
  DWORD n = 0;
  while (::ReadFile(pipe.Get(), buffer, sizeof buffer, &n, nullptr) && n > 0) text.append(buffer, n);
}

// Writes `input` to the pipe, and closes it; stops when the program no longer reads.
void WriteAll(THandle pipe, const std::string& input) {
  std::size_t written = 0;
  while (written < input.size()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(input.size() - written, 1 << 20));
    DWORD n = 0;
    if (!::WriteFile(pipe.Get(), input.data() + written, chunk, &n, nullptr)) return;
    written += n;
  }
}

// Feeds the input and collects both outputs until the program has closed them, each on
// its own thread so that no pipe fills while another is waited on.
void Exchange(HANDLE process, TPipe& in, TPipe& out, TPipe& err, const std::string& input, TProcessResult& result) {
  std::vector<std::jthread> threads;
  try {
    threads.emplace_back(WriteAll, std::move(in.parent), std::cref(input));
    threads.emplace_back(ReadAll, std::move(err.parent), std::ref(result.errors));
    ReadAll(std::move(out.parent), result.output);
  } catch (...) {
    ::TerminateProcess(process, kKilledExitCode);  // its end closes the pipes the threads wait on
    throw;
  }
}

// The variable's value in the process's environment block; empty when it is not set.
std::wstring EnvironmentVariable(const wchar_t* name) {
  const DWORD size = ::GetEnvironmentVariableW(name, nullptr, 0);
  if (size == 0) return L"";
  std::wstring value(size, L'\0');
  value.resize(::GetEnvironmentVariableW(name, value.data(), size));
  return value;
}

bool IsFile(const std::wstring& path) {
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The names the program may have: `name`, and when it has no extension, `name` with
// each extension the system runs (PATHEXT).
std::vector<std::wstring> ProgramNames(const std::wstring& name) {
  std::vector<std::wstring> names = {name};
  const std::size_t base = name.find_last_of(L"\\/:");
  if (name.find(L'.', base == std::wstring::npos ? 0 : base + 1) != std::wstring::npos) return names;
  std::wstring list = EnvironmentVariable(L"PATHEXT");
  if (list.empty()) list = L".COM;.EXE;.BAT;.CMD";
  for (std::size_t start = 0; start < list.size();) {
    const std::size_t end = std::min(list.find(L';', start), list.size());
    if (end > start) names.push_back(name + list.substr(start, end - start));
    start = end + 1;
  }
  return names;
}

// The folders of the PATH, each with a trailing separator.
std::vector<std::string> PathFolders() {
  std::vector<std::string> folders;
  const std::wstring path = EnvironmentVariable(L"PATH");
  for (std::size_t start = 0; start < path.size();) {
    const std::size_t end = std::min(path.find(L';', start), path.size());
    std::wstring folder = path.substr(start, end - start);
    std::erase(folder, L'"');  // a folder may be quoted
    if (!folder.empty() && folder.back() != L'\\' && folder.back() != L'/') folder += L'\\';
    if (!folder.empty()) folders.push_back(Utf8(folder));
    start = end + 1;
  }
  return folders;
}

}  // namespace

int StartAndWait(const std::vector<std::string>& args, StandardStreams streams) {
  if (args.empty() || args[0].empty()) return kNotStarted;
  const bool null = streams == StandardStreams::kNull;
  const THandle input = null ? OpenNullDevice() : InheritableStandardHandle(STD_INPUT_HANDLE);
  const THandle output = null ? THandle() : InheritableStandardHandle(STD_OUTPUT_HANDLE);
  const THandle errors = null ? THandle() : InheritableStandardHandle(STD_ERROR_HANDLE);
  const ChildStreams child = null ? ChildStreams{input.Get(), input.Get(), input.Get()}
                                  : ChildStreams{input.Get(), output.Get(), errors.Get()};
  DWORD error = 0;
  const THandle process = Spawn(args, {}, child, error);
  if (!process.IsValid()) return kNotStarted;
  return WaitFor(process.Get());
}

TProcessResult RunAndCapture(const std::vector<std::string>& args, const TProcessSetup& setup,
                             const std::string& input) {
  TPipe in = MakePipe(true), out = MakePipe(false), err = MakePipe(false);
  const THandle process = StartChild(args, setup, {in.child.Get(), out.child.Get(), err.child.Get()});
  in.child.Reset(), out.child.Reset(), err.child.Reset();
  TProcessResult result;
  Exchange(process.Get(), in, out, err, input, result);
  result.exit_code = WaitFor(process.Get());
  return result;
}

TChildProcess::TChildProcess(const std::vector<std::string>& args, const TProcessSetup& setup) {
  const THandle null = OpenNullDevice();
  handle_ = reinterpret_cast<std::intptr_t>(StartChild(args, setup, {null.Get(), null.Get(), null.Get()}).Release());
}

TChildProcess::~TChildProcess() {
  Kill();
  Wait();
  ::CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

void TChildProcess::Kill() {
  if (!exit_code_) ::TerminateProcess(reinterpret_cast<HANDLE>(handle_), kKilledExitCode);
}

int TChildProcess::Wait() {
  if (!exit_code_) exit_code_ = WaitFor(reinterpret_cast<HANDLE>(handle_));
  return *exit_code_;
}

int CurrentProcessId() { return static_cast<int>(::GetCurrentProcessId()); }

void UseBinaryStandardStreams() {
  for (std::FILE* stream : {stdin, stdout, stderr}) _setmode(_fileno(stream), _O_BINARY);
}

void OpenDocument(const std::string& path) {
  ::ShellExecuteW(nullptr, L"open", Wide(path).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

std::string FindProgramFolder(const std::string& name, const std::vector<std::string>& folders) {
  std::vector<std::string> candidates = folders;
  for (std::string& folder : PathFolders()) candidates.push_back(std::move(folder));
  const std::vector<std::wstring> names = ProgramNames(Wide(name));
  for (const std::string& folder : candidates) {
    const std::wstring wide_folder = Wide(folder);
    for (const std::wstring& program : names) {
      if (IsFile(wide_folder + program)) return folder;
    }
  }
  return "";
}

std::string ExecutableFolder() {
  std::wstring path(MAX_PATH, L'\0');
  while (true) {
    const DWORD n = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (n == 0) return ".\\";
    if (n < path.size()) {
      path.resize(n);
      break;
    }
    path.resize(path.size() * 2);
  }
  return Utf8(path.substr(0, path.rfind(L'\\') + 1));
}

}  // namespace os
