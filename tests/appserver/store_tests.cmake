# Store tests run on SQLite always and on PostgreSQL when TOLVAR_TEST_PG names a server
# (postgresql://user@host:port/db, a user that may drop the public schema and create pg_trgm).
add_library(tolvar_storetestsupport STATIC test_store_support.cpp)
target_link_libraries(tolvar_storetestsupport PUBLIC tolvar_settings tolvar_store Qt6::Test)

tolvar_add_test(NAME test_store SOURCES test_store.cpp LIBS tolvar_storetestsupport tolvar_demo TIMEOUT 300)
# Every test that empties the PostgreSQL test database takes it for itself.
set_tests_properties(test_store PROPERTIES RESOURCE_LOCK tolvar_test_pg)
