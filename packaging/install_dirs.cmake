# Where cmake --install puts things, included before any install rule: the
# folders of the installation, and the record of those that the install
# creates, from which packaging/uninstall.cmake.in removes exactly what the
# install put in place.
include(GNUInstallDirs)

# A user's page, the homepage the package and the documents name.
set(ZUKCFG_HOMEPAGE "https://zukcfg.example/" CACHE STRING "The project's homepage")

# Every folder an install rule puts files in, under the prefix.
set(ZUKCFG_BASH_COMPLETION_DIR ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
set(ZUKCFG_FISH_COMPLETION_DIR ${CMAKE_INSTALL_DATADIR}/fish/vendor_completions.d)
set(ZUKCFG_INSTALL_DESTINATIONS
  ${CMAKE_INSTALL_BINDIR} ${CMAKE_INSTALL_MANDIR}/man1 ${CMAKE_INSTALL_DOCDIR}
  ${CMAKE_INSTALL_DOCDIR}/docs ${CMAKE_INSTALL_DOCDIR}/examples ${ZUKCFG_BASH_COMPLETION_DIR}
  ${ZUKCFG_FISH_COMPLETION_DIR})

# zsh's folder is chosen when the install runs, as cmake --install
# --prefix may name another prefix than the build's: a distribution's
# packages put completions in vendor-completions under /usr, and zsh looks
# in site-functions under every other prefix (/usr/local, a home folder).
install(CODE "set(zuk_data_dir \"${CMAKE_INSTALL_DATADIR}\")")
install(CODE [[
  if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
    set(ZUKCFG_ZSH_COMPLETION_DIR "${zuk_data_dir}/zsh/vendor-completions")
  else()
    set(ZUKCFG_ZSH_COMPLETION_DIR "${zuk_data_dir}/zsh/site-functions")
  endif()
]])

# Before any file is installed: each folder of the installation that is
# not there yet, and each folder above it up to the first that is, goes
# into install_directories.txt beside install_manifest.txt (those an
# earlier install created and that are still there stay in it). Both
# name the paths without DESTDIR, which the uninstall takes as the install
# does.
install(CODE "set(zuk_destinations \"${ZUKCFG_INSTALL_DESTINATIONS}\")
  set(zuk_directories_record \"${PROJECT_BINARY_DIR}/install_directories.txt\")")
install(CODE [[
  set(created)
  if(EXISTS "${zuk_directories_record}")
    file(STRINGS "${zuk_directories_record}" earlier)
    foreach(dir IN LISTS earlier)
      if(IS_DIRECTORY "$ENV{DESTDIR}${dir}")
        list(APPEND created "${dir}")
      endif()
    endforeach()
  endif()
  foreach(dir IN LISTS zuk_destinations ZUKCFG_ZSH_COMPLETION_DIR)
    set(dir "${CMAKE_INSTALL_PREFIX}/${dir}")
    cmake_path(NORMAL_PATH dir)
    string(REGEX REPLACE "/$" "" dir "${dir}")
    while(NOT EXISTS "$ENV{DESTDIR}${dir}" AND NOT dir STREQUAL "/" AND NOT dir STREQUAL "")
      list(APPEND created "${dir}")
      cmake_path(GET dir PARENT_PATH dir)
    endwhile()
  endforeach()
  list(REMOVE_DUPLICATES created)
  list(JOIN created "\n" created)
  file(WRITE "${zuk_directories_record}" "${created}")
]])

# cmake -P build/uninstall.cmake (or the uninstall target): removes every
# file of install_manifest.txt, then each folder the install created, once
# it is empty.
configure_file(${PROJECT_SOURCE_DIR}/packaging/uninstall.cmake.in
               ${PROJECT_BINARY_DIR}/uninstall.cmake @ONLY)
add_custom_target(uninstall COMMAND ${CMAKE_COMMAND} -P ${PROJECT_BINARY_DIR}/uninstall.cmake
                  VERBATIM)
