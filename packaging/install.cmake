# What cmake --install puts in place (the programs, the demonstration file,
# the copyright and the Debian changelog here; the manual pages and
# documents in docs/), and the Debian package cpack makes of it:
#   cmake --install build --prefix /usr/local
#   (cd build && cpack -G DEB)
include(GNUInstallDirs)
install(TARGETS zukcfg zukcnf RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Whoever builds a package for others sets this to their own name and address.
set(ZUKCFG_MAINTAINER "zukcfg maintainers <maintainers@zukcfg.example>"
    CACHE STRING "The Maintainer of the Debian package and of its changelog: Name <address>")

# What every Debian package carries in its documentation folder: the
# copyright and licence, in Debian's machine-readable format, and the
# changelog in Debian's form (this package's version has no Debian
# revision, so it is changelog.gz), both made from the project's own files.
find_program(GZIP_PROGRAM gzip REQUIRED)
set(debian_docs ${PROJECT_BINARY_DIR}/packaging)
# Rewritten only when the maintainer changes, which remakes both files.
file(CONFIGURE OUTPUT ${debian_docs}/maintainer CONTENT "${ZUKCFG_MAINTAINER}\n")
add_custom_command(
  OUTPUT ${debian_docs}/copyright
  COMMAND sh ${PROJECT_SOURCE_DIR}/packaging/debian_copyright.sh ${PROJECT_SOURCE_DIR}/LICENSE
          ${ZUKCFG_MAINTAINER} ${debian_docs}/copyright
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/debian_copyright.sh ${PROJECT_SOURCE_DIR}/LICENSE
          ${debian_docs}/maintainer
  VERBATIM)
add_custom_command(
  OUTPUT ${debian_docs}/changelog.gz
  COMMAND sh ${PROJECT_SOURCE_DIR}/packaging/debian_changelog.sh ${PROJECT_SOURCE_DIR}/CHANGELOG.md
          ${ZUKCFG_MAINTAINER} ${debian_docs}/changelog
  # -n keeps the build reproducible.
  COMMAND ${GZIP_PROGRAM} -9 -n -f ${debian_docs}/changelog
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/debian_changelog.sh ${PROJECT_SOURCE_DIR}/CHANGELOG.md
          ${debian_docs}/maintainer
  VERBATIM)
add_custom_target(debian_docs ALL DEPENDS ${debian_docs}/copyright ${debian_docs}/changelog.gz)
install(FILES ${debian_docs}/copyright ${debian_docs}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${PROJECT_SOURCE_DIR}/examples/DEMO.CNF DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)
# Programs linked statically say to lintian that it is meant.
if(ZUKCFG_LINKS_STATICALLY)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/zukcfg.lintian-overrides
          DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME zukcfg)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zukcfg)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${ZUKCFG_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${ZUKCFG_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "full-screen editor for the settings files of the ZUK word processor")
# One line of the package's description a line here.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "zukcfg edits the 4364-byte .cnf settings file of the ZUK 3.2 multilingual"
  "word processor on an 80x25 terminal: the general options, the screen"
  "colours, the alphabets with their screen fonts, key maps and printer fonts,"
  "and the per-printer font sets."
  "zukcnf shows, checks, compares, converts (to and from JSON) and changes"
  "settings files from scripts.")
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# The libraries the programs load, with their versions, from
# dpkg-shlibdeps; listed by name where it is missing (linked statically
# they load none; else both have the C++ runtime linked in).
find_program(DPKG_SHLIBDEPS_PROGRAM dpkg-shlibdeps)
if(DPKG_SHLIBDEPS_PROGRAM)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
elseif(NOT ZUKCFG_LINKS_STATICALLY)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6")
endif()
include(CPack)
