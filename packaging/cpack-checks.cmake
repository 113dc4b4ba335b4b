# Read by cpack before it packs. Without dpkg-shlibdeps cpack would still build a .deb, only
# without the dependencies on the shared libraries the program links, which then installs
# and fails to start; stop here instead.
if(CPACK_GENERATOR STREQUAL "DEB" AND CPACK_DEBIAN_PACKAGE_SHLIBDEPS)
    find_program(TEMA12_DPKG_SHLIBDEPS dpkg-shlibdeps)
    if(NOT TEMA12_DPKG_SHLIBDEPS)
        message(FATAL_ERROR
                "dpkg-shlibdeps not found: install the Debian package dpkg-dev to build the .deb")
    endif()
endif()
