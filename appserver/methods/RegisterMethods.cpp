/*
 * Registers every method group on one table sharing one store; only the session, catalogue,
 * content and customer groups take the options, such as the program version and the search row
 * limit.
 */
#include "MethodGroups.h"

namespace appserver {

void registerMethods(MethodTable &table, std::shared_ptr<Store> store, MethodOptions options)
{
    addSessionMethods(table, store, options);
    addCatalogueMethods(table, store, options);
    addCartMethods(table, store);
    addOrderMethods(table, store);
    addContentMethods(table, store, options);
    addCustomerMethods(table, store, options);
    addMessagingMethods(table, store);
    addReportMethods(table, store);
    addHistoryMethods(table, store);
    addAccountMethods(table, store);
    addQuickOrderMethods(table, store);
    addSuggestMethods(table, store);
}

} // namespace appserver
