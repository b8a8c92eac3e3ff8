# The Debian package of both programs and fjd: `cpack -G DEB` in the build folder.
include_guard(GLOBAL)
# Included by the top-level CMakeLists.txt after the programs' targets exist.

set(CPACK_PACKAGE_NAME "forjeta")
set(CPACK_PACKAGE_VENDOR "Forjeta developers")
set(CPACK_PACKAGE_CONTACT "Forjeta developers <dev@forjeta.local>")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Editor and viewer of custom periodic tables")
set(CPACK_PACKAGE_DESCRIPTION
    "Forjan (forjeta) makes custom periodic tables of 216 cells and saves them as FJD files;\n"
    "Lumora (lumeta) shows them read-only; fjd checks, converts and draws them on the command line.\n"
    "A sample table of the 118 elements comes with the viewer.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_GENERATOR "DEB")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "science")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libc6, libstdc++6, libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), libqt6svg6 (>= 6.4), qt6-wayland (>= 6.4), libssl3, fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils")
set(CPACK_STRIP_FILES ON)
include(CPack)
