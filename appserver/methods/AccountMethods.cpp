/*
 * Registers the account methods in the method table. Each entry gives a name, scope checks on its
 * parameters, parameter and result types, and a handler. Every handler captures the shared store
 * and queries its database with the integer parameters. It then turns the rows into a wire packet
 * or a plain value.
 */
#include "CardReceipt.h"
#include "HistoryPackets.h"
#include "MethodGroups.h"

#include "appserver/store/CardPayments.h"
#include "appserver/store/Statement.h"

namespace appserver {

void addAccountMethods(MethodTable &table, const std::shared_ptr<Store> &store)
{
    using wire::Type;
    // Each access entry pairs a parameter index with a Scoped kind. For example, parameter 0 of
    // CariEkstreVer is checked as Customer.
    table.add({.name = QStringLiteral("CariEkstreVer"),
               .access = Access::registered({{0, Scoped::Customer}}),
               .params = {Type::Integer},
               .result = Type::Reader,
               .handler = [store](const QJsonArray &p) {
                   return MethodResult{packets::statement(statement(store->database(), intParam(p, 0)))};
               }});
    // Parameter 0 is checked as CustomerOrNone and parameter 1 as Invoice. Both are passed
    // unchanged to invoiceLines.
    table.add({.name = QStringLiteral("FaturaGetir"),
               .access = Access::registered({{0, Scoped::CustomerOrNone}, {1, Scoped::Invoice}}),
               .params = {Type::Integer, Type::Integer},
               .result = Type::Reader,
               .handler = [store](const QJsonArray &p) {
                   return MethodResult{packets::invoiceLines(invoiceLines(store->database(), intParam(p, 0), intParam(p, 1)))};
               }});
    table.add({.name = QStringLiteral("FaturaAltGetir"),
               .access = Access::registered({{0, Scoped::Invoice}}),
               .params = {Type::Integer},
               .result = Type::Reader,
               .handler = [store](const QJsonArray &p) {
                   return MethodResult{packets::invoiceTotals(invoiceTotals(store->database(), intParam(p, 0)))};
               }});
    table.add({.name = QStringLiteral("Tahsilat"),
               .access = Access::registered({{0, Scoped::Collection}}),
               .params = {Type::Integer},
               .result = Type::Reader,
               .handler = [store](const QJsonArray &p) {
                   return MethodResult{packets::collectionEntries(collectionEntries(store->database(), intParam(p, 0)))};
               }});
    table.add({.name = QStringLiteral("SanalposSiranoVer"),
               .access = Access::registered({{0, Scoped::Collection}}),
               .params = {Type::Integer},
               .result = Type::Integer,
               .handler = [store](const QJsonArray &p) {
                   return MethodResult{virtualPosNumber(store->database(), intParam(p, 0))};
               }});
    table.add({.name = QStringLiteral("SAnalPosPdfVer"),
               .access = Access::registered({{0, Scoped::CardPayment}}),
               .params = {Type::Integer},
               .outs = {Type::Int64},
               .result = Type::Stream,
               .handler = [store](const QJsonArray &p) {
                   // An unknown payment number gives an empty PDF. The stream is then an empty
                   // base64 string, and the out parameter reports 0.
                   const std::optional<CardPaymentRecord> payment = cardPayment(store->database(), intParam(p, 0));
                   const QByteArray pdf = payment ? cardReceiptPdf(*payment) : QByteArray();
                   // The stream travels as base64 text, and the out parameter carries the byte
                   // count before encoding. For example, 3000 bytes become 4000 characters, with
                   // 3000 reported.
                   return MethodResult{QString::fromLatin1(pdf.toBase64()), {qint64(pdf.size())}};
               }});
    table.add({.name = QStringLiteral("CariDurumVer"),
               .access = Access::registered({{0, Scoped::Customer}}),
               .params = {Type::Integer},
               .result = Type::String,
               .handler = [store](const QJsonArray &p) {
                   // Plain digits and a point: the client puts the text into the payment page's address.
                   const std::optional<double> balance = customerBalance(store->database(), intParam(p, 0));
                   // QString::number ignores the locale, so 1234.5 becomes "1234.50". An unknown
                   // customer gives an empty string.
                   return MethodResult{balance ? QString::number(*balance, 'f', 2) : QString()};
               }});
}

} // namespace appserver
