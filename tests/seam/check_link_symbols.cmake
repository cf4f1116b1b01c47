# Every library links what it uses: a symbol that a project library leaves
# undefined and another project library defines must come from a library of
# its own link closure (GRAPH: link_graph.cmake's links; FILES: the built
# static libraries, "target|file" a line; NM: the symbol lister). A library
# that used one above it without linking it would hide a cycle that only the
# order of the programs' link lines keeps working.
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/link_graph.cmake)
vg95_read_link_graph(${GRAPH})

file(STRINGS ${FILES} lines)
set(libraries "")
foreach(line IN LISTS lines)
  string(REPLACE "|" ";" fields "${line}")
  list(GET fields 0 target)
  list(GET fields 1 file_${target})
  list(APPEND libraries ${target})
endforeach()

# Which library defines each strong global symbol (weak ones, inline
# functions and template instances, are everybody's).
foreach(library IN LISTS libraries)
  execute_process(COMMAND ${NM} -g --defined-only -P ${file_${library}}
    OUTPUT_VARIABLE out RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${NM} can't read ${file_${library}}")
  endif()
  string(REGEX MATCHALL "[^\n ]+ [TDBRC] " defined "${out}")
  foreach(entry IN LISTS defined)
    string(REGEX REPLACE " . $" "" symbol "${entry}")
    set_property(GLOBAL PROPERTY "defined ${symbol}" ${library})
  endforeach()
endforeach()

set(offenders "")
foreach(library IN LISTS libraries)
  # The link closure: the library and all it links, directly or not.
  set(closure "")
  set(pending ${library})
  while(pending)
    list(POP_FRONT pending current)
    if(NOT current IN_LIST closure)
      list(APPEND closure ${current})
      list(APPEND pending ${links_${current}})
    endif()
  endwhile()
  execute_process(COMMAND ${NM} -u -P ${file_${library}} OUTPUT_VARIABLE out)
  string(REGEX MATCHALL "[^\n ]+ U" used "${out}")
  list(REMOVE_DUPLICATES used)
  set(missing "")
  foreach(entry IN LISTS used)
    string(REGEX REPLACE " U$" "" symbol "${entry}")
    get_property(owner GLOBAL PROPERTY "defined ${symbol}")
    if(owner AND NOT owner IN_LIST closure)
      list(APPEND missing "${owner}")
      set(example_${owner} ${symbol})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES missing)
  foreach(owner IN LISTS missing)
    list(APPEND offenders "${library} uses ${example_${owner}} of ${owner} without linking it")
  endforeach()
endforeach()

if(offenders)
  list(JOIN offenders "\n" text)
  message(FATAL_ERROR "libraries use what they don't link:\n${text}")
endif()
