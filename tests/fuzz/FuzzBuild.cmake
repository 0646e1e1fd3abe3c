# Configures (once) and builds the separate clang tree of the fuzz targets:
# only the readers of outside bytes and their targets, under the sanitizers.
# The tree is kept between runs, so a rebuild compiles only what changed.
#   -DSOURCE=dir -DBINARY=dir -DCOMPILER=clang++ [-DLAUNCHER=ccache]
if(NOT EXISTS ${BINARY}/CMakeCache.txt)
  set(launcher)
  if(LAUNCHER)
    set(launcher -DCMAKE_CXX_COMPILER_LAUNCHER=${LAUNCHER})
  endif()
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${BINARY} -G Ninja -DHALVANE_FUZZ=ON
      -DCMAKE_CXX_COMPILER=${COMPILER} -DCMAKE_BUILD_TYPE=RelWithDebInfo ${launcher}
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    file(REMOVE ${BINARY}/CMakeCache.txt)
    message(FATAL_ERROR "configuring the fuzz tree failed")
  endif()
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BINARY} --target halvane_fuzzers -- -j2 RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "building the fuzz targets failed")
endif()
