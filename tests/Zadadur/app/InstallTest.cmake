# Installs the build into a fresh prefix and starts the installed program there, with nothing pointing
# it at the build tree, to check its resources; then breaks one model in the prefix and expects the
# check to name it. Also validates the installed menu entry and looks for the icon sizes.
# Arguments: -DBUILD_DIR= -DPREFIX=
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
  RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${errors}")
endif()

set(entry ${PREFIX}/share/applications/zadadur.desktop)
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${entry} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0 OR NOT out STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate ${entry}: ${out}")
endif()
foreach(icon scalable/apps/zadadur.svg 16x16/apps/zadadur.png 48x48/apps/zadadur.png 256x256/apps/zadadur.png
        512x512/apps/zadadur.png)
  if(NOT EXISTS ${PREFIX}/share/icons/hicolor/${icon})
    message(FATAL_ERROR "no icon ${icon} in the prefix")
  endif()
endforeach()

set(work ${PREFIX}/elsewhere)
file(MAKE_DIRECTORY ${work})
set(run ${CMAKE_COMMAND} -E env --unset=ZADADUR_RESOURCES_DIR --unset=LD_LIBRARY_PATH HOME=${work}
  ${PREFIX}/bin/zadadur --check-resources)
execute_process(COMMAND ${run} WORKING_DIRECTORY ${work} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the installed program did not find its resources (${result}): ${out}${errors}")
endif()
if(NOT out MATCHES "resources complete: ${PREFIX}/share/zadadur")
  message(FATAL_ERROR "the installed program read resources elsewhere: ${out}")
endif()
execute_process(COMMAND ldd ${PREFIX}/bin/zadadur OUTPUT_VARIABLE libraries)
if(NOT libraries MATCHES "libZadadurShared\\.so => ${PREFIX}/")
  message(FATAL_ERROR "the installed program links a framework outside the prefix: ${libraries}")
endif()

file(WRITE ${PREFIX}/share/zadadur/models/pose_detection.tflite "truncated")
execute_process(COMMAND ${run} WORKING_DIRECTORY ${work} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE errors)
if(result EQUAL 0 OR NOT errors MATCHES "pose_detection.tflite")
  message(FATAL_ERROR "a broken model went unnoticed (${result}): ${out}${errors}")
endif()
file(REMOVE_RECURSE ${PREFIX})
