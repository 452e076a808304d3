# The installation disk: the installer, the extractor and the seventeen archives.

# Programs are named by their targets, other files by their paths.
function(disk_file_path variable file)
  if(TARGET ${file})
    set(file $<TARGET_FILE:${file}>)
  endif()
  set(${variable} ${file} PARENT_SCOPE)
endfunction()

# disk_archive(<name> <file>...)
function(disk_archive name)
  set(archive ${PLENDA_DISK_DIR}/${name}.zip)
  set(stage ${CMAKE_CURRENT_BINARY_DIR}/${name}.stage)
  file(MAKE_DIRECTORY ${stage})
  foreach(file IN LISTS ARGN)
    disk_file_path(path ${file})
    cmake_path(GET file FILENAME member)
    list(APPEND paths ${path})
    list(APPEND members ${member})
  endforeach()
  add_custom_command(
    OUTPUT ${archive}
    COMMAND ${CMAKE_COMMAND} -E copy ${paths} .
    COMMAND ${CMAKE_COMMAND} -E tar cf ${archive} --format=zip ${members}
    WORKING_DIRECTORY ${stage}
    DEPENDS ${ARGN}
    COMMENT "Packing ${name}.zip"
    VERBATIM)
  set(disk_files ${disk_files} ${archive} PARENT_SCOPE)
endfunction()

file(MAKE_DIRECTORY ${PLENDA_DISK_DIR})
foreach(program bwlinst pkunzjr)
  add_custom_command(
    OUTPUT ${PLENDA_DISK_DIR}/${program}
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:${program}> ${PLENDA_DISK_DIR}
    DEPENDS ${program}
    COMMENT "Copying ${program} to the disk"
    VERBATIM)
  list(APPEND disk_files ${PLENDA_DISK_DIR}/${program})
endforeach()

foreach(program sl_test bwl245 bwl247 bwl244 bwlsave rtdemo2)
  disk_archive(${program} ${program})
endforeach()
foreach(name zevdprod zevdcat zevdtext zevsad1 zevsad2 zevsad3 zevsad4 zevdcomp)
  string(TOUPPER ${name} data_file)
  disk_archive(${name} ${PLENDA_DATA_DIR}/${data_file}.KPL)
endforeach()
disk_archive(bwlmain bwlmain zevon bwl b tutor)
disk_archive(bwlprt ${PROJECT_SOURCE_DIR}/data/bwlprt.pdb)
disk_archive(bwl2 ${PROJECT_SOURCE_DIR}/data/bwl2)

add_custom_target(disk ALL DEPENDS ${disk_files})
add_dependencies(disk sample_data)
add_dependencies(suite disk)
