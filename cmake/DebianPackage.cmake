# The Debian package, built by `cpack -G DEB` in the build folder from what the install step
# installs, under /usr. Its run-time dependencies are not listed here: dpkg-shlibdeps finds
# the packages of the shared libraries the program is linked with.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quintalis)
set(CPACK_PACKAGE_VENDOR "The Quintalis developers")
set(CPACK_PACKAGE_CONTACT "The Quintalis developers <quintalis@users.noreply.github.com>")
set(CPACK_PACKAGE_HOMEPAGE_URL https://github.com/quintalis/quintalis)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "analyse the draw history of a 5-of-35 lottery game")
set(CPACK_PACKAGE_DESCRIPTION
    "Quintalis analyses the draw history of the Norvale 'Cash 5' game, in which five distinct
numbers from 1 to 35 are drawn, on eleven screens of figures and charts: how often each number
was drawn, whether its frequency rises or falls, which numbers come together, which are
overdue, where each number fell, and how a set of numbers would have done. New draws are
kept in the user's own store.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
