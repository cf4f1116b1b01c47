cmake_minimum_required(VERSION 3.25)
# Only platform/ sees Qt, and only in its sources and its internal headers
# (platform/internal/): no other file, and no public header of platform/,
# includes a Qt header, declares or names a Qt class, or includes one of
# platform's internal headers (platform's test hooks aside). Build-time tools
# are not part of the programs and may use Qt directly, and so may their tests
# (tests/tools/).
file(GLOB_RECURSE files RELATIVE ${ROOT}
  ${ROOT}/*.h ${ROOT}/*.hpp ${ROOT}/*.cpp ${ROOT}/*.cc)
set(offenders "")
foreach(f IN LISTS files)
  if(f MATCHES "^(build[^/]*|\\.git|tools|tests/tools)/")
    continue()
  endif()
  if(f MATCHES "^platform/(internal/|[^/]*\\.cpp$|testing/[^/]*\\.cpp$)")
    continue()
  endif()
  file(STRINGS ${ROOT}/${f} lines ENCODING UTF-8)
  foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]*//")
      continue()
    endif()
    if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*[<\"](Q[A-Za-z]|Qt[A-Za-z]*/)"
       OR line MATCHES "(^|[^A-Za-z0-9_])Q[A-Z][a-z][A-Za-z0-9]*([^A-Za-z0-9_]|$)"
       OR (line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"platform/internal/" AND NOT f MATCHES "^platform/"))
      list(APPEND offenders "${f}: ${line}")
    endif()
  endforeach()
endforeach()
if(offenders)
  list(JOIN offenders "\n" text)
  message(FATAL_ERROR "Qt seen outside platform's sources and internal headers:\n${text}")
endif()
