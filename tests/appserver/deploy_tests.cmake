# Two server processes behind HAProxy on a PostgreSQL cluster of the test's own.
tolvar_add_test(NAME test_scale_out SOURCES test_scale_out.cpp scale_out_support.cpp
  LIBS tolvar_methodtestsupport Qt6::Network Qt6::Sql TIMEOUT 180)
target_compile_definitions(test_scale_out PRIVATE TOLVAR_APPSERVER="$<TARGET_FILE:tolvar-appserver>"
  TOLVAR_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
add_dependencies(test_scale_out tolvar-appserver)
