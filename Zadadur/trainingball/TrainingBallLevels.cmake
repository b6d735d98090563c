# The training-ball game's built-in levels: tools/training-ball-levels writes the catalogue and the pose
# recordings into resources/PreRecordedData at build time.
include(${PROJECT_SOURCE_DIR}/tools/keyframed-figure/KeyframedFigure.cmake)
set(training_ball_tool_dir ${PROJECT_SOURCE_DIR}/tools/training-ball-levels)
add_executable(MakeTrainingBallLevels ${training_ball_tool_dir}/MakeTrainingBallLevels.cpp)
target_link_libraries(MakeTrainingBallLevels PRIVATE KeyframedFigure ZadadurShared Qt6::Core)
target_compile_definitions(MakeTrainingBallLevels PRIVATE ZADADUR_VERSION="${PROJECT_VERSION}")
set_target_properties(MakeTrainingBallLevels PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools BUILD_RPATH "${CMAKE_BINARY_DIR}/lib")

set(training_ball_levels_output ${ZADADUR_RESOURCES_OUTPUT}/PreRecordedData)
set(training_ball_level_files)
foreach(name PreRecordedConfig HandsUp SideReach Squats JumpingJacks)
  list(APPEND training_ball_level_files ${training_ball_levels_output}/${name}.json)
endforeach()
add_custom_command(OUTPUT ${training_ball_level_files}
  COMMAND MakeTrainingBallLevels ${training_ball_levels_output}
  DEPENDS MakeTrainingBallLevels
  COMMENT "Writing the training-ball levels")
add_custom_target(training_ball_levels ALL DEPENDS ${training_ball_level_files})
