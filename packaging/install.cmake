# What cmake --install puts in place (the programs here; the manual pages
# and documents in docs/), and the Debian package cpack makes of it:
#   cmake --install build --prefix /usr/local
#   (cd build && cpack -G DEB)
include(GNUInstallDirs)
install(TARGETS zukcfg zukcnf RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zukcfg)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Seed 16123e68 maintainers <maintainers@users.noreply.c-seed-16123e68.example>"
    CACHE STRING "The Maintainer field of the Debian package")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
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
# The libraries the programs link, with their versions, from
# dpkg-shlibdeps; listed by name where it is missing.
find_program(DPKG_SHLIBDEPS_PROGRAM dpkg-shlibdeps)
if(DPKG_SHLIBDEPS_PROGRAM)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6, libgcc-s1, libncursesw6, libstdc++6, libtinfo6")
endif()
include(CPack)
