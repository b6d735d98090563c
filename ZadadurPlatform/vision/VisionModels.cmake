# The vision models: extracted from the pinned npm packages into resources/models at build time, each
# checked against models.sha256; the same hashes are compiled into the program, which checks them
# again before loading (VisionModels.cpp).
set(vision_manifest ${CMAKE_CURRENT_LIST_DIR}/models.sha256)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${vision_manifest})

add_executable(ExtractModels ${PROJECT_SOURCE_DIR}/tools/vision/ExtractModels.cpp)
target_link_libraries(ExtractModels PRIVATE Qt6::Core)
set_target_properties(ExtractModels PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

# Compiled-in table: { "file", "sha256" },
file(STRINGS ${vision_manifest} manifest_lines REGEX "^[0-9a-f]+ +[^ ]+$")
set(hash_table "")
set(vision_model_files "")
foreach(line ${manifest_lines})
  string(REGEX MATCH "^([0-9a-f]+) +[^/ ]+/([^ ]+)$" _ "${line}")
  string(APPEND hash_table "    {\"${CMAKE_MATCH_2}\", \"${CMAKE_MATCH_1}\"},\n")
  list(APPEND vision_model_files ${ZADADUR_RESOURCES_OUTPUT}/models/${CMAKE_MATCH_2})
endforeach()
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/generated/VisionModelHashes.inc CONTENT "${hash_table}")

# The model files are outputs too, so that a deleted one is extracted again.
set(vision_models_stamp ${CMAKE_CURRENT_BINARY_DIR}/vision_models.stamp)
add_custom_command(OUTPUT ${vision_models_stamp} ${vision_model_files}
  COMMAND ExtractModels ${vision_manifest} ${PROJECT_SOURCE_DIR}/node_modules/@mediapipe
          ${ZADADUR_RESOURCES_OUTPUT}/models ${vision_models_stamp}
  DEPENDS ExtractModels ${vision_manifest} ${PROJECT_SOURCE_DIR}/package-lock.json
  COMMENT "Extracting the vision models")
add_custom_target(vision_models ALL DEPENDS ${vision_models_stamp})

