# Shared build helpers.

# Sources of a library folder: every .cpp/.h below DIR, except below the subfolders named in
# EXCLUDE (targets of their own). Globbing keeps a new file pair to one step; CONFIGURE_DEPENDS makes
# the build notice added files.
function(zadadur_glob_sources out dir)
  cmake_parse_arguments(G "" "" "EXCLUDE" ${ARGN})
  file(GLOB_RECURSE found CONFIGURE_DEPENDS
    ${dir}/*.cpp ${dir}/*.h)
  foreach(subfolder ${G_EXCLUDE})
    file(GLOB_RECURSE excluded ${dir}/${subfolder}/*.cpp ${dir}/${subfolder}/*.h)
    if(excluded)
      list(REMOVE_ITEM found ${excluded})
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Unity builds: a cold build (CI: fresh clone, empty compiler cache, two cores) spends most of its time
# parsing the same Qt and standard headers again for every file; a batch of a folder's files compiled as
# one translation unit parses them once. ZADADUR_UNITY_BUILD=OFF compiles every file on its own (to find
# a file that no longer compiles alone); it covers the test programs too.
option(ZADADUR_UNITY_BUILD "Compile the libraries and tests in batches of files (unity builds)" ON)
set(ZADADUR_UNITY_BATCH_SIZE 16 CACHE STRING "Source files per translation unit of a unity build")
function(zadadur_unity_build target)
  if(ZADADUR_UNITY_BUILD)
    set_target_properties(${target} PROPERTIES
      UNITY_BUILD ON UNITY_BUILD_MODE BATCH UNITY_BUILD_BATCH_SIZE ${ZADADUR_UNITY_BATCH_SIZE})
  endif()
endfunction()

# Ninja's autogen step reruns for the headers moc read last time, not for new ones: a QObject header
# added to TARGET would get no moc file. Configuring again (the globs notice the new file) compares the
# source list with the last one and, when it differs, drops the step's timestamp so that it runs again.
function(zadadur_autogen_follows_sources target)
  set(sources ${ARGN})
  list(SORT sources)
  list(JOIN sources "\n" content)
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt)
  set(previous "")
  if(EXISTS ${list_file})
    file(READ ${list_file} previous)
  endif()
  if(NOT previous STREQUAL content)
    file(WRITE ${list_file} "${content}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
  endif()
endfunction()

# Compiles every Qt Linguist table below SOURCE_DIR (<folder>/<name>.ts) into
# ${ZADADUR_RESOURCES_OUTPUT}/translations/<folder>/<name>.qm and adds them to TARGET's build.
function(zadadur_add_translations target source_dir)
  file(GLOB_RECURSE ts_files CONFIGURE_DEPENDS ${source_dir}/*.ts)
  set(qm_files)
  foreach(ts ${ts_files})
    file(RELATIVE_PATH rel ${source_dir} ${ts})
    get_filename_component(rel_dir ${rel} DIRECTORY)
    get_filename_component(name ${rel} NAME_WE)
    set(qm ${ZADADUR_RESOURCES_OUTPUT}/translations/${rel_dir}/${name}.qm)
    add_custom_command(OUTPUT ${qm}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${ZADADUR_RESOURCES_OUTPUT}/translations/${rel_dir}
      COMMAND Qt6::lrelease -silent ${ts} -qm ${qm}
      DEPENDS ${ts} Qt6::lrelease
      COMMENT "Compiling translation ${rel}")
    list(APPEND qm_files ${qm})
  endforeach()
  add_custom_target(${target}_translations ALL DEPENDS ${qm_files})
  add_dependencies(${target} ${target}_translations)
endfunction()

# Copies the runtime resources next to the built program (bin/resources).
function(zadadur_copy_resources target source_dir)
  add_custom_target(${target}_resources ALL
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${source_dir} ${ZADADUR_RESOURCES_OUTPUT}
    COMMENT "Copying resources")
  add_dependencies(${target} ${target}_resources)
endfunction()

# Test data fetched by scripts/setup.d/testdata.sh; the same rule picks the folder there.
if(DEFINED ENV{ZADADUR_TESTDATA_DIR})
  set(default_testdata $ENV{ZADADUR_TESTDATA_DIR})
elseif(DEFINED ENV{XDG_CACHE_HOME})
  set(default_testdata $ENV{XDG_CACHE_HOME}/zadadur-testdata)
else()
  set(default_testdata $ENV{HOME}/.cache/zadadur-testdata)
endif()
set(ZADADUR_TESTDATA_DIR ${default_testdata} CACHE PATH "Folder of the test images and videos from Debian packages")

# Header names are unique across the three libraries: Zadadur/monitoring and ZadadurShared/monitoring
# share a folder name, so only a unique file name keeps an include from resolving into the wrong tree.
function(zadadur_check_unique_header_names)
  set(seen)
  foreach(library Zadadur ZadadurShared ZadadurPlatform)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${library}/*.h)
    foreach(header ${headers})
      get_filename_component(name ${header} NAME)
      if(name IN_LIST seen)
        message(FATAL_ERROR "Header name ${name} is used twice; give ${header} a name of its own")
      endif()
      list(APPEND seen ${name})
    endforeach()
  endforeach()
endfunction()
