cmake_minimum_required(VERSION 3.20)
# Checks that the library's layers include only downwards: every quoted include of a
# quorvel/ header in a layer's folder must name a folder of the same layer or one below it.
# Pane folders may not include the window system's own classes either: panes reach the host
# through Window, SubPane, MainWindow, the pen and the interface layer. The live display
# (host/live) is optional: no other folder of the library includes it, only programs do.
#
#   cmake -DSOURCE_DIR=<repository> -P tests/LayerIncludes.cmake
#
# Rank of each folder; a folder may include folders of equal or lower rank.
set(ranks
  host/objects=0 host/graphics=1 host/windows=2 host/interface=3 host/live=3 foundation=4
  spin=5 valuators=5 pictures=5 grids=5 tree=5)
# The window system and its parts: headers no pane folder may include.
set(window_system_headers
  WindowSystem NativeWindow WindowClassTable TimerQueue InputFocus DeviceContextTable
  NonClientFrame PaintCycle MessageDelivery HitTester MessagePump HostContext KeyState
  DisplayBackend HeadlessDisplay)

function(rank_of folder out)
  set(result "")
  foreach(entry IN LISTS ranks)
    string(REPLACE "=" ";" pair ${entry})
    list(GET pair 0 name)
    list(GET pair 1 rank)
    if(folder STREQUAL name)
      set(result ${rank})
    endif()
  endforeach()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

set(faults "")
foreach(entry IN LISTS ranks)
  string(REPLACE "=" ";" pair ${entry})
  list(GET pair 0 folder)
  list(GET pair 1 rank)
  file(GLOB_RECURSE files ${SOURCE_DIR}/quorvel/${folder}/*.h ${SOURCE_DIR}/quorvel/${folder}/*.cpp)
  foreach(file IN LISTS files)
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]+[\"<]quorvel/")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE ".*[\"<]quorvel/(.*)/([^/]*)\\.h[\">].*" "\\1;\\2" target "${line}")
      list(GET target 0 included_folder)
      list(GET target 1 header)
      rank_of(${included_folder} included_rank)
      file(RELATIVE_PATH where ${SOURCE_DIR} ${file})
      if(included_rank STREQUAL "")
        list(APPEND faults "${where}: includes a folder of no layer: ${line}")
      elseif(included_rank GREATER rank)
        list(APPEND faults "${where}: includes a higher layer: ${line}")
      elseif(included_folder STREQUAL "host/live" AND NOT folder STREQUAL "host/live")
        list(APPEND faults "${where}: includes the optional live display: ${line}")
      elseif(rank GREATER 3 AND included_folder STREQUAL "host/windows"
             AND header IN_LIST window_system_headers)
        list(APPEND faults "${where}: a pane folder includes the window system: ${line}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n" report)
  message(FATAL_ERROR "Upward includes:\n${report}")
endif()
message(STATUS "Every layer includes only its own layer and those below it")
