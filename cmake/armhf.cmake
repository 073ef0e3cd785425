# A 32-bit ARM board (hard-float ABI); see debian-cross.cmake.
set(BRELLIUM_CROSS_TRIPLET arm-linux-gnueabihf)
set(BRELLIUM_CROSS_PROCESSOR arm)
set(BRELLIUM_CROSS_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
