# Run by `cmake --install`: installs the desktop entry with the whole path of the installed program, so that the menu
# starts it from any prefix, whether or not PATH names it.
# Given: pier_entry (the entry in the sources), pier_bindir and pier_applications (relative to the prefix, or whole).

cmake_path(ABSOLUTE_PATH pier_bindir BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" OUTPUT_VARIABLE program)
cmake_path(APPEND program pearl-pier)
# A path with anything but plain characters goes in double quotes, where the entry's format wants \ before " ` $ and \,
# and each \ doubled once more as in every value of the file.
if(program MATCHES "[^A-Za-z0-9_./+-]")
    string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" program "${program}")
    string(REPLACE "\\" "\\\\" program "\"${program}\"")
endif()

file(READ "${pier_entry}" entry)
string(REPLACE "\nExec=pearl-pier\n" "\nExec=${program}\n" entry "${entry}")
cmake_path(ABSOLUTE_PATH pier_applications BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" OUTPUT_VARIABLE folder)
cmake_path(GET pier_entry FILENAME name)
set(installed "$ENV{DESTDIR}${folder}/${name}")
message(STATUS "Installing: ${installed}")
file(WRITE "${installed}" "${entry}")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${folder}/${name}")
