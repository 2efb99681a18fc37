#pragma once

#include <string>
#include <string_view>

namespace tarnkit {

// The parts of a direct server text: the host and port of the listener and the SID,
// which here names the dictionary file.
struct DirectServer {
  std::string host;
  std::string port;
  std::string sid;
};

// The direct server text "host:port:sid" of its three parts.
std::string MakeConnStr(std::string_view sid, std::string_view port, std::string_view host);

// Splits a direct server text at its first two colons; a text with fewer than two
// colons is all SID. Reverses MakeConnStr whenever the host and port hold no colon.
DirectServer DivConnStr(std::string_view server);

// The dictionary a direct server text names; raises ETarnError, as the listener would,
// when a part is missing or the port is not a port number.
std::string DirectDictionary(std::string_view server);

}  // namespace tarnkit
