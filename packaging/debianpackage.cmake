# SPDX-License-Identifier: MIT
# The Debian package classroom-demos, built from the install rules by `cpack -G DEB` in the
# build folder.
set(DEMOS_PACKAGE_MAINTAINER "Classroom demos maintainers <classroom-demos@example.org>"
    CACHE STRING "Maintainer named in the Debian package")

set(CPACK_PACKAGE_NAME classroom-demos)
set(CPACK_PACKAGE_VENDOR "Classroom demos")
set(CPACK_PACKAGE_CONTACT "${DEMOS_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "four demonstrations for an introductory programming class")
# Lines of the long description as Debian shows them.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Small desktop programs a teacher shows to a class, with Chinese captions:\n"
    "Brelvo flashes the flowchart of an if/else branch figure by figure,\n"
    "Quintar traces a short listing row by row, Mossan writes a number as\n"
    "mantissa and exponent, and Pelido moves a caption by changing its position.\n"
    "Each has an entry in the Education menu.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${DEMOS_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The windows ask for "宋体" and "Times New Roman"; these give a Song-style CJK face and a serif
# of the same metrics. Qt's translations put its own texts, the prompt's buttons, in the
# machine's language.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk, fonts-liberation, qt6-translations-l10n")
# Named by hand only where dpkg-shlibdeps cannot name them when the package is built.
set(qt_minimum "${Qt6_VERSION_MAJOR}.${Qt6_VERSION_MINOR}")
# libqt6svg6 draws the windows' icons.
set(CPACK_DEMOS_QT_DEPENDS
    "libqt6widgets6 (>= ${qt_minimum}), libqt6gui6 (>= ${qt_minimum}), libqt6core6 (>= ${qt_minimum}), libqt6svg6 (>= ${qt_minimum})")
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_SOURCE_DIR}/cpackdependencies.cmake)

if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    set(CPACK_GENERATOR DEB)
elseif(WIN32)
    set(CPACK_GENERATOR ZIP)
else()
    set(CPACK_GENERATOR TGZ)
endif()

include(CPack)
