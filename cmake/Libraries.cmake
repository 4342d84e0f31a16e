# Everything comes from the system's packages; scripts/packages.txt lists them.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(ADAPTED REQUIRED IMPORTED_TARGET sdl2 x11 glesv2 egl bullet stb freetype2 openal sndfile sqlite3 libcurl zlib)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
find_library(TINYGLTF tinygltf REQUIRED)

# The cloud save's client: tokens in the keyring, random secrets.
pkg_check_modules(CLOUD_LIBRARIES REQUIRED IMPORTED_TARGET openssl libsecret-1)
# Without their compile flags: glib's -pthread would not match the precompiled header.
add_library(cloud-libraries INTERFACE)
target_include_directories(cloud-libraries SYSTEM INTERFACE ${CLOUD_LIBRARIES_INCLUDE_DIRS})
target_link_libraries(cloud-libraries INTERFACE ${CLOUD_LIBRARIES_LINK_LIBRARIES} Threads::Threads)

# Desktop notifications over D-Bus, for the engine and for the test that serves them on a private bus.
pkg_check_modules(DESKTOP_BUS REQUIRED gio-2.0)
# Only the files that name it see its headers, so that the others keep their flags and their cache.
function(use_desktop_bus target file)
    set(flags)
    foreach(folder ${DESKTOP_BUS_INCLUDE_DIRS})
        list(APPEND flags -isystem ${folder})
    endforeach()
    set_source_files_properties(${file} TARGET_DIRECTORY ${target} PROPERTIES COMPILE_OPTIONS "${flags}")
    target_link_libraries(${target} PRIVATE ${DESKTOP_BUS_LINK_LIBRARIES})
endfunction()

# The cloud save's server, and the tests that run it.
find_package(nlohmann_json REQUIRED)
pkg_check_modules(SERVER_LIBRARIES REQUIRED IMPORTED_TARGET openssl sqlite3 libpq)

# What the engine's adapters use in their .cpp files, and no header shows.
add_library(engine-libraries INTERFACE)
target_link_libraries(engine-libraries INTERFACE PkgConfig::ADAPTED ${TINYGLTF} Threads::Threads)

find_library(RECAST Recast REQUIRED)
find_library(DETOUR Detour REQUIRED)
# Its allocator's header names its neighbours without the folder that they share.
find_path(RECAST_HEADERS RecastAlloc.h PATH_SUFFIXES recastnavigation REQUIRED)
add_library(navigation INTERFACE)
target_link_libraries(navigation INTERFACE ${RECAST} ${DETOUR})
target_include_directories(navigation SYSTEM INTERFACE ${RECAST_HEADERS})
