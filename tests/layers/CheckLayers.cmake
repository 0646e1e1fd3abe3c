# Fails when a source file includes a header of a higher layer. The layers,
# bottom up (docs/ARCHITECTURE.md): core; the settings model and platform;
# table; records, net, online, extras (their codecs with them); app. A file may
# include its own layer and the layers below. The session code of net/ and
# online/ (outside their dialogs/ folders) reads no dialog library: besides its
# own subsystem only core, the settings and platform.
#   cmake -DROOT=<source folder> -P CheckLayers.cmake

if(NOT ROOT)
  message(FATAL_ERROR "CheckLayers: ROOT is not set")
endif()

function(layer_of path out)
  if(path MATCHES "^core/")
    set(layer 0)
  elseif(path MATCHES "^(settings|platform)/")
    set(layer 1)
  elseif(path MATCHES "^table/")
    set(layer 2)
  elseif(path MATCHES "^(records|net|online|extras)/")
    set(layer 3)
  elseif(path MATCHES "^app/")
    set(layer 4)
  else()
    set(layer -1)
  endif()
  set(${out} ${layer} PARENT_SCOPE)
endfunction()

set(violations "")
set(checked 0)
foreach(dir core settings platform table records net online extras app)
  file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/${dir}/*.h ${ROOT}/${dir}/*.cpp)
  foreach(source ${sources})
    layer_of(${source} own)
    file(STRINGS ${ROOT}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
    foreach(line ${includes})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" header "${line}")
      layer_of(${header} theirs)
      if(theirs GREATER own)
        string(APPEND violations "  ${source} includes ${header}\n")
      elseif(source MATCHES "^(net|online)/" AND NOT source MATCHES "^(net|online)/dialogs/")
        string(REGEX MATCH "^[a-z]+" subsystem "${source}")
        if(theirs GREATER 1 AND NOT header MATCHES "^${subsystem}/")
          string(APPEND violations "  ${source} (session code) includes ${header}\n")
        endif()
      endif()
    endforeach()
    math(EXPR checked "${checked} + 1")
  endforeach()
endforeach()

if(checked EQUAL 0)
  message(FATAL_ERROR "CheckLayers: no source files under ${ROOT}")
endif()
if(violations)
  message(FATAL_ERROR "Includes of a higher layer:\n${violations}")
endif()
message(STATUS "CheckLayers: ${checked} files follow the layers")
