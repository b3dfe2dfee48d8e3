# SPDX-License-Identifier: MIT
# Read by cpack as it builds each package. dpkg-shlibdeps names the packages of the shared
# libraries the programs link, as the building system calls them; without it (or without the
# file utility it needs) the Qt libraries are named by hand.
if(CPACK_GENERATOR STREQUAL "DEB")
    find_program(DEMOS_DPKG_SHLIBDEPS dpkg-shlibdeps)
    find_program(DEMOS_FILE file)
    if(DEMOS_DPKG_SHLIBDEPS AND DEMOS_FILE)
        set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    else()
        message(STATUS "dpkg-shlibdeps or file is missing: the Qt libraries are named by hand")
        set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CPACK_DEMOS_QT_DEPENDS}, ${CPACK_DEBIAN_PACKAGE_DEPENDS}")
    endif()
endif()
