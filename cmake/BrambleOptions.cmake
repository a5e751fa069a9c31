# Compiler warnings and sanitizer switches shared by every target.
add_compile_options(-Wall -Wextra -Wno-unused-parameter)
# Everything the build compiles: the program, the modules, the tools, the
# tests, the benchmarks and the fuzzers.
if(BRAMBLE_WERROR)
  add_compile_options(-Werror)
endif()

if(BRAMBLE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(BRAMBLE_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()
add_compile_definitions(BRAMBLE_MOVIE_BACKEND=${BRAMBLE_MOVIE_BACKEND})
add_compile_definitions(BRAMBLE_VERSION="${PROJECT_VERSION}")
