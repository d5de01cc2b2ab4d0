# `cmake --build build --target package` makes the Debian package
# tq380_<version>_<arch>.deb with CPack. Its dependencies are worked out from
# the programs by dpkg-shlibdeps (package dpkg-dev).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tq380)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "TQ-380 clone utility developers")
set(CPACK_PACKAGE_CONTACT ${TQ_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "clone utility for the TQ-380 handheld FM radio")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Reads the memory image of a TQ-380 two-metre FM transceiver over a serial\n"
    "programming cable, edits its memory channels, VFO rows, settings and\n"
    "DTMF auto-dialer memories, keeps the image in clone files and writes it\n"
    "back. tq380 is the desktop program, tq380ctl the command-line tool with a\n"
    "virtual radio for trying every command without hardware.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The libraries come from dpkg-shlibdeps; the font that prints (and shows)
# Japanese is named here, as no program links it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic")
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

include(CPack)
