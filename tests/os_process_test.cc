// Programs run through the platform layer: what they are given, what they write, how
// they end; and the environment they inherit.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>

#include "platform/os/environment.h"
#include "platform/os/process.h"
#include "test_support.h"

using testing::HasSubstr;
using testing_support::PathText;
using testing_support::ScopedEnv;

namespace {

// Prepends the probe program's path, so each step string becomes a separate argument to it.
std::vector<std::string> Probe(std::vector<std::string> steps) {
  steps.insert(steps.begin(), PROCESS_PROBE);
  return steps;
}

// One table row: the probe steps, the bytes fed to standard input, and the exit code, output and
// error text expected back.
struct RunCase {
  const char* name;
  std::vector<std::string> steps;
  std::string input;
  os::TProcessResult expected;
};

TEST(RunAndCapture, KeepsOutputErrorsAndExitCodeApart) {
  // Rows worth noting: 'arguments kept whole' passes spaces, quotes and a backslash as one
  // argument and expects them unchanged; 'input not read' offers 1 MiB (1 << 20 bytes) that the
  // probe never reads, and the run must still return exit code 3; 'killed itself' expects
  // kKilledExitCode and only the output written before the kill.
  const RunCase cases[] = {
      {"nothing", {}, "", {0, "", ""}},
      {"both streams", {"out:to output", "err:to errors", "out:!"}, "", {0, "to output!", "to errors"}},
      {"exit code", {"out:partial", "exit:7"}, "", {7, "partial", ""}},
      {"input", {"echo"}, "line one\nline two\n", {0, "line one\nline two\n", ""}},
      {"arguments kept whole", {"out:two words \"quoted\" \\"}, "", {0, "two words \"quoted\" \\", ""}},
      {"input not read", {"exit:3"}, std::string(1 << 20, 'i'), {3, "", ""}},
      {"killed itself", {"out:before", "kill", "out:after"}, "", {os::kKilledExitCode, "before", ""}},
  };
  for (const RunCase& c : cases) {
    // Labels any failure in this pass with the row's name.
    SCOPED_TRACE(c.name);
    const os::TProcessResult result = os::RunAndCapture(Probe(c.steps), {}, c.input);
    EXPECT_EQ(result.exit_code, c.expected.exit_code);
    EXPECT_EQ(result.output, c.expected.output);
    EXPECT_EQ(result.errors, c.expected.errors);
  }
}

// Both streams filled past what a pipe holds, and input larger than that: nothing waits
// on a full pipe.
TEST(RunAndCapture, MoreThanAPipeHoldsEachWay) {
  // 3 << 20 bytes is 3 MiB of input, all of which must come back on standard output.
  const std::string input(3 << 20, 'a');
  const os::TProcessResult echoed = os::RunAndCapture(Probe({"echo"}), {}, input);
  EXPECT_EQ(echoed.exit_code, 0);
  EXPECT_EQ(echoed.output, input);
  // The probe writes 1000000 bytes to each stream, so both pipes have to be drained while the
  // child is still writing.
  const os::TProcessResult both = os::RunAndCapture(Probe({"size:1000000"}));
  EXPECT_EQ(both.output.size(), 1000000u);
  EXPECT_EQ(both.errors.size(), 1000000u);
}

TEST(RunAndCapture, EnvironmentChangesAndFolderAreTheProgramsAlone) {
  // The variables are set in the test's own environment and restored when these objects leave
  // scope.
  const ScopedEnv kept("VELMORA_PROBE_KEPT", "kept"), removed("VELMORA_PROBE_REMOVED", "there");
  const ScopedEnv replaced("VELMORA_PROBE_REPLACED", "old");
  testing_support::TempDir dir;
  std::filesystem::create_directory(dir / "work folder");
  os::TProcessSetup setup;
  // A nullopt value removes the variable for the child; the others replace an existing value or
  // add a new one.
  setup.environment = {
      {"VELMORA_PROBE_REMOVED", std::nullopt}, {"VELMORA_PROBE_REPLACED", "new"}, {"VELMORA_PROBE_ADDED", "added"}};
  setup.folder = PathText(dir / "work folder");
  const auto result =
      os::RunAndCapture(Probe({"env:VELMORA_PROBE_KEPT", "out:,", "env:VELMORA_PROBE_REMOVED", "out:,",
                               "env:VELMORA_PROBE_REPLACED", "out:,", "env:VELMORA_PROBE_ADDED", "out:,", "folder"}),
                        setup);
  // '(unset)' is what the probe prints for an absent variable; the commas come from the out:,
  // steps.
  EXPECT_EQ(result.output, "kept,(unset),new,added,work folder");
  // The run changes only the child's environment: the test process still has its old values.
  EXPECT_EQ(os::GetEnv("VELMORA_PROBE_REPLACED"), "old");
  EXPECT_EQ(os::GetEnv("VELMORA_PROBE_ADDED"), std::nullopt);
}

TEST(RunAndCapture, AProgramThatCannotStartIsAnErrorNamingIt) {
  testing_support::TempDir dir;
  try {
    // If nothing is thrown, FAIL stops the test; the message must name the program path in quotes.
    os::RunAndCapture({PathText(dir / "missing-program")});
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_THAT(e.what(), HasSubstr("cannot start '" + PathText(dir / "missing-program") + "'"));
  }
  try {
    // The second member of the setup is the working folder, and one that does not exist is named
    // in the error.
    os::RunAndCapture(Probe({}), {{}, PathText(dir / "no-folder")});
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_THAT(e.what(), HasSubstr("in '" + PathText(dir / "no-folder") + "'"));
  }
  // A bare name that cannot be found also fails at construction.
  EXPECT_THROW(os::TChildProcess({"velmora-no-such-program"}), std::runtime_error);
}

TEST(ChildProcess, EndsByItselfOrWhenKilled) {
  os::TChildProcess done(Probe({"out:discarded", "exit:4"}));
  EXPECT_EQ(done.Wait(), 4);
  // Wait can be called again after Kill on an ended process and gives the same code.
  done.Kill();  // after its end: nothing to kill
  EXPECT_EQ(done.Wait(), 4);

  const auto start = std::chrono::steady_clock::now();
  os::TChildProcess waiting(Probe({"wait"}));
  waiting.Kill();
  EXPECT_EQ(waiting.Wait(), os::kKilledExitCode);
  { os::TChildProcess left(Probe({"wait"})); }  // killed as it goes
  // If Kill or the destructor left a 'wait' probe running, Wait or the end of the block would hold
  // the test; the 30 second bound catches that.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
}

// before is the value set by the outer scope and during the value set by the inner one; nullopt
// means the variable is unset.
struct EnvCase {
  const char* name;
  std::optional<std::string> before, during;
};

TEST(ScopedEnv, SetsOrRemovesAVariableAndGivesItBack) {
  // 'empty value' checks that an empty string stays a set variable, distinct from nullopt.
  const EnvCase cases[] = {
      {"set over unset", std::nullopt, "during"},
      {"set over set", "before", "during"},
      {"removed", "before", std::nullopt},
      {"empty value", "before", ""},
  };
  for (const EnvCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ScopedEnv outer("VELMORA_SCOPED", c.before);
    EXPECT_EQ(os::GetEnv("VELMORA_SCOPED"), c.before);
    {
      const ScopedEnv inner("VELMORA_SCOPED", c.during);
      EXPECT_EQ(os::GetEnv("VELMORA_SCOPED"), c.during);
    }
    EXPECT_EQ(os::GetEnv("VELMORA_SCOPED"), c.before);
  }
  // Once every outer scope is gone the variable is unset again, so no row leaks into the next.
  EXPECT_EQ(os::GetEnv("VELMORA_SCOPED"), std::nullopt);
}

}  // namespace
