# The tests' temporary folder FOLDER: MODE "empty" makes it an empty folder,
# and RUNTIME an empty runtime folder that only its owner may enter; MODE
# "check" fails, naming them, when files or folders are left in FOLDER.
if(MODE STREQUAL "empty")
  file(REMOVE_RECURSE ${FOLDER} ${RUNTIME})
  file(MAKE_DIRECTORY ${FOLDER} ${RUNTIME})
  file(CHMOD ${RUNTIME} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
elseif(MODE STREQUAL "check")
  file(GLOB left LIST_DIRECTORIES true RELATIVE ${FOLDER} ${FOLDER}/* ${FOLDER}/.*)
  if(left)
    list(JOIN left "\n  " names)
    message(FATAL_ERROR "The tests left in ${FOLDER}:\n  ${names}")
  endif()
else()
  message(FATAL_ERROR "MODE is empty or check")
endif()
