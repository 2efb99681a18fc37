// A program for the process tests that does what its arguments say, in order:
//   out:TEXT   writes TEXT to its standard output
//   err:TEXT   writes TEXT to its standard error
//   env:NAME   writes the variable's value, or "(unset)", to its standard output
//   folder     writes the name of its working folder to its standard output
//   echo       copies its standard input to its standard output
//   size:N     writes N bytes to each of its standard output and error
//   wait       waits a minute, for a test to kill it
//   kill       kills itself
//   exit:N     ends with exit code N
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>

#include "platform/os/environment.h"
#include "platform/os/process.h"
#include "platform/os/process_end.h"
#include "platform/os/utf8_path.h"

namespace {

void Step(const std::string& step) {
  const std::string value = step.substr(step.find(':') + 1);
  if (step.rfind("out:", 0) == 0) std::cout << value << std::flush;
  if (step.rfind("err:", 0) == 0) std::cerr << value << std::flush;
  if (step.rfind("env:", 0) == 0) std::cout << os::GetEnv(value).value_or("(unset)") << std::flush;
  if (step == "folder") std::cout << os::Utf8FromPath(std::filesystem::current_path().filename()) << std::flush;
  if (step == "echo") std::cout << std::cin.rdbuf() << std::flush;
  if (step.rfind("size:", 0) == 0) {
    const std::string bytes(std::stoul(value), 'x');
    std::cout << bytes << std::flush;
    std::cerr << bytes << std::flush;
  }
  if (step == "wait") std::this_thread::sleep_for(std::chrono::minutes(1));
  if (step == "kill") os::KillCurrentProcess();
  if (step.rfind("exit:", 0) == 0) std::exit(std::stoi(value));
}

}  // namespace

int main(int argc, char** argv) {
  os::UseBinaryStandardStreams();
  for (int i = 1; i < argc; ++i) Step(argv[i]);
  return 0;
}
