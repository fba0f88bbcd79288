# The layers as libraries, lowest first. A layer may include and link only the layers below
# it; tests/unit/layering_test.cpp fails when a file includes a header of a higher layer, and
# only gigsmith_sdl (and the executables) may use SDL.
#
# Sources are taken from the layer's folders, so adding a file needs no change here.
function(gigsmith_layer target)
  cmake_parse_arguments(L "" "" "FOLDERS;LINKS" ${ARGN})
  set(sources)
  foreach(folder ${L_FOLDERS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    # A layer whose folders hold no code yet still links the layers below it.
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${L_LINKS})
    return()
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${L_LINKS})
  gigsmith_warnings(${target})
endfunction()

# engine/core and engine/ui: objects, scenes, routines, reflection, layout, widgets (no SDL).
gigsmith_layer(gigsmith_engine FOLDERS engine/core engine/ui LINKS pugixml::pugixml)
# services/: the platform services the game talks to, as interfaces with local backends.
gigsmith_layer(gigsmith_services FOLDERS services LINKS gigsmith_engine nlohmann_json::nlohmann_json)
# The manager and its rules (no SDL).
gigsmith_layer(gigsmith_game FOLDERS core simulation activities business LINKS gigsmith_services)
# Scene controllers, menus, panels and widgets of the game.
gigsmith_layer(gigsmith_ui FOLDERS scene frontend widgets LINKS gigsmith_game)
# The version label shows the project's version.
target_compile_definitions(gigsmith_ui PRIVATE GIGSMITH_VERSION="${PROJECT_VERSION}")

# engine/sdl: the SDL2 backend (window, renderer, text, sprites, audio, input events).
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
file(GLOB_RECURSE gigsmith_sdl_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/engine/sdl/*.cpp)
if(gigsmith_sdl_sources)
  add_library(gigsmith_sdl STATIC ${gigsmith_sdl_sources})
else()
  add_library(gigsmith_sdl INTERFACE)
endif()
if(gigsmith_sdl_sources)
  target_include_directories(gigsmith_sdl PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(gigsmith_sdl PUBLIC gigsmith_engine PkgConfig::SDL2)
  gigsmith_warnings(gigsmith_sdl)
else()
  target_link_libraries(gigsmith_sdl INTERFACE gigsmith_engine PkgConfig::SDL2)
endif()
