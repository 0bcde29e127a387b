set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}")

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual -Werror)
# Designated initialisers leave fields at their defaults on purpose.
add_compile_options(-Wno-missing-field-initializers)
# Fused multiply-add would make a jump land on another frame on some processors.
add_compile_options(-ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # GCC 12 reports an impossible overlap for "literal" + std::string (its bug 105329).
    add_compile_options(-Wno-restrict)
endif()

if(PLINKETT_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        # The instrumentation blinds this analysis; the release build still makes it.
        add_compile_options(-Wno-maybe-uninitialized)
    endif()
endif()

# Both only shorten the build, so they are used where they happen to be installed.
find_program(PLINKETT_CCACHE ccache)
if(PLINKETT_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER "${PLINKETT_CCACHE}")
endif()
find_program(PLINKETT_MOLD mold)
if(PLINKETT_MOLD)
    add_link_options(-fuse-ld=mold)
endif()
