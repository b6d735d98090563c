# The follow-along games' built-in levels: tools/follow-along-levels draws the videos, analyses them and
# writes them with their pose files and the three catalogues into resources/PreRecordedData at build
# time; the drawn joints and the player clips go to the tests' data folder.
include(${PROJECT_SOURCE_DIR}/tools/keyframed-figure/KeyframedFigure.cmake)
set(follow_along_tool_dir ${PROJECT_SOURCE_DIR}/tools/follow-along-levels)
add_executable(MakeFollowAlongLevels ${follow_along_tool_dir}/MakeFollowAlongLevels.cpp)
target_link_libraries(MakeFollowAlongLevels PRIVATE KeyframedFigure ZadadurShared Qt6::Core ${OpenCV_LIBS})
target_compile_definitions(MakeFollowAlongLevels PRIVATE ZADADUR_VERSION="${PROJECT_VERSION}")
# The levels are made again when the generator or its keyframes change, not on every change of the
# framework it links (LINK_DEPENDS_NO_SHARED): drawing and analysing them takes a while.
set_target_properties(MakeFollowAlongLevels PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools BUILD_RPATH "${CMAKE_BINARY_DIR}/lib"
  LINK_DEPENDS_NO_SHARED ON)

set(follow_along_levels_output ${ZADADUR_RESOURCES_OUTPUT}/PreRecordedData)
set(FOLLOW_ALONG_TEST_DATA ${CMAKE_BINARY_DIR}/testdata/followalong CACHE INTERNAL "The follow-along levels' test data")
set(follow_along_level_files)
foreach(name DanceLevelConfig KungFuLevelConfig WorkoutLevelConfig)
  list(APPEND follow_along_level_files ${follow_along_levels_output}/${name}.json)
endforeach()
foreach(game dance kungfu workout)
  foreach(number 01 02 03)
    list(APPEND follow_along_level_files ${follow_along_levels_output}/${game}_${number}.mp4
      ${follow_along_levels_output}/${game}_${number}.json ${FOLLOW_ALONG_TEST_DATA}/${game}_${number}.drawn.json)
  endforeach()
endforeach()
foreach(game dance kungFu workout)
  list(APPEND follow_along_level_files ${FOLLOW_ALONG_TEST_DATA}/${game}_player.mp4)
endforeach()
add_custom_command(OUTPUT ${follow_along_level_files}
  COMMAND ${CMAKE_COMMAND} -E env ZADADUR_RESOURCES_DIR=${ZADADUR_RESOURCES_OUTPUT}
          $<TARGET_FILE:MakeFollowAlongLevels> ${follow_along_levels_output} ${FOLLOW_ALONG_TEST_DATA}
  DEPENDS MakeFollowAlongLevels vision_models
  COMMENT "Drawing and analysing the follow-along levels")
add_custom_target(follow_along_levels ALL DEPENDS ${follow_along_level_files})
