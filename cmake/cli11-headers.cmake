# CLI11 for the Windows build: it is header-only, so Debian's headers (libcli11-dev) serve.
# They are reached through a folder of their own, as /usr/include on the include path would
# put the host's C library before mingw-w64's.
find_path(VELMORA_CLI11_INCLUDE_DIR CLI/CLI.hpp PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT VELMORA_CLI11_INCLUDE_DIR)
  message(FATAL_ERROR "CLI11's headers (CLI/CLI.hpp) were not found; tools/setup-deps installs libcli11-dev.")
endif()
set(cli11_include ${CMAKE_BINARY_DIR}/cli11-include)
file(MAKE_DIRECTORY ${cli11_include})
file(CREATE_LINK ${VELMORA_CLI11_INCLUDE_DIR}/CLI ${cli11_include}/CLI SYMBOLIC)
add_library(CLI11::CLI11 INTERFACE IMPORTED)
target_include_directories(CLI11::CLI11 SYSTEM INTERFACE ${cli11_include})
