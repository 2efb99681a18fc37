# GoogleTest and GoogleMock for the Windows build, compiled by the cross toolchain from
# Debian's sources (the googletest package); they provide GTest::gtest, GTest::gtest_main
# and GTest::gmock as the installed package does.
set(VELMORA_GOOGLETEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest's sources, for the cross build")
if(NOT EXISTS ${VELMORA_GOOGLETEST_SOURCE_DIR}/CMakeLists.txt)
  message(FATAL_ERROR "GoogleTest's sources were not found in ${VELMORA_GOOGLETEST_SOURCE_DIR}; "
                      "tools/setup-deps installs the googletest package.")
endif()
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${VELMORA_GOOGLETEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
foreach(target gtest gtest_main gmock gmock_main)
  target_compile_options(${target} PRIVATE -w)  # not our code: its warnings are not ours to fix
endforeach()
