# Sourced by the scripts that configure and build a tree for the suites.
# A new build folder uses Ninja (an existing one keeps its generator).
export CMAKE_GENERATOR="${CMAKE_GENERATOR:-Ninja}"
# ccache's depend mode: a compile that misses the cache is not run through
# the preprocessor a second time to look it up, which took a tenth of a
# build's time with an empty cache. It finds its entries by the compiler's
# own list of headers (-MD, which every build here passes).
export CCACHE_DEPEND="${CCACHE_DEPEND:-1}"
# The clang trees use precompiled headers: ccache takes such a compile only
# with these, and finds it again by the headers' contents.
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
