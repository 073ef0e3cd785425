# Sourced by the scripts that configure and build a tree for the suites.
# A new build folder uses Ninja (an existing one keeps its generator).
export CMAKE_GENERATOR="${CMAKE_GENERATOR:-Ninja}"
# ccache's depend mode: a compile that misses the cache is not run through
# the preprocessor a second time to look it up, which took a tenth of a
# build's time with an empty cache. It finds its entries by the compiler's
# own list of headers (-MD, which every build here passes).
export CCACHE_DEPEND="${CCACHE_DEPEND:-1}"
