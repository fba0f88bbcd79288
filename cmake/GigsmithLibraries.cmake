# The layers as libraries, lowest first. A layer may include and link only the layers it links
# (directly or through them); tests/unit/engine/layering_test.cpp reads the table this file
# writes (gigsmith_layers.txt in the build folder: each layer's folders and links) and fails
# when a file includes a header of a layer its own does not link, or SDL without linking it.
#
# Sources are taken from the layer's folders, so adding a file needs no change here.

# Records a target as a layer for the table: its folders (the links are read from the target).
function(gigsmith_declare_layer target)
  cmake_parse_arguments(L "" "" "FOLDERS" ${ARGN})
  set_property(TARGET ${target} PROPERTY GIGSMITH_FOLDERS ${L_FOLDERS})
  set_property(GLOBAL APPEND PROPERTY GIGSMITH_LAYERS ${target})
endfunction()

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
  else()
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${L_LINKS})
    gigsmith_warnings(${target})
  endif()
  gigsmith_declare_layer(${target} FOLDERS ${L_FOLDERS})
endfunction()

# Writes the layer table from the link graph: one line per layer, "target<TAB>folders<TAB>links",
# lists separated by ';'. Call it once every layer is declared and linked.
function(gigsmith_write_layer_table)
  get_property(layers GLOBAL PROPERTY GIGSMITH_LAYERS)
  set(table "")
  foreach(layer ${layers})
    get_target_property(folders ${layer} GIGSMITH_FOLDERS)
    get_target_property(type ${layer} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(links ${layer} INTERFACE_LINK_LIBRARIES)
    else()
      get_target_property(links ${layer} LINK_LIBRARIES)
    endif()
    if(NOT links)
      set(links "")
    endif()
    string(APPEND table "${layer}\t${folders}\t${links}\n")
  endforeach()
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/gigsmith_layers.txt CONTENT "${table}")
endfunction()

# engine/core: objects, scenes, routines, reflection, the log, files (no SDL).
gigsmith_layer(gigsmith_engine_core FOLDERS engine/core LINKS pugixml::pugixml)
# engine/ui: layout, widgets, audio, the draw list, on top of the objects (no SDL).
gigsmith_layer(gigsmith_engine FOLDERS engine/ui LINKS gigsmith_engine_core)
# services/: the platform services the game talks to, as interfaces with local backends.
gigsmith_layer(gigsmith_services FOLDERS services LINKS gigsmith_engine)
# The manager and its rules (no SDL).
gigsmith_layer(gigsmith_game FOLDERS core simulation activities business LINKS gigsmith_services)
# The office's widgets: the world's objects, the status bar, the shops. They know the rules but
# not the scenes above them; what they need of a scene is an interface of widgets/ the scene
# implements.
gigsmith_layer(gigsmith_widgets FOLDERS widgets LINKS gigsmith_game)
# The version label shows the project's version.
target_compile_definitions(gigsmith_widgets PRIVATE GIGSMITH_VERSION="${PROJECT_VERSION}")
# Scene controllers, menus and panels of the game.
gigsmith_layer(gigsmith_ui FOLDERS scene frontend LINKS gigsmith_widgets)

# engine/sdl: the SDL2 backend (window, renderer, text, sprites, audio, input events).
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf)
gigsmith_layer(gigsmith_sdl FOLDERS engine/sdl LINKS gigsmith_engine PkgConfig::SDL2)
# SDL_mixer is opened when the sound is (engine/sdl/sdl_mixer_device.cpp), not linked: only its
# header is needed to build.
pkg_check_modules(SDL2_MIXER REQUIRED SDL2_mixer)
target_include_directories(gigsmith_sdl PRIVATE ${SDL2_MIXER_INCLUDE_DIRS})
