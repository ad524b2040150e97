# The seed of the random tests when none is given: the probe comparisons
# (differential/compare_probes.cmake, unless VANTREL_PROBE_SEED gives one)
# and the random cases of the 128-bit helpers.
set(VANTREL_DEFAULT_SEED 20240613)
