# Warnings are errors in our own C++.
function(quorvel_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()

# One Qt Test executable per area, registered with CTest.
#   quorvel_add_test(NAME tst_x SOURCES a.cpp LIBS lib... [LABELS l...] [ENV K=V...])
function(quorvel_add_test)
  cmake_parse_arguments(T "" "NAME;TIMEOUT" "SOURCES;LIBS;LABELS;ENV" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE Qt5::Test ${T_LIBS})
  quorvel_warnings(${T_NAME})
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  # Generous by default (and Qt Test's own limit on one function with it): a
  # loaded machine takes several times as long.
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 900)
  endif()
  set_tests_properties(${T_NAME} PROPERTIES TIMEOUT ${T_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;QTEST_FUNCTION_TIMEOUT=900000;${T_ENV}")
  if(T_LABELS)
    set_tests_properties(${T_NAME} PROPERTIES LABELS "${T_LABELS}")
  endif()
endfunction()

# Writes content to path only when it differs from what the file holds, so a
# configure run that changes nothing leaves the file's time alone and the
# build that follows has nothing to redo.
function(quorvel_write_if_changed path content)
  set(staged "${path}.staged")
  file(WRITE "${staged}" "${content}")
  file(COPY_FILE "${staged}" "${path}" ONLY_IF_DIFFERENT)
  file(REMOVE "${staged}")
endfunction()

# Compiles the documents of a resource file ahead of time, as
# qtquick_compiler_add_resources does, but writes the filtered resource file
# (the entries the compiler leaves to rcc) only when it changes: that file is
# an input of rcc, and rewriting it at every configure run regenerated the
# resources and relinked every program carrying the documents.
function(quorvel_add_compiled_qml outfiles qrc)
  set(compiler "${_qt5Core_install_prefix}/lib/qt5/bin/qmlcachegen")
  get_target_property(rcc ${Qt5Core_RCC_EXECUTABLE} IMPORTED_LOCATION)
  get_filename_component(input "${qrc}" ABSOLUTE)
  get_filename_component(base "${qrc}" NAME_WE)
  set(filtered "${CMAKE_CURRENT_BINARY_DIR}/${base}_qmlcache.qrc")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${input}")

  execute_process(COMMAND "${compiler}" --filter-resource-file "${input}" -o "${filtered}.staged"
    RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "qmlcachegen could not filter ${input}")
  endif()
  file(COPY_FILE "${filtered}.staged" "${filtered}" ONLY_IF_DIFFERENT)
  file(REMOVE "${filtered}.staged")

  execute_process(COMMAND "${rcc}" -list "${input}" OUTPUT_VARIABLE listed)
  string(REGEX REPLACE "[\r\n]+" ";" listed "${listed}")
  set(units "")
  foreach(file IN LISTS listed)
    if(file MATCHES "\\.(m?js|qml)$")
      file(RELATIVE_PATH rel "${CMAKE_CURRENT_SOURCE_DIR}" "${file}")
      string(REGEX REPLACE "\\.(m?js|qml)$" "_\\1" rel "${rel}")
      string(REPLACE "/" "_" rel "${rel}")
      set(unit "${CMAKE_CURRENT_BINARY_DIR}/${rel}.cpp")
      add_custom_command(OUTPUT "${unit}"
        COMMAND "${compiler}" --resource=${input} "${file}" -o "${unit}"
        DEPENDS "${file}" "${input}" VERBATIM)
      list(APPEND units "${unit}")
    endif()
  endforeach()
  if(units)
    set(loader "${CMAKE_CURRENT_BINARY_DIR}/qmlcache_loader.cpp")
    add_custom_command(OUTPUT "${loader}"
      COMMAND "${compiler}" "--resource-file-mapping=${qrc}=${filtered}" "${input}" -o "${loader}"
      DEPENDS "${input}" VERBATIM)
    list(APPEND units "${loader}")
  endif()
  qt5_add_resources(resources "${filtered}")
  set(${outfiles} ${resources} ${units} PARENT_SCOPE)
endfunction()
