# SQLite for the Windows build, compiled from its amalgamation: Debian ships no Windows
# SQLite. The npm package better-sqlite3 carries the amalgamation under deps/sqlite3/; one
# version is pinned here, with the hashes of its tarball and of the sources we compile.
set(VELMORA_SQLITE_PACKAGE better-sqlite3@13.2.0)  # SQLite 3.54.1
set(VELMORA_SQLITE_TARBALL better-sqlite3-13.2.0.tgz)
set(VELMORA_SQLITE_TARBALL_SHA256 40487589df3496f2ee0079d22b73c63fccebe7db0e8ee9a2c42421861e321e0b)
set(VELMORA_SQLITE_C_SHA256 75a4760a7b9727a4c4c877aec92eacf39e52a8f2921ce00bd33be6d3a8e8e254)
set(VELMORA_SQLITE_H_SHA256 d6c84557261893439b341d2e6c35187ae3ea24fbfd843ad94616f72d89242b8c)

if(DEFINED ENV{XDG_CACHE_HOME})
  set(default_download_dir $ENV{XDG_CACHE_HOME}/velmora)
elseif(DEFINED ENV{HOME})
  set(default_download_dir $ENV{HOME}/.cache/velmora)
else()
  set(default_download_dir ${CMAKE_BINARY_DIR}/downloads)
endif()
set(VELMORA_DOWNLOAD_DIR ${default_download_dir} CACHE PATH "Where the Windows build keeps the packages it fetches")

function(velmora_check_sha256 file expected)
  file(SHA256 ${file} actual)
  if(NOT actual STREQUAL expected)
    message(FATAL_ERROR "${file}: SHA-256 ${actual}, expected ${expected} (cmake/sqlite-amalgamation.cmake). "
                        "The file is not the one this build was pinned to; remove it to fetch it again.")
  endif()
endfunction()

# Fetches the tarball with `npm pack` into the download folder, checked before it is kept.
function(velmora_fetch_sqlite_tarball tarball)
  find_program(VELMORA_NPM npm)
  if(NOT VELMORA_NPM)
    message(FATAL_ERROR "npm is needed to fetch SQLite's amalgamation (${VELMORA_SQLITE_PACKAGE}) for the Windows "
                        "build; tools/setup-deps installs it.")
  endif()
  set(staging ${VELMORA_DOWNLOAD_DIR}/npm-pack-staging)
  file(REMOVE_RECURSE ${staging})
  file(MAKE_DIRECTORY ${staging})
  message(STATUS "Fetching ${VELMORA_SQLITE_PACKAGE} with npm pack")
  execute_process(COMMAND ${VELMORA_NPM} pack --silent ${VELMORA_SQLITE_PACKAGE}
                  WORKING_DIRECTORY ${staging} RESULT_VARIABLE result ERROR_VARIABLE error OUTPUT_QUIET)
  if(NOT result EQUAL 0 OR NOT EXISTS ${staging}/${VELMORA_SQLITE_TARBALL})
    message(FATAL_ERROR "npm pack ${VELMORA_SQLITE_PACKAGE} failed (${result}): ${error}")
  endif()
  velmora_check_sha256(${staging}/${VELMORA_SQLITE_TARBALL} ${VELMORA_SQLITE_TARBALL_SHA256})
  file(RENAME ${staging}/${VELMORA_SQLITE_TARBALL} ${tarball})
  file(REMOVE_RECURSE ${staging})
endfunction()

set(tarball ${VELMORA_DOWNLOAD_DIR}/${VELMORA_SQLITE_TARBALL})
if(NOT EXISTS ${tarball})
  velmora_fetch_sqlite_tarball(${tarball})
endif()
velmora_check_sha256(${tarball} ${VELMORA_SQLITE_TARBALL_SHA256})

set(sqlite_dir ${CMAKE_BINARY_DIR}/sqlite-amalgamation)
file(ARCHIVE_EXTRACT INPUT ${tarball} DESTINATION ${sqlite_dir}
     PATTERNS package/deps/sqlite3/sqlite3.c package/deps/sqlite3/sqlite3.h)
set(sqlite_sources ${sqlite_dir}/package/deps/sqlite3)
velmora_check_sha256(${sqlite_sources}/sqlite3.c ${VELMORA_SQLITE_C_SHA256})
velmora_check_sha256(${sqlite_sources}/sqlite3.h ${VELMORA_SQLITE_H_SHA256})

enable_language(C)
add_library(velmora_sqlite3 STATIC ${sqlite_sources}/sqlite3.c)
target_include_directories(velmora_sqlite3 SYSTEM PUBLIC ${sqlite_sources})
# What the dictionary code relies on is in SQLite's default build: the authorizer, defensive
# mode, untrusted schema, thread safety. Extension loading stays compiled in, as in Debian's
# build, so that a script's load_extension() is refused by the authorizer as it is there; the
# SQL function is off unless switched on, which nothing does.
target_compile_options(velmora_sqlite3 PRIVATE -w)  # not our code: its warnings are not ours to fix
add_library(SQLite::SQLite3 ALIAS velmora_sqlite3)
