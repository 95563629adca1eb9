# Configures and builds a project that uses Tensilo from outside its tree,
# from scratch, with the toolchain of Tensilo's own build. With PREFIX set,
# first installs Tensilo's build tree (BUILD_DIR) there.
#
# With TENSILO_BESIDE set, the project is a copy of SOURCE_DIR whose folder
# tensilo/ links to Tensilo's sources, as a user lays out a copied example.
#
#   cmake -DSOURCE_DIR=... -DBINARY_DIR=... -DTOOLCHAIN_FILE=... -DBUILD_TYPE=...
#         -DGENERATOR=... [-DBUILD_DIR=... -DPREFIX=...] [-DTENSILO_SOURCE_DIR=...]
#         [-DEXAMPLE_DIR=...] [-DTENSILO_BESIDE=...] -P build_consumer.cmake
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "failed (${result}): ${command}")
  endif()
endfunction()

set(configure_args -G "${GENERATOR}" -DCMAKE_BUILD_TYPE=${BUILD_TYPE})
if(TOOLCHAIN_FILE)
  list(APPEND configure_args -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN_FILE})
endif()

if(PREFIX)
  file(REMOVE_RECURSE ${PREFIX})
  run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX})
  list(APPEND configure_args -DCMAKE_PREFIX_PATH=${PREFIX})
endif()
foreach(var TENSILO_SOURCE_DIR EXAMPLE_DIR)
  if(${var})
    list(APPEND configure_args -D${var}=${${var}})
  endif()
endforeach()

if(TENSILO_BESIDE)
  set(copy ${BINARY_DIR}-source)
  file(REMOVE_RECURSE ${copy})
  file(COPY ${SOURCE_DIR}/ DESTINATION ${copy})
  file(CREATE_LINK ${TENSILO_BESIDE} ${copy}/tensilo SYMBOLIC)
  set(SOURCE_DIR ${copy})
endif()

file(REMOVE_RECURSE ${BINARY_DIR})
run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${BINARY_DIR} ${configure_args})
cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
run(${CMAKE_COMMAND} --build ${BINARY_DIR} -j ${cores})
