option(FERN_TESTS "Build the tests" OFF)
set(FERN_FLAGS "" CACHE STRING "The preset's flags for compiling and linking")

separate_arguments(preset_flags UNIX_COMMAND "${FERN_FLAGS}")
list(TRANSFORM LIBRARIES_INCLUDE_DIRS PREPEND -isystem OUTPUT_VARIABLE library_includes)
set(compile_flags ${preset_flags} ${library_includes} -pthread -fPIE
  -Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-range-loop-construct -ffp-contract=off -DGLM_FORCE_CTOR_INIT)
add_compile_options(${compile_flags})
add_link_options(${preset_flags} -pthread -pie -fuse-ld=mold)

# With these settings a second checkout finds the first one's objects in the cache.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# The precompiled header is built once per machine and set of flags, outside any checkout: one inside the build folder
# would differ from checkout to checkout, and so would every object made with it.
if(DEFINED ENV{XDG_CACHE_HOME})
  set(cache_home $ENV{XDG_CACHE_HOME})
else()
  set(cache_home $ENV{HOME}/.cache)
endif()
set(header ${CMAKE_CURRENT_LIST_DIR}/precompiled.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
file(READ ${header} header_text)
string(MD5 key "${header_text} ${CMAKE_CXX_COMPILER} ${CMAKE_CXX_COMPILER_VERSION} ${compile_flags}")
set(folder ${cache_home}/fernhollow/pch/${key})
set(precompiled ${folder}/precompiled.pch)
set(compiler ${CMAKE_CXX_COMPILER} -std=c++20 ${compile_flags})

file(LOCK ${folder} DIRECTORY)
# The trial fails when the header is missing, and also when a package upgrade has changed a file inside it.
execute_process(COMMAND ${compiler} -include-pch ${precompiled} -fsyntax-only -x c++ /dev/null
  RESULT_VARIABLE unusable OUTPUT_QUIET ERROR_QUIET)
if(unusable)
  message(STATUS "Precompiling the shared header")
  file(WRITE ${folder}/precompiled.h "${header_text}")
  execute_process(COMMAND ${compiler} -fpch-instantiate-templates -x c++-header ${folder}/precompiled.h -o ${precompiled}
    COMMAND_ERROR_IS_FATAL ANY)
endif()
file(LOCK ${folder} DIRECTORY RELEASE)
add_compile_options("SHELL:-include-pch \"${precompiled}\"")
