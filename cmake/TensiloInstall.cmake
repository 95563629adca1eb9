# cmake --install: the libraries, their headers and a package configuration,
# so that another project (configured with the same toolchain file) can use
# find_package(Tensilo CONFIG REQUIRED) and link Tensilo::layout, or
# Tensilo::frame for the dialog frame.
include(CMakePackageConfigHelpers)

set(TENSILO_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Tensilo)

install(TARGETS tensilo_layout tensilo_frame tensilo_platform EXPORT TensiloTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
foreach(folder platform engine dialog)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/${folder}/
    DESTINATION ${TENSILO_INSTALL_INCLUDEDIR}/${folder}
    FILES_MATCHING PATTERN "*.h" PATTERN "*.rh")
endforeach()

install(EXPORT TensiloTargets NAMESPACE Tensilo:: DESTINATION ${TENSILO_PACKAGE_DIR})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/TensiloConfig.cmake.in
  ${PROJECT_BINARY_DIR}/TensiloConfig.cmake
  INSTALL_DESTINATION ${TENSILO_PACKAGE_DIR})
# The version check also refuses a package built for another pointer size.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/TensiloConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/TensiloConfig.cmake
              ${PROJECT_BINARY_DIR}/TensiloConfigVersion.cmake
  DESTINATION ${TENSILO_PACKAGE_DIR})
