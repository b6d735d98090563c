# What a desktop needs to list and start the program, and `cmake --install` laying out a prefix:
#   bin/zadadur                          the program
#   lib/zadadur/                         the framework it links (found through its run path)
#   share/zadadur/                       its resources, models and string tables (see ResourceLocator)
#   share/applications/zadadur.desktop   the menu entry
#   share/icons/hicolor/*/apps/          the icon, as SVG and in the sizes icon themes look up
# bin and share keep these names: the installed program finds its resources at ../share/zadadur.
include(GNUInstallDirs)

set(icon_svg ${CMAKE_CURRENT_LIST_DIR}/zadadur.svg)
set(icon_output ${CMAKE_BINARY_DIR}/icons/hicolor)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(icon_pngs)
foreach(size 16 22 24 32 48 64 128 256 512)
  set(png ${icon_output}/${size}x${size}/apps/zadadur.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_output}/${size}x${size}/apps
    COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${icon_svg}
    DEPENDS ${icon_svg}
    COMMENT "Drawing the ${size}px application icon")
  list(APPEND icon_pngs ${png})
endforeach()
add_custom_target(zadadur_icons ALL DEPENDS ${icon_pngs})

set_target_properties(zadadur PROPERTIES INSTALL_RPATH "$ORIGIN/../${CMAKE_INSTALL_LIBDIR}/zadadur")
install(TARGETS zadadur RUNTIME DESTINATION bin)
install(TARGETS ZadadurShared LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/zadadur)
install(DIRECTORY ${ZADADUR_RESOURCES_OUTPUT}/ DESTINATION share/zadadur)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/zadadur.desktop DESTINATION share/applications)
install(DIRECTORY ${icon_output}/ DESTINATION share/icons/hicolor)
install(FILES ${icon_svg} DESTINATION share/icons/hicolor/scalable/apps)
