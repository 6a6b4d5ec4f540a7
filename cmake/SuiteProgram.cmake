# suite_program(<target>
#   OUTPUT_NAME <file name without .EXE>
#   PRODUCT_NAME <text> DESCRIPTION <text>
#   [VERSION <major.minor.revision>]
#   [ICON <path>] [CONSOLE] [TOOL] SOURCES <files...> [LIBRARIES <targets...>]
#   [RESOURCES <resource scripts...>])
#
# Builds one program of the suite with its resource script: a German
# VERSIONINFO, the application manifest and the icon. The version is the
# suite's (the project's VERSION) unless given. TOOL marks one of the five
# programs whose size the tests check and after which the setup is made
# again.
#
# RESOURCES <resource scripts...>: the program's own resources (the pictures
# of its windows), compiled into the same script, since the compiler numbers
# the images of icons anew in each script; the files they name are found
# beside them.
set(SUITE_COMPANY_NAME "Beispiel Softwarewerkstatt")
set(SUITE_COPYRIGHT "Copyright © 2026 Beispiel Softwarewerkstatt")
set(SUITE_DEFAULT_ICON ${CMAKE_CURRENT_LIST_DIR}/../common/res/suite.ico)
set(SUITE_MANIFEST ${CMAKE_CURRENT_LIST_DIR}/app.manifest)
set(SUITE_RC_TEMPLATE ${CMAKE_CURRENT_LIST_DIR}/program.rc.in)

function(suite_program target)
  cmake_parse_arguments(P "CONSOLE;TOOL" "OUTPUT_NAME;PRODUCT_NAME;DESCRIPTION;VERSION;ICON" "SOURCES;LIBRARIES;RESOURCES" ${ARGN})
  if(NOT P_VERSION)
    set(P_VERSION ${PROJECT_VERSION})
  endif()
  if(P_TOOL)
    set_property(GLOBAL APPEND PROPERTY SUITE_TOOLS ${P_OUTPUT_NAME})
    set_property(GLOBAL APPEND PROPERTY SUITE_TOOL_TARGETS ${target})
  endif()
  if(NOT P_ICON)
    set(P_ICON ${SUITE_DEFAULT_ICON})
  endif()
  string(REPLACE "." ";" parts "${P_VERSION}")
  list(GET parts 0 VERSION_MAJOR)
  list(GET parts 1 VERSION_MINOR)
  list(GET parts 2 VERSION_REVISION)
  set(PRODUCT_NAME "${P_PRODUCT_NAME}")
  set(FILE_DESCRIPTION "${P_DESCRIPTION}")
  set(ORIGINAL_FILENAME "${P_OUTPUT_NAME}.EXE")
  set(COMPANY_NAME "${SUITE_COMPANY_NAME}")
  set(LEGAL_COPYRIGHT "${SUITE_COPYRIGHT}")
  file(TO_CMAKE_PATH "${P_ICON}" ICON_FILE)
  file(TO_CMAKE_PATH "${SUITE_MANIFEST}" MANIFEST_FILE)
  set(EXTRA_RESOURCES "")
  set(resource_folders "")
  set(resource_scripts "")
  foreach(resources ${P_RESOURCES})
    get_filename_component(resources ${resources} ABSOLUTE)
    get_filename_component(folder ${resources} DIRECTORY)
    string(APPEND EXTRA_RESOURCES "#include \"${resources}\"\n")
    list(APPEND resource_folders ${folder})
    list(APPEND resource_scripts ${resources})
  endforeach()
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
  configure_file(${SUITE_RC_TEMPLATE} ${rc} @ONLY)

  if(P_CONSOLE)
    add_executable(${target} ${P_SOURCES} ${rc})
  else()
    add_executable(${target} WIN32 ${P_SOURCES} ${rc})
  endif()
  set_target_properties(${target} PROPERTIES OUTPUT_NAME ${P_OUTPUT_NAME} SUFFIX ".EXE")
  if(MINGW)
    target_link_options(${target} PRIVATE -municode)
  elseif(MSVC)
    # The resource script brings the manifest.
    target_link_options(${target} PRIVATE /MANIFEST:NO)
  endif()
  if(resource_folders)
    target_include_directories(${target} PRIVATE ${resource_folders})
    set_property(SOURCE ${rc} APPEND PROPERTY OBJECT_DEPENDS ${resource_scripts})
  endif()
  if(P_LIBRARIES)
    target_link_libraries(${target} PRIVATE ${P_LIBRARIES})
  endif()
endfunction()
