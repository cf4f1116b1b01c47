# The lists of what is not built yet in README.md: every source file whose
# comments carry the fixed phrase "Not built yet.", by folder; and every row
# of the window table (shell/window_table.cpp) that has a window kind but no
# class yet, whose command answers "這個功能尚未完成。". Run from anywhere:
#   cmake -DROOT=<checkout> -P tools/not_built_yet.cmake            prints it
#   cmake -DROOT=<checkout> -DMODE=check -P tools/not_built_yet.cmake
#       fails when README.md's lists differ (the test seam.ReadmeListsWhatIsNotBuiltYet)
#   cmake -DROOT=<checkout> -DMODE=write -P tools/not_built_yet.cmake
#       rewrites README.md's lists
cmake_minimum_required(VERSION 3.25)
get_filename_component(ROOT "${ROOT}" ABSOLUTE)
file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/*.h ${ROOT}/*.cpp)
list(SORT files)
set(folders "")
foreach(f IN LISTS files)
  if(f MATCHES "^(build|tests|tools|\\.git)/")
    continue()
  endif()
  file(STRINGS ${ROOT}/${f} hits ENCODING UTF-8 REGEX "Not built yet\\.")
  if(hits)
    get_filename_component(folder ${f} DIRECTORY)
    get_filename_component(name ${f} NAME)
    string(REPLACE "/" "_" key "${folder}")
    if(NOT folder IN_LIST folders)
      list(APPEND folders ${folder})
    endif()
    list(APPEND names_${key} "`${name}`")
  endif()
endforeach()
set(list_text "")
foreach(folder IN LISTS folders)
  string(REPLACE "/" "_" key "${folder}")
  list(JOIN names_${key} ", " names)
  string(APPEND list_text "- `${folder}/`: ${names}\n")
endforeach()
# The rows without a class: "{kind, nullptr, id}, // N Name" (a range
# "N-M Name" for rows alike, whose further lines carry no comment).
file(STRINGS ${ROOT}/shell/window_table.cpp rows ENCODING UTF-8 REGEX "nullptr, [0-9]+},.*// [0-9]")
set(rows_text "")
foreach(row IN LISTS rows)
  if(row MATCHES "^ *{0, nullptr")
    continue()  # a row with no window at all
  endif()
  string(REGEX REPLACE ".*// ([0-9]+(-[0-9]+)?) ([A-Za-z]+).*" "\\1;\\3" fields "${row}")
  list(GET fields 0 number)
  list(GET fields 1 name)
  if(number MATCHES "-")
    string(APPEND rows_text "- rows ${number}: `${name}`\n")
  else()
    string(APPEND rows_text "- row ${number}: `${name}`\n")
  endif()
endforeach()

set(blocks
  "<!-- the stand-ins marked \"Not built yet.\" (tools/not_built_yet.cmake) -->"
  "<!-- end of the stand-ins -->"
  "${list_text}"
  "<!-- the window rows without their window (tools/not_built_yet.cmake) -->"
  "<!-- end of the window rows -->"
  "${rows_text}")

if(NOT MODE)
  message("${list_text}\n${rows_text}")
  return()
endif()
file(READ ${ROOT}/README.md readme)
foreach(first 0 3)
  math(EXPR second "${first} + 1")
  math(EXPR third "${first} + 2")
  list(GET blocks ${first} begin_mark)
  list(GET blocks ${second} end_mark)
  list(GET blocks ${third} text)
  set(block "${begin_mark}\n${text}${end_mark}")
  string(FIND "${readme}" "${begin_mark}" begin_at)
  string(FIND "${readme}" "${end_mark}" end_at)
  if(begin_at EQUAL -1 OR end_at EQUAL -1)
    message(FATAL_ERROR "README.md has no list between\n${begin_mark}\nand\n${end_mark}")
  endif()
  string(LENGTH "${end_mark}" end_length)
  math(EXPR block_length "${end_at} + ${end_length} - ${begin_at}")
  string(SUBSTRING "${readme}" ${begin_at} ${block_length} current)
  if(MODE STREQUAL "write")
    string(REPLACE "${current}" "${block}" readme "${readme}")
  elseif(NOT current STREQUAL block)
    message(FATAL_ERROR "README.md's list differs from the sources; it should read\n${block}\n"
                        "(cmake -DROOT=. -DMODE=write -P tools/not_built_yet.cmake rewrites it)")
  endif()
endforeach()
if(MODE STREQUAL "write")
  file(WRITE ${ROOT}/README.md "${readme}")
endif()
