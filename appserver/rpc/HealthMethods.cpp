/*
 * Registers two methods open to any caller: one returns its string as received, the other returns
 * it reversed by grapheme.
 */
#include "appserver/rpc/HealthMethods.h"

#include "appserver/rpc/MethodTable.h"

#include <QTextBoundaryFinder>

namespace appserver {

namespace {

// Reverses whole characters, so surrogate pairs and combining accents stay intact.
QString reversed(const QString &text)
{
    QStringList graphemes;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    // Each boundary ends one grapheme, which is put at the front. For "ab" the list becomes ["a"]
    // and then ["b", "a"], which joins to "ba".
    while (finder.toNextBoundary() > 0) {
        graphemes.prepend(text.mid(start, finder.position() - start));
        start = finder.position();
    }
    return graphemes.join(QString());
}

} // namespace

void registerHealthMethods(MethodTable &table)
{
    using wire::Type;
    table.add({.name = QStringLiteral("EchoString"),
               .access = Access::anyone(),
               .params = {Type::String},
               .result = Type::String,
               .handler = [](const QJsonArray &params) { return MethodResult{params.at(0)}; }});
    table.add({.name = QStringLiteral("ReverseString"),
               .access = Access::anyone(),
               .params = {Type::String},
               .result = Type::String,
               .handler = [](const QJsonArray &params) {
                   return MethodResult{reversed(params.at(0).toString())};
               }});
}

} // namespace appserver
