# What cmake --install puts in place besides the manual pages (docs/) and
# the shell completions (zukcnf/): the programs, a user's README, the
# changelog, the licence as Debian's machine-readable copyright file and
# the demonstration file. packaging/install_dirs.cmake has the folders;
# debian/ builds the Debian package from the same install.
install(TARGETS zukcfg zukcnf RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The README of the repository is for those who build and change the
# programs; the one installed is for those who use them.
configure_file(${PROJECT_SOURCE_DIR}/packaging/README.installed.md.in
               ${PROJECT_BINARY_DIR}/packaging/README.md @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/README.md ${PROJECT_SOURCE_DIR}/CHANGELOG.md
              ${PROJECT_SOURCE_DIR}/debian/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${PROJECT_SOURCE_DIR}/examples/DEMO.CNF DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)
