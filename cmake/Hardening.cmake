# The distribution's hardening flags for the native Linux programs, as
# Debian's own packages are built: fortified C library calls
# (_FORTIFY_SOURCE), a relocation table read-only from the start (relro,
# bind now), the stack protector, and source paths written relative so that
# no program names the folder it was built in. dpkg-buildflags says what they
# are; the optimisation and debugging flags stay the build type's. A Debug
# build (the sanitizer build among them) goes without: fortification needs
# optimisation.
if(NOT CMAKE_SYSTEM_NAME STREQUAL "Linux" OR CMAKE_CROSSCOMPILING OR CMAKE_BUILD_TYPE STREQUAL "Debug")
  return()
endif()
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(DPKG_BUILDFLAGS)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            ${DPKG_BUILDFLAGS} --get ${kind}
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE)
    separate_arguments(value UNIX_COMMAND "${value}")
    list(FILTER value EXCLUDE REGEX "^-(O[0-9s]?|g)$")
    set(HARDENING_${kind} ${value})
  endforeach()
else()
  set(HARDENING_CPPFLAGS -D_FORTIFY_SOURCE=2)
  set(HARDENING_CXXFLAGS -fstack-protector-strong)
  set(HARDENING_LDFLAGS -Wl,-z,relro -Wl,-z,now)
endif()
add_compile_options(${HARDENING_CPPFLAGS} ${HARDENING_CXXFLAGS})
add_link_options(${HARDENING_LDFLAGS})
