# The board's 64-bit ARM processor; see debian-cross.cmake.
set(BRELLIUM_CROSS_TRIPLET aarch64-linux-gnu)
set(BRELLIUM_CROSS_PROCESSOR aarch64)
set(BRELLIUM_CROSS_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
