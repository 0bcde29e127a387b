# plinkett_library(<name> [libraries...])
# Makes the library plinkett_<name> of every source file in and below the current folder, except a main.cpp.
function(plinkett_library name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(plinkett_${name} STATIC ${sources})
    target_link_libraries(plinkett_${name} PUBLIC ${ARGN})
endfunction()
