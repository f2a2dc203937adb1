# The checked build: AddressSanitizer and UndefinedBehaviorSanitizer on every target
# of ours (Qt and the other system libraries stay as Debian built them), and with
# LYR_BUILD_FUZZ the coverage that libFuzzer steers by.

if(LYR_BUILD_FUZZ AND NOT LYR_SANITIZE)
  message(FATAL_ERROR "LYR_BUILD_FUZZ needs LYR_SANITIZE=ON: a fuzz run without the sanitizers misses most faults")
endif()
if(LYR_BUILD_FUZZ AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "LYR_BUILD_FUZZ needs clang (libFuzzer), e.g. -DCMAKE_CXX_COMPILER=clang++-14")
endif()

if(LYR_SANITIZE)
  # Every report ends the process, so a test or a fuzz run cannot pass over one.
  set(lyr_sanitizer_flags -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${lyr_sanitizer_flags})
  add_link_options(${lyr_sanitizer_flags})
endif()

if(LYR_BUILD_FUZZ)
  # Coverage for all our code; only the fuzz targets link libFuzzer's main.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
