# Cross build for the board's processor on a Debian 12 host, with Debian's
# multiarch packages: the cross compiler of the architecture's GNU triplet,
# the target's libraries (Qt included) from its multiarch folders, and the
# host's own Qt tools (moc, uic, rcc, lrelease), which Qt finds through
# QT_HOST_PATH. Programs the build made run through qemu-user, so that ctest
# and the build steps that run one of them work unchanged.
#
# Used through the two files beside it (arm64.cmake, armhf.cmake), which set
# BRELLIUM_CROSS_TRIPLET, BRELLIUM_CROSS_PROCESSOR and BRELLIUM_CROSS_QEMU;
# scripts/cross-build.sh installs what it needs and configures with one.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${BRELLIUM_CROSS_PROCESSOR})
set(CMAKE_LIBRARY_ARCHITECTURE ${BRELLIUM_CROSS_TRIPLET})
set(CMAKE_C_COMPILER ${BRELLIUM_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${BRELLIUM_CROSS_TRIPLET}-g++)

# Libraries, headers and CMake packages of the target only; programs (the
# Qt tools, bash, espeak-ng) of the host. With no root path of their own,
# Debian's multiarch folders under / are the target's.
set(CMAKE_FIND_ROOT_PATH /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The host's Qt: its tools and their CMake packages.
execute_process(COMMAND dpkg-architecture -qDEB_BUILD_MULTIARCH
                OUTPUT_VARIABLE BRELLIUM_HOST_MULTIARCH OUTPUT_STRIP_TRAILING_WHITESPACE)
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${BRELLIUM_HOST_MULTIARCH}/cmake)
# The translation tools are only a host package; Qt looks for its other
# tool packages on the host by itself.
set(Qt6LinguistTools_DIR ${QT_HOST_PATH_CMAKE_DIR}/Qt6LinguistTools)

# No -L: the target's dynamic loader and libraries are installed under / by
# their multiarch packages and found there. Pointed at the cross compiler's
# own C library folder instead, qemu would mix that C library with the
# multiarch Qt libraries, and programs spin.
find_program(BRELLIUM_QEMU ${BRELLIUM_CROSS_QEMU} REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${BRELLIUM_QEMU})
