# Warnings of the project's own code are errors, with GCC and Clang alike and in the
# sanitizer build too. Code we do not write keeps its warnings as warnings: the headers of
# Qt and the other libraries come in as system headers, and the generated sources (moc,
# rcc) are left out below.

option(LYR_WERROR "Treat warnings in the project's own sources as errors" ON)

# Designated initialisers leave the members they do not name at their defaults on
# purpose; GCC before 14 warns about every such member.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 14)
  add_compile_options(-Wno-missing-field-initializers)
endif()

# lyr_werror_own_sources(): marks every hand-written C++ source of every target below
# the project folder. Call it once all targets exist.
function(lyr_werror_own_sources)
  if(NOT LYR_WERROR)
    return()
  endif()
  _lyr_targets_below("${PROJECT_SOURCE_DIR}" targets)
  foreach(target IN LISTS targets)
    get_target_property(sources ${target} SOURCES)
    if(NOT sources)
      continue()
    endif()
    get_target_property(folder ${target} SOURCE_DIR)
    foreach(source IN LISTS sources)
      if(NOT source MATCHES "\\.cpp$" OR source MATCHES "^\\$<")
        continue()
      endif()
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${folder}")
      get_source_file_property(generated "${source}" TARGET_DIRECTORY ${target} GENERATED)
      if(generated)
        continue()
      endif()
      # Sources that two targets share are marked once.
      get_source_file_property(options "${source}" TARGET_DIRECTORY ${target} COMPILE_OPTIONS)
      if(NOT "-Werror" IN_LIST options)
        set_property(SOURCE "${source}" TARGET_DIRECTORY ${target} APPEND PROPERTY COMPILE_OPTIONS -Werror)
      endif()
    endforeach()
  endforeach()
endfunction()

# _lyr_targets_below(FOLDER RESULT): the targets of FOLDER and of every folder added below it.
function(_lyr_targets_below folder result)
  get_directory_property(found DIRECTORY "${folder}" BUILDSYSTEM_TARGETS)
  get_directory_property(below DIRECTORY "${folder}" SUBDIRECTORIES)
  foreach(subfolder IN LISTS below)
    _lyr_targets_below("${subfolder}" more)
    list(APPEND found ${more})
  endforeach()
  set(${result} ${found} PARENT_SCOPE)
endfunction()
