# The connection to the program's SQLite database file and the record
# statements that the chemical and house tables share. Included by every
# module that needs it; the guard defines the library once.
include_guard(GLOBAL)

add_library(dwello_database STATIC
  ${CMAKE_CURRENT_LIST_DIR}/Database.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Database.h
)
target_include_directories(dwello_database PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(dwello_database PUBLIC Qt6::Core Qt6::Sql)
