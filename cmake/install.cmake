# An ordinary prefix: the programs in bin/, the add-ins in lib/velmora/addins/ and the
# resource compiler in lib/velmora/ (where the host and the generator look, relative to
# their own place), the manual pages, and the README, pictures and samples as docs.
install(TARGETS wrapsmith shiftwell velmora-ide RUNTIME DESTINATION bin)
install(TARGETS brcc32 RUNTIME DESTINATION lib/velmora)
install(TARGETS wrapsmith_addin shiftwell_addin LIBRARY DESTINATION lib/velmora/addins)
install(FILES README.md DESTINATION share/doc/velmora)
install(DIRECTORY docs/ DESTINATION share/doc/velmora/docs)
install(DIRECTORY samples/ DESTINATION share/doc/velmora/samples)

# Manual pages made from each program's --help and --version. Sanitizer builds leave
# them out: their programs may report at exit, which help2man would take as a failure.
find_program(HELP2MAN help2man)
if(HELP2MAN AND NOT VELMORA_SANITIZE AND NOT VELMORA_FUZZ)
  set(man_pages)
  # program|its one-line description|the option that prints its whole help
  foreach(page_source
          "wrapsmith|generate Delphi wrapper units for Oracle PL/SQL packages|--help-all"
          "shiftwell|migrate a BDE application to Tarnkit|--help-all"
          "velmora-ide|the stand-in IDE that loads the wrapsmith and shiftwell add-ins|--help")
    string(REPLACE "|" ";" parts "${page_source}")
    list(GET parts 0 program)
    list(GET parts 1 name)
    list(GET parts 2 help_option)
    set(page ${CMAKE_BINARY_DIR}/man/${program}.1)
    add_custom_command(OUTPUT ${page}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
                       COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
                               ${HELP2MAN} --no-info --section=1 --name=${name} --help-option=${help_option}
                               --output=${page}
                               $<TARGET_FILE:${program}>
                       DEPENDS ${program}
                       COMMENT "Writing the manual page ${program}(1)"
                       VERBATIM)
    list(APPEND man_pages ${page})
  endforeach()
  add_custom_target(man_pages ALL DEPENDS ${man_pages})
  install(FILES ${man_pages} DESTINATION share/man/man1)
elseif(NOT HELP2MAN)
  message(STATUS "help2man not found: no manual pages")
endif()

# The Debian package: tools/dist builds it with cpack.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VENDOR "Velmora")
set(CPACK_PACKAGE_CONTACT "Velmora <maintainers@velmora.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "wrapsmith and shiftwell: Tarnkit add-ins and command-line tools")
set(CPACK_PACKAGE_DESCRIPTION
    "wrapsmith writes Object Pascal wrapper units for Oracle PL/SQL packages from a schema's data\n dictionary; shiftwell migrates BDE applications to Tarnkit. Both as command-line tools and as\n add-ins of the velmora-ide stand-in IDE.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY velmora)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beside what the programs link (Qt 6 base, SQLite, OpenSSL's crypto, found by shlibdeps),
# the resource compiler stand-in runs llvm-rc.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "llvm")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
