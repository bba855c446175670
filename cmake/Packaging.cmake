# What a release is made of: the one version header, the release history read from CHANGELOG.md, and the
# Debian package (`cpack -G DEB` in a build tree).

# ---- the run-time packages the dependency scan cannot see ----------------------------------------------
# dpkg-shlibdeps names the packages of the libraries the programs link. Qt loads these as plugins at run
# time, so the package names them itself: one word each, with the reason beside it.
set(MRV_RUNTIME_PACKAGES
  qt6-qpa-plugins   # the window's platform plugins (X11, Wayland through XWayland)
  libqt6sql6-sqlite # the SQLite driver of Qt Sql, for the research marks
  qt6-image-formats-plugins # TIFF scans in the Page Image window (PNG and JPEG come with Qt Gui)
)
# Not needed to run, but apt installs them unless told not to: the faces the window is designed in (see
# app/FontSetup.cpp), and Qt's own catalogues, which put its dialogs in the window's language (the
# program's own translations are built into it).
set(MRV_RECOMMENDED_PACKAGES fonts-liberation fonts-wine fonts-comic-neue fonts-dejavu-extra
  qt6-translations-l10n)

set(MRV_PACKAGE_NAME mrv-viewer)
set(MRV_PACKAGE_MAINTAINER "Register Viewer team <register-viewer@tolvane.example>")

# ---- the version ----------------------------------------------------------------------------------------
# project(VERSION) is the only place the version is written. The programs and the About window include
# ProjectVersion.h (link `projectversion`); the metainfo, the manual pages and the package are filled in
# from the same variable.
configure_file(${CMAKE_CURRENT_LIST_DIR}/ProjectVersion.h.in ${PROJECT_BINARY_DIR}/generated/ProjectVersion.h
               @ONLY)
add_library(projectversion INTERFACE)
target_include_directories(projectversion INTERFACE ${PROJECT_BINARY_DIR}/generated)

include(${CMAKE_CURRENT_LIST_DIR}/Changelog.cmake)
mrv_read_changelog(${PROJECT_SOURCE_DIR}/CHANGELOG.md "${MRV_PACKAGE_MAINTAINER}")

# ---- the Debian package ---------------------------------------------------------------------------------
# The files are those `cmake --install` lays out under /usr; the documents in share/doc/mrv-viewer come
# from docs/.
list(JOIN MRV_RUNTIME_PACKAGES ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
list(JOIN MRV_RECOMMENDED_PACKAGES ", " CPACK_DEBIAN_PACKAGE_RECOMMENDS)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${MRV_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "the Register Viewer team")
set(CPACK_PACKAGE_CONTACT "${MRV_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The staging install sees DESTDIR, so the install rules leave the MIME and desktop caches to the
# system's triggers instead of building them into the package.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX ${CPACK_PACKAGING_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT) # mrv-viewer_VERSION_ARCH.deb
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "viewer for the transcribed death register of Tolvane County")
# The summary is the synopsis line; this is the text under it.
set(CPACK_PACKAGE_DESCRIPTION "A desktop viewer for the transcribed death register of Tolvane County
(Brenholm): one record at a time, ordered by name, date of death, page,
parent or place, with finds, a person search that knows many spellings of
a name, printed record sheets, CSV export and citations. It never writes
to the register.
.
The command-line companion mrv-tool prints what the viewer holds or shows,
for checks from a shell and exports. An invented sample register is
included.")
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})

# What lintian is told in the package itself, and why. It goes into the package only (a CPack script run
# on the staged files), not into the trees `cmake --install` lays out.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/packaging/${MRV_PACKAGE_NAME} @ONLY CONTENT [[
# Every register is Windows-1252 text, the sample register included: the viewer reads no other encoding,
# so the sample cannot be turned into UTF-8 and stay a register.
@MRV_PACKAGE_NAME@: national-encoding [usr/share/@MRV_PACKAGE_NAME@/Obitra.mrv]
]])
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/packaging/AddLintianOverrides.cmake @ONLY CONTENT [[
# The staging folder is a full path already; DESTDIR, still set from the staging install, would nest it.
unset(ENV{DESTDIR})
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
file(INSTALL "@PROJECT_BINARY_DIR@/packaging/@MRV_PACKAGE_NAME@"
     DESTINATION "${CPACK_TEMPORARY_INSTALL_DIRECTORY}@CPACK_PACKAGING_INSTALL_PREFIX@/share/lintian/overrides"
     PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
]])
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_BINARY_DIR}/packaging/AddLintianOverrides.cmake)
include(CPack)
