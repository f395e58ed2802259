# The browser build (emcc, WebAssembly + WebGL 2): the same libraries and sources as the desktop
# build, with the dependencies cmake/web/deps.sh built into the user's cache, and the page around it.
if(NOT ASEDIO_WEB_DEPS)
  message(FATAL_ERROR "the browser build needs -DASEDIO_WEB_DEPS=<cache>/web-deps.cmake (scripts/web writes it)")
endif()
include(${ASEDIO_WEB_DEPS})

# The map reader catches the JSON parser's exceptions, so they must work in WebAssembly too.
set(ASEDIO_WEB_FLAGS -fexceptions)
# clang 14 takes coroutines from <experimental/coroutine> (see platform/core/Coroutine.h) and warns
# that it will stop doing so; this toolchain is fixed, so the warning tells nothing. (Both, like the
# compatibility header, for C++ alone: musl's maths sources are C.)
add_compile_options(${ASEDIO_WEB_FLAGS} "$<$<COMPILE_LANGUAGE:CXX>:-Wno-deprecated-experimental-coroutine>"
                    "$<$<COMPILE_LANGUAGE:CXX>:-include${PROJECT_SOURCE_DIR}/cmake/web/include/WebCompat.h>")
add_link_options(${ASEDIO_WEB_FLAGS})

# Header-only Debian packages, each through a folder of its own so no other system header leaks in.
set(web_headers ${CMAKE_BINARY_DIR}/web-headers)
file(MAKE_DIRECTORY ${web_headers})
foreach(dir glm nlohmann CLI stb)
  if(NOT EXISTS ${web_headers}/${dir})
    file(CREATE_LINK /usr/include/${dir} ${web_headers}/${dir} SYMBOLIC)
  endif()
endforeach()

function(web_interface name)
  add_library(${name} INTERFACE IMPORTED)
  cmake_parse_arguments(arg "" "" "INCLUDES;LIBS" ${ARGN})
  if(arg_INCLUDES)
    target_include_directories(${name} SYSTEM INTERFACE ${arg_INCLUDES})
  endif()
  if(arg_LIBS)
    target_link_libraries(${name} INTERFACE ${arg_LIBS})
  endif()
endfunction()

web_interface(web_headers INCLUDES ${web_headers} ${web_headers}/stb)
web_interface(web_sdl2 INCLUDES ${ASEDIO_WEB_SDL2_PREFIX}/include/SDL2 LIBS ${ASEDIO_WEB_SDL2_PREFIX}/lib/libSDL2.a)
set(bullet_lib ${ASEDIO_WEB_BULLET_PREFIX}/lib)
web_interface(web_bullet INCLUDES ${ASEDIO_WEB_BULLET_PREFIX}/include/bullet
              LIBS ${bullet_lib}/libBulletDynamics.a
                   ${bullet_lib}/libBulletCollision.a ${bullet_lib}/libLinearMath.a)
web_interface(web_sqlite INCLUDES ${ASEDIO_WEB_SQLITE_PREFIX}/include LIBS ${ASEDIO_WEB_SQLITE_PREFIX}/lib/libsqlite3.a)
set(recast_lib ${ASEDIO_WEB_RECAST_PREFIX}/lib)
web_interface(web_recast INCLUDES ${ASEDIO_WEB_RECAST_PREFIX}/include/recastnavigation
              LIBS ${recast_lib}/libDetourCrowd.a ${recast_lib}/libDetour.a ${recast_lib}/libRecast.a)
# Named as find_package(ZLIB) names it on the desktop, so both builds link the same target.
web_interface(ZLIB::ZLIB INCLUDES ${ASEDIO_WEB_ZLIB_PREFIX}/include LIBS ${ASEDIO_WEB_ZLIB_PREFIX}/lib/libz.a)
# libepoxy's place is taken by a header over WebGL 2's own functions.
web_interface(web_gl INCLUDES ${PROJECT_SOURCE_DIR}/cmake/web/include)

set(src ${PROJECT_SOURCE_DIR}/src)
# The same check of the includes against the layers as the desktop build's.
add_custom_target(asedio_layers ALL
                  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${src} -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake
                  COMMENT "Checking includes against the layers" VERBATIM)
