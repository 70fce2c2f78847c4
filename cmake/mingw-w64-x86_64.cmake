# Cross-compiling for 64-bit Windows with Debian's mingw-w64, the variant with POSIX threads
# (g++-mingw-w64-x86-64-posix): std::thread and std::mutex need it. The layers without Qt and
# their tests build this way (the "windows" preset); the programs run under wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TARVOLA_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TARVOLA_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TARVOLA_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${TARVOLA_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${TARVOLA_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Only the core of windows.h: the file, process and text calls, none of the rest.
add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX)

# The C++ run-time, libgcc and winpthreads linked in, so that an executable runs on its own
# without copies of the compiler's DLLs beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
