/*
 * Tests the tarnkit connection parts: joining and splitting direct server text, direct sessions
 * against the sample dictionary, the errors bad server text gives, the list of client homes read
 * from an oratab file or found on a search path, and the connect dialog's saved server history.
 * ConnectError turns a failed Connect into its message, so the cases compare plain text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/os/path_rules.h"
#include "platform/tarnkit/connect_dialog.h"
#include "platform/tarnkit/direct_server.h"
#include "platform/tarnkit/oracle_homes.h"
#include "platform/tarnkit/tarn_error.h"
#include "platform/tarnkit/tarn_session.h"
#include "test_support.h"

using testing::ElementsAre;
using testing_support::PathText;
using testing_support::SampleDictionary;
using testing_support::TempDir;
using testing_support::WriteTextFile;

namespace {

// Returns the message of an ETarnError from Connect, or an empty string when the session connects;
// any other exception reaches the test.
std::string ConnectError(tarnkit::TTarnSession& session) {
  try {
    session.Connect();
  } catch (const tarnkit::ETarnError& e) {
    return e.what();
  }
  return "";
}

TEST(DirectServer, ComposedTextSplitsIntoItsParts) {
  struct Case {
    const char* host;
    const char* port;
    const char* sid;
  };
  // The cases include empty parts and a sid holding its own ':' characters, which must survive the
  // split.
  for (const Case& c : {Case{"db1", "1521", "orcl"}, Case{"", "", ""}, Case{"h", "1522", "/data/x:y.sql"},
                        Case{"localhost", "", "dict.sql"}}) {
    const std::string text = tarnkit::MakeConnStr(c.sid, c.port, c.host);
    const tarnkit::DirectServer parts = tarnkit::DivConnStr(text);
    EXPECT_EQ(parts.host, c.host) << text;
    EXPECT_EQ(parts.port, c.port) << text;
    EXPECT_EQ(parts.sid, c.sid) << text;
  }
  // MakeConnStr takes sid, port and host in that order but joins them host first: here
  // db1:1521:orcl.
  EXPECT_EQ(tarnkit::MakeConnStr("orcl", "1521", "db1"), "db1:1521:orcl");
}

TEST(DirectServer, TextWithoutTwoColonsIsAllSid) {
  // Text without the host:port:sid form is taken whole as the sid.
  const tarnkit::DirectServer parts = tarnkit::DivConnStr("samples/dict.sql");
  EXPECT_EQ(parts.host, "");
  EXPECT_EQ(parts.port, "");
  EXPECT_EQ(parts.sid, "samples/dict.sql");
}

TEST(DirectServer, DirectSessionConnectsToTheDictionaryItsSidNames) {
  tarnkit::TTarnSession session;
  session.Direct = true;
  session.Username = "scott";
  session.Password = "tiger";
  // The sid of this direct server is the dictionary file's path, so the session connects to that
  // sample.
  session.Server = tarnkit::MakeConnStr(PathText(SampleDictionary()), "1521", "localhost");
  session.Connect();
  EXPECT_TRUE(session.Connected());
}

TEST(DirectServer, IncompleteOrBadDirectTextsGiveTheListenersErrors) {
  struct Case {
    std::string server;
    std::string error;
  };
  const std::string dict = PathText(SampleDictionary());
  // Each bad text gives an ORA- error that repeats the server text: a bare path or an empty port
  // part is not host:port:SID, and a port that is not all digits, or as large as 70000, fails as a
  // bad port.
  for (const Case& c : {
           Case{dict, "ORA-12154: TNS:could not resolve the connect identifier specified (direct server '" + dict +
                          "' is not host:port:SID)"},
           Case{"h::" + dict, "ORA-12154: TNS:could not resolve the connect identifier specified (direct server 'h::" +
                                  dict + "' is not host:port:SID)"},
           Case{"h:15x21:" + dict,
                "ORA-12545: Connect failed because target host or object does not exist (port "
                "'15x21' of direct server 'h:15x21:" +
                    dict + "')"},
           Case{"h:70000:" + dict,
                "ORA-12545: Connect failed because target host or object does not exist (port "
                "'70000' of direct server 'h:70000:" +
                    dict + "')"},
       }) {
    tarnkit::TTarnSession session;
    session.Direct = true;
    session.Username = "scott";
    session.Password = "tiger";
    session.Server = c.server;
    EXPECT_EQ(ConnectError(session), c.error);
    // A failed connect must leave the session disconnected.
    EXPECT_FALSE(session.Connected());
  }
}

TEST(DirectServer, ServerThatNamesNoDictionaryGivesTheOracleError) {
  tarnkit::TTarnSession session;
  // A session without Direct whose Server names no dictionary fails with ORA-12154.
  session.Server = "/nonexistent/orcl";
  EXPECT_THAT(ConnectError(session), testing::StartsWith("ORA-12154: TNS:could not resolve the connect identifier"));
}

TEST(OracleHomes, OracleHomeIsTheDefaultAndOratabAddsTheOthersOnce) {
  TempDir dir;
  // The file holds a comment, a blank line, a CRLF line, two entries that share one home, and a
  // line without fields.
  WriteTextFile(dir / "oratab",
                "# comment\n\norcl:/u01/app/oracle/19c:N\r\ntest:/opt/oracle/21c:Y\n+ASM:/u01/app/oracle/19c:N\nbad\n");
  const tarnkit::OracleHomes homes = tarnkit::ReadOracleHomes("/opt/oracle/21c", dir / "oratab");
  // The environment's home comes first and is the default at index 0; oratab homes follow in file
  // order, each once, so the repeated 19c home and the one equal to the environment's add nothing.
  EXPECT_THAT(homes.names, ElementsAre("/opt/oracle/21c", "/u01/app/oracle/19c"));
  EXPECT_EQ(homes.default_home, 0);

  // Without an environment value only the oratab order remains, and default_home is -1.
  const tarnkit::OracleHomes without_env = tarnkit::ReadOracleHomes(nullptr, dir / "oratab");
  EXPECT_THAT(without_env.names, ElementsAre("/u01/app/oracle/19c", "/opt/oracle/21c"));
  EXPECT_EQ(without_env.default_home, -1);
}

TEST(OracleHomes, MachineWithoutClientHasNoHomes) {
  TempDir dir;
  // An empty environment value and a missing oratab give no homes at all.
  const tarnkit::OracleHomes homes = tarnkit::ReadOracleHomes("", dir / "missing");
  EXPECT_TRUE(homes.names.empty());
  EXPECT_EQ(homes.default_home, -1);
}

TEST(OracleHomes, ClientsOnThePathAreTheFoldersWithOciDll) {
  TempDir dir;
  for (const char* folder : {"instantclient", "client/BIN", "empty"}) std::filesystem::create_directories(dir / folder);
  WriteTextFile(dir / "instantclient/oci.dll", "");
  WriteTextFile(dir / "client/BIN/oci.dll", "");
  const std::string instant = PathText(dir / "instantclient");
  const std::string full_client_bin = PathText(dir / "client/BIN");
  // Quoted, repeated, with a trailing separator, empty and clientless entries, as PATHs have them.
  const std::string search_path = "\"" + instant + "\";" + PathText(dir / "empty") + ";;" + full_client_bin +
                                  os::PreferredSeparator() + ";" + instant;
  const tarnkit::OracleHomes homes = tarnkit::OracleHomesOnPath("C:\\oracle\\home", search_path);
  // The given home leads as the default; the repeated instant client appears once, the folder
  // without oci.dll is left out, and the BIN folder is listed by its parent.
  EXPECT_THAT(homes.names, ElementsAre("C:\\oracle\\home", instant, PathText(dir / "client")));
  EXPECT_EQ(homes.default_home, 0);
  EXPECT_THAT(tarnkit::OracleHomesOnPath(nullptr, PathText(dir / "empty")).names, testing::IsEmpty());
}

TEST(ConnectDialog, HistoryKeepsTenServersNewestFirstEachOnce) {
  TempDir dir;
  tarnkit::TTarnSession session;
  // The history is stored in the given settings file, read back at the end by a fresh dialog.
  tarnkit::TConnectDialog dialog(dir / "settings.ini");
  dialog.SaveServerListToRegistry();  // no session: nothing
  dialog.SetConnection(&session);
  dialog.SaveServerListToRegistry();  // no server: nothing
  EXPECT_TRUE(dialog.GetServerList().empty());
  // Twelve servers are saved but ten are kept, so s0 and s1 fall off; saving s5 again moves it to
  // the front rather than adding a copy.
  for (int i = 0; i < 12; ++i) {
    session.Server = "s" + std::to_string(i);
    dialog.SaveServerListToRegistry();
  }
  session.Server = "s5";
  dialog.SaveServerListToRegistry();
  EXPECT_THAT(tarnkit::TConnectDialog(dir / "settings.ini").GetServerList(),
              ElementsAre("s5", "s11", "s10", "s9", "s8", "s7", "s6", "s4", "s3", "s2"));
}

}  // namespace
