/*
 * Builds and splits the direct server text "host:port:SID" and checks it before a session uses the
 * SID as its dictionary name. DirectDictionary splits with DivConnStr, then checks each part, and
 * MakeConnStr joins the parts in the order DivConnStr splits them, although its parameters run
 * sid, port, host.
 */
#include "platform/tarnkit/direct_server.h"

#include <charconv>

#include "platform/tarnkit/tarn_error.h"

namespace tarnkit {

std::string MakeConnStr(std::string_view sid, std::string_view port, std::string_view host) {
  return std::string(host) + ":" + std::string(port) + ":" + std::string(sid);
}

DirectServer DivConnStr(std::string_view server) {
  const std::size_t first = server.find(':');
  // With no first colon, second stays npos, so the whole text becomes the SID; "db:1521" has only
  // one colon and gives {"", "", "db:1521"}.
  const std::size_t second = first == std::string_view::npos ? first : server.find(':', first + 1);
  if (second == std::string_view::npos) return {"", "", std::string(server)};
  // Colons after the second stay in the SID: "h:1521:a:b" gives host "h", port "1521" and SID
  // "a:b".
  return {std::string(server.substr(0, first)), std::string(server.substr(first + 1, second - first - 1)),
          std::string(server.substr(second + 1))};
}

std::string DirectDictionary(std::string_view server) {
  const DirectServer parts = DivConnStr(server);
  if (parts.host.empty() || parts.port.empty() || parts.sid.empty()) {
    throw ETarnError("ORA-12154: TNS:could not resolve the connect identifier specified (direct server '" +
                     std::string(server) + "' is not host:port:SID)");
  }
  int port = 0;
  const auto [end, ec] = std::from_chars(parts.port.data(), parts.port.data() + parts.port.size(), port);
  // from_chars must consume the whole port text, so "1521x" fails here, and so do "0" and "70000"
  // by range.
  if (ec != std::errc() || end != parts.port.data() + parts.port.size() || port < 1 || port > 65535) {
    throw ETarnError("ORA-12545: Connect failed because target host or object does not exist (port '" + parts.port +
                     "' of direct server '" + std::string(server) + "')");
  }
  return parts.sid;
}

}  // namespace tarnkit
