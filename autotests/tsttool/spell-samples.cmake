# Every word of the sample sources must be known to hunspell's Russian dictionary.
#   cmake -DHUNSPELL=hunspell -DSOURCES=samples -P spell-samples.cmake
file(GLOB sources "${SOURCES}/*.tsts")
if(NOT sources)
  message(FATAL_ERROR "no sample sources in ${SOURCES}")
endif()
foreach(source IN LISTS sources)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 "${HUNSPELL}" -d ru_RU -i UTF-8 -l "${source}"
    RESULT_VARIABLE status OUTPUT_VARIABLE unknown ERROR_VARIABLE problem)
  if(NOT status EQUAL 0 OR problem)
    message(SEND_ERROR "hunspell failed on ${source}: ${problem}")
  elseif(unknown)
    message(SEND_ERROR "words the Russian dictionary does not know in ${source}:\n${unknown}")
  endif()
endforeach()
