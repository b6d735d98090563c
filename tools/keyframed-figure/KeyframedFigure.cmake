# The keyframed performer that the level generators in tools/ share.
if(NOT TARGET KeyframedFigure)
  add_library(KeyframedFigure STATIC ${PROJECT_SOURCE_DIR}/tools/keyframed-figure/KeyframedFigure.cpp)
  target_include_directories(KeyframedFigure PUBLIC ${PROJECT_SOURCE_DIR}/tools/keyframed-figure)
  target_link_libraries(KeyframedFigure PUBLIC Qt6::Core)
endif()
