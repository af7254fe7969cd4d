# The layout library: ONE shared object built from the library's folders, named below as they are written.
# It is built with hidden symbols; what it offers carries VEK_EXPORT (VekExport.h).
add_library(VekLayout SHARED)
set_target_properties(VekLayout PROPERTIES CXX_VISIBILITY_PRESET hidden)
target_link_libraries(VekLayout PUBLIC VekSystem VekMath VekObjectModel VekSpecs VekSketcher VekMechanical VekDrafting
                                       VekAnnotation VekKnowledge)
vek_warnings(VekLayout)

# vek_layout_sources(<dir>): every .cpp under dir joins VekLayout, and every folder under dir that holds a header
# joins its include path (headers are included by file name). A new file needs no CMake edit; a named folder
# without sources is a configure error, so that a lost or misspelt folder cannot drop part of the library.
function(vek_layout_sources dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    message(FATAL_ERROR "vek_layout_sources: ${dir} holds no .cpp file")
  endif()
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${dir}/*.h)
  set(dirs "")
  foreach(header ${headers})
    get_filename_component(folder ${header} DIRECTORY)
    list(APPEND dirs ${folder})
  endforeach()
  list(REMOVE_DUPLICATES dirs)
  target_sources(VekLayout PRIVATE ${sources})
  target_include_directories(VekLayout PUBLIC ${dirs})
endfunction()

# The library's interfaces, its registration table and load-time set-up, then each module's src/ tree (one folder
# per subsystem).
foreach(dir interfaces registration VekTarnwick/src VekMoxProfile/src)
  vek_layout_sources(${PROJECT_SOURCE_DIR}/${dir})
endforeach()
