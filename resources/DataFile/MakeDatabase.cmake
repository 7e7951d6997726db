# cmake -DSQLITE3=<sqlite3> -DDATABASE=<file> -DSQL_FILES=<a.sql;b.sql> -P MakeDatabase.cmake
# Creates DATABASE from the SQL files unless it exists. The file is built
# under a temporary name and moved into place only when every statement
# succeeded, so a failed build leaves no half-filled database behind.
if(EXISTS "${DATABASE}")
  return()
endif()

set(partial "${DATABASE}.partial")
file(REMOVE "${partial}")
set(commands)
foreach(sql ${SQL_FILES})
  list(APPEND commands ".read '${sql}'")
endforeach()
execute_process(
  COMMAND "${SQLITE3}" -bail "${partial}" ${commands}
  RESULT_VARIABLE result
  ERROR_VARIABLE errors
)
if(NOT result EQUAL 0)
  file(REMOVE "${partial}")
  message(FATAL_ERROR "Building ${DATABASE} failed: ${errors}")
endif()
file(RENAME "${partial}" "${DATABASE}")
message(STATUS "Built ${DATABASE}")
