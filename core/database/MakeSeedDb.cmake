# cmake -DSQLITE3=<sqlite3 program> -DSQL=<seed sql> -DOUT=<database file> -P MakeSeedDb.cmake
# Builds the database next to its final place and moves it there only when complete.
get_filename_component(dir ${OUT} DIRECTORY)
file(MAKE_DIRECTORY ${dir})
file(CHMOD ${dir} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(tmp ${OUT}.tmp)
file(REMOVE ${tmp} ${tmp}-journal)
file(TOUCH ${tmp})
file(CHMOD ${tmp} PERMISSIONS OWNER_READ OWNER_WRITE)
execute_process(COMMAND ${SQLITE3} -bail -batch ${tmp}
    INPUT_FILE ${SQL} RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT err STREQUAL "")
    file(REMOVE ${tmp})
    message(FATAL_ERROR "seed database: ${err}")
endif()
file(RENAME ${tmp} ${OUT})
