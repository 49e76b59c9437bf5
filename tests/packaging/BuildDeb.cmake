# Builds the Debian package into a fresh folder before the DebPackage tests unpack it.
# Without dpkg's tools no package can be made: that is said here, and the tests skip.
#   cmake -DCPACK_COMMAND=... -DCPACK_CONFIG=... -DOUT=... -P BuildDeb.cmake
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")
foreach(tool dpkg-deb dpkg-shlibdeps file)
    find_program(found_${tool} ${tool})
    if(NOT found_${tool})
        message("${tool} is not installed (scripts/setup installs dpkg-dev and file): no package is built")
        return()
    endif()
endforeach()
execute_process(COMMAND "${CPACK_COMMAND}" --config "${CPACK_CONFIG}" -G DEB -B "${OUT}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cpack -G DEB failed (${result})")
endif()