asedio_library(asedio_platform ${src}/platform/*.cpp)
add_dependencies(asedio_platform asedio_layers)
target_link_libraries(asedio_platform PUBLIC web_headers web_sqlite web_bullet web_recast ZLIB::ZLIB)
# CMake knows no whole-archive link for emscripten; wasm-ld takes the same flags as GNU ld.
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)
# musl's maths as the desktop has them (CMakeLists.txt): the same code as emscripten's libc, but ours
# to keep, whatever a later emscripten does with its own.
target_link_libraries(asedio_platform PUBLIC "$<LINK_LIBRARY:WHOLE_ARCHIVE,asedio_maths>")

asedio_library(asedio_game ${src}/match/*.cpp ${src}/horde/*.cpp ${src}/player/*.cpp ${src}/shops/*.cpp
               ${src}/frontend/*.cpp ${src}/services/*.cpp)
target_link_libraries(asedio_game PUBLIC asedio_platform)

asedio_library(asedio_procedural ${src}/procedural/*.cpp)
target_link_libraries(asedio_procedural PUBLIC asedio_platform)

asedio_library(asedio_maps ${src}/maps/*.cpp)
target_link_libraries(asedio_maps PUBLIC asedio_game)
# The maps are packed into the page's file system at /assets/maps.
target_compile_definitions(asedio_maps PRIVATE ASEDIO_SOURCE_DIR="/")

asedio_library(asedio_content ${src}/content/*.cpp)
target_link_libraries(asedio_content PUBLIC asedio_maps asedio_game asedio_procedural)

# The bot is linked for the recorder's sake (a bot's match keeps the bot's count of its shots); the
# page plays none. The session records every match of the page, as the desktop's runs do.
asedio_library(asedio_bot ${src}/bot/*.cpp)
target_link_libraries(asedio_bot PUBLIC asedio_content)
asedio_library(asedio_session ${src}/session/*.cpp)
target_link_libraries(asedio_session PUBLIC asedio_bot)
# A replay names the build that made it; the desktop re-plays the page's only when both say the same.
target_compile_definitions(asedio_session PRIVATE ASEDIO_VERSION="${PROJECT_VERSION}")

# As on the desktop, the renderer links only what it may include.
asedio_library(asedio_render ${src}/render/*.cpp)
target_link_libraries(asedio_render PUBLIC asedio_procedural web_sdl2 web_gl)

# The window build's glue as it is, and the browser's own run in app/web. The page has no command
# line, no headless or scripted runs and no process signals, so those parts stay out.
file(GLOB app_sources CONFIGURE_DEPENDS ${src}/app/*.cpp ${src}/app/web/*.cpp)
foreach(desktop_only main CommandLine WindowRun HeadlessRun InputScript StopSignals Report DesktopHttpClient)
  list(REMOVE_ITEM app_sources ${src}/app/${desktop_only}.cpp)
endforeach()
asedio_unity_exclusions(${app_sources})
add_executable(asedio ${app_sources})
# EM_ASM's JavaScript names its arguments $0, $1...
target_compile_options(asedio PRIVATE ${ASEDIO_WARNINGS} -Wno-dollar-in-identifier-extension)
target_include_directories(asedio PRIVATE ${src})
# The page plays no bot: the headless runs that drive one stay out.
target_link_libraries(asedio PRIVATE asedio_render asedio_content asedio_session)
target_compile_definitions(asedio PRIVATE ASEDIO_VERSION="${PROJECT_VERSION}")

# The page: index.html around asedio.js / asedio.wasm / asedio.data in one folder, served as is.
set(site ${CMAKE_BINARY_DIR}/site)
set_target_properties(asedio PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${site} SUFFIX ".js")
set(font /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
target_link_options(asedio PRIVATE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
  -sENVIRONMENT=web -sEXIT_RUNTIME=0
  # SDL's own JavaScript (audio start-up, its callbacks) calls these runtime helpers.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PROJECT_SOURCE_DIR}/cmake/web/runtime-helpers.json
  -sEXPORTED_FUNCTIONS=[_main,_malloc,_free]
  -sEXPORTED_RUNTIME_METHODS=[ccall,UTF8ToString]
  -lidbfs.js
  # The games server is reached with the browser's fetch (app/web/WebHttpClient).
  -sFETCH=1
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets/maps@/assets/maps"
  "SHELL:--preload-file ${font}@${font}")
# A changed map or font packs the data file anew.
file(GLOB shipped_maps CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/maps/*)
set_property(TARGET asedio APPEND PROPERTY LINK_DEPENDS ${font} ${shipped_maps})
file(GLOB web_pages CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/cmake/web/page/*)
foreach(page ${web_pages})
  get_filename_component(page_name ${page} NAME)
  configure_file(${page} ${site}/${page_name} COPYONLY)
endforeach()

# The installed page's icons, painted by the game's own zombie painter in a small program run by node.
add_executable(asedio_app_icons ${src}/app/web/icons/AppIcons.cpp)
target_compile_options(asedio_app_icons PRIVATE ${ASEDIO_WARNINGS})
target_include_directories(asedio_app_icons PRIVATE ${src})
target_link_libraries(asedio_app_icons PRIVATE asedio_procedural)
set_target_properties(asedio_app_icons PROPERTIES SUFFIX ".js")
target_link_options(asedio_app_icons PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1
                    # node 20 has a fetch of its own, which the loader would try on a file path.
                    -sWASM_ASYNC_COMPILATION=0)
find_program(ASEDIO_NODE node REQUIRED)
set(app_icons ${site}/icon-192.png ${site}/icon-512.png)
add_custom_command(OUTPUT ${app_icons}
                   COMMAND ${ASEDIO_NODE} $<TARGET_FILE:asedio_app_icons> ${site} 192 512
                   DEPENDS asedio_app_icons COMMENT "Painting the page's icons" VERBATIM)

# The service worker names the build's version (a hash of its files), so it is written after all of
# them; a target without outputs runs at every build and rewrites the worker only when it changed.
find_program(ASEDIO_PYTHON NAMES python3 REQUIRED)
add_custom_target(asedio_offline ALL
                  COMMAND ${ASEDIO_PYTHON} ${PROJECT_SOURCE_DIR}/cmake/web/stamp_version.py ${site}
                          ${PROJECT_SOURCE_DIR}/cmake/web/sw.js.in
                  DEPENDS asedio ${app_icons} ${PROJECT_SOURCE_DIR}/cmake/web/sw.js.in
                  COMMENT "Stamping the service worker with the build's version" VERBATIM)
