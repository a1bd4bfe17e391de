/*
 * Declares the per-group registration functions that registerMethods calls in turn, each adding
 * its methods to one MethodTable over a shared Store, plus small helpers the handlers share. The
 * parameter readers index the JSON array a handler receives and convert without checking, relying
 * on the table's kind check before the handler runs. streamResult shapes binary answers for
 * methods whose result is a stream with a byte count out parameter.
 */
#pragma once

#include "Methods.h"

#include "appserver/rpc/MethodTable.h"
#include "appserver/store/Pricing.h"
#include "appserver/store/Store.h"

namespace appserver {

void addSessionMethods(MethodTable &table, const std::shared_ptr<Store> &store, const MethodOptions &options);
void addCatalogueMethods(MethodTable &table, const std::shared_ptr<Store> &store, const MethodOptions &options);
void addCartMethods(MethodTable &table, const std::shared_ptr<Store> &store);
void addOrderMethods(MethodTable &table, const std::shared_ptr<Store> &store);
void addContentMethods(MethodTable &table, const std::shared_ptr<Store> &store, const MethodOptions &options);
void addCustomerMethods(MethodTable &table, const std::shared_ptr<Store> &store, const MethodOptions &options);
void addMessagingMethods(MethodTable &table, const std::shared_ptr<Store> &store);
void addReportMethods(MethodTable &table, const std::shared_ptr<Store> &store);
void addHistoryMethods(MethodTable &table, const std::shared_ptr<Store> &store);
void addAccountMethods(MethodTable &table, const std::shared_ptr<Store> &store);
void addQuickOrderMethods(MethodTable &table, const std::shared_ptr<Store> &store);
void addSuggestMethods(MethodTable &table, const std::shared_ptr<Store> &store);

// Parameter readers; the method table has already checked each value's JSON kind.
inline int intParam(const QJsonArray &params, int i) { return params.at(i).toInt(); }
inline double doubleParam(const QJsonArray &params, int i) { return params.at(i).toDouble(); }
inline QString stringParam(const QJsonArray &params, int i) { return params.at(i).toString(); }
// Takes four positions so the four rates can come from any parameters, in the order given.
inline Rates ratesParam(const QJsonArray &params, int first, int second, int third, int fourth)
{
    return {doubleParam(params, first), doubleParam(params, second), doubleParam(params, third),
            doubleParam(params, fourth)};
}

// A stream result: the bytes and, as the out parameter, their count.
inline MethodResult streamResult(const QByteArray &bytes)
{
    // The bytes travel Base64-encoded as text while the count is of the raw bytes, so 3 bytes give
    // 4 characters and a count of 3.
    return MethodResult{QString::fromLatin1(bytes.toBase64()), {qint64(bytes.size())}};
}

} // namespace appserver
