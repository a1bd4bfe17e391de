add_library(tolvar_methodtestsupport STATIC test_methods_support.cpp)
target_link_libraries(tolvar_methodtestsupport PUBLIC tolvar_settings tolvar_testsupport tolvar_storetestsupport Qt6::Test)

tolvar_add_test(NAME test_methods SOURCES test_methods.cpp LIBS tolvar_methodtestsupport tolvar_storetestsupport tolvar_demo Qt6::Gui TIMEOUT 300)
tolvar_add_test(NAME test_web SOURCES test_web.cpp LIBS tolvar_testsupport tolvar_demo Qt6::Gui Qt6::Network Qt6::Sql)
target_compile_definitions(test_web PRIVATE TOLVAR_APPSERVER="$<TARGET_FILE:tolvar-appserver>")
add_dependencies(test_web tolvar-appserver)
tolvar_add_test(NAME test_methods_concurrency SOURCES test_methods_concurrency.cpp
  LIBS tolvar_methodtestsupport tolvar_storetestsupport TIMEOUT 300)
tolvar_add_test(NAME test_methods_crash SOURCES test_methods_crash.cpp
  LIBS tolvar_methodtestsupport tolvar_demo Qt6::Gui LABELS slow TIMEOUT 120)
target_compile_definitions(test_methods_crash PRIVATE TOLVAR_APPSERVER="$<TARGET_FILE:tolvar-appserver>")
add_dependencies(test_methods_crash tolvar-appserver)
# Both empty the PostgreSQL test database when there is one: never beside each other or the store tests.
set_tests_properties(test_methods test_methods_concurrency PROPERTIES RESOURCE_LOCK tolvar_test_pg)

tolvar_add_test(NAME test_content_methods SOURCES test_content_methods.cpp
  LIBS tolvar_storetestsupport tolvar_server tolvar_data tolvar_appserver Qt6::Gui TIMEOUT 300)
set_tests_properties(test_content_methods PROPERTIES RESOURCE_LOCK tolvar_test_pg)
# The order history and account methods and the payment page, through the client's proxy.
add_library(tolvar_historytestsupport STATIC history_test_support.cpp)
target_link_libraries(tolvar_historytestsupport PUBLIC tolvar_settings tolvar_server tolvar_data)
tolvar_add_test(NAME test_history_methods SOURCES test_history_methods.cpp
  LIBS tolvar_historytestsupport tolvar_methodtestsupport tolvar_storetestsupport tolvar_demo Qt6::Gui TIMEOUT 300)
set_tests_properties(test_history_methods PROPERTIES RESOURCE_LOCK tolvar_test_pg)
tolvar_add_test(NAME test_payment_page SOURCES test_payment_page.cpp
  LIBS tolvar_historytestsupport tolvar_testsupport tolvar_demo Qt6::Gui Qt6::Network Qt6::Sql)
# Who may call what: workstations, scoped parameters and the budget of unknown callers.
tolvar_add_test(NAME test_access SOURCES test_access.cpp LIBS tolvar_testsupport tolvar_demo Qt6::Gui Qt6::Sql)
