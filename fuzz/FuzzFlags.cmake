# The fuzzing build: clang with libFuzzer's coverage, AddressSanitizer and
# UndefinedBehaviorSanitizer on every library of the game. -O2 keeps the runs fast and avoids
# a clang 14 fault with coroutines, -fsanitize=undefined and -O0.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "GIGSMITH_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
endif()
add_compile_options(-O2 -gline-tables-only -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                    -fno-sanitize-recover=undefined -Wno-unknown-warning-option)
add_link_options(-fsanitize=address,undefined)
