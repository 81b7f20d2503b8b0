# The two Debian packages, one per install component. Their library
# dependencies come from the programs themselves (dpkg-shlibdeps), so a
# library a program starts to link shows up without anyone typing it.
set(ZARVO_VERSION "0.1.0" CACHE STRING "The packages' version")
set(ZARVO_PACKAGE_MAINTAINER "Zarvo maintainers <maintainers@zarvo.example>" CACHE STRING
  "Who the packages name as their maintainer")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zarvo)
set(CPACK_PACKAGE_VERSION "${ZARVO_VERSION}")
set(CPACK_PACKAGE_CONTACT "${ZARVO_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY "${CMAKE_BINARY_DIR}/packages")

# Descriptions: a summary line, then paragraphs that CPack indents.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game platform)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

set(CPACK_DEBIAN_GAME_PACKAGE_NAME zarvo)
set(CPACK_DEBIAN_GAME_PACKAGE_SECTION education)
# Opened by the program at run time, so no library link names them: the
# Korean fonts and OpenGL (through GLX on a desktop, EGL offscreen). Mesa's
# drivers draw where the machine has no vendor's own.
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS "fonts-nanum, libgl1, libegl1")
set(CPACK_DEBIAN_GAME_PACKAGE_RECOMMENDS "libgl1-mesa-dri")
set(CPACK_COMPONENT_GAME_DESCRIPTION "coding game: guide a little dinosaur with code blocks
Zarvo is a coding game for school children. A pupil picks one of six
stages and one of its five levels, and guides a small dinosaur across a
9 x 9 board by building a program out of visual code blocks: moves, turns,
jumps, attacks, loops, conditions, variables and sensors.

The game signs in to a school's platform server, or runs one of its own
when none is set. The package also holds zarvo-run, which plays levels and
saved programs without a window.")

set(CPACK_DEBIAN_PLATFORM_PACKAGE_NAME zarvo-platform)
set(CPACK_DEBIAN_PLATFORM_PACKAGE_SECTION net)
set(CPACK_COMPONENT_PLATFORM_DESCRIPTION "school platform server for the Zarvo coding game
zarvo-platform keeps a school's pupils, teachers, classes, stars and
attempts, answers the games over HTTP or HTTPS and serves the teachers'
dashboard.

The package holds a systemd service that runs the server as a user of its
own, with its database in /var/lib/zarvo-platform and the rest of the file
system read-only.")

include(CPack)
