# suite_delay_load_libraries(<variable> <dll>...)
#
# Sets <variable> to libraries that import the given system DLLs (named
# without ".dll") on first use instead of at start, so that a program that
# never opens a file dialog never pays for loading the dialog DLLs. MSVC does
# this with /DELAYLOAD; for MinGW the delay-import libraries are made from the
# export lists of the ordinary import libraries.
function(suite_delay_load_libraries variable)
  set(libraries "")
  if(MSVC)
    foreach(dll ${ARGN})
      list(APPEND libraries ${dll} "-DELAYLOAD:${dll}.dll")
    endforeach()
    list(APPEND libraries delayimp)
  elseif(MINGW)
    find_program(SUITE_NM NAMES ${CMAKE_SYSTEM_PROCESSOR}-w64-mingw32-nm nm REQUIRED)
    find_program(SUITE_DLLTOOL NAMES ${CMAKE_SYSTEM_PROCESSOR}-w64-mingw32-dlltool dlltool REQUIRED)
    foreach(dll ${ARGN})
      find_library(SUITE_IMPORT_${dll} NAMES lib${dll}.a REQUIRED)
      set(def ${CMAKE_BINARY_DIR}/delayload/${dll}.def)
      set(lib ${CMAKE_BINARY_DIR}/delayload/lib${dll}_delay.a)
      if(NOT EXISTS ${lib})
        execute_process(COMMAND ${SUITE_NM} -g --defined-only ${SUITE_IMPORT_${dll}}
                        OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
        string(REGEX MATCHALL "[0-9a-fA-F]+ T [A-Za-z_][A-Za-z0-9_]*" functions "${symbols}")
        set(exports "LIBRARY ${dll}.dll\nEXPORTS\n")
        foreach(function ${functions})
          string(REGEX REPLACE "^[0-9a-fA-F]+ T " "" name "${function}")
          string(APPEND exports "${name}\n")
        endforeach()
        file(WRITE ${def} "${exports}")
        execute_process(COMMAND ${SUITE_DLLTOOL} -d ${def} -y ${lib} COMMAND_ERROR_IS_FATAL ANY)
      endif()
      list(APPEND libraries ${lib})
    endforeach()
    list(APPEND libraries delayimp)
  endif()
  set(${variable} ${libraries} PARENT_SCOPE)
endfunction()
